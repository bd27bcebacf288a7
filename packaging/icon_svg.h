// Writes an icon scene as a scalable SVG picture.
#pragma once

#include <string>

#include "icon_scene.h"

namespace icons {

std::string ToSvg(const Scene& scene);

}  // namespace icons
