// A small dialog's layout from its design table: a control's place in pixels at a DPI, an
// option's counted from its frame's.
#pragma once

#include "app/form/control_design.h"
#include "base/geometry.h"

#include <span>

namespace tarnwick {

PixelRect DialogControlRect(std::span<const ControlDesign> controls, const ControlDesign& control,
                            unsigned dpi);

} // namespace tarnwick
