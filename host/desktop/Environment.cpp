// The process environment behind the Environment function type.
#include "desktop/Environment.h"

#include <cstdlib>

namespace host {

// Wraps getenv in a replaceable function; nonEmptyVariable works on whichever function it is given
// and treats an empty value like an unset one.
Environment processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        // Copied because a later change to the environment may invalidate getenv's pointer.
        return std::string(value);
    };
}

std::optional<std::string> nonEmptyVariable(const Environment& environment, const std::string& name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
}

}  // namespace host
