// Shows web pages in the desktop's browser.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// An http or https address, without spaces or control characters.
bool IsWebAddress(std::string_view text);

// Does not wait for the browser. For any other text, or with no browser to be had, it only logs a warning.
void OpenWebPage(std::string address);

}  // namespace velmora
