// Read access to environment variables, replaceable so tests can give a table of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace host {

// The value of a variable, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

// The process environment (getenv).
Environment processEnvironment();

// The value of `name` when it is set and not empty.
std::optional<std::string> nonEmptyVariable(const Environment& environment, const std::string& name);

}  // namespace host
