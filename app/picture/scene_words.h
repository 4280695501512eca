// The profile picture's texts: its figures in the display units, and what it shows in words.
#pragma once

#include "app/picture/profile_scene.h"

#include <string>

namespace tarnwick::picture {

// NM from the fix in the distance unit, to a tenth, with the unit's name: "122.8 NM". The
// plan's own text of the figure (in NM) stands when the unit is the NM.
std::wstring DistanceText(const SceneInputs& inputs, double miles, const std::wstring& planText);

// Feet in whole altitude units, signed with "+" or "-", with the unit's name: "+894 ft".
std::wstring SignedAltitudeText(const SceneInputs& inputs, double feet);

// For a screen reader: "Path from the top of descent at 122.8 NM to the fix; aircraft 894 ft
// above the path; next constraint ROBIN at or below 15000"; with no path, the plan's status.
std::wstring DescriptionOf(const SceneInputs& inputs);

} // namespace tarnwick::picture
