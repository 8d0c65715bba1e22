// A picture of a subtree written to a PNG file over several frames, none of them much longer than usual.
#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/RenderTexture.h"

namespace engine {

class Node;

// saveToFile() records at once what a node and its subtree draw, placed by the node's world transform: the
// picture is the subtree as it is at that moment, whatever changes after. The frame after the request clears
// a render target; from the next one on, each frame, when it begins, draws one band of rows of the picture
// into the target (rows whose layers fill about kBandFillPixels with at most kBandQuads quads, kBandPixels in
// all) and reads back the band drawn the frame before, which the device has finished meanwhile, so no frame
// carries the whole drawing or the whole read-back. After the last band the picture is encoded and written in
// the background as RenderTexture::saveToFile writes it (RGB, semi-transparent pixels as on black, the file
// replaced whole), and the callback runs on the main thread at the start of a frame after that. Saves
// complete in the order asked.
//
// Baked pictures are drawn from what their textures hold when a band is drawn; should the subtree change
// while its recording draws from such textures, it is recorded again and drawn whole in the next frame (one
// draw into the target), so that the file always shows one moment of the subtree, the later one then.
//
// The picture is `area` of design space at one pixel per unit, its bottom-left pixel at area.origin.
class BandedCapture {
public:
    using SaveCallback = RenderTexture::SaveCallback;

    static constexpr int kBandPixels = 1 << 18;
    // About the fill of a window frame on a small window.
    static constexpr double kBandFillPixels = 1.5e6;
    // Quads a band draws at most (each may be a draw call), unless one row alone has more.
    static constexpr int kBandQuads = 200;

    // `file` is a full path, or a name in the writable directory. False (logged, the callback never runs)
    // when there is no window to draw with or no render target of that size can be made.
    [[nodiscard]] static bool saveToFile(Node& node, const Rect& area, const std::string& file,
                                         SaveCallback callback);
    // Captures still being drawn or read back (their files are written after).
    static int pendingCount();
};

}  // namespace engine
