// Formatting of store entries, one escaped line each.
#include "desktop/runner/StoreDump.h"

namespace {

// Turns store entries into text, appending them in the order given to one string. Keys and values
// pass through appendEscaped(), so the tabs and line feeds that format() adds itself are the only
// raw ones in the result.
const char* typeName(engine::SettingsStore::ValueType type) {
    switch (type) {
        case engine::SettingsStore::ValueType::Bool:
            return "bool";
        case engine::SettingsStore::ValueType::Integer:
            return "integer";
        case engine::SettingsStore::ValueType::Float:
            return "float";
        case engine::SettingsStore::ValueType::String:
            return "string";
    }
    return "string";
}

void appendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
            // The backslash is escaped too, so that a key holding a backslash and a t comes out
            // differently from one holding a tab.
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they match no case
            // and pass unchanged.
            default:
                out += c;
        }
    }
}

}  // namespace

std::string StoreDump::format(const std::vector<engine::SettingsStore::Entry>& entries) {
    std::string out;
    for (const engine::SettingsStore::Entry& entry : entries) {
        appendEscaped(out, entry.key);
        out += '\t';
        out += typeName(entry.type);
        out += '\t';
        appendEscaped(out, entry.value);
        out += '\n';
    }
    return out;
}
