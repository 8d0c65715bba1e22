// The sticker kinds: a character's own look, an object's touch rectangle, and the looks of bubbles and
// plates.
#include <gtest/gtest.h>

#include "ComposerFixture.h"
#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/platform/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/Label.h"
#include "view/BrimlarkNameStickers.h"
#include "view/CharacterSticker.h"
#include "view/ObjectSticker.h"
#include "view/SpeechBubbleSticker.h"
#include "view/TextSticker.h"

namespace {

using engine::Vec2;

// The code points of well-formed UTF-8.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte alone gives the length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four. The loop then advances by that length, so i is at a lead byte on
        // every pass, provided the sequences are complete.
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask strips the length bits from the lead byte: for n = 3 it is 0xFF >> 4 = 0x0F.
        // The syllable 랩 is EB 9E A9, so c starts as 0x0B, becomes 0x2DE with the second byte and
        // 0xB7A9 with the third.
        char32_t c = n == 1 ? lead : lead & (0xFF >> (n + 1));
        for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

// Looks made here differ in nothing but the hair number, so comparing the look of 5 with the look
// of 9 tells which one a sticker or a slot holds.
CharacterBodyInfo lookWithHair(int hair) {
    CharacterBodyInfo look;
    look.changeCateType(PART_HAIR, hair);
    return look;
}

TEST_F(ComposerTest, aCharacterStickerIsItsSlotsBodyAtStickerScaleWithATallTouchRectangle) {
    manager().addCharSticker(0);
    auto* character = dynamic_cast<CharacterSticker*>(sticker(0));
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->getCharacterBody(), nullptr);
    EXPECT_FLOAT_EQ(character->getCharacterBody()->getScale(), 0.8f);
    const engine::Rect touch = character->getTouchRect();
    // The rectangle is centred 300 above the sticker's position, not on it: it runs from 25 to 575
    // above the position and 125 to either side.
    EXPECT_EQ(touch, engine::Rect(kCentre.x - 125, kCentre.y + 300 - 275, 250, 550));
}

TEST_F(ComposerTest, aCharacterStickerKeepsItsStoredLookAfterItsSlotChangesOrGoes) {
    CharacterSaveDataManager& slots = *CharacterSaveDataManager::getInstance();
    ASSERT_TRUE(slots.addData());
    // The sticker is added while the slot holds hair 5; this is the look it has to keep through
    // both restarts below.
    slots.getSaveData(1)->bodyInfo = lookWithHair(5);
    slots.getSaveData(1)->save();
    manager().addCharSticker(1);

    // The slot now says 9 while the sticker was made with 5. A restart that rebuilt the sticker
    // from its slot would show 9, so the two sources can be told apart.
    slots.getSaveData(1)->bodyInfo = lookWithHair(9);
    slots.getSaveData(1)->save();
    restart();
    auto* character = dynamic_cast<CharacterSticker*>(sticker(0));
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->getCharacterBody()->getBodyInfo(), lookWithHair(5));
    // The opposite direction: loading a sticker that carries hair 5 must leave the slot at 9. The
    // manager is fetched again because restart() ran after the reference above was taken.
    EXPECT_EQ(CharacterSaveDataManager::getInstance()->getSaveData(1)->bodyInfo, lookWithHair(9))
        << "rebuilding the sticker wrote nothing into the slot";

    // With the slot deleted there is nothing left to copy a look from, so after this restart hair
    // 5 can come only from what was stored with the sticker.
    CharacterSaveDataManager::getInstance()->deleteData(1);
    restart();
    character = dynamic_cast<CharacterSticker*>(sticker(0));
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->getCharacterBody()->getBodyInfo(), lookWithHair(5));
}

// Object pictures of several sizes: the touch rectangle is the shown picture, never under 70 x 70.
struct Picture {
    int width, height;
    // The expected size is twice the picture's, with 70 as the least for either side on its own:
    // 10 x 60 doubles to 20 x 120 and becomes 70 x 120.
    float touchWidth, touchHeight;
};

class ObjectTouchTest : public ComposerTest, public ::testing::WithParamInterface<Picture> {};

TEST_P(ObjectTouchTest, theTouchRectangleIsThePictureAtScaleTwoAndNeverUnderSeventy) {
    const Picture& p = GetParam();
    // The generated picture has to be in the shared frame cache under the item's file name before
    // the sticker is added, so that the sticker is built with this size and not with the
    // catalogue's own picture.
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::createWithTexture(
            engine::Texture::createFromImage(engine::Image(p.width, p.height, {255, 0, 0, 255}))),
        "objsticker_7.png");
    manager().addObjectSticker(VIEW_OBJSTICKER, 7);
    EXPECT_EQ(sticker(0)->getTouchSize(), engine::Size(p.touchWidth, p.touchHeight));
    EXPECT_EQ(sticker(0)->getTouchRect().midY(), kCentre.y) << "centred on the position";
    // One unit inside the right edge of the expected rectangle. For the 20 x 20 picture that is 34
    // from the centre, while the doubled picture reaches only 20, so the tap hits through the
    // enlarged rectangle and not through the drawing.
    harness->tap(kCentre + Vec2(p.touchWidth / 2 - 1, 0));
    EXPECT_EQ(canvas()->getSelectSticker(), sticker(0));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ObjectTouchTest,
                         ::testing::Values(Picture{20, 20, 70, 70}, Picture{35, 35, 70, 70},
                                           Picture{10, 60, 70, 120}, Picture{100, 50, 200, 100}));

