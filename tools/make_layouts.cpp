// Writes the bundled layouts (".lev"). Every board is built from blocks of touching tiles on a grid
// of half tiles, so rows are exact runs that the deal can fill at any board size.
// Usage: make_layouts OUTPUT_FOLDER
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int W = 56;  // tile size in design units (7:9, like the faces of the tilesets)
constexpr int H = 72;

struct Tile {
    int layer, x, y;
};

struct Layout {
    std::string file;
    std::string name;  // first line: the name the menu, the title and the Hall of Fame show
    int halves = 0;
    int deal[3][4] = {};  // easy, medium, difficult: kinds, copies, kinds of the second group, their copies
    int seconds[3] = {};
    std::vector<Tile> tiles;
    int originX = 0, originY = 0;  // design position of half-column 0, half-row 0

    // A block of cols x rows touching tiles on `layer`, its top-left corner at half-tile (hc, hr).
    void Block(int layer, int hc, int hr, int cols, int rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                tiles.push_back({layer, originX + (hc + 2 * c) * W / 2, originY + (hr + 2 * r) * H / 2});
    }
    // One row of tiles.
    void Row(int layer, int hc, int hr, int cols) { Block(layer, hc, hr, cols, 1); }

    // A stepped mound on a two-row band: layers alternate between a band of two rows and a single
    // row lying across the middle of the band, one tile narrower each time. Every column of a layer
    // holds at most two tiles, so every tile is open at the top or at the bottom.
    void Mound(int layer, int hc, int hr, int width, int levels) {
        for (int k = 0; k < levels && width - k > 0; ++k) {
            if (k % 2 == 0) Block(layer + k, hc + k, hr, width - k, 2);
            else Row(layer + k, hc + k, hr + 1, width - k);
        }
    }

    // Puts the board in the middle of the 1024 x 768 design area, leaving room for the layer shift
    // that draws upper layers up and to the left.
    void Centre() {
        int minX = 1 << 30, maxX = -(1 << 30), minY = 1 << 30, maxY = -(1 << 30), top = 0;
        for (const Tile& t : tiles) {
            minX = std::min(minX, t.x);
            maxX = std::max(maxX, t.x + W);
            minY = std::min(minY, t.y);
            maxY = std::max(maxY, t.y + H);
            top = std::max(top, t.layer);
        }
        const int shift = 6 * top;  // the default tile height draws layer L 6 L pixels up and left
        const int dx = (1024 - (maxX - minX) + shift) / 2 - minX;
        const int dy = (768 - (maxY - minY) + shift) / 2 - minY;
        for (Tile& t : tiles) {
            t.x += dx;
            t.y += dy;
        }
    }
};

std::string Text(const Layout& l) {
    // Lines end in CR LF, so that readers which cut the first line at a carriage return and those
    // which cut it at a line feed get the same name.
    const char* nl = "\r\n";
    std::string s = l.name + nl + std::to_string(l.halves) + nl + std::to_string(l.tiles.size()) + nl;
    for (const auto& d : l.deal)
        s += std::to_string(d[0]) + " " + std::to_string(d[1]) + " " + std::to_string(d[2]) + " " +
             std::to_string(d[3]) + nl;
    s += std::to_string(l.seconds[0]) + " " + std::to_string(l.seconds[1]) + " " + std::to_string(l.seconds[2]) + nl;
    std::vector<Tile> sorted = l.tiles;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Tile& a, const Tile& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
    for (const Tile& t : sorted)
        s += std::to_string(t.layer) + " " + std::to_string(t.x) + " " + std::to_string(t.y) + " " + std::to_string(W) +
             " " + std::to_string(H) + nl;
    return s;
}


// Deal lines that follow from the number of tiles: at easy few kinds with many copies, at medium
// more kinds with fewer copies, at difficult as many kinds as every bundled tileset has (42, or one
// per pair on a small board) with the fewest copies that fill the board.
void Levels(Layout& l, int easySeconds, int mediumSeconds, int difficultSeconds) {
    const int t = static_cast<int>(l.tiles.size());
    const int easyCopies = t >= 250 ? 12 : t >= 96 ? 8 : 6;
    l.deal[0][0] = (t + easyCopies - 1) / easyCopies;
    l.deal[0][1] = easyCopies;
    int mediumCopies = 4;
    while ((t + mediumCopies - 1) / mediumCopies > 42) mediumCopies += 2;
    l.deal[1][0] = (t + mediumCopies - 1) / mediumCopies;
    l.deal[1][1] = mediumCopies;
    const int kinds = std::min(42, t / 2);
    int copies = 2;
    while (kinds * copies < t) copies += 2;
    // The second group has `copies` - 2 copies; as many kinds as the capacity allows go there.
    const int kindsB = copies > 2 ? std::min(kinds, (kinds * copies - t) / 2) : 0;
    l.deal[2][0] = kinds;
    l.deal[2][1] = copies;
    l.deal[2][2] = kindsB;
    l.deal[2][3] = copies > 2 ? copies - 2 : 0;
    l.seconds[0] = easySeconds;
    l.seconds[1] = mediumSeconds;
    l.seconds[2] = difficultSeconds;
}

