// Clock, resting-pointer label and title text of the main window, kept free of any window system.
#include "shell/clock_title.h"

#include <QCoreApplication>

#include "board/rules.h"

namespace tarnwick {

const char* DifficultyTitleName(int difficulty) {
    switch (difficulty) {
    case 1: return QT_TRANSLATE_NOOP("Title", "easyest");
    case 2: return QT_TRANSLATE_NOOP("Title", "medium");
    case 3: return QT_TRANSLATE_NOOP("Title", "difficult");
    default: return "";
    }
}

namespace {
// A word of the title in the player's language (the English where there is no translation).
std::string TitleWord(const char* english) {
    return *english ? QCoreApplication::translate("Title", english).toStdString() : std::string();
}
}  // namespace

std::string FormatTitle(const GameState& g, const std::string& layoutName) {
    // Tick counts wrap at 2^32; the difference is the remaining time either way.
    const uint32_t remaining = g.clockTicks - g.clockStartTicks;
    const uint32_t minutes = (remaining / 60000u) % 60u;
    const uint32_t seconds = (remaining / 1000u) % 60u;
    std::string t = "Brellow Tarnwick    - " + layoutName + " - " + TitleWord(DifficultyTitleName(g.difficulty)) +
                    "   " + TitleWord(QT_TRANSLATE_NOOP("Title", "SCORE")) + " " + std::to_string(g.score);
    t += "    ";
    t += TitleWord(QT_TRANSLATE_NOOP("Title", "TIME")) + " " + std::to_string(minutes) + ":" + std::to_string(seconds);
    t += "    ";
    t += std::to_string(g.tilesLeft) + "/" + std::to_string(g.tileTotal);
    return t;
}

void ClockStep(GameState& g) {
    // Compared through the difference, so a deadline beyond a wrap of the tick count still counts down.
    const uint32_t remaining = g.clockTicks - g.clockStartTicks;
    if (remaining == 0) return;
    g.clockTicks -= remaining < 1000u ? remaining : 1000u;
}

void HoverStep(GameState& g, const std::function<void()>& redraw) {
    if (g.tickBusy == 1) return;
    g.tickBusy = 1;
    if (g.hoverRecheck == 1) {
        g.hoverRecheck = 0;
        g.previousHoverTile = HitTest(g, g.pointerX, g.pointerY);
    } else {
        const TileRef t = HitTest(g, g.pointerX, g.pointerY);
        if (t == g.previousHoverTile) {
            if (t.layer == -1)
                g.hoverTicks = 0;
            else
                ++g.hoverTicks;
        }
        g.previousHoverTile = t;
        if (g.hoverTicks == 3) {
            if (g.hoverHighlight == 0) {
                g.hoverTile = t;
                g.hoverHighlight = 1;
                redraw();
            }
            g.hoverRecheck = 1;
        }
    }
    g.tickBusy = 0;
}

bool ClockTick(GameState& g, const std::string& layoutName, const std::function<void()>& redraw,
               std::string& title) {
    if (g.gameStarted != 1 || g.paused != 0) return false;
    ClockStep(g);
    HoverStep(g, redraw);
    g.titleUpdating = 1;
    title = FormatTitle(g, layoutName);
    g.titleUpdating = 0;
    return true;
}

void PointerMoved(GameState& g, int x, int y, const std::function<void()>& redraw) {
    if (g.hoverTicks > 2 && g.hoverHighlight == 1) {
        g.hoverHighlight = 0;
        redraw();
    }
    g.pointerX = x;
    g.pointerY = y;
    g.hoverTicks = 0;
}

}  // namespace tarnwick
