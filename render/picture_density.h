// Pictures at two densities: a file "name@2x.ext" beside "name.ext" holds the same picture at twice
// the resolution. Also the one rule that maps the game's logical pixels to device pixels.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace tarnwick {

// "garden.f1" -> "garden@2x.f1", "dir/felt.b1" -> "dir/felt@2x.b1"; a name without an extension
// gets "@2x" at its end. Only the file name's last dot counts, never one in a folder name.
std::string DoubleDensityPath(const std::string& path);

// True for a file name that is the "@2x" companion of another ("garden@2x.f1"); letter case ignored.
bool IsDoubleDensityName(std::string_view name);

// Device pixel of logical coordinate `v` at `ratio`: v * ratio rounded half up. At ratio 1 it is v,
// and a logical span [a, b) becomes the device span [DevicePx(a), DevicePx(b)), so neighbouring
// spans neither overlap nor leave gaps at any ratio.
inline int DevicePx(double ratio, int v) {
    if (ratio == 1.0) return v;
    return static_cast<int>(std::floor(static_cast<double>(v) * ratio + 0.5));
}

// Whether a picture drawn for `drawnWidth` pixels (the ordinary drawing; its "@2x" companion has
// twice as many) comes from the companion when shown `shownWidth` logical pixels wide at `ratio`:
// whenever it covers more device pixels than the ordinary drawing has. The board's pictures are
// drawn for a board 1024 pixels wide.
inline bool UsesDoubleDensity(double ratio, int shownWidth, int drawnWidth = 1024) {
    return DevicePx(ratio, shownWidth) > drawnWidth;
}

}  // namespace tarnwick
