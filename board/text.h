// The board's player-visible texts: English constants, translated only by the program that shows them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text for the translation tools (they read it as QT_TRANSLATE_NOOP); the board
// itself always holds the English. `context` groups the texts in the translation files.
#define TARNWICK_TEXT(context, text) text

namespace tarnwick {

// The context of every message-box text and caption, wherever it is written.
inline constexpr const char* MessageContext = "Message";

// Turns an English text of `context` into the player's language; answers the English when it has none.
using TextTranslator = std::string (*)(const char* context, const char* english);

// Installed once by the program before it shows anything; none (English) by default and in tests.
void SetTextTranslator(TextTranslator translator);

// `english` (a message text or a part of one) in the player's language.
std::string MessageText(const char* english);

// `format` with %1 to %9 replaced by `args` in order; a %n without an argument stays as it is.
// The arguments are put in as they are, so a "%2" inside the first argument is never replaced.
std::string FillText(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace tarnwick

namespace tarnwick {

// A message text or a part of one in the player's language, its %1 to %9 filled with `args`.
inline std::string Say(const char* english, std::initializer_list<std::string_view> args = {}) {
    return FillText(MessageText(english), args);
}

}  // namespace tarnwick
