// The Windows API speaks UTF-16; the toolkit speaks UTF-8. Every path and name crosses here.
#pragma once

#include <string>
#include <string_view>

namespace zel::platform {

// Invalid UTF-8 becomes U+FFFD, as the system's own conversion makes it.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace zel::platform
