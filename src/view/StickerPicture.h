// The picture of a sticker item: its sprite-sheet frame at the stickers' scale, centred on the sticker.
#pragma once

#include "engine/math/Size.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace StickerPicture {

inline constexpr float kScale = 2;

// Adds the frame ResourceChannelUtil::getViewItemChannel(type, num) to
// `sticker` at scale 2 and its origin, inside a baked node (its picture in a
// shared atlas page at the window's density); a frame that is not loaded gives
// an empty sprite (logged by the engine). The sticker keeps it.
engine::Sprite* add(engine::Node& sticker, int type, int num);
// The picture's size on the canvas: its content size times its scale.
engine::Size shownSize(const engine::Sprite& sprite);

}  // namespace StickerPicture
