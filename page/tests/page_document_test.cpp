// The page as served: one document, its one style and one script, nothing from elsewhere, no
// inline handler, the system's texts; and its policy, of exactly its form, hashing the very text
// between the document's own tags.
#include "page/page_document.h"

#include "page/page_hash.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace tarnwick::page {
namespace {

// Checks the served page and its Content-Security-Policy as plain text, without a browser. Inside
// cuts out the text of the style or script, Hashed turns it into the form a policy names, and
// Markup leaves the rest, so that a rule for the markup is not tripped by words in the script. The
// tests cover the page's form, its policy, what it may load or run, and the words and roles it
// must hold.
std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    // Goes on behind each match, so matches do not overlap. `what` must not be empty, or the
    // position would never move.
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The text of the element, found in the document as a browser would find it.
std::string_view Inside(std::string_view document, std::string_view tag) {
    // The tag is sought without attributes, so `<style media=...>` would not be found.
    const std::string open = "<" + std::string(tag) + ">";
    const std::string close = "</" + std::string(tag) + ">";
    const std::size_t start = document.find(open);
    const std::size_t end = document.find(close);
    if (start == std::string_view::npos || end == std::string_view::npos || end < start)
        return {};
    // A view into the document, not a copy: Markup works out an offset from it, and the hash is
    // taken over these very bytes.
    return document.substr(start + open.size(), end - start - open.size());
}

// Everything but the style and the script: the markup.
std::string Markup(std::string_view document) {
    std::string markup(document);
    // Inside is called anew for each tag because erasing moves the text after it. The tags
    // themselves stay; only what is between them goes.
    for (const std::string_view tag : {"style", "script"}) {
        const std::string_view inside = Inside(markup, tag);
        // The offset is meaningful only while the view points into `markup`, so the document must
        // hold both elements.
        markup.erase(static_cast<std::size_t>(inside.data() - markup.data()), inside.size());
    }
    return markup;
}

// The single quotes belong to a hash source in a policy.
std::string Hashed(std::string_view text) {
    return "'sha256-" + Base64(Sha256(text)) + "'";
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The number of bytes that follow the lead. Stray continuation bytes come out as 1 here,
        // but the next test refuses them.
        const std::size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // Refuses 80 to BF, which cannot lead, C0 and C1, which only overlong forms use, and leads
        // above F4, beyond U+10FFFF. The last part refuses a cut sequence: a three-byte lead at 8
        // in 10 bytes gives 8 + 2 >= 10. For ASCII the added 1 keeps it from failing at the last
        // byte.
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + more >= text.size() + (more == 0))
            return false;
        // A continuation byte has the top bits 10.
        for (std::size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += 1 + more;
    }
    return true;
}

TEST(PageDocument, IsOneHtmlPageNamedTarnwick) {
    const std::string_view page = PageDocument();
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">\n"));
    EXPECT_TRUE(page.ends_with("</html>\n"));
    EXPECT_EQ(Count(page, "<title>Tarnwick</title>"), 1u);
    EXPECT_EQ(Count(page, "<meta charset=\"utf-8\">"), 1u);
    EXPECT_EQ(Count(page, "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\">"),
              1u);
    EXPECT_TRUE(IsUtf8(page));
    EXPECT_EQ(page.find('\r'), std::string_view::npos); // a browser hashes what it reads as LF
    EXPECT_EQ(page.find('\0'), std::string_view::npos);
    // The same address from a second call shows that the text is kept, not built for each call.
    EXPECT_EQ(PageDocument().data(), page.data()); // put together once
}

TEST(PageDocument, HasOneStyleAndOneScript) {
    const std::string_view page = PageDocument();
    // Sought without the ">", so that a tag with attributes counts too; together with the counts
    // of "<style>" and "<script>" below, this shows that the only tags have none.
    EXPECT_EQ(Count(page, "<style"), 1u);
    EXPECT_EQ(Count(page, "</style"), 1u);
    EXPECT_EQ(Count(page, "<script"), 1u);
    // A browser ends the script at the first closing tag, even inside a string literal, so a
    // second would cut the hashed text short.
    EXPECT_EQ(Count(page, "</script"), 1u);
    EXPECT_EQ(Count(page, "<style>"), 1u); // no attributes: the hash covers all there is
    EXPECT_EQ(Count(page, "<script>"), 1u);
    EXPECT_FALSE(Inside(page, "style").empty());
    EXPECT_FALSE(Inside(page, "script").empty());
}

