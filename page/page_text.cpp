// UTF-8 from the window's UTF-16, and its JSON and XML escapes.
#include "page/page_text.h"

#include <cstdint>

namespace tarnwick::page {
namespace {

// Decodes wide text into code points and writes them as UTF-8, plain or escaped for JSON or XML.
// ForEachCodePoint does the decoding for Utf8, AppendJsonString and AppendXmlText, each of which
// passes a function that escapes a code point or leaves it to AppendUtf8. AppendJsonUtf8 takes
// text already in UTF-8 and works on its bytes instead. The Append functions add to the caller's
// string and leave what it holds.
constexpr char32_t kReplacement = 0xFFFD;

// Expects a code point up to U+10FFFF and no surrogate, which ForEachCodePoint ensures. U+20AC
// takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Each code point of UTF-16 text (wchar_t is 16 bits on Windows, 32 elsewhere: both are read as
// UTF-16 code units or whole code points), lone surrogates as U+FFFD.
template <typename Each>
void ForEachCodePoint(std::wstring_view text, Each each) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that a negative value of a signed wchar_t becomes a large one and is
        // replaced below.
        const auto unit = static_cast<std::uint32_t>(text[i]);
        // A high surrogate at the very end has no partner to read and falls through to the
        // replacement.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<std::uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
                each(static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00)));
                // Steps over the low surrogate, already used, or it would come again as a lone
                // one.
                ++i;
                continue;
            }
        }
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        // Only this unit is replaced: an ordinary character after a lone high surrogate is still
        // read in the next round.
        each(surrogate || unit > 0x10FFFF ? kReplacement : static_cast<char32_t>(unit));
    }
}

void AppendHexEscape(std::string& out, char32_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(kHex[(c >> shift) & 0xF]);
}

} // namespace

std::string Utf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t c) { AppendUtf8(out, c); });
    return out;
}

void AppendJsonString(std::string& json, std::wstring_view text) {
    json.push_back('"');
    ForEachCodePoint(text, [&json](char32_t c) {
        // A return here ends the work on one code point, not the loop over the text.
        switch (c) {
        case U'"':
            json += "\\\"";
            return;
        case U'\\':
            json += "\\\\";
            return;
        case U'\n':
            json += "\\n";
            return;
        default:
            break;
        }
        if (c < 0x20 || c == U'<' || c == U'>' || c == U'&' || c == 0x2028 || c == 0x2029)
            AppendHexEscape(json, c);
        else
            AppendUtf8(json, c);
    });
    json.push_back('"');
}

void AppendJsonUtf8(std::string& json, std::string_view utf8) {
    json.push_back('"');
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Unsigned, or bytes from 0x80 up could be negative and pass for controls below. Near the
        // end the three-byte view is merely shorter and matches neither separator.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // U+2028 and U+2029 are E2 80 A8 and E2 80 A9.
        const std::string_view three = utf8.substr(i, 3);
        if (three == "\xE2\x80\xA8" || three == "\xE2\x80\xA9") {
            AppendHexEscape(json, three[2] == '\xA8' ? 0x2028 : 0x2029);
            // With the loop's own step this passes all three bytes of the separator.
            i += 2;
        } else if (byte == '"' || byte == '\\') {
            json.push_back('\\');
            json.push_back(static_cast<char>(byte));
        } else if (byte < 0x20 || byte == '<' || byte == '>' || byte == '&') {
            AppendHexEscape(json, byte);
        } else {
            json.push_back(static_cast<char>(byte));
        }
    }
    json.push_back('"');
}

void AppendXmlText(std::string& xml, std::wstring_view text) {
    ForEachCodePoint(text, [&xml](char32_t c) {
        switch (c) {
        case U'&':
            xml += "&amp;";
            return;
        case U'<':
            xml += "&lt;";
            return;
        case U'>':
            xml += "&gt;";
            return;
        case U'"':
            xml += "&quot;";
            return;
        case U'\'':
            xml += "&#39;";
            return;
        default:
            break;
        }
        // XML 1.0 also bars U+FFFE and U+FFFF; surrogates were replaced in decoding.
        const bool allowed = c >= 0x20 || c == U'\t' || c == U'\n' || c == U'\r';
        AppendUtf8(xml, allowed && c != 0xFFFE && c != 0xFFFF ? c : kReplacement);
    });
}

} // namespace tarnwick::page
