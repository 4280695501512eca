// Process start: frmMain over the user's registry, then the message loop until it closes.
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/user_locale.h"
#include "settings/registry_settings_store.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    tarnwick::RegistrySettingsStore store;
    tarnwick::MainWindow window(store, tarnwick::UserDecimalSeparator());
    if (!window.Create(instance))
        return 1;
    window.Show(showCommand);
    return tarnwick::RunMessageLoop(window.Handle());
}
