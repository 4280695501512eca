// The page's texts: UTF-8 from UTF-16, and JSON strings and XML texts nothing breaks out of.
#include "page/page_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick::page {
namespace {

TEST(PageText, Utf8FromUtf16) {
    EXPECT_EQ(Utf8(L"Plan met"), "Plan met");
    EXPECT_EQ(Utf8(L"needs 8.4\u00B0"), "needs 8.4\xC2\xB0");
    EXPECT_EQ(Utf8(L"\u2014"), "\xE2\x80\x94");
    // A lone surrogate is U+FFFD, EF BF BD.
    EXPECT_EQ(Utf8(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(PageText, AJsonStringHoldsAnyText) {
    const struct {
        std::wstring text;
        std::string json;
    } cases[] = {
        {L"Plan met", "\"Plan met\""},
        {L"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
        {L"two\nlines\ttab", "\"two\\nlines\\u0009tab\""},
        {L"</script><b>&", "\"\\u003c/script\\u003e\\u003cb\\u003e\\u0026\""},
        {L"\u2028\u2029", "\"\\u2028\\u2029\""},
        {std::wstring(1, L'\0'), "\"\\u0000\""},
    };
    for (const auto& c : cases) {
        std::string json;
        AppendJsonString(json, c.text);
        EXPECT_EQ(json, c.json);
    }
}

TEST(PageText, AnXmlTextHoldsAnyText) {
    const struct {
        std::wstring text;
        std::string xml;
    } cases[] = {
        {L"ROBIN", "ROBIN"},
        {L"<script>&\"'", "&lt;script&gt;&amp;&quot;&#39;"},
        {L"a\u0001b", "a\xEF\xBF\xBD"
                      "b"}, // no XML holds a control
        {L"tab\tok", "tab\tok"},
    };
    for (const auto& c : cases) {
        std::string xml;
        AppendXmlText(xml, c.text);
        EXPECT_EQ(xml, c.xml);
    }
}

} // namespace
} // namespace tarnwick::page