TEST_F(ComposerTest, aNewBubbleShowsThePlaceholderInBlackAtFullOpacityUntilItsLabelIsRenewed) {
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 0);
    auto* bubble = dynamic_cast<SpeechBubbleSticker*>(sticker(0));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getStr(), "Enter Text");
    EXPECT_EQ(bubble->getSpeechLabel()->getString(), "Enter Text");
    EXPECT_EQ(bubble->getSpeechLabel()->getOpacity(), 255);
    EXPECT_EQ(bubble->getSpeechLabel()->getColor(), engine::Color3B::black());
    EXPECT_FLOAT_EQ(bubble->getSpeechLabel()->getFontSize(), 60);
    const engine::Size picture = bubble->getSpr()->getContentSize();
    EXPECT_EQ(bubble->getTouchSize(), engine::Size(picture.width * 2, picture.height * 2));
    // Renewing the label while it still shows the placeholder dims it from 255 to 127, so the full
    // opacity has to be checked before this call.
    bubble->renewLabel();
    EXPECT_EQ(bubble->getSpeechLabel()->getOpacity(), 127);
}

// The four plate sizes: label font, offset, and the placeholder look they show from their first frame.
struct Plate {
    int item;
    int kind;
    // The font of the plate's size. It is met exactly unless placeholderShrinks is set, and then
    // it is an upper bound that the label must stay under.
    float fontSize;
    Vec2 offset;
    // The label node's own scale, separate from its font size. The three small rows expect 2 with
    // the placeholder and drop to 1 once a name is typed; the two big ones stay at 1.
    float placeholderScale;
    engine::Color3B placeholderColor;
    bool placeholderShrinks;  // the placeholder at the size's font would run past the plate
};

class PlateLookTest : public ComposerTest, public ::testing::WithParamInterface<Plate> {};

TEST_P(PlateLookTest, aNewPlateShowsThePlaceholderInItsSizesLookFromItsFirstFrame) {
    const Plate& p = GetParam();
    manager().addObjectSticker(VIEW_BRIMLARK, p.item);
    auto* plate = dynamic_cast<BrimlarkNamePlate*>(sticker(0));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getStickerState(), p.kind);
    engine::Label* label = plate->getSpeechLabel();
    if (p.placeholderShrinks) {
        EXPECT_LT(label->getFontSize(), p.fontSize);
    } else {
        EXPECT_FLOAT_EQ(label->getFontSize(), p.fontSize);
    }
    EXPECT_EQ(label->getPosition(), p.offset);
    EXPECT_EQ(plate->getStr(), "랩네임을 입력해주세요!");
    // Font, position and text are checked straight after the sticker is added; scale, colour and
    // opacity are checked after one frame has run.
    harness->step();
    EXPECT_FLOAT_EQ(label->getScale(), p.placeholderScale);
    EXPECT_EQ(label->getColor(), p.placeholderColor);
    EXPECT_EQ(label->getOpacity(), 255);
    // Once a name is typed it is white at scale 1 on every size.
    plate->changeStrCallBack("MC Luna");
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    EXPECT_EQ(label->getColor(), engine::Color3B::white());
    EXPECT_EQ(label->getString(), "MC Luna");
}

// Items 1 and 28 have identical rows because both are the middle size. Only item 3 expects a
// reduced font: its placeholder does not fit at 145.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PlateLookTest,
    ::testing::Values(
        Plate{0, STICKER_BRIMLARK_NAME, 24, {0, 3}, 2, engine::Color3B::black(), false},
        Plate{1, STICKER_BRIMLARK_NAME_MIDDLE, 29, {0, 3}, 2, engine::Color3B::black(), false},
        Plate{28, STICKER_BRIMLARK_NAME_MIDDLE, 29, {0, 3}, 2, engine::Color3B::black(), false},
        Plate{2, STICKER_BRIMLARK_NAME_BIG, 65, {0, 3}, 1, engine::Color3B::white(), false},
        Plate{3, STICKER_BRIMLARK_NAME_BIGBIG, 145, {0, 4.5f}, 1, engine::Color3B::white(), true}),
    [](const auto& info) { return "item" + std::to_string(info.param.item); });

// Every plate and bubble keeps its text inside its picture, the placeholder as much as the longest text its
// limit admits, shrinking the font only as far as it must.
struct Fit {
    int type;
    int item;
    float fontSize;    // the kind's own
    std::string text;  // empty: the placeholder
};

