// The Second screen dialog, shown modally over the main window from View > Second screen.
#pragma once

#include "app/form/page_form.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace tarnwick {

// Posted to the dialog when the computer's addresses change: its list is made again.
inline constexpr UINT kPageInterfacesChanged = WM_APP + 1;

struct PageDialogResult {
    PageSettings settings;
    std::string key;
};

// Serves (or stops serving) as chosen, and remembers it: "" when done, else the words that say
// what went wrong, with nothing changed.
using PageApply = std::function<std::wstring(const PageSettings& settings, const std::string& key)>;

// What was applied with OK; nothing for Cancel, Esc or the close box. An OK whose settings are
// not valid, or whose apply fails, keeps the dialog open with the words shown.
std::optional<PageDialogResult> RunPageDialog(HWND owner, const PageSettings& current,
                                              const std::string& key,
                                              PageInterfaceSource interfaces, PageApply apply);

} // namespace tarnwick
