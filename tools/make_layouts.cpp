// Writes the bundled layouts (".lev"). Every board is built from blocks of touching tiles on a grid
// of half tiles, so rows are exact runs that the deal can fill at any board size.
// Usage: make_layouts OUTPUT_FOLDER
#include <algorithm>
#include <cstdlib>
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

    // A picture drawn as a height map: each character of `rows` is one cell of whole tiles. A digit d
    // stacks d tiles exactly on top of one another from `layer` up ('A' stacks 10, 'B' 11, ...); a
    // small letter from 'a' stacks
    // ('a' = 1, 'b' = 2, ...) tiles from `layer` + 2 up, for the parts of a picture that stand apart
    // in their row (with the halves rule those rows grow as a left and a right run from layer 2 on).
    // Anything else leaves the cell empty. A tile that lies exactly on another never hides it.
    void Map(int layer, int hc, int hr, const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char ch = rows[r][c];
                int from = layer, count = 0;
                if (ch >= '1' && ch <= '9') count = ch - '0';
                if (ch >= 'A' && ch <= 'K') count = ch - 'A' + 10;
                if (ch >= 'a' && ch <= 'i') {
                    from = layer + 2;
                    count = ch - 'a' + 1;
                }
                for (int k = 0; k < count; ++k)
                    tiles.push_back({from + k, originX + (hc + 2 * static_cast<int>(c)) * W / 2,
                                     originY + (hr + 2 * static_cast<int>(r)) * H / 2});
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


// Deal lines that follow from the number of tiles. Faces with only two copies are where boards
// turn out unclearable: the two tiles of such a face must go together, and when they lie open on
// different sides of one block (the diagonals of its last four tiles) nothing can free them. So
// every level gives each face at least four copies as far as the tilesets allow: at difficult as
// many kinds as four copies fill (42 at most, then more copies), at medium six copies, at easy
// eight (twelve on the large boards), each level with more kinds than the one below.
void Levels(Layout& l) {
    const int t = static_cast<int>(l.tiles.size());
    auto kindsFor = [t](int copies) { return (t + copies - 1) / copies; };
    int copies = 4;
    while (kindsFor(copies) > 42) copies += 2;
    const int kinds = kindsFor(copies);
    // A board that four copies of 42 kinds cannot fill takes the spare room from a second group of
    // kinds with two copies fewer, so that every face still comes out at least four times.
    const int spare = kinds * copies - t;
    const int kindsB = copies > 4 ? std::min(kinds, spare / 2) : 0;
    l.deal[2][0] = kinds;
    l.deal[2][1] = copies;
    l.deal[2][2] = kindsB;
    l.deal[2][3] = kindsB > 0 ? copies - 2 : 0;
    int medium = 6;
    while (kindsFor(medium) > kinds || (kindsFor(medium) == kinds && medium <= copies)) medium += 2;
    l.deal[1][0] = kindsFor(medium);
    l.deal[1][1] = medium;
    int easy = t >= 250 ? 12 : 8;
    while (kindsFor(easy) >= l.deal[1][0]) easy += 2;
    l.deal[0][0] = kindsFor(easy);
    l.deal[0][1] = easy;
}

// Time allowance per pair, in seconds, at easy, medium and difficult, and per layer above the
// first: a careful player needs about five seconds to find and take a pair on an open board; the
// allowance adds room for that at easy and keeps less of it at difficult, and tall boards get a
// little more, since their upper layers hide which tiles are free.
constexpr int SecondsPerPair[3] = {10, 9, 8};
constexpr int SecondsPerLayer[3] = {20, 15, 10};

Layout Make(const char* file, const char* name, int halves) {
    Layout l;
    l.file = file;
    l.name = name;
    l.halves = halves;
    return l;
}

int LayersOf(const Layout& l) {
    int top = 0;
    for (const Tile& t : l.tiles) top = std::max(top, t.layer);
    return top + 1;
}

void Finish(Layout& l) {
    const int pairs = static_cast<int>(l.tiles.size()) / 2;
    const int layers = LayersOf(l);
    auto round10 = [](int s) { return (s + 9) / 10 * 10; };
    Levels(l);
    for (int d = 0; d < 3; ++d) l.seconds[d] = round10(pairs * SecondsPerPair[d] + (layers - 1) * SecondsPerLayer[d]);
    l.Centre();
}

// What the deal needs of a shape, checked before anything is written: an even number of tiles, at
// most 200 in a layer, 20 layers, no two tiles in one place, the board inside the design area
// with its layer shift, and every row of a layer one unbroken run (with the halves rule, from
// layer 2 on, one run in each half), since the deal grows each row from its ends.
std::string Problems(const Layout& l) {
    std::string out;
    const int n = static_cast<int>(l.tiles.size());
    if (n % 2 != 0) out += " odd number of tiles (" + std::to_string(n) + ");";
    int perLayer[20] = {};
    for (const Tile& t : l.tiles) {
        if (t.layer < 0 || t.layer >= 20) return " layer out of range;";
        if (++perLayer[t.layer] > 200) out += " more than 200 tiles in layer " + std::to_string(t.layer) + ";";
        if (t.x - 6 * t.layer < 0 || t.y - 6 * t.layer < 0 || t.x + W > 1024 || t.y + H > 768)
            out += " a tile outside the board;";
    }
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (l.tiles[a].layer == l.tiles[b].layer && std::abs(l.tiles[a].x - l.tiles[b].x) < W &&
                std::abs(l.tiles[a].y - l.tiles[b].y) < H)
                out += " two tiles overlap in layer " + std::to_string(l.tiles[a].layer) + ";";
    for (int layer = 0; layer < 20; ++layer) {
        std::vector<std::pair<int, int>> rows;  // (y, x) of the layer's tiles
        for (const Tile& t : l.tiles)
            if (t.layer == layer) rows.push_back({t.y, t.x});
        std::sort(rows.begin(), rows.end());
        for (size_t i = 0; i < rows.size();) {
            size_t j = i;
            while (j < rows.size() && rows[j].first == rows[i].first) ++j;
            int breaks = 0;
            bool acrossMiddle = false;
            for (size_t k = i + 1; k < j; ++k)
                if (rows[k].second - rows[k - 1].second != W) {
                    ++breaks;
                    acrossMiddle = rows[k - 1].second < 512 && rows[k].second >= 512;
                }
            if (breaks > 1 || (breaks == 1 && !(l.halves && layer >= 2 && acrossMiddle)))
                out += " row at y " + std::to_string(rows[i].first) + " of layer " + std::to_string(layer) +
                       " is broken;";
            i = j;
        }
    }
    // Rows must also never overlap by part of a tile: rows of one layer lie a whole tile apart.
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (l.tiles[a].layer == l.tiles[b].layer && l.tiles[a].y != l.tiles[b].y &&
                std::abs(l.tiles[a].y - l.tiles[b].y) < H)
                return out + " rows overlap in layer " + std::to_string(l.tiles[a].layer) + ";";
    return out;
}

// The designs. Blocks of one layer keep to one or two rows per column wherever they can: such a
// tile is always open at the top or at the bottom. Pictures are height maps of whole tiles stacked
// exactly, so every tile is either on view or lies right under the one that hides it.
std::vector<Layout> Designs() {
    std::vector<Layout> all;
    {
        // The default board: a mountain whose terraces fall away from a peak near its top left
        // towards the far corner, 144 tiles on six layers. Each terrace narrows as it climbs, so
        // the last tiles to go are few and far apart.
        Layout l = Make("cascade.lev", "Cascade", 0);
        l.Map(0, 0, 0, {
            ".123321.......",
            "12455554321...",
            "12345554322111",
            ".123444332211.",
            "..123332221...",
            "...121111.....",
        });
        all.push_back(l);
    }
    {
        // A quick game: a little island with one hill, 48 tiles.
        Layout l = Make("islet.lev", "Islet", 0);
        l.Map(0, 0, 0, {
            "..1221..",
            ".123321.",
            "12345321",
            ".123421.",
            "..1221..",
        });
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
        // A church spire seen from above: a slender point that rises in steps to its tip at the top,
        // over a broad low foot. Every stack of tiles is exact and the heights fall away towards the
        // bottom and both sides, so the layer shift never draws a taller stack over a free tile at
        // the default tile heights. Seven layers at most: the taller, ten-storey spire made the
        // check of a new deal slower, and a spire of this height is still decided quickly.
        Layout l = Make("spire.lev", "Spire", 0);
        l.Map(0, 0, 0, {
            "...7...",
            "...6...",
            "..565..",
            "..454..",
            "..454..",
            ".34543.",
            ".23432.",
            "1233321",
            "1122211",
            "1111111",
        });
        all.push_back(l);
    }
    {
        // Two peaks on one ridge: from layer 2 up the left and the right peak share their rows
        // across the saddle in the middle, which only the halves rule lets the deal fill.
        Layout l = Make("twins.lev", "Twin Peaks", 1);
        l.Map(0, 0, 0, {
            "..aba...aba..",
            ".abcba.abcba.",
            "1234542345421",
            ".abcba.abcba.",
            "..aba...aba..",
        });
        all.push_back(l);
    }
    {
        // A large board of 320 tiles: a hillside of eight terraces in two columns that steps down
        // from its top left to its bottom right, each terrace four layers below the one to its left
        // and the one above it. So no layer holds more than two terraces and no column of a layer
        // more than two tiles, and the layer shift draws every terrace away from its lower
        // neighbours, never over them. Each terrace is a band of two rows that climbs to its
        // middle in exact stacks, so every tile is either on view or lies right under the one that
        // hides it.
        Layout l = Make("valley.lev", "Valley", 0);
        const std::vector<std::string> terrace = {"12344321", "12344321"};
        for (int k = 0; k < 4; ++k) {
            l.Map(16 - 4 * k, 0, 4 * k, terrace);
            l.Map(12 - 4 * k, 16, 4 * k, terrace);
        }
        all.push_back(l);
    }
    {
        // An arrow pointing right, its shaft rising towards the head.
        Layout l = Make("pointer.lev", "Arrow", 0);
        l.Map(0, 0, 0, {
            ".......1..",
            ".......21.",
            "1122334421",
            "1223344531",
            "1122334421",
            ".......21.",
            ".......1..",
        });
        all.push_back(l);
    }
    {
        // A heart: its two lobes stand apart in the top rows, left and right of the middle.
        Layout l = Make("heart.lev", "Heart", 1);
        l.Map(0, 0, 0, {
            ".bb..bb.",
            "12333321",
            "12344321",
            ".123321.",
            "..1221..",
            "...11...",
        });
        all.push_back(l);
    }
    {
        // A leaning tower of twelve storeys, each a floor of three by four tiles one tile further
        // left and half a tile further up than the one below it, so that each floor leaves the right
        // column of the one below open and never hides a tile below that is free.
        Layout l = Make("tower.lev", "Tower", 0);
        for (int k = 0; k < 12; ++k) l.Block(k, 2 * (11 - k), 11 - k, 3, 4);
        all.push_back(l);
    }
    {
        // A sailing boat: a tall sail over a long hull.
        Layout l = Make("sail.lev", "Sailboat", 0);
        l.Map(0, 0, 0, {
            "....1.....",
            "....12....",
            "....131...",
            "....1341..",
            "....12331.",
            "1122221111",
            ".1222211..",
            "..11111...",
        });
        all.push_back(l);
    }
    {
        // A cut gem: a crown of facets that slope from a small table on every side, over a point.
        // Heights that change along every row keep the rows of the upper layers short; the broad
        // flat crown it replaces left the check of a new deal at difficult out of budget in about
        // one game in forty.
        Layout l = Make("gem.lev", "Gem", 0);
        l.Map(0, 0, 0, {
            "..1233321..",
            ".123444321.",
            "12344444321",
            ".123444321.",
            "..1233321..",
            "...12321...",
            "....121....",
            ".....1.....",
        });
        all.push_back(l);
    }
    {
        // A five-pointed star: its two lower points stand apart, left and right.
        Layout l = Make("star.lev", "Star", 1);
        l.Map(0, 0, 0, {
            ".......2.......",
            "......232......",
            "111223444322111",
            "..12345654321..",
            "....2345432....",
            "...23433432....",
            "..bc.....cb....",
            ".a.........a...",
        });
        all.push_back(l);
    }
    {
        // A fish swimming left, with its tail fin behind.
        Layout l = Make("fish.lev", "Fish", 0);
        l.Map(0, 0, 0, {
            "....111......",
            "..1222222111.",
            ".123333321111",
            "1234444321111",
            ".123333321111",
            "..1222222111.",
            "....1111.....",
        });
        all.push_back(l);
    }
    all.push_back([] {
        // A cat's head: ears apart in the top row, whiskers to both sides.
        Layout l = Make("cat.lev", "Cat", 1);
        l.Map(0, 0, 0, {
            ".bb.....bb.",
            ".222222222.",
            "11233333211",
            "12344444321",
            "11234543211",
            ".1233333321",
            "..1222221..",
        });
        return l;
    }());
    {
        // A butterfly: wing tips apart at the top, the body down the middle.
        Layout l = Make("wings.lev", "Butterfly", 1);
        l.Map(0, 0, 0, {
            "bb.......bb",
            "ab.......ba",
            "12343234321",
            ".123454321.",
            "..1234321..",
            ".123444321.",
            "12233333221",
        });
        all.push_back(l);
    }
    {
        // A pine tree of tiers narrowing upward, on a short trunk.
        Layout l = Make("pine.lev", "Pine", 0);
        l.Map(0, 0, 0, {
            ".....1.....",
            "....121....",
            "...12321...",
            "..1234321..",
            ".123454321.",
            "12345654321",
            "....333....",
            "....222....",
        });
        all.push_back(l);
    }
    {
        // A humpback bridge over a river: the deck climbs to its crown in the middle, and the two
        // piers stand apart in the water.
        Layout l = Make("span.lev", "Bridge", 1);
        l.Map(0, 0, 0, {
            "....1234321....",
            "..12345554321..",
            "122234555432221",
            ".a...........a.",
            ".b...........b.",
        });
        all.push_back(l);
    }
    {
        // A cottage: a steep roof over walls with a door.
        Layout l = Make("cottage.lev", "Cottage", 0);
        l.Map(0, 0, 0, {
            "......1.....",
            ".....121....",
            "....12321...",
            "...1234321..",
            "..123454321.",
            ".12344544321",
            ".1223443221.",
            ".1222222221.",
        });
        all.push_back(l);
    }
    {
        // The letter E: a raised stem with three bars that fall away to the right.
        Layout l = Make("letter.lev", "Letter E", 0);
        l.Map(0, 0, 0, {
            "3443322111",
            "3421......",
            "4532......",
            "4543322111",
            "4532......",
            "3421......",
            "3443322111",
        });
        all.push_back(l);
    }
    {
        // A rocket standing on its fins, its nose cone pointing up.
        Layout l = Make("rocket.lev", "Rocket", 0);
        l.Map(0, 0, 0, {
            "....1....",
            "...121...",
            "...232...",
            "...343...",
            "...353...",
            "...343...",
            "..12321..",
            ".1233321.",
            "123343221",
        });
        all.push_back(l);
    }
    {
        // One layer: a staircase of ten short rows, each a step to the right of the one above, so
        // that tiles lie over one another in up to five rows.
        Layout l = Make("stairs.lev", "Staircase", 0);
        l.Map(0, 0, 0, {
            "11111.........",
            ".11111........",
            "..11111.......",
            "...11111......",
            "....11111.....",
            ".....11111....",
            "......11111...",
            ".......11111..",
            "........11111.",
            ".........11111",
        });
        all.push_back(l);
    }
    {
        // An hourglass: wide at the top and the bottom, pinched in the middle.
        Layout l = Make("hourglass.lev", "Hourglass", 0);
        l.Map(0, 0, 0, {
            "1223443221",
            ".12344321.",
            "..123321..",
            "...1561...",
            "..123321..",
            ".12344321.",
            "1223443222",
        });
        all.push_back(l);
    }
    {
        // A stepped temple: three terraces, each one tile in from the one below, to a long flat top,
        // 128 tiles. Kept to three terraces: the four-terrace temple of 164 tiles left the check of
        // a new deal at difficult out of budget in about one game in fifty.
        Layout l = Make("ziggurat.lev", "Ziggurat", 0);
        l.Map(0, 0, 0, {
            "111111111111",
            "122222222221",
            "123333333321",
            "123333333321",
            "122222222221",
            "111111111111",
        });
        all.push_back(l);
    }
    {
        // A large archipelago: twelve terraced islands in four bands of three, each on its
        // own layers, so that no layer holds two islands in one row or one column. An island
        // stands at most one island's height above the one over it, so that the layer shift never
        // draws it over the lower row of that one.
        Layout l = Make("isles.lev", "Archipelago", 0);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) l.Mound(4 * ((c + r) % 5), 11 * c, 4 * r, 5, 4);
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
        const std::string problems = Problems(l);
        if (!problems.empty()) {
            std::fprintf(stderr, "make_layouts: %s:%s\n", l.file.c_str(), problems.c_str());
            ok = false;
            continue;
        }
        const std::string path = std::string(argv[1]) + "/" + l.file;
        const std::string text = Text(l);
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "make_layouts: cannot write %s\n", path.c_str());
            ok = false;
        }
        std::printf("%-16s %-12s %3zu tiles %2d layers\n", l.file.c_str(), l.name.c_str(), l.tiles.size(), LayersOf(l));
    }
    return ok ? 0 : 1;
}
