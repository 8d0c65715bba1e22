// The settings store as the lunadex binary prints it with --dump-store: one "key<TAB>type<TAB>value" line
// per key, read back into a map.
#pragma once

#include <map>
#include <sstream>
#include <string>

namespace journeys {

struct DumpedValue {
    std::string type;   // "bool", "integer", "float" or "string"
    std::string value;  // as printed: tabs, newlines and backslashes escaped
};

class StoreDumpLines {
public:
    // `dump` is the whole output of a --dump-store run.
    explicit StoreDumpLines(const std::string& dump) : text_(dump) {
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);) {
            const size_t first = line.find('\t');
            const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
            if (second == std::string::npos) {
                malformed_ += line + "\n";
                continue;
            }
            values_[line.substr(0, first)] =
                DumpedValue{line.substr(first + 1, second - first - 1), line.substr(second + 1)};
        }
    }

    bool has(const std::string& key) const { return values_.count(key) > 0; }
    // "type value" of `key`, or "(absent)": one string that a failed comparison prints whole.
    std::string typed(const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? "(absent)" : found->second.type + " " + found->second.value;
    }
    // The value alone; empty when absent.
    std::string value(const std::string& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? "" : found->second.value;
    }
    const std::map<std::string, DumpedValue>& values() const { return values_; }
    // Lines that are not key, type and value; empty for a sound dump.
    const std::string& malformed() const { return malformed_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::map<std::string, DumpedValue> values_;
    std::string malformed_;
};

}  // namespace journeys
