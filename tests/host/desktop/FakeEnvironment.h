// An environment made of a table of variables, for the desktop host's tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "desktop/Environment.h"

inline host::Environment fakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}
