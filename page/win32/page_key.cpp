// The key from BCryptGenRandom, and its protection with CryptProtectData: both loaded only when
// the page is served or its dialog opened.
#include "page/win32/page_key.h"

#include "app/form/page_form.h"
#include "base/unique_resource.h"
#include "page/page_gate.h"
#include "settings/last_settings.h"
#include "win32/system_function.h"

#include <windows.h>

#include <bcrypt.h>
#include <dpapi.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tarnwick::page {
namespace {

// The system allocates the output of CryptProtectData and CryptUnprotectData, and the caller must
// release it with LocalFree.
void FreeLocalBytes(BYTE* bytes) {
    LocalFree(bytes);
}
using UniqueLocalBytes = UniqueResource<FreedBy<BYTE*, FreeLocalBytes>>;

// Tarnwick's own: another program of the same user must name it too to unprotect the key.
constexpr char kEntropy[] = "Tarnwick second screen key";

// Borrows the bytes, so they must outlive the blob. The const is cast away only because DATA_BLOB
// has no const form; the blobs made here are inputs, which the calls only read.
DATA_BLOB Blob(const void* data, std::size_t size) {
    return {static_cast<DWORD>(size), static_cast<BYTE*>(const_cast<void*>(data))};
}

DATA_BLOB Entropy() {
    // Leaves out the terminating zero. Protecting and unprotecting must use the same bytes: if the
    // text or this length changes, keys already stored no longer unprotect.
    return Blob(kEntropy, sizeof kEntropy - 1);
}

// Two digits a byte, the high half first: 176 is 11 and 0, written `B0`.
std::wstring Hex(const BYTE* bytes, std::size_t size) {
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 15]);
    }
    return text;
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

// Takes digits of either case, though `Hex` writes capitals. Empty text, an odd length or one
// character that is no digit refuses the whole value, so a damaged setting is never half read.
std::optional<std::vector<BYTE>> FromHex(std::wstring_view text) {
    if (text.empty() || text.size() % 2 != 0)
        return std::nullopt;
    std::vector<BYTE> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // `3F` gives 3 and 15, and 3 << 4 | 15 is 63.
        bytes.push_back(static_cast<BYTE>(high << 4 | low));
    }
    return bytes;
}

// The key a stored value holds, or nothing when it does not unprotect or is no key.
std::optional<std::string> Unprotected(std::wstring_view stored) {
    const auto bytes = FromHex(stored);
    if (!bytes)
        return std::nullopt;
    DATA_BLOB in = Blob(bytes->data(), bytes->size());
    DATA_BLOB entropy = Entropy();
    DATA_BLOB out{};
    const auto unprotect =
        SystemFunction<decltype(CryptUnprotectData)>(L"crypt32.dll", "CryptUnprotectData");
    // With CRYPTPROTECT_UI_FORBIDDEN the call fails where it would otherwise have to show a
    // prompt.
    if (unprotect == nullptr ||
        !unprotect(&in, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    // Takes ownership as soon as the call has succeeded, so both returns below free the bytes.
    const UniqueLocalBytes owned(out.pbData);
    std::string key(reinterpret_cast<const char*>(out.pbData), out.cbData);
    // Wiped after the copy and before `owned` frees them, so the system's buffer does not go back
    // to the heap with the key in it.
    SecureZeroMemory(out.pbData, out.cbData);
    if (!IsKey(key))
        return std::nullopt;
    return key;
}

} // namespace

// Returns an empty string when the generator cannot be loaded or fails, so a caller must check for
// it before using the key.
std::string NewPageKey() {
    std::array<std::uint8_t, 5> random{};
    const auto generate =
        SystemFunction<decltype(BCryptGenRandom)>(L"bcrypt.dll", "BCryptGenRandom");
    if (generate == nullptr ||
        !BCRYPT_SUCCESS(generate(nullptr, random.data(), static_cast<ULONG>(random.size()),
                                 BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
        return "";
    std::string key = KeyFromRandom(random);
    SecureZeroMemory(random.data(), random.size());
    return key;
}

// A stored key that can be read is returned as it is. A stored value that cannot be read is
// replaced by a new key. Where nothing was stored, the new key is returned but not saved, so the
// next call makes a different one unless the caller saves it.
std::string LoadOrMakePageKey(SettingsStore& store) {
    const std::optional<std::wstring> stored =
        store.Load(kSettingsApplication, kPageSection, kPageKeyKey);
    if (stored) {
        if (auto key = Unprotected(*stored))
            return *key;
    }
    std::string key = NewPageKey();
    if (stored && !key.empty())
        SavePageKey(store, key);
    return key;
}

void SavePageKey(SettingsStore& store, const std::string& key) {
    DATA_BLOB in = Blob(key.data(), key.size());
    DATA_BLOB entropy = Entropy();
    DATA_BLOB out{};
    const auto protect =
        SystemFunction<decltype(CryptProtectData)>(L"crypt32.dll", "CryptProtectData");
    // On failure nothing is written, and whatever the store held stays.
    if (protect == nullptr ||
        !protect(&in, L"Tarnwick", &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return; // the key made now serves this run; the next makes another
    const UniqueLocalBytes owned(out.pbData);
    // The protected bytes are binary and the store holds text, so they go in as hex, which
    // `FromHex` reads back.
    store.Save(kSettingsApplication, kPageSection, kPageKeyKey, Hex(out.pbData, out.cbData));
}

} // namespace tarnwick::page