TEST(PageDocument, ItsPolicyHasExactlyItsForm) {
    const std::string policy(PageContentSecurityPolicy());
    // A digest's 32 bytes are ten groups of three, 40 characters, and two bytes more, which give
    // three characters and one "=": hence 43 and "=".
    const std::regex form("default-src 'none'; script-src 'sha256-[A-Za-z0-9+/]{43}='; "
                          "style-src 'sha256-[A-Za-z0-9+/]{43}='; connect-src 'self'; "
                          "img-src 'self' data:; base-uri 'none'; form-action 'none'; "
                          "frame-ancestors 'none'");
    // regex_match must take the whole policy, so an added directive or source fails.
    EXPECT_TRUE(std::regex_match(policy, form)) << policy;
    EXPECT_EQ(PageContentSecurityPolicy().data(), PageContentSecurityPolicy().data());
}

TEST(PageDocument, ItsPolicyHashesItsOwnStyleAndScript) {
    const std::string_view page = PageDocument();
    const std::string_view policy = PageContentSecurityPolicy();
    // The directive's name and the closing semicolon are part of the search, so swapped hashes, or
    // a second source after the hash, would fail.
    EXPECT_NE(policy.find("script-src " + Hashed(Inside(page, "script")) + ";"),
              std::string_view::npos);
    EXPECT_NE(policy.find("style-src " + Hashed(Inside(page, "style")) + ";"),
              std::string_view::npos);
}

TEST(PageDocument, FetchesNothingFromElsewhere) {
    const std::string_view page = PageDocument();
    // The one address in it is the SVG namespace the script checks a picture against.
    const std::string_view svgNamespace = "\"http://www.w3.org/2000/svg\"";
    // Equal counts mean that each "http" belongs to the namespace; any other address would raise
    // only the first.
    EXPECT_EQ(Count(page, "http"), Count(page, svgNamespace));
    EXPECT_EQ(Count(Inside(page, "script"), svgNamespace), 1u);
    for (const std::string_view fetches :
         {"url(", "@import", "@font-face", "src=", "<img", "<iframe", "<object", "<form", "fetch(",
          "XMLHttpRequest", "sendBeacon", "WebSocket", ".submit("})
        EXPECT_EQ(page.find(fetches), std::string_view::npos) << fetches;
    // No protocol-relative address in the markup (the script's comments may hold "//").
    EXPECT_EQ(Markup(page).find("//"), std::string::npos);
    // One href in all and one icon link with an href: so the icon's is the only one.
    EXPECT_EQ(Count(page, "href="), 1u);
    EXPECT_EQ(Count(page, "<link rel=\"icon\" href=\"data:,\">"), 1u); // no request for one
    // The page's one way to ask for data, which the policy's connect-src 'self' keeps to its own
    // server.
    EXPECT_EQ(Count(page, "new EventSource("), 1u);
}

TEST(PageDocument, HasNoInlineHandlerStyleOrEval) {
    const std::string markup = Markup(PageDocument());
    // Finds attributes such as onclick, also with spaces before the "=" and in capitals, since
    // HTML ignores case in attribute names.
    EXPECT_FALSE(std::regex_search(markup, std::regex("\\son[a-z]+\\s*=", std::regex::icase)));
    // A hash in style-src covers the style element, not style attributes, which a browser would
    // then refuse.
    EXPECT_FALSE(std::regex_search(markup, std::regex("\\sstyle\\s*=", std::regex::icase)));
    EXPECT_EQ(markup.find("javascript:"), std::string::npos);
    const std::string_view script = Inside(PageDocument(), "script");
    // With a quote after the bracket, only timers given code as a string are meant; timers given a
    // function pass.
    for (const std::string_view evaluates :
         {"eval(", "Function(", "innerHTML", "outerHTML", "insertAdjacentHTML", "document.write",
          "setTimeout(\"", "setInterval(\"", ".setAttribute(\"on", "\"style\""})
        EXPECT_EQ(script.find(evaluates), std::string_view::npos) << evaluates;
}

TEST(PageDocument, SaysTheSystemsOwnWords) {
    const std::string_view page = PageDocument();
    // The quotes and brackets are part of what is sought: a quoted text must stand as a literal,
    // and ">Tap for sound<" as an element's whole text.
    for (const std::string_view words :
         {"\"Tarnwick is not answering\"", "\"This page's key has changed: open the new address\"",
          ">Tap for sound<", "\"Tap for sound\"", "\"/events?w=\"", "\"&h=\"", "\"&key=\"",
          "\"Unable\"", "\"Line \"", "addEventListener(\"snapshot\"", "addEventListener(\"beat\"",
          "addEventListener(\"key\"", "@media (prefers-color-scheme: light)"})
        EXPECT_NE(page.find(words), std::string_view::npos) << words;
}

TEST(PageDocument, LiveRegionsForTheStatusTheCueAndTheNotice) {
    // Only the markup is counted, so the same words in the script or style could not make up for a
    // missing region.
    const std::string markup = Markup(PageDocument());
    EXPECT_EQ(Count(markup, "role=\"status\""), 1u);
    EXPECT_EQ(Count(markup, "aria-live=\"assertive\""), 1u);
    EXPECT_EQ(Count(markup, "role=\"alert\""), 1u);
}

} // namespace
} // namespace tarnwick::page
