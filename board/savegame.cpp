// Saved games: four path lines, four numbers of play state, then presence and face of every used
// slot in row order. Written through a temporary file; read into a staged record and checked
// against the layout and tileset it names before it replaces the running game.
#include "board/savegame.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "board/layout.h"
#include "board/regular_file.h"
#include "board/solver.h"
#include "board/text.h"

namespace tarnwick {
namespace {

// Far beyond the largest saved game (four paths and two short lines for each of 4000 slots).
constexpr size_t MaxSavedGameBytes = 1 << 20;

const char* const PathLineNames[4] = {TARNWICK_TEXT("Message", "layout file"), TARNWICK_TEXT("Message", "tileset file"),
                                       TARNWICK_TEXT("Message", "tile picture"), TARNWICK_TEXT("Message", "background picture")};
const char* const NumberNames[4] = {TARNWICK_TEXT("Message", "difficulty"), TARNWICK_TEXT("Message", "score"),
                                     TARNWICK_TEXT("Message", "tiles left"), TARNWICK_TEXT("Message", "time left")};

// Passes everything to the real host except message boxes, which it keeps, so that a complaint
// of the layout or tileset reader becomes part of the one message about the saved game.
class QuietHost : public GameHost {
public:
    explicit QuietHost(GameHost& inner) : inner_(inner) {}
    MessageAnswer ShowMessage(const std::string& text, const std::string&, MessageButtons buttons,
                              MessageOwner) override {
        if (said.empty()) said = text;
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::string AppName() const override { return inner_.AppName(); }
    void PlaySound(const std::string& file) override { inner_.PlaySound(file); }
    void Repaint() override { inner_.Repaint(); }
    void ShowDealProgress() override { inner_.ShowDealProgress(); }
    void StepDealProgress() override { inner_.StepDealProgress(); }
    void HideDealProgress() override { inner_.HideDealProgress(); }
    uint32_t Ticks() override { return inner_.Ticks(); }
    void Sleep(uint32_t ms) override { inner_.Sleep(ms); }
    bool TakeWaitingLeftClick() override { return inner_.TakeWaitingLeftClick(); }
    void EndOfGame(GameState& g) override { inner_.EndOfGame(g); }

    std::string said;

private:
    GameHost& inner_;
};

int UsedLayers(const GameState& g) {
    return g.layerCount < 0 ? 0 : (g.layerCount < MaxLayers ? g.layerCount : MaxLayers);
}

int UsedSlots(const GameState& g, int layer) {
    const int n = g.layerTileCount[layer];
    return n < 0 ? 0 : (n < MaxSlotsPerLayer ? n : MaxSlotsPerLayer);
}

std::string PathText(const char (&field)[PathCapacity]) {
    const void* end = std::memchr(field, '\0', PathCapacity);
    return std::string(field, end ? static_cast<const char*>(end) - field : PathCapacity);
}

struct Number {
    int32_t value;
    int line;
};

struct SavedGame {
    std::string paths[4];
    std::vector<Number> numbers;  // the four play-state numbers, then present and face per slot
};

// Splits the text into the four path lines and the numbers after them; empty on success, else
// what is wrong.
std::string Parse(const std::string& text, SavedGame& out) {
    size_t pos = 0;
    int line = 1;
    for (int k = 0; k < 4; ++k, ++line) {
        const size_t eol = text.find('\n', pos);
        if (eol == std::string::npos)
            return Say(TARNWICK_TEXT("Message", "it ends before the line of its %1 (line %2)."),
                       {MessageText(PathLineNames[k]), std::to_string(line)});
        std::string p = text.substr(pos, eol - pos);
        const size_t cr = p.find('\r');
        if (cr != std::string::npos) p.resize(cr);
        if (p.find('\0') != std::string::npos)
            return Say(TARNWICK_TEXT("Message", "line %1 (its %2) holds a zero byte."),
                       {std::to_string(line), MessageText(PathLineNames[k])});
        if (p.size() > static_cast<size_t>(SavedPathLimit))
            return Say(TARNWICK_TEXT("Message", "line %1 (its %2) is longer than %3 characters."),
                       {std::to_string(line), MessageText(PathLineNames[k]), std::to_string(SavedPathLimit)});
        out.paths[k] = std::move(p);
        pos = eol + 1;
    }
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (true) {
        while (pos < text.size() && blank(text[pos])) {
            if (text[pos] == '\n') ++line;
            ++pos;
        }
        if (pos >= text.size()) break;
        size_t end = pos;
        while (end < text.size() && !blank(text[end])) ++end;
        const std::string token = text.substr(pos, end - pos);
        const size_t d = token[0] == '-' || token[0] == '+' ? 1 : 0;
        bool digits = d < token.size();
        for (size_t i = d; digits && i < token.size(); ++i) digits = token[i] >= '0' && token[i] <= '9';
        const bool fits = digits && token.size() - d <= 10;
        const long long v = fits ? std::stoll(token) : 0;
        if (!fits || v < INT32_MIN || v > INT32_MAX) {
            std::string shown = token.size() > 20 ? token.substr(0, 20) + "..." : token;
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 32) c = '?';
            return digits ? Say(TARNWICK_TEXT("Message", "line %1 holds \"%2\", which is too large a number."), {std::to_string(line), shown})
                          : Say(TARNWICK_TEXT("Message", "line %1 holds \"%2\", which is not a number."), {std::to_string(line), shown});
        }
        out.numbers.push_back({static_cast<int32_t>(v), line});
        pos = end;
    }
    for (int k = 0; k < 4; ++k)
        if (out.numbers.size() <= static_cast<size_t>(k))
            return Say(TARNWICK_TEXT("Message", "it ends before its %1."), {MessageText(NumberNames[k])});
    return {};
}

bool WriteAndSync(const std::string& file, const std::string& text) {
    // Not blocking: a FIFO in the temporary file's place fails at once instead of waiting for a reader.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

// Makes a rename durable; the saved game is complete either way, so a failure is not reported.
void SyncDirectoryOf(const std::string& file) {
    const std::string parent = std::filesystem::path(file).parent_path().string();
    const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string Refusal(const std::string& path, const std::string& why) {
    return Say(TARNWICK_TEXT("Message", "The saved game \"%1\" cannot be loaded:\n%2"), {path, why});
}

}  // namespace

bool CanSaveGame(const GameState& g) {
    return g.gameStarted != 0 && g.trainingActive != 1 && g.demoRunning != 1;
}

bool SaveGame(const GameState& g, GameHost& host, const std::string& path) {
    if (!CanSaveGame(g)) return false;
    auto fail = [&]() {
        host.ShowMessage(MsgCannotSave, CaptionError, MessageButtons::Ok, MessageOwner::MainWindow);
        return false;
    };

    std::string text;
    for (const char(*field)[PathCapacity] : {&g.layoutPath, &g.tilesetPath, &g.tilesetImagePath, &g.backgroundPath}) {
        const std::string p = PathText(*field);
        // A line break inside a path would shift every later line of the file.
        if (p.find_first_of("\r\n") != std::string::npos) return fail();
        text += p + "\n";
    }
    text += std::to_string(g.difficulty) + "\n";
    text += std::to_string(g.score) + "\n";
    text += std::to_string(g.tilesLeft) + "\n";
    text += std::to_string(static_cast<int32_t>(g.clockTicks - g.clockStartTicks)) + "\n";
    for (int layer = 0; layer < UsedLayers(g); ++layer) {
        for (int s = 0; s < UsedSlots(g, layer); ++s) {
            text += std::to_string(g.tiles[layer][s].present) + "\n";
            text += std::to_string(g.tiles[layer][s].face) + "\n";
        }
    }

    namespace fs = std::filesystem;
    const std::string temp = path + ".tmp";
    std::error_code ec;
    // The temporary file reaches the disk before it is renamed over the old one, so that a power
    // cut cannot leave a renamed file whose blocks were never written.
    if (!WriteAndSync(temp, text)) {
        fs::remove(temp, ec);
        return fail();
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return fail();
    }
    SyncDirectoryOf(path);
    return true;
}

bool CanLoadGame(const GameState& g) { return g.demoRunning != 1; }

bool LoadGame(GameState& g, GameHost& host, Tileset& tileset, const std::string& path) {
    if (!CanLoadGame(g)) return false;
    // A saved game may name any path: only a regular file is read, so /dev/stdin or a FIFO
    // cannot block the game.
    std::string text;
    const WholeFile read = ReadRegularFile(path, MaxSavedGameBytes, text);
    auto refuse = [&](const std::string& why) {
        host.ShowMessage(Refusal(path, why), CaptionError, MessageButtons::Ok, MessageOwner::MainWindow);
        return false;
    };
    if (read == WholeFile::TooLarge) return refuse(Say(TARNWICK_TEXT("Message", "it is far too large to be a saved game.")));
    if (read != WholeFile::Read) {
        host.ShowMessage(MsgCannotLoad, CaptionError, MessageButtons::Ok, MessageOwner::MainWindow);
        return false;
    }

    SavedGame saved;
    const std::string err = Parse(text, saved);
    if (!err.empty()) return refuse(err);
    const std::vector<Number>& n = saved.numbers;
    const int32_t difficulty = n[0].value, score = n[1].value, tilesLeft = n[2].value, timeLeft = n[3].value;
    if (difficulty < 1 || difficulty > 3)
        return refuse(Say(TARNWICK_TEXT("Message", "line %1 gives the difficulty %2, not 1, 2 or 3."),
                          {std::to_string(n[0].line), std::to_string(difficulty)}));

    // The layout named inside is read again, at the saved difficulty, into a staged record.
    auto staged = std::make_unique<GameState>(g);
    GameState& s = *staged;
    s.difficulty = difficulty;
    const std::string& layoutPath = saved.paths[0];
    {
        QuietHost quiet(host);
        if (!LoadLayout(s, quiet, layoutPath)) {
            if (quiet.said == MsgCannotOpenForReading)
                return refuse(Say(TARNWICK_TEXT("Message", "its layout file \"%1\" cannot be opened."), {layoutPath}));
            return refuse(quiet.said);
        }
    }
    SortLayerTiles(s);

    // The clock never shows less than nothing nor more than the layout allows at this difficulty,
    // so a saved time outside that range is no game this program wrote.
    const int64_t allowanceMs = int64_t{s.timeLimitSeconds} * 1000;
    if (timeLeft < 0 || timeLeft > allowanceMs)
        return refuse(Say(TARNWICK_TEXT("Message", "line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty."),
                          {std::to_string(n[3].line), std::to_string(timeLeft), std::to_string(allowanceMs)}));

    size_t slots = 0;
    for (int layer = 0; layer < UsedLayers(s); ++layer) slots += static_cast<size_t>(UsedSlots(s, layer));
    const size_t tileLines = n.size() - 4;
    if (tileLines != 2 * slots)
        return refuse(Say(TARNWICK_TEXT("Message", "it holds %1 tile lines, but its layout file \"%2\" has %3 tiles, which take %4 lines."),
                          {std::to_string(tileLines), layoutPath, std::to_string(slots), std::to_string(2 * slots)}));

    auto entries = std::make_unique<Tileset>();
    const std::string& tilesetPath = saved.paths[1];
    {
        QuietHost quiet(host);
        if (!ReadTilesetFile(*entries, quiet, tilesetPath))
            return refuse(Say(TARNWICK_TEXT("Message", "its tileset file \"%1\" cannot be opened."), {tilesetPath}));
    }

    size_t k = 4;
    int32_t present = 0;
    for (int layer = 0; layer < UsedLayers(s); ++layer) {
        for (int slot = 0; slot < UsedSlots(s, layer); ++slot, k += 2) {
            const Number& p = n[k];
            const Number& f = n[k + 1];
            if (p.value != 0 && p.value != 1)
                return refuse(Say(TARNWICK_TEXT("Message", "line %1 gives a tile's presence as %2, not 0 or 1."),
                                  {std::to_string(p.line), std::to_string(p.value)}));
            if (f.value < 0 || f.value >= entries->entryCount)
                return refuse(Say(TARNWICK_TEXT("Message", "line %1 gives the face %2, but the tileset file \"%3\" has faces 0 to %4."),
                                  {std::to_string(f.line), std::to_string(f.value), tilesetPath,
                                   std::to_string(entries->entryCount - 1)}));
            s.tiles[layer][slot].present = p.value;
            s.tiles[layer][slot].face = f.value;
            present += p.value;
        }
    }
    if (tilesLeft != present)
        return refuse(Say(TARNWICK_TEXT("Message", "line %1 gives %2 tiles left, but %3 tiles are on the board."),
                          {std::to_string(n[2].line), std::to_string(tilesLeft), std::to_string(present)}));

    // Everything checked: the staged record becomes the game.
    CopyPath(s.layoutPath, layoutPath.c_str());
    CopyPath(s.tilesetPath, tilesetPath.c_str());
    CopyPath(s.tilesetImagePath, saved.paths[2].c_str());
    CopyPath(s.backgroundPath, saved.paths[3].c_str());
    s.score = score;
    s.tilesLeft = tilesLeft;
    s.paused = 0;
    s.undoCount = 0;
    s.firstSelected = 0;
    s.hintShown = 0;
    s.trainingActive = 0;
    s.trainingStep = 0;
    // The file holds every tile's face, so the full board is known: demo and training replay an
    // order the solver finds for it; without one they keep refusing.
    s.solutionStale = MakeSolutionLegal(s) ? 0 : 1;
    // The clock goes on from the saved time left; the deadline is the allowance from now, as the
    // layout reader set it, so the time used is the allowance less the time left.
    s.clockStartTicks = host.Ticks();
    s.clockTicks = s.clockStartTicks + static_cast<uint32_t>(timeLeft);
    s.boardImageStale = 1;
    s.fullRedraw = 1;
    s.gameStarted = 1;
    g = s;
    tileset = *entries;
    host.Repaint();
    return true;
}

}  // namespace tarnwick
