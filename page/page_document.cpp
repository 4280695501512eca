// The page put together once, and its policy worked out once from the very text it serves, so
// that the hashes can never drift from the page.
#include "page/page_document.h"

#include "page/page_document_text.h"
#include "page/page_hash.h"

#include <string>

namespace tarnwick::page {
namespace {

std::string HashSource(std::string_view text) {
    return "'sha256-" + Base64(Sha256(text)) + "'";
}

} // namespace

std::string_view PageDocument() {
    static const std::string document = [] {
        const PageDocumentParts parts = PageDocumentText();
        std::string text;
        text.reserve(parts.top.size() + parts.style.size() + parts.middle.size() +
                     parts.script.size() + parts.bottom.size());
        text.append(parts.top)
            .append(parts.style)
            .append(parts.middle)
            .append(parts.script)
            .append(parts.bottom);
        return text;
    }();
    return document;
}

std::string_view PageContentSecurityPolicy() {
    static const std::string policy = [] {
        const PageDocumentParts parts = PageDocumentText();
        return "default-src 'none'; script-src " + HashSource(parts.script) + "; style-src " +
               HashSource(parts.style) +
               "; connect-src 'self'; img-src 'self' data:; base-uri 'none'; "
               "form-action 'none'; frame-ancestors 'none'";
    }();
    return policy;
}

} // namespace tarnwick::page
