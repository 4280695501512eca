// The texts the About dialog shows.
#pragma once

#include <string>

namespace tarnwick {

inline constexpr wchar_t kAppTitle[] = L"Tarnwick";

// The project's web address, shown in the dialog; change it here and only here.
inline constexpr wchar_t kWebAddress[] = L"https://tarnwick.example/";

inline constexpr wchar_t kDescription[] =
    L"Useful for working out what descent rate a virtual pilot needs to be keeping to cross "
    L"navigation aids and intersections at the altitudes specified by STARs, SIDs and virtual ATC.";

inline constexpr wchar_t kLicenceNotice[] =
    L"Copyright \u00A9 2026 The Tarnwick developers. Free software under the MIT licence, "
    L"provided \"as is\", without warranty of any kind.";

// "About Tarnwick".
std::wstring AboutCaption();

// "Version " and the three numbers, plain decimal, joined by full stops.
std::wstring VersionText(int major, int minor, int revision);

// This program's version as the dialog shows it: major, minor and revision.
std::wstring ProgramVersionText();

} // namespace tarnwick
