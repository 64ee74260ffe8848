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
    return "The layout file \"" + path + "\" cannot be used:\n" + why;
}

// Parses and checks the whole file; returns an empty string on success, else the reason.
std::string Parse(const std::string& text, Staged& out) {
    size_t eol = text.find('\n');
    size_t firstLineLength = eol == std::string::npos ? text.size() : eol;
    // A carriage return before the line feed is white space between the title and the numbers,
    // not a character of the title.
    if (firstLineLength > 0 && text[firstLineLength - 1] == '\r') --firstLineLength;
    if (firstLineLength > static_cast<size_t>(LayoutFirstLineLimit))
        return "its first line is longer than 998 characters.";
    NumberReader in(text, eol == std::string::npos ? text.size() : eol + 1);

    auto header = [&](int& field, const char* what) -> std::string {
        auto v = in.Next();
        if (!v) return std::string("the ") + what + " is missing or not a number.";
        field = *v;
        return {};
    };
    std::string err;
    if (!(err = header(out.halves, "halves flag")).empty()) return err;
    if (!(err = header(out.total, "number of tiles")).empty()) return err;
    static const char* level[3] = {"easy", "medium", "difficult"};
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 4; ++k)
            if (!(err = header(out.deal[d][k], "deal line")).empty())
                return std::string("a number of the ") + level[d] + " deal line is missing or not a number.";
    for (int d = 0; d < 3; ++d)
        if (!(err = header(out.times[d], "time allowance")).empty()) return err;

    int perLayer[MaxLayers] = {};
    while (in.More()) {
        int v[5];
        for (int k = 0; k < 5; ++k) {
            if (!in.More()) return "tile record " + std::to_string(out.records.size() + 1) + " is incomplete.";
            auto n = in.Next();
            if (!n)
                return "tile record " + std::to_string(out.records.size() + 1) + " holds something that is not a number.";
            v[k] = *n;
        }
        const std::string which = "tile record " + std::to_string(out.records.size() + 1);
        if (v[0] < 0 || v[0] >= MaxLayers)
            return which + " names layer " + std::to_string(v[0]) + ", outside 0 to 19.";
        if (++perLayer[v[0]] > MaxSlotsPerLayer)
            return "layer " + std::to_string(v[0]) + " has more than 200 tiles.";
        if (v[3] <= 0 || v[4] <= 0) return which + " has no width or no height.";
        out.records.push_back({v[0], v[1], v[2], v[3], v[4]});
    }

    if (out.total < 0 || out.total % 2 != 0)
        return "its number of tiles (" + std::to_string(out.total) + ") is not an even number.";
    if (static_cast<size_t>(out.total) != out.records.size())
        return "it declares " + std::to_string(out.total) + " tiles but lists " +
               std::to_string(out.records.size()) + ".";
    for (int d = 0; d < 3; ++d) {
        const int a = out.deal[d][0], b = out.deal[d][1], c = out.deal[d][2], dd = out.deal[d][3];
        if (out.times[d] < 0) return std::string("the ") + level[d] + " time allowance is negative.";
        if (out.total == 0) continue;
        if (a < 1 || a > 100 || c < 0 || c > a || b < 0 || dd < 0)
            return std::string("the ") + level[d] + " deal line is not valid.";
        const long long capacity = static_cast<long long>(a - c) * b + static_cast<long long>(c) * dd;
        if (capacity < out.total)
            return std::string("the ") + level[d] + " deal line has room for " + std::to_string(capacity) +
                   " tiles, fewer than " + std::to_string(out.total) + ".";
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
        host.ShowMessage(Refusal(path, "it is larger than " + std::to_string(LayoutFileLimit) +
                                           " bytes, far more than any layout needs."),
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
