// The picture resources built into the program (the side texture, ":/tarnwick/side146.png").
#pragma once

namespace tarnwick {

inline constexpr const char* SideTextureResource = ":/tarnwick/side146.png";

// Registers the resources of the static render library; call once after QApplication exists.
void InitRenderResources();

}  // namespace tarnwick
