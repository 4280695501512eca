// The About dialog's composed texts.
#include "app/about/about_texts.h"

#include "base/decimal_text.h"
#include "tarnwick_version.h"

namespace tarnwick {

std::wstring AboutCaption() {
    return std::wstring(L"About ") + kAppTitle;
}

std::wstring VersionText(int major, int minor, int revision) {
    return L"Version " + DecimalText(major) + L"." + DecimalText(minor) + L"." +
           DecimalText(revision);
}

std::wstring ProgramVersionText() {
    // The patch number stays out of the dialog: users know the release by the other three.
    return VersionText(TARNWICK_VERSION_MAJOR, TARNWICK_VERSION_MINOR, TARNWICK_VERSION_REVISION);
}

} // namespace tarnwick
