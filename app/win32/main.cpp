// Process start: frmMain over the user's registry, then the message loop until it closes.
#include "app/win32/main_window.h"
#include "app/win32/user_locale.h"
#include "settings/win32/registry_settings_store.h"
#include "win32/message_loop.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    tarnwick::RegistrySettingsStore store;
    tarnwick::MainWindow window(store, tarnwick::UserDecimalSeparator());
    if (!window.Create(instance))
        return 1;
    window.Show(showCommand);
    return tarnwick::RunMessageLoop(window.Handle(), window.Accelerators());
}
