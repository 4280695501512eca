// Texts for the descent page: the window's UTF-16 as UTF-8, and as a JSON string or an XML text
// that no text can break out of, whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::page {

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view text);

// The text as a JSON string, quotes and all. Besides what JSON must escape (the quote, the
// backslash and the controls), "<", ">", "&", U+2028 and U+2029 are escaped too, so that the
// string is safe inside a script and in any reader of JavaScript.
void AppendJsonString(std::string& json, std::wstring_view text);

// UTF-8 text as a JSON string with the same escapes; its bytes beyond ASCII are kept as they are.
void AppendJsonUtf8(std::string& json, std::string_view utf8);

// The text in an XML element or attribute: "&", "<", ">", the quotes escaped; a control other
// than tab, line feed and carriage return, which XML cannot hold, becomes U+FFFD.
void AppendXmlText(std::string& xml, std::wstring_view text);

} // namespace tarnwick::page
