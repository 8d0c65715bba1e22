// Any text, as a server or a damaged store can send it, laid out by a label at any wrapping width and
// drawn: the layout ends, without memory misuse, and every line is a piece of the text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/ui/Label.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

constexpr const char* kFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const float width = static_cast<float>(in.ConsumeIntegralInRange<int>(0, 2000));
    const std::string text = in.ConsumeRemainingBytesAsString();
    static engine::RefPtr<engine::Label> label = engine::Label::createWithTTF("", kFont, 25);
    if (!label->getFont()) return 0;
    label->setMaxLineWidth(width);
    label->setString(text);
    size_t kept = 0;
    for (const engine::TextLine& line : label->getLines()) {
        kept += line.text.size();
        check(text.find(line.text) != std::string::npos);
    }
    check(kept <= text.size());
    (void)label->getTexture();
    label->setString("");
    return 0;
}
