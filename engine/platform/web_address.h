// Whether a link names a web page: http or https (in any case) with something after the scheme.
// Addresses that come from outside (a server's text, a feed) are fetched or opened only then.
#pragma once

#include <string>
#include <string_view>

namespace eng {

bool isWebAddress(std::string_view url);

// Text made safe as one query value or path piece: every byte but the unreserved ones (letters,
// digits, "-._~") and those in `keep` is written as %XX; with `keepEscapes`, a well-formed %XX
// already there stays as it is.
std::string percentEncoded(std::string_view text, std::string_view keep = "", bool keepEscapes = false);

}  // namespace eng
