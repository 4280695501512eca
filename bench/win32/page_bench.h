// The descent page under load, beside its floors: a change in the window until a page on the
// loopback has it, against the same bytes over a loopback connection; the window's answer while
// 200 requests a second come; and the CPU that sixteen pages following once a second add to
// following alone.
#pragma once

#include <string>

namespace tarnwick {

bool MeasurePage(const std::wstring& tarnwickPath, bool quick);

} // namespace tarnwick
