// OpenType collection reader: just enough of the format to copy one face's tables out.
#include "fonts/CollectionFace.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "FileWrite.h"

namespace assetgen::font {

namespace {
using Bytes = std::vector<unsigned char>;

// Pulls one font out of a collection read whole into memory and rebuilds it as a single-face file.
// extractFace walks the face offsets, reads each table directory through tablesOf and compares the
// name from familyOf until one matches. It then writes a new directory with fresh offsets, appends
// the table data in the same order and sets the head adjustment last, because that value depends
// on the rest of the file. Numbers are read through be32 and be16, which throw when too few bytes
// remain.
uint32_t be32(const Bytes& b, std::size_t at) {
    if (at + 4 > b.size()) throw std::runtime_error("FONT: collection truncated");
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}
uint16_t be16(const Bytes& b, std::size_t at) {
    if (at + 2 > b.size()) throw std::runtime_error("FONT: collection truncated");
    return static_cast<uint16_t>(b[at] << 8 | b[at + 1]);
}
// Overwrites four existing bytes, most significant first. Unlike append32 it does not grow the
// buffer, so the range from at to at + 3 must already be there.
void put32(Bytes& b, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
void append16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}
void append32(Bytes& b, uint32_t v) {
    append16(b, static_cast<uint16_t>(v >> 16));
    append16(b, static_cast<uint16_t>(v));
}

struct Table {
    uint32_t tag, checksum, offset, length;
};

std::vector<Table> tablesOf(const Bytes& b, uint32_t faceOffset) {
    const uint16_t count = be16(b, faceOffset + 4);
    std::vector<Table> tables;
    for (uint16_t i = 0; i < count; ++i) {
        // Records of 16 bytes follow a 12-byte header, so record 2 starts 44 bytes after
        // faceOffset.
        const std::size_t rec = faceOffset + 12 + 16u * i;
        Table t{be32(b, rec), be32(b, rec + 4), be32(b, rec + 8), be32(b, rec + 12)};
        // Table offsets count from the start of the file, not of the face. Widening before the
        // addition keeps a 64-bit build from wrapping a huge offset plus length round to a small
        // sum that would pass.
        if (std::size_t(t.offset) + t.length > b.size())
            throw std::runtime_error("FONT: table outside the file");
        tables.push_back(t);
    }
    return tables;
}

// The array reference takes exactly four characters plus the terminator, so a literal of another
// length does not compile. "name" gives 0x6E616D65, the form be32 reads from a record.
constexpr uint32_t tag(const char (&s)[5]) {
    return uint32_t(s[0]) << 24 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 8 | uint32_t(s[3]);
}

// The face's Windows-platform family name, decoded from UTF-16BE (ASCII only, which is all the
// family names of the Noto collections use).
std::string familyOf(const Bytes& b, const std::vector<Table>& tables) {
    for (const Table& t : tables) {
        if (t.tag != tag("name")) continue;
        const uint16_t count = be16(b, t.offset + 2);
        const uint16_t strings = be16(b, t.offset + 4);
        for (uint16_t i = 0; i < count; ++i) {
            const std::size_t rec = t.offset + 6 + 12u * i;
            // Platform 3, language 0x409 (US English) and name id 1 must all match; other records
            // are skipped.
            if (be16(b, rec) != 3 || be16(b, rec + 4) != 0x409 || be16(b, rec + 6) != 1) continue;
            const uint16_t length = be16(b, rec + 8);
            // The string area is placed relative to the name table, and each record's offset is
            // relative to that area.
            const std::size_t at = t.offset + strings + be16(b, rec + 10);
            std::string name;
            for (uint16_t k = 0; k + 1 < length; k += 2)
                name.push_back(static_cast<char>(be16(b, at + k) & 0x7f));
            return name;
        }
    }
    return {};
}

// Adds the bytes as big-endian 32-bit words modulo 2^32, with missing bytes at the end counted as
// zero: 00 00 00 01 02 gives 0x02000001.
uint32_t checksum(const Bytes& b) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 4) {
        uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k) word = word << 8 | (i + k < b.size() ? b[i + k] : 0);
        sum += word;
    }
    return sum;
}
}  // namespace

void extractFace(const std::filesystem::path& collection, const std::string& family,
                 const std::filesystem::path& out) {
    std::ifstream in(collection, std::ios::binary);
    if (!in) throw std::runtime_error("FONT: cannot read '" + collection.string() + "'");
    const Bytes b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (be32(b, 0) != tag("ttcf"))
        throw std::runtime_error("FONT: '" + collection.string() + "' is not a collection");

    const uint32_t faces = be32(b, 8);
    for (uint32_t f = 0; f < faces; ++f) {
        const uint32_t faceOffset = be32(b, 12 + 4 * f);
        const std::vector<Table> tables = tablesOf(b, faceOffset);
        if (familyOf(b, tables) != family) continue;

        // Offset table and records, copied with new offsets; tables follow, each padded to 4 bytes.
        Bytes font(b.begin() + faceOffset, b.begin() + faceOffset + 12);
        // Table data starts right after the directory: ten tables put the first at 172, which is
        // already a multiple of 4.
        uint32_t next = static_cast<uint32_t>(12 + 16 * tables.size());
        std::size_t headAt = 0;
        for (const Table& t : tables) {
            append32(font, t.tag);
            append32(font, t.checksum);
            append32(font, next);
            append32(font, t.length);
            // Zero can stand for "not found" because no table is placed before byte 12.
            if (t.tag == tag("head")) headAt = next;
            next += (t.length + 3) & ~3u;
        }
        // Order and padding must repeat those of the loop above, whose offsets are already
        // written. A table of 54 bytes takes 56 in both.
        for (const Table& t : tables) {
            font.insert(font.end(), b.begin() + t.offset, b.begin() + t.offset + t.length);
            font.resize((font.size() + 3) & ~std::size_t(3), 0);
        }
        if (headAt == 0) throw std::runtime_error("FONT: face '" + family + "' has no head table");
        // The field is part of the sum, so it is zeroed first. The unsigned subtraction may wrap;
        // with the result stored, the whole file sums to 0xB1B0AFBA.
        put32(font, headAt + 8, 0);
        put32(font, headAt + 8, 0xB1B0AFBAu - checksum(font));

        writeFileAtomic(out, std::string(font.begin(), font.end()));
        return;
    }
    throw std::runtime_error("FONT: no face '" + family + "' in '" + collection.string() + "'");
}

}  // namespace assetgen::font
