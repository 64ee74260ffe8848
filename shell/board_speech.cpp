// Spoken texts about the board, built from the rules' own view of each tile.
#include "shell/board_speech.h"

#include <QCoreApplication>

#include "board/navigation.h"
#include "shell/announcer.h"

namespace tarnwick {

namespace {

constexpr const char* Context = "BoardSpeech";

QString Tr(const char* text) { return QCoreApplication::translate(Context, text); }

bool OnBoard(const GameState& g, TileRef t) { return IsUsedSlot(g, t); }

// The face and the place: "Sun 3 (layer 1, row 2, column 4)".
QString FaceAndPlace(const GameState& g, const Tileset& ts, TileRef t) {
    return Tr("%1 (%2)").arg(SpokenFace(g, ts, t), SpokenPlace(g, t));
}

}  // namespace

QString SpokenFace(const GameState& g, const Tileset& ts, TileRef t) {
    if (!OnBoard(g, t)) return Tr("tile");
    const std::string name = FaceName(ts, g.At(t).face);
    // The tileset file keeps the blank that parts the name from the numbers before it.
    const QString face = QString::fromLocal8Bit(name.c_str()).trimmed();
    return face.isEmpty() ? Tr("tile") : face;
}

QString SpokenStatus(const GameState& g, TileRef t) {
    if (!OnBoard(g, t)) return {};
    switch (StatusOf(g, t)) {
    case TileStatus::Free: return Tr("free");
    case TileStatus::Covered: return Tr("covered");
    case TileStatus::NoOpenSide: return Tr("no open side");
    }
    return {};
}

QString SpokenPlace(const GameState& g, TileRef t) {
    const TilePlace p = PlaceOf(g, t);
    return Tr("layer %1, row %2, column %3").arg(p.layer).arg(p.row).arg(p.column);
}

QString SpokenTile(const GameState& g, const Tileset& ts, TileRef t) {
    return Tr("%1, %2, %3").arg(SpokenFace(g, ts, t), SpokenStatus(g, t), SpokenPlace(g, t));
}

QString SpokenNews(const GameState& g, const Tileset& ts, BoardNews news, TileRef a, TileRef b) {
    switch (news) {
    case BoardNews::TileSelected: return Tr("Selected %1").arg(SpokenFace(g, ts, a));
    case BoardNews::SelectionDropped: return SpokenSelectionDropped();
    case BoardNews::TileRefused:
        return StatusOf(g, a) == TileStatus::Covered ? Tr("Refused: %1 is covered").arg(SpokenFace(g, ts, a))
                                                     : Tr("Refused: %1 has no open side").arg(SpokenFace(g, ts, a));
    case BoardNews::FacesDiffer:
        return Tr("Not a pair: %1 and %2 differ").arg(SpokenFace(g, ts, a), SpokenFace(g, ts, b));
    case BoardNews::NoCommonSide:
        return Tr("Refused: %1 and %2 have no open side in common").arg(SpokenFace(g, ts, a), SpokenFace(g, ts, b));
    case BoardNews::PairTaken:
        return Tr("Pair taken: %1. %2 tiles left").arg(SpokenFace(g, ts, a)).arg(g.tilesLeft);
    case BoardNews::HintShown: return Tr("Hint: %1 and %2").arg(FaceAndPlace(g, ts, a), FaceAndPlace(g, ts, b));
    case BoardNews::NoMatchesLeft: return Tr("No matches left");
    case BoardNews::BoardCleared: return Tr("Board cleared. You won");
    case BoardNews::NotAGuideTile:
        return Tr("Training: take %1 and %2")
            .arg(FaceAndPlace(g, ts, g.guidePair.first), FaceAndPlace(g, ts, g.guidePair.second));
    }
    return {};
}

QString SpokenScoreAndTime(const GameState& g) {
    // Tick counts wrap at 2^32; the difference is the time left either way.
    const uint32_t seconds = (g.clockTicks - g.clockStartTicks) / 1000u;
    const QString time = QStringLiteral("%1:%2").arg(seconds / 60u).arg(seconds % 60u, 2, 10, QLatin1Char('0'));
    return Tr("Score %1. Time left %2. %3 of %4 tiles left.").arg(g.score).arg(time).arg(g.tilesLeft).arg(g.tileTotal);
}

QString SpokenSelectionDropped() { return Tr("Selection dropped"); }

void SpeakNews(QWidget* window, const GameState& g, const Tileset& ts, BoardNews news, TileRef a, TileRef b) {
    const QString text = SpokenNews(g, ts, news, a, b);
    if (!text.isEmpty()) Announce(window, text);
}

}  // namespace tarnwick
