// Message texts, captions and error-log lines of the pictures and the painter, written once.
#pragma once

#include <QCoreApplication>  // QT_TRANSLATE_NOOP: the texts are translated where they are shown

namespace tarnwick {

// These captions and messages are marked in the "Message" translation context, while the constants
// themselves stay the English text.
inline constexpr const char* CaptionFatalError = QT_TRANSLATE_NOOP("Message", "Fatal error!");
// The empty caption carries no translation marker.
inline constexpr const char* CaptionEmpty = "";

inline constexpr const char* MsgCannotLoadImage = QT_TRANSLATE_NOOP("Message", "Cannotload image!");
inline constexpr const char* MsgErrorProcessingImage = QT_TRANSLATE_NOOP("Message", "Error processing image!");
inline constexpr const char* MsgCannotCreateImage = QT_TRANSLATE_NOOP("Message", "Cannot create image!");

// The log lines are plain strings without a translation marker, and their leading numbers are part
// of the text.
inline constexpr const char* LogTilesBitmapFirstAttempt = "28. Cannot load tiles bitmap on first attempt!";
inline constexpr const char* LogCannotLoadBackground = "37. Cannot load background bitmap !";
inline constexpr const char* LogBackgroundOnVisibleDc54 = "54. Error blitting background on VisibleDC!";
inline constexpr const char* LogBackgroundOnBackDc39 = "39. Error blitting background on backDC!";
inline constexpr const char* LogBackgroundOnVisibleDc39 = "39. Error blitting background on VisibleDC!";
inline constexpr const char* LogCreatingCompatibleBitmap = "6. Error creating compatible bitmap!!!";
inline constexpr const char* LogSideTextureMissing = "70. Cannot load IDB_BITMAP1!";
inline constexpr const char* LogBackgroundFirstAttempt = "14. Cannot load background bitmap on first attempt!";

// The pause text belongs to the "Board" translation context rather than the "Message" one.
inline constexpr const char* PauseText = QT_TRANSLATE_NOOP("Board", "Press \"PAUSE\" again to continue playing !");
// The label is not marked for translation.
inline constexpr const char* UnnamedFaceLabel = " ? ";
inline constexpr const char* LabelFontFamily = "vokvokfont";

}  // namespace tarnwick
