// The profile picture's texts: its figures, which are the plan's own texts (in the display units,
// as its boxes show them) with their units' names, and what it shows in words.
#pragma once

#include "app/picture/profile_scene.h"

#include <string>

namespace tarnwick::picture {

// A distance the plan wrote, with the distance unit's name: "122.8 NM".
std::wstring WithDistanceUnit(const SceneInputs& inputs, const std::wstring& planText);

// The plan's height above the path, signed with "+" or "-", with the altitude unit's name:
// "+894 ft".
std::wstring SignedAltitudeText(const SceneInputs& inputs);

// For a screen reader: "Path from the top of descent at 122.8 NM to the fix; aircraft 894 ft
// above the path; next constraint ROBIN at or below 15000"; with no path, the plan's status.
std::wstring DescriptionOf(const SceneInputs& inputs);

} // namespace tarnwick::picture
