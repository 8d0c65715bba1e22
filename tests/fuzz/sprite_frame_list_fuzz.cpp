// Feeds arbitrary texts to the sprite-sheet frame list reader and stops on a frame the sprite code could not
// draw safely: an empty or negative rectangle, a number that is not finite, a trimmed picture larger than
// its original.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameList.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool finite(float value) { return std::isfinite(value); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every skipped entry is logged; the fuzzer would spend its time printing.
    engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    const auto list = engine::readSpriteFrameList(xml, "fuzz.plist");
    if (!list) return 0;
    check(finite(list->textureSize.width) && finite(list->textureSize.height));
    for (const engine::SpriteFrameRecord& frame : list->frames) {
        const engine::Rect& r = frame.rect;
        check(finite(r.origin.x) && finite(r.origin.y) && finite(r.size.width) && finite(r.size.height));
        check(r.size.width > 0 && r.size.height > 0);
        check(r.origin.x >= 0 && r.origin.y >= 0);
        check(finite(frame.offset.x) && finite(frame.offset.y));
        check(finite(frame.originalSize.width) && finite(frame.originalSize.height));
        check(frame.originalSize.width >= r.size.width && frame.originalSize.height >= r.size.height);
    }
    return 0;
}
