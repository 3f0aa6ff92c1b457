// Whether a link names a web page: http or https (in any case) with something after the scheme.
// Addresses that come from outside (a server's text, a feed) are fetched or opened only then.
#pragma once

#include <string_view>

namespace eng {

bool isWebAddress(std::string_view url);

}  // namespace eng
