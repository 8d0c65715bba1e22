// Building the loading overlay: block, grey screen, sample in a random outfit, label, timed removal.
#include "ui/FakeLoadingLayer.h"

#include <array>
#include <cassert>

#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Visible.h"
#include "engine/ui/Label.h"
#include "ui/StaticUtils.h"
#include "ui/TouchBlockLayer.h"

namespace {

// Covers the screen for a set number of seconds with a grey picture, a sample character and a
// caption, and blocks touches and keys meanwhile. init builds the children and must create the
// body before it picks an outfit, because dressing works on that body. generateBody puts the body
// in a plain state, then dressInPreset applies one row of the outfit table to it. A one-shot timer
// finally takes the layer off its parent.
constexpr const char* kPixel = "texture/share/pixel.png";
constexpr const char* kFont = "fonts/BMJUA_otf.otf";
constexpr float kFontSize = 100;
constexpr int kLabelZOrder = 3;
// The pixel picture is 4 x 4: a quarter of the screen size as scale covers the screen.
constexpr float kPixelCover = 0.25f;
constexpr engine::Color3B kBackgroundColor{85, 85, 85};
constexpr float kBodyDrop = 300;
constexpr float kLabelDrop = 480;
constexpr int kScratchSlot = 0;

// One outfit: items of part types 0 to 12 and the preset hair colour.
struct Outfit {
    // The rows below fill these fields by position, so the order here is part of the data: {0, 35,
    // 0, 69, ...} means skin 0, hair 35, hair colour 0, eye 69. Moving a field silently re-dresses
    // every preset.
    int skinColor, hair, hairColor, eye, eyebrow, mouse, topClothes, coat, botClothes, wholeBodyClothes,
        shoes, blusher, accessory, wing;
};

// A row with whole-body clothes has 0 for top, coat and bottom, and the other rows have 0 for
// whole-body clothes. The array size is kPresetCount: an extra row fails to compile, while a
// missing one would become an outfit of zeros.
constexpr std::array<Outfit, FakeLoadingLayer::kPresetCount> kOutfits{{
    {0, 35, 0, 69, 45, 35, 57, 107, 4, 0, 9, 0, 13, 0},
    {0, 92, 1, 32, 16, 36, 45, 155, 101, 0, 56, 0, 4, 0},
    {0, 112, 0, 1, 23, 25, 0, 178, 36, 0, 3, 38, 13, 2},
    {0, 120, 5, 28, 20, 25, 0, 0, 0, 66, 76, 39, 96, 0},
    {0, 92, 0, 141, 2, 25, 40, 180, 89, 0, 7, 16, 88, 37},
    {0, 121, 0, 63, 28, 20, 0, 0, 0, 68, 66, 20, 0, 0},
    {0, 94, 0, 18, 2, 40, 0, 0, 0, 47, 74, 38, 0, 0},
    {0, 114, 5, 17, 23, 25, 0, 177, 109, 0, 2, 0, 0, 0},
    {0, 27, 12, 28, 24, 64, 0, 158, 97, 0, 14, 38, 0, 2},
    {5, 115, 0, 143, 38, 66, 0, 0, 0, 64, 0, 17, 38, 33},
    {0, 36, 13, 65, 17, 55, 0, 0, 0, 34, 3, 39, 40, 45},
    {3, 97, 0, 29, 20, 31, 0, 0, 0, 60, 3, 24, 44, 0},
    {3, 96, 0, 146, 21, 9, 0, 0, 0, 59, 74, 28, 78, 31},
    {0, 111, 1, 144, 21, 66, 0, 0, 0, 65, 8, 16, 99, 36},
    {0, 116, 0, 94, 21, 64, 0, 135, 32, 0, 8, 21, 38, 0},
}};

}  // namespace

engine::RefPtr<FakeLoadingLayer> FakeLoadingLayer::create(float seconds) {
    engine::RefPtr<FakeLoadingLayer> layer = engine::makeRef<FakeLoadingLayer>();
    layer->init(seconds);
    return layer;
}

FakeLoadingLayer::FakeLoadingLayer() {
    const engine::Size visible = engine::visibleSize();
    visibleWidth = visible.width;
    visibleHeight = visible.height;
}

void FakeLoadingLayer::init(float seconds) {
    addChild(TouchBlockLayer::create(), 0);
    // No way back from the loading: keys wait for it as touches do.
    StaticUtils::addKeyBlock(this, nullptr);
    showSeconds = seconds;

    engine::RefPtr<engine::Sprite> grey = engine::Sprite::create(kPixel);
    grey->setScale(visibleWidth * kPixelCover, visibleHeight * kPixelCover);
    grey->setPosition(visibleWidth * 0.5f, visibleHeight * 0.5f);
    grey->setColor(kBackgroundColor);
    background = addChild(grey);

    generateBody();

    engine::RefPtr<engine::Label> text = engine::Label::createWithTTF("loading...", kFont, kFontSize);
    // The label sits 180 units lower than the body's position: at a visible height of 1920 the
    // body is at y 660 and the label at y 480.
    text->setPosition(visibleWidth * 0.5f, visibleHeight * 0.5f - kLabelDrop);
    label = addChild(text, kLabelZOrder);

    // The number is kept in the field before dressing, so getPreset() names the outfit actually
    // worn, 0 to 14.
    preset = engine::Random::integer(0, kPresetCount - 1);
    dressInPreset(*body, preset);

    // Removal ends only the parent's hold: a caller with its own reference still has the layer,
    // off the screen.
    scheduleOnce([this] { removeFromParent(); }, showSeconds, kEndKey);
}

void FakeLoadingLayer::generateBody() {
    engine::RefPtr<CharacterBody> sample = CharacterBody::create(kScratchSlot);
    sample->setPosition(visibleWidth * 0.5f, visibleHeight * 0.5f - kBodyDrop);
    for (int type = 0; type < PART_TYPE_CNT; ++type) sample->changeBody(type, 0, false);
    sample->changeHairColor(0, true);
    body = addChild(sample);
}

void FakeLoadingLayer::dressInPreset(CharacterBody& target, int index) {
    // The assert is gone in builds with NDEBUG and the array access below does not check, so
    // callers must keep the index in range.
    assert(index >= 0 && index < kPresetCount && "a preset number is 0 to kPresetCount - 1");
    const Outfit& outfit = kOutfits[static_cast<size_t>(index)];
    target.changeBody(PART_SKINCOLOR, outfit.skinColor, false);
    target.changeBody(PART_HAIR, outfit.hair, false);
    target.changeHairColor(outfit.hairColor, false);
    target.changeBody(PART_EYE, outfit.eye, false);
    target.changeBody(PART_EYEBROW, outfit.eyebrow, false);
    target.changeBody(PART_MOUSE, outfit.mouse, false);
    // Zeros are passed on like other items, so a target that was dressed before gets a call for
    // these types too. Preset 3 gives 0, 0, 0 here and 66 for the whole-body clothes.
    target.changeBody(PART_TOPCLOTHES, outfit.topClothes, false);
    target.changeBody(PART_COAT, outfit.coat, false);
    target.changeBody(PART_BOTCLOTHES, outfit.botClothes, false);
    target.changeBody(PART_WHOLEBODYCLOTHES, outfit.wholeBodyClothes, false);
    target.changeBody(PART_SHOES, outfit.shoes, false);
    target.changeBody(PART_BLUSHER, outfit.blusher, false);
    target.changeBody(PART_ACCESSORY, outfit.accessory, false);
    target.changeBody(PART_WING, outfit.wing, false);
}
