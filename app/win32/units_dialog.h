// The Units dialog, shown modally over the main window from View > Units.
#pragma once

#include "calc/units.h"

#include <windows.h>

#include <optional>

namespace tarnwick {

// The units chosen with OK; nothing for Cancel, Esc or the close box.
std::optional<Units> ChooseUnits(HWND owner, const Units& current);

} // namespace tarnwick
