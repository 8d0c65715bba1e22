// A reader of the database file format's index b-tree pages and records, bounds-checked at every step.
#include "PageSalvage.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Page type bytes of SQLite's index b-trees, which also hold the rows of WITHOUT ROWID tables;
// pages of other types are passed over.
constexpr uint8_t kInteriorIndexPage = 2;
constexpr uint8_t kLeafIndexPage = 10;
constexpr size_t kFileHeader = 100;

// A cursor over the range [begin, end) of a string it only refers to, so the string must outlive
// it.
class Bytes {
public:
    Bytes(const std::string& data, size_t begin, size_t end) : data_(data), at_(begin), end_(end) {}

    // Seven bits a byte, high bit set while more follow; a ninth byte gives all eight of its bits,
    // which makes 64. The bytes 0x81 0x00 give 1, then (1 << 7) | 0 = 128.
    bool varint(uint64_t* value) {
        *value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at_ >= end_) return false;
            const auto byte = static_cast<uint8_t>(data_[at_++]);
            if (i == 8) {
                *value = (*value << 8) | byte;
                return true;
            }
            *value = (*value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) return true;
        }
        return false;
    }
    size_t at() const { return at_; }

private:
    const std::string& data_;
    size_t at_;
    size_t end_;
};

// Checks no bounds: the caller makes sure that at + width lies within the data.
uint64_t bigEndianAt(const std::string& data, size_t at, size_t width) {
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<uint8_t>(data[at + i]);
    return value;
}

// Decodes one value of `serialType` at `at` of `payload`; false when it runs past the end.
bool readValue(const std::string& payload, size_t* at, uint64_t serialType, SalvagedRow::Kind* kind,
               int64_t* integer, double* real, std::string* bytes) {
    // Indexed by serial type: type 5 takes 6 bytes and type 6 takes 8.
    static constexpr size_t kIntegerWidths[] = {0, 1, 2, 3, 4, 6, 8};
    if (serialType == 0) {
        *kind = SalvagedRow::Kind::Null;
        return true;
    }
    if (serialType <= 6) {
        const size_t width = kIntegerWidths[serialType];
        // With *at past the end the subtraction wraps to a huge number, which the second test
        // catches.
        if (payload.size() - *at < width || *at > payload.size()) return false;
        // A single byte 0xFE has its top bit set, so the upper 56 bits are filled and the result
        // is -2. Width 8 is left out below, since shifting by 64 is undefined.
        uint64_t raw = bigEndianAt(payload, *at, width);
        // Sign-extend from the stored width.
        if (width < 8 && (raw >> (width * 8 - 1)) != 0) raw |= ~uint64_t{0} << (width * 8);
        *integer = static_cast<int64_t>(raw);
        *kind = SalvagedRow::Kind::Integer;
        *at += width;
        return true;
    }
    if (serialType == 7) {
        if (payload.size() - *at < 8 || *at > payload.size()) return false;
        const uint64_t raw = bigEndianAt(payload, *at, 8);
        std::memcpy(real, &raw, sizeof raw);
        *kind = SalvagedRow::Kind::Float;
        *at += 8;
        return true;
    }
    // The type itself is the value, 0 or 1, so *at does not move.
    if (serialType == 8 || serialType == 9) {
        *integer = serialType == 9 ? 1 : 0;
        *kind = SalvagedRow::Kind::Integer;
        return true;
    }
    if (serialType < 12) return false;
    // Even types are blobs and odd ones text: 18 is a blob of 3 bytes, 19 a text of 3 bytes.
    const size_t length = static_cast<size_t>((serialType - (serialType % 2 == 0 ? 12 : 13)) / 2);
    if (payload.size() - *at < length || *at > payload.size()) return false;
    *bytes = payload.substr(*at, length);
    *kind = serialType % 2 == 0 ? SalvagedRow::Kind::Blob : SalvagedRow::Kind::Text;
    *at += length;
    return true;
}

// A record of (key, type, value); false when it is not one.
bool parseRecord(const std::string& payload, SalvagedRow* row) {
    Bytes header(payload, 0, payload.size());
    uint64_t headerSize = 0;
    if (!header.varint(&headerSize) || headerSize > payload.size()) return false;
    uint64_t types[3];
    // The header size counts its own varint, so the types lie between that varint and headerSize,
    // where the values begin. A header too short for three types fails here; further columns are
    // ignored.
    Bytes serials(payload, header.at(), static_cast<size_t>(headerSize));
    for (uint64_t& type : types) {
        if (!serials.varint(&type)) return false;
    }
    size_t at = static_cast<size_t>(headerSize);
    SalvagedRow::Kind kind;
    int64_t integer = 0;
    double real = 0;
    std::string bytes;
    if (!readValue(payload, &at, types[0], &kind, &integer, &real, &bytes) ||
        kind != SalvagedRow::Kind::Text) {
        return false;
    }
    row->key = bytes;
    if (!readValue(payload, &at, types[1], &kind, &integer, &real, &bytes) ||
        kind != SalvagedRow::Kind::Integer) {
        return false;
    }
    row->type = integer;
    // The value may be of any kind; row->kind tells which field was filled.
    if (!readValue(payload, &at, types[2], &row->kind, &row->integer, &row->real, &row->bytes)) return false;
    return true;
}

