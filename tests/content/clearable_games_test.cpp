// New games on every bundled layout at every difficulty and on boards 1024, 1600 and 2048 pixels
// wide: each board can be cleared, and demo and training show only pairs a click could take. Also: where the deal builds a board nobody can
// clear, the new game deals again from the continued random stream, the same way every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include "board/commands.h"
#include "board/deal.h"
#include "board/layout.h"
#include "board/rules.h"
#include "board/solver.h"
#include "board/tileset.h"
#include "tests/content/bundled_data.h"

namespace tarnwick {
namespace {

using testing::BundledFiles;

// Games per difficulty on the design board, and on each of the larger boards a window can show.
#ifdef TARNWICK_LIGHT_TESTS
constexpr int GamesPerLevel = 40;
constexpr int GamesPerLevelLarger = 15;
#else
constexpr int GamesPerLevel = 300;
constexpr int GamesPerLevelLarger = 100;
#endif

// A clock that moves on at every look, as a real one does while dealing. While a demo runs, every
// repaint shows the marked pair on the board as it stands: it must be one a click could take.
class CheckingHost : public NullHost {
public:
    uint32_t Ticks() override { return ticks += 7; }
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                              MessageOwner owner) override {
        last = text;
        ++messages;
        return NullHost::ShowMessage(text, caption, buttons, owner);
    }
    void Repaint() override {
        if (g == nullptr || g->demoRunning != 1) return;
        const TilePair p = g->guidePair;
        if (!IsUsedSlot(*g, p.first) || !IsUsedSlot(*g, p.second)) return;
        if (g->At(p.first).present != 1 || g->At(p.second).present != 1) return;
        ++shown;
        if (p.first == p.second || !CanPair(*g, p.first, p.second)) ++illegal;
    }
    GameState* g = nullptr;
    int messages = 0, shown = 0, illegal = 0;
    std::string last;
};

std::unique_ptr<GameState> FreshGame(int difficulty, int boardWidth = 1024) {
    auto g = std::make_unique<GameState>();
    g->boardWidth = boardWidth;
    g->boardHeight = boardWidth * 3 / 4;
    g->layerShift = 0;
    g->layerStep = 0;
    g->difficulty = difficulty;
    CopyPath(g->tilesetPath, BundledFiles(".til").front().string().c_str());
    return g;
}

// A point of the tile's drawn rectangle where a click reaches that tile; false when none does.
bool PointOn(const GameState& g, TileRef t, int32_t& px, int32_t& py) {
    const TileSlot& s = g.At(t);
    const int32_t shift = t.layer * g.layerStep;
    for (int32_t dy = 1; dy < s.height; dy += 4)
        for (int32_t dx = 1; dx < s.width; dx += 4)
            if (HitTest(g, s.x - shift + dx, s.y - shift + dy) == t) {
                px = s.x - shift + dx;
                py = s.y - shift + dy;
                return true;
            }
    return false;
}

// Follows training to its end, clicking the two marked tiles of each step; false at the first
// marked pair a click could not take.
bool TrainingStaysLegal(GameState& g, CheckingHost& host) {
    StartTraining(g, host);
    if (g.trainingActive != 1) return false;
    while (g.trainingActive == 1) {
        const TilePair p = g.guidePair;
        const int32_t step = g.trainingStep;
        if (!CanPair(g, p.first, p.second)) return false;
        for (const TileRef t : {p.first, p.second}) {
            int32_t px = 0, py = 0;
            if (!PointOn(g, t, px, py)) return false;
            TrainingClick(g, host, px, py);
        }
        if (g.trainingActive == 1 && g.trainingStep != step - 1) return false;
    }
    return true;
}

// One case per bundled layout and board width, so that the runner can spread the sweep over
// every core.
class EveryLayout : public ::testing::TestWithParam<std::tuple<std::filesystem::path, int>> {};

TEST_P(EveryLayout, EveryNewGameCanBeClearedAndDemoAndTrainingStayLegal) {
    Tileset tileset;
    const auto& [layout, width] = GetParam();
    const int games = width == 1024 ? GamesPerLevel : GamesPerLevelLarger;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(layout.filename().string() + " at level " + std::to_string(level) + ", " +
                     std::to_string(width) + " wide");
        auto g = FreshGame(level, width);
        CheckingHost host;
        host.g = g.get();
        int replayed = 0;
        for (int n = 0; n < games; ++n) {
            ASSERT_TRUE(StartNewGame(*g, host, tileset, layout.string())) << host.last;
            ASSERT_EQ(g->solutionStale, 0);
            ASSERT_EQ(g->solutionPairCount * 2, g->tileTotal);
            ASSERT_TRUE(ReplayClears(*g, RecordedOrder(*g))) << "game " << n;
            // The demo and the training themselves, on a sample of the games.
            if (n % 25 == 0) {
                RunDemo(*g, host);
                ASSERT_TRUE(TrainingStaysLegal(*g, host)) << "game " << n;
                ++replayed;
            }
        }
        EXPECT_EQ(host.illegal, 0);
        EXPECT_EQ(host.shown, replayed * g->tileTotal / 2);
        EXPECT_EQ(host.messages, replayed) << host.last;  // one "well done" per training
    }
}

