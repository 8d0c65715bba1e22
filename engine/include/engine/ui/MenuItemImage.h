// An image button: a menu item that shows a normal, a pressed (selected) or a disabled picture.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// The item's content size is the normal picture's size; the pictures are
// children drawn over the item's content rectangle (anchor and position
// (0, 0)), one at a time: the selected picture while the item is pressed, the
// disabled one while it is disabled, the normal one otherwise or when the
// wanted one is absent. The item cascades its colour and opacity to them, so
// tinting or fading the item tints or fades whichever picture shows.
//
// A picture that cannot be loaded gives an empty sprite (logged by the
// sprite): a missing normal picture leaves the item zero-sized and untouchable.
class MenuItemImage : public MenuItem {
    friend struct RefFactory;

public:
    // Pictures from image files (full paths or resource names). An empty
    // name means no picture of that kind.
    static RefPtr<MenuItemImage> create(const std::string& normalFile, const std::string& selectedFile,
                                        Callback callback = {});
    static RefPtr<MenuItemImage> create(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, Callback callback);
    // Pictures from frames of the sprite-frame cache; an empty name means no picture of that kind.
    static RefPtr<MenuItemImage> createWithSpriteFrameNames(const std::string& normalFrame,
                                                            const std::string& selectedFrame,
                                                            const std::string& disabledFrame = {},
                                                            Callback callback = {});

    // Replace a picture; null removes it. Setting the normal picture resizes the item.
    void setNormalImage(RefPtr<Sprite> sprite);
    void setSelectedImage(RefPtr<Sprite> sprite);
    void setDisabledImage(RefPtr<Sprite> sprite);
    Sprite* getNormalImage() const { return normal_.get(); }
    Sprite* getSelectedImage() const { return selected_.get(); }
    Sprite* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // Adds the names of the pictures it has, "normal", "selected" and "disabled"
    // (file or frame name), after "enabled".
    void describe(Properties& properties) const override;

protected:
    MenuItemImage();

private:
    void replaceImage(RefPtr<Sprite>& slot, RefPtr<Sprite> sprite);
    void showCurrentImage();

    RefPtr<Sprite> normal_;
    RefPtr<Sprite> selected_;
    RefPtr<Sprite> disabled_;
};

}  // namespace engine