// Goes through the pages by number instead of following the tree from its root, so broken links
// between pages cost no rows. Pages no longer linked are read too, and a key may turn up more than
// once.
class PageReader {
public:
    explicit PageReader(const std::string& file) : file_(file) {
        if (file_.size() < kFileHeader || file_.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0)
            return;
        const uint64_t size = bigEndianAt(file_, 16, 2);
        // 65536 does not fit the two-byte field, so the format writes it as 1.
        pageSize_ = size == 1 ? 65536 : static_cast<size_t>(size);
        if (pageSize_ < 512 || (pageSize_ & (pageSize_ - 1)) != 0) pageSize_ = 0;
        const size_t reserved = static_cast<uint8_t>(file_[20]);
        usable_ = pageSize_ > reserved ? pageSize_ - reserved : 0;
    }

    std::vector<SalvagedRow> rows() {
        std::vector<SalvagedRow> found;
        // Also stops files the constructor turned down, whose sizes are 0, before the division
        // below and the subtractions in readPayload.
        if (usable_ < 480) return found;
        // Rounds down, so a cut-off last page is not read.
        const size_t pages = file_.size() / pageSize_;
        for (size_t page = 1; page <= pages; ++page) readPage(page, found);
        return found;
    }

private:
    void readPage(size_t page, std::vector<SalvagedRow>& found) {
        const size_t start = (page - 1) * pageSize_;
        // On page 1 the b-tree header follows the file header, yet cell offsets still count from
        // the page start.
        const size_t headerAt = start + (page == 1 ? kFileHeader : 0);
        const auto type = static_cast<uint8_t>(file_[headerAt]);
        if (type != kLeafIndexPage && type != kInteriorIndexPage) return;
        const size_t headerSize = type == kLeafIndexPage ? 8 : 12;
        const size_t cells = static_cast<size_t>(bigEndianAt(file_, headerAt + 3, 2));
        if (headerAt + headerSize + 2 * cells > start + usable_) return;
        for (size_t cell = 0; cell < cells; ++cell) {
            const size_t offset =
                static_cast<size_t>(bigEndianAt(file_, headerAt + headerSize + 2 * cell, 2));
            if (offset < headerSize || offset >= usable_) continue;
            SalvagedRow row;
            std::string payload;
            // An interior cell begins with a four-byte child page number; the payload after it is
            // a row of its own, not repeated in a leaf.
            if (readPayload(start + offset + (type == kInteriorIndexPage ? 4 : 0), start + usable_,
                            &payload) &&
                parseRecord(payload, &row)) {
                found.push_back(std::move(row));
            }
        }
    }

    // The cell's payload with what spilled onto overflow pages; false when a piece is gone.
    bool readPayload(size_t at, size_t pageEnd, std::string* payload) {
        Bytes cell(file_, at, pageEnd);
        uint64_t size = 0;
        if (!cell.varint(&size) || size > (uint64_t{1} << 30)) return false;
        const size_t total = static_cast<size_t>(size);
        // How much of a payload stays in the cell is fixed by the format. With 4096 usable bytes
        // the limits are 1002 and 489: a payload of 5000 keeps 489 + 4511 % 4092 = 908, and the
        // other 4092 fill one overflow page. One of 2000 would keep 2000, over the limit, so it
        // keeps 489.
        const size_t maxLocal = (usable_ - 12) * 64 / 255 - 23;
        const size_t minLocal = (usable_ - 12) * 32 / 255 - 23;
        size_t local = total;
        if (total > maxLocal) {
            local = minLocal + (total - minLocal) % (usable_ - 4);
            if (local > maxLocal) local = minLocal;
        }
        if (pageEnd - cell.at() < local + (local < total ? 4 : 0)) return false;
        *payload = file_.substr(cell.at(), local);
        if (local == total) return true;
        uint64_t next = bigEndianAt(file_, cell.at() + local, 4);
        for (size_t hops = 0; payload->size() < total; ++hops) {
            const size_t pages = file_.size() / pageSize_;
            // Page 0 ends a chain, here before the payload is complete; more hops than the file
            // has pages means the chain loops.
            if (next == 0 || next > pages || hops > pages) return false;
            const size_t start = static_cast<size_t>(next - 1) * pageSize_;
            const size_t piece = std::min(total - payload->size(), usable_ - 4);
            payload->append(file_, start + 4, piece);
            next = bigEndianAt(file_, start, 4);
        }
        return true;
    }

    const std::string& file_;
    size_t pageSize_ = 0;
    size_t usable_ = 0;
};

}  // namespace

std::vector<SalvagedRow> readRowsFromPages(const std::string& path) {
    // A file that cannot be opened reads as empty, fails the header check and gives no rows.
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return PageReader(file).rows();
}

}  // namespace engine
