// Finds the texts of a window that do not fit the room they are given: a label's lines, a button's
// or check box's caption, a group box's title. Used for every language, where texts grow.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <string>
#include <vector>

namespace testsupport {

// A caption without its accelerator marks ("&Next >" is shown as "Next >").
inline QString Shown(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

inline int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// One line per text that is cut off: the window, the widget, the text, what it needs and what it has.
inline std::vector<std::string> TextsCutOff(QWidget* window) {
    std::vector<std::string> out;
    auto report = [&](QWidget* w, const QString& text, QSize need) {
        if (need.width() <= w->width() && need.height() <= w->height()) return;
        out.push_back(window->objectName().toStdString() + " / " + w->objectName().toStdString() + " \"" +
                      text.toStdString() + "\" needs " + std::to_string(need.width()) + "x" +
                      std::to_string(need.height()) + ", has " + std::to_string(w->width()) + "x" +
                      std::to_string(w->height()));
    };
    // A window laid out by a layout must be at least as large as its layout asks for.
    if (window->layout()) {
        const QSize hint = window->minimumSizeHint();
        if (hint.width() > window->width() || hint.height() > window->height())
            out.push_back(window->objectName().toStdString() + " is smaller than its size hint");
    }
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            if (l->wordWrap())
                report(w, l->text(), QSize(0, l->heightForWidth(l->width())));
            else
                report(w, l->text(),
                       QSize(WidestLine(fm, l->text()) + 2 * l->margin(),
                             static_cast<int>(l->text().count(QLatin1Char('\n')) + 1) * fm.lineSpacing() -
                                 fm.leading()));
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            int indicator = 0;
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                            b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
            report(w, b->text(), QSize(indicator + fm.horizontalAdvance(Shown(b->text())) + 4, fm.height()));
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            report(w, g->title(), QSize(fm.horizontalAdvance(Shown(g->title())) + 12, fm.height()));
        }
    }
    return out;
}

}  // namespace testsupport