// Time allowance per pair, in seconds, at easy, medium and difficult.
constexpr int SecondsPerPair[3] = {10, 9, 8};

Layout Make(const char* file, const char* name, int halves) {
    Layout l;
    l.file = file;
    l.name = name;
    l.halves = halves;
    return l;
}

void Finish(Layout& l) {
    const int pairs = static_cast<int>(l.tiles.size()) / 2;
    auto round10 = [](int s) { return (s + 9) / 10 * 10; };
    Levels(l, round10(pairs * SecondsPerPair[0]), round10(pairs * SecondsPerPair[1]), round10(pairs * SecondsPerPair[2]));
    l.Centre();
}

// The designs keep to two tiles per column on every layer wherever they can: such a tile is always
// open at the top or at the bottom, so nearly every pair of the deal's solution shares an open side.
// Islands of one layer lie in different columns and different rows, so every row is one run.
std::vector<Layout> Designs() {
    std::vector<Layout> all;
    {
        // The default board: four stepped terraces, 144 tiles. Terraces above one another stand on
        // different layers (the upper pair floats over the lower), so no layer holds two of them in
        // one column.
        Layout l = Make("cascade.lev", "Cascade", 0);
        l.Mound(0, 0, 0, 8, 4);
        l.Mound(4, 0, 6, 8, 4);
        l.Mound(4, 18, 0, 7, 4);
        l.Mound(0, 18, 6, 7, 3);
        all.push_back(l);
    }
    {
        // A quick game: two little mounds, 48 tiles.
        Layout l = Make("islet.lev", "Islet", 0);
        l.Mound(0, 0, 0, 5, 5);
        l.Mound(0, 12, 4, 5, 5);
        all.push_back(l);
    }
    {
        // One layer: three fields of three rows, where the middle row opens only from its ends.
        Layout l = Make("meadow.lev", "Meadow", 0);
        l.Block(0, 0, 0, 6, 3);
        l.Block(0, 12, 6, 6, 3);
        l.Block(0, 24, 12, 6, 3);
        all.push_back(l);
    }
    {
        // Two tall stepped spires on raised platforms, 8 layers.
        Layout l = Make("spire.lev", "Spire", 0);
        l.Block(0, 0, 0, 7, 2);
        l.Mound(1, 0, 0, 7, 7);
        l.Block(0, 14, 4, 7, 2);
        l.Mound(1, 14, 4, 7, 7);
        all.push_back(l);
    }
    {
        // Two peaks on one ridge: from layer 2 up the left and the right peak share their rows
        // across the gap in the middle, which only the halves rule lets the deal fill.
        Layout l = Make("twins.lev", "Twin Peaks", 1);
        l.Block(0, 0, 4, 16, 2);
        l.Row(1, 2, 5, 14);
        l.Mound(2, 2, 4, 6, 3);
        l.Mound(2, 18, 4, 6, 3);
        all.push_back(l);
    }
    {
        // A large board of 320 tiles: eight terraces in two columns, each at its own height, so no
        // layer holds more than two terraces and no column of a layer more than two tiles.
        Layout l = Make("valley.lev", "Valley", 0);
        for (int k = 0; k < 4; ++k) {
            l.Mound(4 * k, 0, 4 * k, 8, 4);
            l.Mound(4 * (3 - k), 16, 4 * k, 8, 4);
        }
        all.push_back(l);
    }
    for (Layout& l : all) Finish(l);
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_layouts OUTPUT_FOLDER\n");
        return 2;
    }
    bool ok = true;
    for (const Layout& l : Designs()) {
        const std::string path = std::string(argv[1]) + "/" + l.file;
        const std::string text = Text(l);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "make_layouts: cannot write %s\n", path.c_str());
            ok = false;
        }
        std::printf("%-12s %3zu tiles\n", l.file.c_str(), l.tiles.size());
    }
    return ok ? 0 : 1;
}
