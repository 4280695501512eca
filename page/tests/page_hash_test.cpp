// SHA-256 against FIPS 180-4's examples and digests of every padding case, base64 against
// RFC 4648's, and both together against the hash-source example of Content Security Policy
// Level 3.
#include "page/page_hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::page {
namespace {

// Checks Sha256 and Base64 against known answers, first apart and then joined as a policy's hash
// needs them. Hex writes a digest as lower-case text, high half of each byte first, to compare
// with the expected strings. Base64Of copies a text's characters into bytes for Base64. The cases
// are chosen for block and padding boundaries, for byte values beyond ASCII and for each length of
// base64 padding.
std::string Hex(const Sha256Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 0xF]);
    }
    return text;
}

std::string Base64Of(std::string_view text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return Base64(bytes);
}

TEST(PageHash, Sha256OfTheStandardMessages) {
    const struct {
        std::string message;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqr"
         "lmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // The size stands in the failure message because one case is a million characters long. That
    // case is exactly 15625 blocks of 64 bytes, so its padding takes a block of its own.
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Sha256(c.message)), c.digest) << c.message.size() << " bytes";
}

// Lengths on each side of where the padding needs a second block (56) and of a block's end.
TEST(PageHash, Sha256PadsEveryLength) {
    // Padding adds one byte and an eight-byte length. 55 + 9 = 64 just fits one block, while 56
    // needs two; 119 + 9 = 128 just fits two, while 120 needs three. At 64 the message fills its
    // block and the padding stands alone in the next.
    const struct {
        std::size_t length;
        const char* digest;
    } cases[] = {
        {55, "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {56, "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {57, "f13b2d724659eb3bf47f2dd6af1accc87b81f09f59f2b75e5c0bed6589dfe8c6"},
        {63, "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {64, "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {65, "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {119, "31eba51c313a5c08226adf18d4a359cfdfd8d2e816b13f4af952f7ea6584dcfb"},
        {120, "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(Sha256(std::string(c.length, 'a'))), c.digest) << c.length << " a's";
}

TEST(PageHash, Sha256TakesEveryByteValue) {
    // Holds a zero byte, which must not end the message, and bytes from 0x80 up, which go wrong if
    // widened as signed characters.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    EXPECT_EQ(Hex(Sha256(bytes)),
              "40aff2e9d2d8922e47afd4648e6967497158785fbd1da870e7110266bf944880");
}

// One byte left over gives two characters and "==", two give three and "=", and a full group of
// three gives four with no padding.
TEST(PageHash, Base64OfTheStandardTexts) {
    const struct {
        const char* text;
        const char* base64;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Base64Of(c.text), c.base64) << c.text;
    // The bits regroup as 111110 111111 111110 111111, the values 62, 63, 62, 63: the two symbols
    // outside letters and digits, which the texts above do not reach.
    const std::vector<std::uint8_t> high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64(high), "+/+/");
}

// The hash-source example Content Security Policy Level 3 gives (and MDN too).
TEST(PageHash, AScriptsHashAsAPolicyNamesIt) {
    // The same two calls, in the same order, as Hashed makes in the page document's tests: the
    // base64 is of the 32 raw bytes, not of their hex text.
    const Sha256Digest digest = Sha256("alert('Hello, world.');");
    EXPECT_EQ(Base64(digest), "qznLcsROx4GACP2dm0UCKCzCG+HiZ1guq6ZZDob/Tng=");
}

} // namespace
} // namespace tarnwick::page
