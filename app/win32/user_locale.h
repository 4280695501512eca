// What the user's locale says about numbers.
#pragma once

namespace tarnwick {

// The first character of the user's decimal separator; '.' when the locale gives none.
wchar_t UserDecimalSeparator();

} // namespace tarnwick
