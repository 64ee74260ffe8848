// Appending to the picture logs in binary mode, exactly the bytes given.
#include "render/image_log.h"

#include <cstdio>

namespace tarnwick {
namespace {

void Append(const char* file, std::string_view text) {
    std::FILE* f = std::fopen(file, "ab");
    if (!f) return;
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace

void WriteImageLog(std::string_view text) { Append(ImageLogFile, text); }
void WriteErrorLog(std::string_view text) { Append(ErrorLogFile, text); }

}  // namespace tarnwick
