// The descent page as served at "/": one HTML document with its style and script inside it, and
// the Content-Security-Policy that lets exactly that style and that script run.
#pragma once

#include <string_view>

namespace tarnwick::page {

// The whole page, UTF-8; the same text for the life of the process.
std::string_view PageDocument();

// The header's value: "default-src 'none'; script-src 'sha256-...'; style-src 'sha256-...';
// connect-src 'self'; img-src 'self' data:; base-uri 'none'; form-action 'none';
// frame-ancestors 'none'", the hashes those of the page's own script and style.
std::string_view PageContentSecurityPolicy();

} // namespace tarnwick::page
