// Which addresses the desktop host hands to the desktop's opener.
#pragma once

#include <string_view>

namespace host {

// True for an http or https address (scheme in any case) with a host part and
// without spaces or control characters. Everything else (file:, javascript:,
// a text starting with '-' that the opener would read as an option) is refused.
bool isOpenableWebAddress(std::string_view address);

}  // namespace host
