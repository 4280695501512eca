// The descent page's picture: the window's portable scene, worked out for the page's size, as
// SVG. Inks are classes, so that the page's style gives them its theme's colours with the same
// meanings as the window's; labels are in a monospaced font whose widths the scene is given.
#pragma once

#include "app/picture/profile_scene.h"

#include <string>

namespace tarnwick::page {

// The font the page's labels are drawn in, as the scene measures it: `size` px, each character
// 0.6 of it wide, a line 1.25 of it high.
SceneFont PageFont(int size);

// The scene as an SVG element of its size, its description as its accessible name.
std::string SceneSvg(const ProfileScene& scene, int fontSize);

} // namespace tarnwick::page
