// Resource ids shared by the resource script and the code (plain defines: the resource compiler
// reads this too).
#pragma once

#define IDI_TARNWICK 1
