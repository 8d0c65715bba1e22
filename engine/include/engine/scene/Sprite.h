// A node that shows a picture: a whole image file or a frame of a sprite sheet.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// The content size is the frame's original (untrimmed) size; a trimmed picture
// is drawn at its offset inside it and a rotated one turned upright. The anchor
// defaults to the centre. The colour tint and opacity multiply the picture.
// Changing the texture or frame keeps the same sprite object.
class Sprite : public Node {
public:
    // A sprite with no picture yet.
    static RefPtr<Sprite> create();
    // The image file (full path or resource name). A file that cannot be loaded
    // gives an empty sprite that draws nothing (logged), never null.
    static RefPtr<Sprite> create(const std::string& file);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
    static RefPtr<Sprite> createWithSpriteFrame(RefPtr<SpriteFrame> frame);
    // A frame of the sprite-frame cache; an unknown name gives an empty sprite (logged).
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);

    // Shows a whole image file; false (logged, picture unchanged) when it cannot be loaded.
    bool setTexture(const std::string& file);
    // Shows the whole texture; null clears the picture.
    void setTexture(RefPtr<Texture> texture);
    void setSpriteFrame(RefPtr<SpriteFrame> frame);
    // False (logged, frame unchanged) for a name the cache does not know.
    bool setSpriteFrame(const std::string& name);

    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    void draw(Renderer& renderer, const AffineTransform& world) override;
    // "image" (the file) for image sprites, "frame" (the frame name) for sheet frames.
    void describe(Properties& properties) const override;

    Sprite();

private:
    void showFrame(RefPtr<SpriteFrame> frame, const std::string& imageName);

    RefPtr<SpriteFrame> frame_;
    std::string imageName_;  // the file asked for, when the picture is an image file
};

}  // namespace engine
