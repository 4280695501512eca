// The plan's picture under Wine beside its floors: a scene drawn against the same lines, bars
// and labels drawn by hand with the same GDI+, and a keystroke in the plan's constraints box
// until its list, figures and picture show, beside the main window's keystroke.
#pragma once

namespace tarnwick {

bool MeasurePicture(bool quick);
bool MeasurePlanKeystroke(bool quick);

} // namespace tarnwick
