// Reading the rows of a damaged store straight from its pages, for when SQLite cannot reach them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One (key, type, value) row as it is written in a page.
struct SalvagedRow {
    enum class Kind { Null, Integer, Float, Text, Blob };
    std::string key;
    int64_t type = 0;
    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string bytes;  // a text or blob value
};

// The rows of every page of `path` that is a page of a key index (the store's
// table keeps its rows in one), in the order of the pages. A truncated file
// loses the interior pages that lead to its leaves, so SQLite reaches none of
// them; the leaves still hold their rows. Pages and cells that do not parse,
// and values spilling onto overflow pages that are gone, are skipped. Rows
// whose key is not a text or whose type is not an integer are skipped too.
std::vector<SalvagedRow> readRowsFromPages(const std::string& path);

}  // namespace engine
