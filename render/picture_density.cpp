// Names of the "@2x" companions of pictures.
#include "render/picture_density.h"

#include <cctype>

namespace tarnwick {
namespace {

constexpr std::string_view Marker = "@2x";

size_t NameStart(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Where the extension of the file name starts (its last dot), or the end when it has none. A dot
// that opens the name (".hidden") is not an extension.
size_t ExtensionStart(std::string_view path) {
    const size_t start = NameStart(path);
    const size_t dot = path.find_last_of('.');
    return dot == std::string_view::npos || dot <= start ? path.size() : dot;
}

}  // namespace

std::string DoubleDensityPath(const std::string& path) {
    std::string out = path;
    out.insert(ExtensionStart(path), Marker);
    return out;
}

bool IsDoubleDensityName(std::string_view name) {
    const size_t end = ExtensionStart(name);
    const size_t start = NameStart(name);
    if (end - start <= Marker.size()) return false;  // "@2x.f1" alone names no picture
    const std::string_view tail = name.substr(end - Marker.size(), Marker.size());
    return tail[0] == '@' && tail[1] == '2' && std::tolower(static_cast<unsigned char>(tail[2])) == 'x';
}

}  // namespace tarnwick
