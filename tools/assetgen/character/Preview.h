// Development previews (assetgen --preview DIR): whole characters assembled from the trimmed
// frames the way the renderer places sprites, and one grid per part type as the editor's cells
// show the items. They are for looking at the art, not part of the resource tree.
#pragma once

#include <filesystem>

namespace assetgen::character {

void writePreviews(const std::filesystem::path& dir);

}  // namespace assetgen::character
