// Image buttons: three optional pictures, one shown at a time by state.
#include "engine/ui/MenuItemImage.h"

namespace engine {
namespace {

// An empty name means no picture for that state, so nothing is loaded and the slot stays null.
RefPtr<Sprite> spriteFromFile(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

RefPtr<Sprite> spriteFromFrame(const std::string& frame) {
    return frame.empty() ? nullptr : Sprite::createWithSpriteFrameName(frame);
}

// The file or frame name a sprite reports for the tree dump, or the empty string.
std::string pictureName(const Sprite& sprite) {
    // Asks the sprite's own description, so the names in the dump match what the sprite reports
    // for itself.
    Node::Properties properties;
    sprite.describe(properties);
    for (const auto& [key, value] : properties) {
        if (key == "image" || key == "frame") return value;
    }
    return {};
}

}  // namespace

// The pictures are child sprites, so the item's tint and opacity must cascade to reach them.
MenuItemImage::MenuItemImage() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                            Callback callback) {
    // Without a disabled picture, a disabled item shows its normal one.
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                            const std::string& disabledFile, Callback callback) {
    RefPtr<MenuItemImage> item = makeRef<MenuItemImage>();
    item->setNormalImage(spriteFromFile(normalFile));
    item->setSelectedImage(spriteFromFile(selectedFile));
    item->setDisabledImage(spriteFromFile(disabledFile));
    item->setCallback(std::move(callback));
    return item;
}

RefPtr<MenuItemImage> MenuItemImage::createWithSpriteFrameNames(const std::string& normalFrame,
                                                                const std::string& selectedFrame,
                                                                const std::string& disabledFrame,
                                                                Callback callback) {
    RefPtr<MenuItemImage> item = makeRef<MenuItemImage>();
    item->setNormalImage(spriteFromFrame(normalFrame));
    item->setSelectedImage(spriteFromFrame(selectedFrame));
    item->setDisabledImage(spriteFromFrame(disabledFrame));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemImage::setNormalImage(RefPtr<Sprite> sprite) {
    replaceImage(normal_, std::move(sprite));
    // The item takes its size from the normal picture alone, and has zero size without one. Reads
    // normal_, as sprite has been moved from.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemImage::setSelectedImage(RefPtr<Sprite> sprite) { replaceImage(selected_, std::move(sprite)); }

void MenuItemImage::setDisabledImage(RefPtr<Sprite> sprite) { replaceImage(disabled_, std::move(sprite)); }

// Puts a sprite into one of the three slots and keeps the child list in step with it. A null
// sprite empties the slot.
void MenuItemImage::replaceImage(RefPtr<Sprite>& slot, RefPtr<Sprite> sprite) {
    if (slot == sprite) return;
    if (slot) removeChild(slot.get());
    slot = std::move(sprite);
    if (slot) {
        // A node has one parent, so the sprite leaves its old one first; the slot's reference
        // keeps it alive meanwhile.
        if (slot->getParent()) slot->removeFromParent();
        // Pictures of different sizes share the item's lower left corner.
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        addChild(slot);
    }
    // Needed after removal too: emptying the slot on show must bring back the normal picture.
    showCurrentImage();
}

void MenuItemImage::selected() {
    // The base call sets the flag that showCurrentImage() reads, so it goes first.
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

// Disabled goes before selected, and a missing picture falls back to the normal one. An item
// disabled while pressed, with no disabled picture, shows normal, not selected.
void MenuItemImage::showCurrentImage() {
    Sprite* shown = normal_.get();
    if (!isEnabled()) {
        if (disabled_) shown = disabled_.get();
    } else if (isSelected() && selected_) {
        shown = selected_.get();
    }
    // With no picture to show, shown is null and every sprite present is hidden.
    for (Sprite* sprite : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (sprite) sprite->setVisible(sprite == shown);
    }
}

void MenuItemImage::describe(Properties& properties) const {
    MenuItem::describe(properties);
    // Empty slots add no entry to the dump.
    if (normal_) properties.emplace_back("normal", pictureName(*normal_));
    if (selected_) properties.emplace_back("selected", pictureName(*selected_));
    if (disabled_) properties.emplace_back("disabled", pictureName(*disabled_));
}

}  // namespace engine
