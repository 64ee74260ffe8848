// Reading layout files into a staging record and installing them only when the whole file is sound.
#include "board/layout.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "board/regular_file.h"
#include "board/text.h"

namespace tarnwick {
namespace {

// Numbers in a layout are design units; anything beyond this is not a board.
constexpr long MaxLayoutNumber = 100000;

// The largest layout (20 layers of 200 tiles, one short line each) takes about 100 KiB.
constexpr size_t LayoutFileLimit = 1 << 20;

struct Record {
    int layer, x, y, width, height;
};

struct Staged {
    int halves = 0;
    int total = 0;
    int deal[3][4] = {};
    int times[3] = {};
    std::vector<Record> records;
};

class NumberReader {
public:
    explicit NumberReader(const std::string& text, size_t pos) : text_(text), pos_(pos) {}

    // Skips white space; false at the end of the text.
    bool More() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        return pos_ < text_.size();
    }

    // Reads one decimal integer; nullopt when the next token is not one or is out of range.
    std::optional<int> Next() {
        if (!More()) return std::nullopt;
        size_t p = pos_;
        if (text_[p] == '+' || text_[p] == '-') ++p;
        size_t digits = p;
        while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) ++p;
        if (p == digits || p - digits > 9) return std::nullopt;
        if (p < text_.size() && !std::isspace(static_cast<unsigned char>(text_[p]))) return std::nullopt;
        long v = std::strtol(text_.c_str() + pos_, nullptr, 10);
        if (v > MaxLayoutNumber || v < -MaxLayoutNumber) return std::nullopt;
        pos_ = p;
        return static_cast<int>(v);
    }

private:
    const std::string& text_;
    size_t pos_;
};

std::string Refusal(const std::string& path, const std::string& why) {
    return Say(TARNWICK_TEXT("Message", "The layout file \"%1\" cannot be used:\n%2"), {path, why});
}

// Parses and checks the whole file; returns an empty string on success, else the reason.
std::string Parse(const std::string& text, Staged& out) {
    size_t eol = text.find('\n');
    size_t firstLineLength = eol == std::string::npos ? text.size() : eol;
    // A carriage return before the line feed is white space between the title and the numbers,
    // not a character of the title.
    if (firstLineLength > 0 && text[firstLineLength - 1] == '\r') --firstLineLength;
    if (firstLineLength > static_cast<size_t>(LayoutFirstLineLimit))
        return Say(TARNWICK_TEXT("Message", "its first line is longer than 998 characters."));
    NumberReader in(text, eol == std::string::npos ? text.size() : eol + 1);

    auto header = [&](int& field, const char* what) -> std::string {
        auto v = in.Next();
        if (!v) return Say(TARNWICK_TEXT("Message", "the %1 is missing or not a number."), {MessageText(what)});
        field = *v;
        return {};
    };
    std::string err;
    if (!(err = header(out.halves, TARNWICK_TEXT("Message", "halves flag"))).empty()) return err;
    if (!(err = header(out.total, TARNWICK_TEXT("Message", "number of tiles"))).empty()) return err;
    static const char* level[3] = {TARNWICK_TEXT("Message", "easy"), TARNWICK_TEXT("Message", "medium"), TARNWICK_TEXT("Message", "difficult")};
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 4; ++k)
            if (!(err = header(out.deal[d][k], TARNWICK_TEXT("Message", "deal line"))).empty())
                return Say(TARNWICK_TEXT("Message", "a number of the %1 deal line is missing or not a number."), {MessageText(level[d])});
    for (int d = 0; d < 3; ++d)
        if (!(err = header(out.times[d], TARNWICK_TEXT("Message", "time allowance"))).empty()) return err;

    int perLayer[MaxLayers] = {};
    while (in.More()) {
        int v[5];
        for (int k = 0; k < 5; ++k) {
            if (!in.More())
                return Say(TARNWICK_TEXT("Message", "tile record %1 is incomplete."), {std::to_string(out.records.size() + 1)});
            auto n = in.Next();
            if (!n)
                return Say(TARNWICK_TEXT("Message", "tile record %1 holds something that is not a number."),
                           {std::to_string(out.records.size() + 1)});
            v[k] = *n;
        }
        const std::string which = std::to_string(out.records.size() + 1);
        if (v[0] < 0 || v[0] >= MaxLayers)
            return Say(TARNWICK_TEXT("Message", "tile record %1 names layer %2, outside 0 to 19."), {which, std::to_string(v[0])});
        if (++perLayer[v[0]] > MaxSlotsPerLayer)
            return Say(TARNWICK_TEXT("Message", "layer %1 has more than 200 tiles."), {std::to_string(v[0])});
        if (v[3] <= 0 || v[4] <= 0) return Say(TARNWICK_TEXT("Message", "tile record %1 has no width or no height."), {which});
        out.records.push_back({v[0], v[1], v[2], v[3], v[4]});
    }

    if (out.total < 0 || out.total % 2 != 0)
        return Say(TARNWICK_TEXT("Message", "its number of tiles (%1) is not an even number."), {std::to_string(out.total)});
    if (static_cast<size_t>(out.total) != out.records.size())
        return Say(TARNWICK_TEXT("Message", "it declares %1 tiles but lists %2."),
                   {std::to_string(out.total), std::to_string(out.records.size())});
    for (int d = 0; d < 3; ++d) {
        const int a = out.deal[d][0], b = out.deal[d][1], c = out.deal[d][2], dd = out.deal[d][3];
        if (out.times[d] < 0) return Say(TARNWICK_TEXT("Message", "the %1 time allowance is negative."), {MessageText(level[d])});
        if (out.total == 0) continue;
        if (a < 1 || a > 100 || c < 0 || c > a || b < 0 || dd < 0)
            return Say(TARNWICK_TEXT("Message", "the %1 deal line is not valid."), {MessageText(level[d])});
        const long long capacity = static_cast<long long>(a - c) * b + static_cast<long long>(c) * dd;
        if (capacity < out.total)
            return Say(TARNWICK_TEXT("Message", "the %1 deal line has room for %2 tiles, fewer than %3."),
                       {MessageText(level[d]), std::to_string(capacity), std::to_string(out.total)});
    }
    return {};
}

