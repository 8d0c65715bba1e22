// Reading just enough of a font or sound file's structure to tell whether it was cut short.
#include "MediaFileCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <vector>

namespace engine::mediacheck {
namespace {

// The first `count` bytes of the file at `offset` (fewer at its end).
std::vector<uint8_t> readAt(std::ifstream& in, uint64_t offset, size_t count) {
    std::vector<uint8_t> bytes(count);
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

uint32_t bigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

uint16_t bigEndian16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

uint32_t littleEndian32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (uint32_t{b[at + 1]} << 8) | (uint32_t{b[at + 2]} << 16) | (uint32_t{b[at + 3]} << 24);
}

std::string describeEnd(const char* what, uint64_t end, uint64_t size) {
    return std::string(what) + " ends at byte " + std::to_string(end) + " of a " + std::to_string(size) +
           "-byte file";
}

// One font of the file: its table directory at `offset`.
std::optional<std::string> faceDamage(std::ifstream& in, uint64_t offset, uint64_t size) {
    const std::vector<uint8_t> header = readAt(in, offset, 12);
    if (header.size() < 12) return describeEnd("the font header", offset + 12, size);
    const uint16_t tables = bigEndian16(header, 4);
    const std::vector<uint8_t> directory = readAt(in, offset + 12, size_t{tables} * 16);
    if (directory.size() < size_t{tables} * 16) {
        return describeEnd("the table directory", offset + 12 + uint64_t{tables} * 16, size);
    }
    for (size_t i = 0; i < tables; ++i) {
        const uint64_t end =
            uint64_t{bigEndian32(directory, i * 16 + 8)} + bigEndian32(directory, i * 16 + 12);
        if (end > size) {
            const std::string tag(directory.begin() + static_cast<std::ptrdiff_t>(i * 16),
                                  directory.begin() + static_cast<std::ptrdiff_t>(i * 16 + 4));
            return describeEnd(("table '" + tag + "'").c_str(), end, size);
        }
    }
    return std::nullopt;
}

std::optional<std::string> wavDamage(std::ifstream& in, uint64_t size) {
    // Chunks follow the 12-byte RIFF header: an 8-byte id and size, then the (even-padded) data.
    uint64_t offset = 12;
    while (offset + 8 <= size) {
        const std::vector<uint8_t> chunk = readAt(in, offset, 8);
        const uint64_t end = offset + 8 + littleEndian32(chunk, 4);
        const std::string id(chunk.begin(), chunk.begin() + 4);
        if (end > size) return describeEnd(("the '" + id + "' chunk").c_str(), end, size);
        if (id == "data") return std::nullopt;
        offset = end + (end & 1);
    }
    return describeEnd("the header", offset + 8, size);
}

// Length in bytes of the MPEG audio frame whose header is `h`, or 0 when `h` is not one.
uint32_t mpegFrameLength(uint32_t h) {
    if ((h & 0xFFE00000u) != 0xFFE00000u) return 0;
    const uint32_t version = (h >> 19) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const uint32_t layer = (h >> 17) & 3;    // 1: layer III
    const uint32_t bitrateIndex = (h >> 12) & 15, rateIndex = (h >> 10) & 3, padding = (h >> 9) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr std::array<uint32_t, 15> kMpeg1 = {0,   32,  40,  48,  56,  64,  80, 96,
                                                        112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<uint32_t, 15> kMpeg2 = {0,  8,  16, 24,  32,  40,  48, 56,
                                                        64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<uint32_t, 3> kRates = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const uint32_t bitrate = (mpeg1 ? kMpeg1 : kMpeg2)[bitrateIndex] * 1000;
    const uint32_t rate = kRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    return (mpeg1 ? 144 : 72) * bitrate / rate + padding;
}

std::optional<std::string> mp3Damage(std::ifstream& in, uint64_t size) {
    uint64_t offset = 0;
    const std::vector<uint8_t> start = readAt(in, 0, 10);
    if (start.size() == 10 && start[0] == 'I' && start[1] == 'D' && start[2] == '3') {
        // The tag's size is stored in 7-bit bytes.
        offset = 10 + ((uint64_t{start[6]} << 21) | (uint64_t{start[7]} << 14) | (uint64_t{start[8]} << 7) |
                       start[9]);
    }
    if (offset > size) return describeEnd("the ID3 tag", offset, size);
    // Walk the frames in pieces; a frame that ends past the end of the file was cut.
    // Anything that is not a frame (a trailing tag) ends the walk without a verdict.
    while (offset + 4 <= size) {
        const std::vector<uint8_t> header = readAt(in, offset, 4);
        const uint32_t length = header.size() == 4 ? mpegFrameLength(bigEndian32(header, 0)) : 0;
        if (length == 0) return std::nullopt;
        if (offset + length > size) return describeEnd("the last audio frame", offset + length, size);
        offset += length;
    }
    return std::nullopt;
}

bool endsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    if (text.size() < s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - s.size() + i])) != s[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> fontDamage(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be read";
    const auto size = static_cast<uint64_t>(in.tellg());
    const std::vector<uint8_t> head = readAt(in, 0, 12);
    if (head.size() < 12) return describeEnd("the font header", 12, size);
    if (head[0] != 't' || head[1] != 't' || head[2] != 'c' || head[3] != 'f') return faceDamage(in, 0, size);
    const uint32_t faces = bigEndian32(head, 8);
    // Checked before reading, so a damaged count cannot ask for gigabytes.
    if (12 + uint64_t{faces} * 4 > size)
        return describeEnd("the list of faces", 12 + uint64_t{faces} * 4, size);
    const std::vector<uint8_t> offsets = readAt(in, 12, size_t{faces} * 4);
    if (offsets.size() < size_t{faces} * 4)
        return describeEnd("the list of faces", 12 + uint64_t{faces} * 4, size);
    for (size_t i = 0; i < faces; ++i) {
        if (auto damage = faceDamage(in, bigEndian32(offsets, i * 4), size)) return damage;
    }
    return std::nullopt;
}

std::optional<std::string> soundDamage(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;  // the decoder reports what it cannot open
    const auto size = static_cast<uint64_t>(in.tellg());
    const std::vector<uint8_t> head = readAt(in, 0, 12);
    if (head.size() == 12 && std::string(head.begin(), head.begin() + 4) == "RIFF" &&
        std::string(head.begin() + 8, head.end()) == "WAVE") {
        return wavDamage(in, size);
    }
    if (endsWith(path, ".mp3")) return mp3Damage(in, size);
    return std::nullopt;
}

}  // namespace engine::mediacheck
