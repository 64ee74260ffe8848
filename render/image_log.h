// The two append-only text logs of the picture code: "log.txt" (image loading) and "error.txt"
// (painter and picture preparation). Both live in the current working directory.
#pragma once

#include <string_view>

namespace tarnwick {

inline constexpr const char* ImageLogFile = "log.txt";
inline constexpr const char* ErrorLogFile = "error.txt";

// Appends `text` unchanged (no line break is added); does nothing when the file cannot be opened.
void WriteImageLog(std::string_view text);
void WriteErrorLog(std::string_view text);

}  // namespace tarnwick
