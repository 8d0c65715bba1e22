// A picture inside a texture: a rectangle of a sheet, maybe rotated and trimmed, with its original size.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/platform/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
    friend struct RefFactory;

public:
    // `rect`: pixels from the texture's top-left corner, the picture's own (unrotated)
    // size; a rotated picture is stored turned 90 degrees clockwise in height x width
    // pixels. `offset`: centre of the trimmed picture minus centre of the original, y up.
    // `originalSize`: the size before trimming. Null for a null texture.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset,
                                      Size originalSize);
    // The whole texture, untrimmed.
    static RefPtr<SpriteFrame> createWithTexture(RefPtr<Texture> texture);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

    // The name it is cached under (empty when not from a sheet).
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }

    // Where the trimmed picture lies inside the original-size box, y up, in units.
    Rect trimmedRectInOriginal() const;

private:
    SpriteFrame(RefPtr<Texture> texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
