// Spoken texts about the board, built from the rules' own view of each tile.
#include "shell/board_speech.h"

#include <QCoreApplication>

#include "board/navigation.h"
#include "shell/announcer.h"

namespace tarnwick {

namespace {

// Used by every text below: a reference that is not a used slot gets the word "tile" as its face
// and an empty status.
bool OnBoard(const GameState& g, TileRef t) { return IsUsedSlot(g, t); }

// The face and the place: "Sun 3 (layer 1, row 2, column 4)".
QString FaceAndPlace(const GameState& g, const Tileset& ts, TileRef t) {
    // Only the hint and training texts use this, so that the player is told where both tiles of
    // the pair lie.
    return QCoreApplication::translate("BoardSpeech", "%1 (%2)").arg(SpokenFace(g, ts, t), SpokenPlace(g, t));
}

}  // namespace

QString SpokenFace(const GameState& g, const Tileset& ts, TileRef t) {
    const QString unnamed = QCoreApplication::translate("BoardSpeech", "tile");
    // A tile that has been taken or was never placed still gets a word, so a sentence built around
    // it keeps its shape.
    if (!OnBoard(g, t)) return unnamed;
    const std::string name = FaceName(ts, g.At(t).face);
    // The tileset file keeps the blank that parts the name from the numbers before it.
    const QString face = QString::fromLocal8Bit(name.c_str()).trimmed();
    return face.isEmpty() ? unnamed : face;
}

QString SpokenStatus(const GameState& g, TileRef t) {
    // Off the board there is no status to say, so callers get an empty string.
    if (!OnBoard(g, t)) return {};
    switch (StatusOf(g, t)) {
    case TileStatus::Free: return QCoreApplication::translate("BoardSpeech", "free");
    case TileStatus::Covered: return QCoreApplication::translate("BoardSpeech", "covered");
    case TileStatus::NoOpenSide: return QCoreApplication::translate("BoardSpeech", "no open side");
    }
    // Reached only for a status value outside the three cases above; the result is empty then.
    return {};
}

// Unlike the face and the status, the place is not checked against the board; it is whatever
// PlaceOf reports for the reference.
QString SpokenPlace(const GameState& g, TileRef t) {
    const TilePlace p = PlaceOf(g, t);
    return QCoreApplication::translate("BoardSpeech", "layer %1, row %2, column %3")
        .arg(p.layer)
        .arg(p.row)
        .arg(p.column);
}

QString SpokenTile(const GameState& g, const Tileset& ts, TileRef t) {
    return QCoreApplication::translate("BoardSpeech", "%1, %2, %3")
        .arg(SpokenFace(g, ts, t), SpokenStatus(g, t), SpokenPlace(g, t));
}

QString SpokenNews(const GameState& g, const Tileset& ts, BoardNews news, TileRef a, TileRef b) {
    // Both faces are made up front even for news about one tile; `b` only matters for the two-tile
    // cases.
    const QString first = SpokenFace(g, ts, a), second = SpokenFace(g, ts, b);
    switch (news) {
    case BoardNews::TileSelected: return QCoreApplication::translate("BoardSpeech", "Selected %1").arg(first);
    case BoardNews::SelectionDropped: return SpokenSelectionDropped();
    case BoardNews::TileRefused:
        // Only a covered tile is told as covered; any other status of `a` is told as having no
        // open side.
        if (StatusOf(g, a) == TileStatus::Covered)
            return QCoreApplication::translate("BoardSpeech", "Refused: %1 is covered").arg(first);
        return QCoreApplication::translate("BoardSpeech", "Refused: %1 has no open side").arg(first);
    case BoardNews::FacesDiffer:
        return QCoreApplication::translate("BoardSpeech", "Not a pair: %1 and %2 differ").arg(first, second);
    case BoardNews::NoCommonSide:
        return QCoreApplication::translate("BoardSpeech", "Refused: %1 and %2 have no open side in common")
            .arg(first, second);
    case BoardNews::PairTaken:
        // Only the first tile's face is named. The count is whatever `tilesLeft` holds when the
        // news is spoken.
        return QCoreApplication::translate("BoardSpeech", "Pair taken: %1. %2 tiles left").arg(first).arg(g.tilesLeft);
    case BoardNews::HintShown:
        return QCoreApplication::translate("BoardSpeech", "Hint: %1 and %2")
            .arg(FaceAndPlace(g, ts, a), FaceAndPlace(g, ts, b));
    case BoardNews::NoMatchesLeft: return QCoreApplication::translate("BoardSpeech", "No matches left");
    case BoardNews::BoardCleared: return QCoreApplication::translate("BoardSpeech", "Board cleared. You won");
    case BoardNews::NotAGuideTile:
        // Training ignores `a` and `b` and always names the pair the guide wants taken next.
        return QCoreApplication::translate("BoardSpeech", "Training: take %1 and %2")
            .arg(FaceAndPlace(g, ts, g.guidePair.first), FaceAndPlace(g, ts, g.guidePair.second));
    }
    return {};
}

QString SpokenScoreAndTime(const GameState& g) {
    // Tick counts wrap at 2^32; the difference is the time left either way.
    const uint32_t seconds = (g.clockTicks - g.clockStartTicks) / 1000u;
    // Seconds pad to two digits, so a difference of 245000 ticks gives 245 seconds, shown as
    // "4:05".
    const QString time = QStringLiteral("%1:%2").arg(seconds / 60u).arg(seconds % 60u, 2, 10, QLatin1Char('0'));
    return QCoreApplication::translate("BoardSpeech", "Score %1. Time left %2. %3 of %4 tiles left.")
        .arg(g.score)
        .arg(time)
        .arg(g.tilesLeft)
        .arg(g.tileTotal);
}

QString SpokenSelectionDropped() { return QCoreApplication::translate("BoardSpeech", "Selection dropped"); }

void SpeakNews(QWidget* window, const GameState& g, const Tileset& ts, BoardNews news, TileRef a, TileRef b) {
    const QString text = SpokenNews(g, ts, news, a, b);
    // An empty text, from an unknown news value, makes no announcement at all.
    if (!text.isEmpty()) Announce(window, text);
}

}  // namespace tarnwick