class TextFitTest : public ComposerTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(TextFitTest, theTextStaysInsideThePictureAtTheLargestFontThatFits) {
    manager().addObjectSticker(GetParam().type, GetParam().item);
    auto* text = dynamic_cast<TextSticker*>(sticker(0));
    ASSERT_NE(text, nullptr);
    harness->step();
    // An empty parameter keeps the placeholder, so the same checks run on both. The steps before
    // and after give the label a frame with the placeholder and another with the typed text.
    if (!GetParam().text.empty()) text->changeStrCallBack(GetParam().text);
    harness->step();
    // Both boxes are taken in world coordinates, so the scales of the sticker, the picture and the
    // label are already included and the two can be compared directly.
    const engine::Rect picture = text->getSpr()->getWorldBoundingBox();
    const engine::Rect shown = text->getSpeechLabel()->getWorldBoundingBox();
    EXPECT_GE(shown.minX(), picture.minX());
    EXPECT_LE(shown.maxX(), picture.maxX());
    EXPECT_GE(shown.minY(), picture.minY());
    EXPECT_LE(shown.maxY(), picture.maxY());
    EXPECT_LE(shown.size.width, picture.size.width * TextSticker::kTextRoomWidth + 0.5f);
    const float font = text->getSpeechLabel()->getFontSize();
    EXPECT_LE(font, GetParam().fontSize);
    // A reduced font must be justified: the text has to fill more than nine tenths of its room in
    // width or in height. Without this check a label shrunk to almost nothing would pass all the
    // tests above. A font at its full size needs no such proof.
    if (font < GetParam().fontSize) {
        EXPECT_TRUE(shown.size.width > picture.size.width * TextSticker::kTextRoomWidth * 0.9f ||
                    shown.size.height > picture.size.height * TextSticker::kTextRoomHeight * 0.9f)
            << "shrunk no further than it must, to " << font;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlatesAndBubbles, TextFitTest,
    ::testing::Values(Fit{VIEW_BRIMLARK, 0, 24, ""}, Fit{VIEW_BRIMLARK, 0, 24, std::string(30, 'W')},
                      Fit{VIEW_BRIMLARK, 1, 29, ""}, Fit{VIEW_BRIMLARK, 1, 29, std::string(30, 'W')},
                      Fit{VIEW_BRIMLARK, 2, 65, ""}, Fit{VIEW_BRIMLARK, 2, 65, std::string(30, 'W')},
                      Fit{VIEW_BRIMLARK, 3, 145, ""}, Fit{VIEW_BRIMLARK, 3, 145, std::string(30, 'W')},
                      Fit{VIEW_BRIMLARK, 3, 145, "뷁뷁뷁뷁뷁뷁뷁뷁뷁뷁"}, Fit{VIEW_BRIMLARK, 3, 145, "Lu"},
                      Fit{VIEW_SPEECHBUBBLE, 1, 60, ""}, Fit{VIEW_SPEECHBUBBLE, 1, 60, std::string(15, 'W')}),
    [](const auto& info) {
        // Several cases share a type and an item, such as the four for plate 3, so the index is
        // appended to keep the test names unique.
        return "item" + std::to_string(info.param.type) + "_" + std::to_string(info.param.item) + "_" +
               std::to_string(info.index);
    });

// The type alone does not make a plate. Item 4 has the same type as the name plates tested above,
// yet must come out as an ordinary object sticker.
TEST_F(ComposerTest, otherBrimlarkItemsAreObjects) {
    manager().addObjectSticker(VIEW_BRIMLARK, 4);
    EXPECT_NE(dynamic_cast<ObjectSticker*>(sticker(0)), nullptr);
}

// Texts in every country: the bubble's placeholder follows the language, the plate's is Korean everywhere,
// and the country font has a real glyph for every character of both.
struct Country {
    const char* code;
    const char* bubblePlaceholder;
};

class CountryTextTest : public ComposerTest, public ::testing::WithParamInterface<Country> {};

TEST_P(CountryTextTest, placeholdersFollowTheLanguageAndRenderWithRealGlyphs) {
    // The country is installed before the restart so that the app comes up again with it, and the
    // stickers are added afterwards to get their placeholders in that language.
    installBackend(GetParam().code);
    restart();
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 0);
    manager().addObjectSticker(VIEW_BRIMLARK, 0);
    auto* bubble = dynamic_cast<TextSticker*>(sticker(0));
    auto* plate = dynamic_cast<TextSticker*>(sticker(1));
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(bubble->getStr(), GetParam().bubblePlaceholder);
    EXPECT_EQ(plate->getStr(), "랩네임을 입력해주세요!");
    for (TextSticker* text : {bubble, plate}) {
        engine::Label* label = text->getSpeechLabel();
        ASSERT_NE(label->getFont(), nullptr) << label->getFontFile();
        // Glyphs are looked up by code point, so the UTF-8 text is decoded first; going through
        // its bytes would ask for three wrong characters for each Korean or Japanese one. Spaces
        // are skipped, as they have nothing to draw.
        const std::u32string codePoints = decode(text->getStr());
        for (char32_t c : codePoints) {
            if (c == U' ') continue;
            EXPECT_TRUE(label->getFont()->hasGlyph(c))
                << GetParam().code << " U+" << std::hex << static_cast<int>(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Countries, CountryTextTest,
                         ::testing::Values(Country{"US", "Enter Text"}, Country{"KR", "텍스트를 입력"},
                                           Country{"JP", "テキストを入力"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
