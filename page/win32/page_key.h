// The descent page's key: made from the system's cryptographic generator, and kept between runs
// protected for the user (DPAPI), never in the clear.
#pragma once

#include "settings/settings_store.h"

#include <string>

namespace tarnwick::page {

// A new key, "K7QF-2MXD"; "" only when the system's generator fails, and then no key given on
// the network matches it.
std::string NewPageKey();

// The key kept in the store; a new user's, or one whose value does not unprotect or is no key,
// is made now and kept. A value the store holds but cannot give is not written over.
std::string LoadOrMakePageKey(SettingsStore& store);

// Kept protected for the current user, as hex text in the page section's "key".
void SavePageKey(SettingsStore& store, const std::string& key);

} // namespace tarnwick::page
