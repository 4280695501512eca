// The user's decimal separator, from the user's own locale settings.
#include "app/win32/user_locale.h"

#include <windows.h>

#include <iterator>

namespace tarnwick {

wchar_t UserDecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                        static_cast<int>(std::size(separator))) <= 1)
        return L'.';
    return separator[0];
}

} // namespace tarnwick
