// The contact sheets there are and what each of their cells shows.
#pragma once

#include <vector>

#include "ContactSheet.h"

namespace contactsheets {

// Per changeable part type, a default character wearing each item of the
// type in turn, drawn by the application's CharacterBody; and the editor
// thumbnails of the types that have them.
std::vector<ContactSheet> partSheets();

// Per sticker type its stickers, and the backgrounds, each fitted to its cell.
std::vector<ContactSheet> stickerSheets();

}  // namespace contactsheets
