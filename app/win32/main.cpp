// Process start: frmMain over the user's registry, then the message loop until it closes.
#include "app/win32/main_window.h"
#include "app/win32/user_locale.h"
#include "settings/win32/registry_settings_store.h"
#include "win32/message_loop.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <vector>

#if defined(__GLIBCXX__)
// libstdc++'s default terminate handler names the uncaught exception's type, and with it links in
// the whole C++ demangler, a sixth of the program. Tarnwick has no console to print it to.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
    std::abort();
}
} // namespace __gnu_cxx
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
    // The manifest asks for the common controls 6: the platform's visual styles for the
    // buttons, boxes and frames.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    tarnwick::RegistrySettingsStore store;
    tarnwick::MainWindow window(store, &tarnwick::UserDecimalSeparator);
    // The tests' stand-in for a network interface: a loopback address, never a real network's.
    if (const auto test = tarnwick::PageTestInterface(commandLine))
        window.SetPageInterfaces([test = *test] { return std::vector{test}; });
    if (const auto key = tarnwick::PageTestKey(commandLine))
        window.SetPageTestKey(*key);
    if (!window.Create(instance))
        return 1;
    window.Show(showCommand);
    return tarnwick::RunMessageLoop(window.Handle(), window.Accelerators());
}
