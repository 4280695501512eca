// The descent page's texts and checks over any input: a text never breaks out of its JSON string
// or its XML text (a JSON string decodes back to the text's own UTF-8), and every request gets
// one of the statuses the checks give.
#include "fuzz/fuzz_input.h"
#include "page/page_gate.h"
#include "page/page_text.h"

#include <string>
#include <string_view>

using namespace tarnwick;

namespace {

int HexValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

void AppendUtf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The JSON string decoded by a reader of our own; nothing where it is no one string.
bool DecodesTo(std::string_view json, const std::string& expected) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"')
        return false;
    std::string decoded;
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        const char c = json[i];
        if (c == '"' || c == '<' || c == '>' || c == '&' || static_cast<unsigned char>(c) < 0x20)
            return false; // raw where it would end the string, or the script around it
        if (c != '\\') {
            decoded.push_back(c);
            continue;
        }
        if (++i >= json.size() - 1)
            return false; // the escape would take the closing quote
        switch (json[i]) {
        case '"':
            decoded.push_back('"');
            break;
        case '\\':
            decoded.push_back('\\');
            break;
        case 'n':
            decoded.push_back('\n');
            break;
        case 'u': {
            if (i + 4 >= json.size() - 1)
                return false;
            unsigned value = 0;
            for (int k = 1; k <= 4; ++k) {
                const int digit = HexValue(json[i + k]);
                if (digit < 0)
                    return false;
                value = value * 16 + static_cast<unsigned>(digit);
            }
            AppendUtf8(decoded, value);
            i += 4;
            break;
        }
        default:
            return false;
        }
    }
    return decoded == expected;
}

bool SafeXml(std::string_view xml) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
        const char c = xml[i];
        if (c == '<' || c == '>' || c == '"' || c == '\'')
            return false;
        if (c == '&') {
            const std::string_view rest = xml.substr(i);
            if (!rest.starts_with("&amp;") && !rest.starts_with("&lt;") &&
                !rest.starts_with("&gt;") && !rest.starts_with("&quot;") &&
                !rest.starts_with("&#39;"))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::FuzzInput input(data, size);
    // A text of any UTF-16 units, lone surrogates and controls among them.
    std::wstring text;
    for (int i = 0; i < 64 && !input.AtEnd(); ++i)
        text.push_back(static_cast<wchar_t>(input.Byte() | input.Byte() << 8));
    std::string json;
    page::AppendJsonString(json, text);
    // Characters past the basic plane come back as their UTF-8; the decoder takes \u escapes
    // of the basic plane only, which is all the writer makes.
    tarnwick::fuzz::CheckAt(DecodesTo(json, page::Utf8(text)), "json", __LINE__);
    // The picture's SVG, UTF-8 already, goes into its JSON string as bytes: the same holds.
    std::string utf8Json;
    page::AppendJsonUtf8(utf8Json, page::Utf8(text));
    tarnwick::fuzz::CheckAt(DecodesTo(utf8Json, page::Utf8(text)), "json of utf-8", __LINE__);
    std::string xml;
    page::AppendXmlText(xml, text);
    tarnwick::fuzz::CheckAt(SafeXml(xml), "xml", __LINE__);

    const std::string method = input.Text().empty() ? "GET" : "POST";
    std::string target(reinterpret_cast<const char*>(input.Rest()), input.Left() / 2);
    std::string host(reinterpret_cast<const char*>(input.Rest()) + input.Left() / 2,
                     input.Left() - input.Left() / 2);
    page::RequestFacts request;
    request.method = method;
    request.target = target;
    request.host = host;
    request.onLoopback = (size % 2) == 0;
    request.malformed = (size % 7) == 0;
    const page::Serving serving{{"127.0.0.1:8744", "127.0.0.2:8744"}, 8744, "K7QF-2MXD"};
    const page::Verdict verdict = page::Judge(request, serving);
    const int s = verdict.status;
    tarnwick::fuzz::CheckAt(s == 200 || s == 400 || s == 403 || s == 404 || s == 405 || s == 408 ||
                                s == 421 || s == 431,
                            "a status the checks give", __LINE__);
    tarnwick::fuzz::CheckAt((s == 200) == verdict.route.has_value(), "a route with 200", __LINE__);
    return 0;
}
