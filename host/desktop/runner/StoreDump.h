// The settings store as text: one "key<TAB>type<TAB>value" line per key.
#pragma once

#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

struct StoreDump {
    // Types read "bool", "integer", "float" or "string". A backslash, tab,
    // carriage return or line feed inside a key or value is written as \\, \t,
    // \r or \n, so that every entry stays on one line of three fields.
    static std::string format(const std::vector<engine::SettingsStore::Entry>& entries);
};
