// Where the stand-in's window opens: beside Tarnwick's windows, so that a person trying the read
// buttons sees both, never over them.
#pragma once

#include "base/geometry.h"

#include <optional>
#include <span>

namespace tarnwick::standin {

// The classes of Tarnwick's main window and its plan window, as the stand-in looks for them.
inline constexpr wchar_t kTarnwickMainClass[] = L"TarnwickMain";
inline constexpr wchar_t kTarnwickPlanClass[] = L"TarnwickPlan";

// A frame of `frameSize` in `workArea` beside Tarnwick's main window (`tarnwick`'s first frame;
// the others are its other windows shown, such as the plan): on the main window's right, else its
// left, else below it, else above it, the first of these that covers none of them; else of those
// that leave the main window clear the one that covers least of the others; else beside it as
// the plan window would go. Nothing when no Tarnwick was found: the system's usual place.
std::optional<PixelRect> StandinPlace(std::span<const PixelRect> tarnwick, PixelSize frameSize,
                                      PixelRect workArea);

// Tarnwick's main frame as it is when its descent profile panel is shown: a main window whose
// client area is `client` high grows downward to `withPanel` when F2 shows the panel.
PixelRect WithRoomToGrow(PixelRect mainFrame, int client, int withPanel);

// As StandinPlace, clear also of the room the main window grows into (`grown`, its frame with
// the panel shown) where a place clear of that and every window is left; else as StandinPlace
// with the main window as it is: F2 may then cover some of the stand-in, the lesser harm than
// covering the plan window.
std::optional<PixelRect> StandinPlaceWithRoom(std::span<const PixelRect> tarnwick, PixelRect grown,
                                              PixelSize frameSize, PixelRect workArea);

} // namespace tarnwick::standin