// The scaled coordinate: board size × design value / design size, truncated toward zero.
int32_t Scale(int32_t boardSize, int value, int designSize) {
    return static_cast<int32_t>(static_cast<int64_t>(boardSize) * value / designSize);
}

}  // namespace

bool LoadLayout(GameState& g, GameHost& host, const std::string& path) {
    // Only a regular file is read (a FIFO or device named like a layout would block or never end).
    std::string text;
    const WholeFile read = ReadRegularFile(path, LayoutFileLimit, text);
    if (read == WholeFile::TooLarge) {
        host.ShowMessage(Refusal(path, Say(TARNWICK_TEXT("Message", "it is larger than %1 bytes, far more than any layout needs."),
                                               {std::to_string(LayoutFileLimit)})),
                         CaptionIoError, MessageButtons::Ok, MessageOwner::None);
        return false;
    }
    if (read != WholeFile::Read) {
        host.ShowMessage(MsgCannotOpenForReading, CaptionIoError, MessageButtons::Ok, MessageOwner::None);
        return false;
    }
    Staged s;
    std::string err = Parse(text, s);
    if (!err.empty()) {
        host.ShowMessage(Refusal(path, err), CaptionIoError, MessageButtons::Ok, MessageOwner::None);
        return false;
    }

    const int d = (g.difficulty >= 1 && g.difficulty <= 3) ? g.difficulty - 1 : 0;
    g.halvesRule = s.halves;
    g.tileTotal = s.total;
    g.faceKinds = s.deal[d][0];
    g.kindCopiesA = s.deal[d][1];
    g.kindsB = s.deal[d][2];
    g.kindCopiesB = s.deal[d][3];
    g.timeLimitSeconds = s.times[d];
    g.deadlineTicks = host.Ticks() + static_cast<uint32_t>(g.timeLimitSeconds) * 1000u;
    g.layerCount = 0;
    g.layerTileCount.fill(0);
    for (const Record& r : s.records) {
        TileSlot& t = g.tiles[r.layer][g.layerTileCount[r.layer]++];
        t.x = Scale(g.boardWidth, r.x, DesignWidth);
        t.y = Scale(g.boardHeight, r.y, DesignHeight);
        t.width = Scale(g.boardWidth, r.width, DesignWidth);
        t.height = Scale(g.boardHeight, r.height, DesignHeight);
        if (r.layer + 1 > g.layerCount) g.layerCount = r.layer + 1;
    }
    return true;
}

void SortLayerTiles(GameState& g) {
    const int32_t gap = RowGap(g);
    for (int layer = 0; layer < g.layerCount && layer < MaxLayers; ++layer) {
        const int n = g.layerTileCount[layer];
        auto& row = g.tiles[layer];
        // The exchange rule is not a strict order for every layout; a bubble sort of a real
        // order settles within n passes, so more passes than that cannot help.
        for (int pass = 0; pass <= n; ++pass) {
            bool exchanged = false;
            for (int k = 0; k + 1 < n; ++k) {
                const int32_t dy = row[k].y - row[k + 1].y;
                const int32_t ady = dy < 0 ? -dy : dy;
                if (dy > gap || (ady < 5 && row[k].x > row[k + 1].x) || (ady < gap && row[k].x > row[k + 1].x)) {
                    std::swap(row[k].x, row[k + 1].x);
                    std::swap(row[k].y, row[k + 1].y);
                    std::swap(row[k].width, row[k + 1].width);
                    std::swap(row[k].height, row[k + 1].height);
                    exchanged = true;
                }
            }
            if (!exchanged) break;
        }
    }
}

}  // namespace tarnwick