// The design board keeps its old test names; the larger boards add their width.
INSTANTIATE_TEST_SUITE_P(ClearableGamesTest, EveryLayout,
                         ::testing::Combine(::testing::ValuesIn(BundledFiles(".lev")), ::testing::Values(1024, 1600, 2048)),
                         [](const ::testing::TestParamInfo<std::tuple<std::filesystem::path, int>>& info) {
                             const int width = std::get<1>(info.param);
                             return std::get<0>(info.param).stem().string() +
                                    (width == 1024 ? std::string() : "_" + std::to_string(width));
                         });

// Where the literal deal builds a board nobody can clear, the new game must deal again and land
// on a clearable board, the same one for the same random state and tick source.
TEST(ClearableGamesTest, DeadDealIsDealtAgainTheSameWayEveryTime) {
    // A board of two-row blocks with faces of two copies, whose literal deals are often dead; the
    // bundled layouts are made so that they seldom are.
    const std::string layout = std::string(TARNWICK_CONTENT_FIXTURES) + "/two_row_ridge.lev";
    Tileset tileset;
    ASSERT_TRUE(ReadTilesetFile(tileset, *std::make_unique<NullHost>(), BundledFiles(".til").front().string()));
    // The layout dealt at the difficult level from a given random state, by the literal deal or
    // with the new game's check; null when it cannot be loaded or dealt.
    auto dealt = [&](uint32_t state, DealStats* stats, const DealAcceptance& accept) {
        auto g = FreshGame(3);
        CheckingHost host;
        host.ticks = 40000;
        if (!LoadLayout(*g, host, layout)) return std::unique_ptr<GameState>();
        SortLayerTiles(*g);
        g->rng.state = state;
        if (!Deal(*g, host, tileset, g->tileTotal, g->faceKinds - g->kindsB, g->kindCopiesA, g->kindsB,
                  g->kindCopiesB, {}, stats, accept))
            return std::unique_ptr<GameState>();
        ResetBoard(*g);
        return g;
    };
    // Find a random state whose literal deal is dead.
    uint32_t seed = 0;
    std::unique_ptr<GameState> literal;
    for (uint32_t s = 1; s < 200 && seed == 0; ++s) {
        auto g = dealt(s, nullptr, {});
        ASSERT_TRUE(g);
        if (SolveBoard(*g, {0, 0}, SolveFrom::FullBoard).verdict == SolveVerdict::NotClearable) {
            seed = s;
            literal = std::move(g);
        }
    }
    ASSERT_NE(seed, 0u);

    auto once = [&](std::unique_ptr<GameState>& g, DealStats& stats) {
        g = dealt(seed, &stats, [](GameState& d) { return MakeSolutionLegal(d); });
        ASSERT_TRUE(g);
    };
    std::unique_ptr<GameState> first, second;
    DealStats a, b;
    once(first, a);
    once(second, b);
    ASSERT_TRUE(ReplayClears(*first, RecordedOrder(*first)));
    EXPECT_EQ(SolveBoard(*first, {0, 0}, SolveFrom::FullBoard).verdict, SolveVerdict::Clearable);
    EXPECT_GE(a.starts, 2);
    // Another board than the dead one, and the same board, order and stream both times.
    bool sameAsLiteral = true, sameTwice = true;
    for (int l = 0; l < first->layerCount; ++l)
        for (int s = 0; s < first->layerTileCount[l]; ++s) {
            sameAsLiteral = sameAsLiteral && first->tiles[l][s].face == literal->tiles[l][s].face;
            sameTwice = sameTwice && first->tiles[l][s].face == second->tiles[l][s].face;
        }
    EXPECT_FALSE(sameAsLiteral);
    EXPECT_TRUE(sameTwice);
    EXPECT_EQ(RecordedOrder(*first), RecordedOrder(*second));
    EXPECT_EQ(first->rng.state, second->rng.state);
    EXPECT_EQ(a.starts, b.starts);
}

}  // namespace
}  // namespace tarnwick
