// The descent page's text in its parts, as written: the document is their concatenation, and the
// style and the script are what its Content-Security-Policy hashes.
#pragma once

#include <string_view>

namespace tarnwick::page {

struct PageDocumentParts {
    std::string_view top;    // from the doctype to "<style>"
    std::string_view style;  // the style element's text
    std::string_view middle; // from "</style>" through the body's markup to "<script>"
    std::string_view script; // the script element's text
    std::string_view bottom; // from "</script>" to the end
};

PageDocumentParts PageDocumentText();

} // namespace tarnwick::page
