// Atomic file output: a file appears under its final name only once it is complete.
#pragma once

#include <filesystem>
#include <string>

#include "Image.h"

namespace assetgen {

// Writes bytes to path (creating parent folders) through a temporary file and a rename.
// Throws std::runtime_error when the file cannot be written.
void writeFileAtomic(const std::filesystem::path& path, const std::string& bytes);

// Writes the image as a PNG (straight alpha), atomically like writeFileAtomic.
void writePng(const std::filesystem::path& path, const Image& image);

}  // namespace assetgen
