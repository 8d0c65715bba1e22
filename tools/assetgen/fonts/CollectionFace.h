// Takes one face out of an OpenType collection (.ttc) and writes it as a stand-alone font file.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen::font {

// Writes the face of `collection` whose family name (name id 1) is `family` to `out` as a
// single-face font: the face's tables are copied unchanged and the head checksum adjustment is
// recomputed. Throws std::runtime_error when the file is not a collection or holds no such face.
void extractFace(const std::filesystem::path& collection, const std::string& family,
                 const std::filesystem::path& out);

}  // namespace assetgen::font
