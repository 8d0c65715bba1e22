// Text entry on bubbles and plates through the keyboard: live text, byte limits, input-method composition,
// OK and Return, and what is stored.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ComposerFixture.h"
#include "app/Depths.h"
#include "catalogue/ItemTypes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "view/SpeechBubbleStrChangeUi.h"
#include "view/TextEntryField.h"
#include "view/TextSticker.h"

namespace {

using engine::Vec2;

// Each test opens entry with openEntry(), sends text through the harness with type(), compose() or
// key(), and compares the overlay's field with the sticker that shows the text. Input is followed
// by a step before its effect on the sticker is read. What was stored is checked after restart(),
// and the sticker is fetched again then: no pointer taken before a restart is used after it.
class TextEntryTest : public ComposerTest {
protected:
    // Places a text sticker of (type, num) and taps it open.
    TextSticker* openEntry(int type, int num) {
        manager().addObjectSticker(type, num);
        auto* text = dynamic_cast<TextSticker*>(stickers().back());
        // EXPECT and an explicit return, because the ASSERT macros only work in functions that
        // return void. Callers therefore assert on the returned pointer themselves.
        EXPECT_NE(text, nullptr);
        if (text == nullptr) return nullptr;
        harness->tap(touchPoint(text));
        EXPECT_NE(text->getStrChangeUi(), nullptr) << "entry did not open";
        harness->step();
        return text;
    }
    // Counts entry overlays among the direct children of the game scene; one nested deeper would
    // not be found. Each cast that succeeds adds 1.
    static int overlays() {
        int n = 0;
        for (const auto& child : GameData::getInstance()->gameScene->getChildren()) {
            n += dynamic_cast<SpeechBubbleStrChangeUi*>(child.get()) != nullptr;
        }
        return n;
    }
    // OK is hit by a fixed point rather than looked up, so a change to where the button stands has
    // to be followed here.
    void tapOk() { harness->tap({kW / 2, 300}); }
};

TEST_F(TextEntryTest, aNewBubbleOpensEmptyAndShowsTheTypedTextLiveAtFullOpacity) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    SpeechBubbleStrChangeUi* ui = bubble->getStrChangeUi();
    EXPECT_EQ(ui->getTextField()->getString(), "");
    EXPECT_TRUE(ui->getTextField()->isVisibleInTree()) << "the user sees where the text goes";
    EXPECT_EQ(ui->getLocalZOrder(), depth::kTextEntry);
    harness->type("Hi");
    harness->step();
    EXPECT_EQ(bubble->getSpeechLabel()->getString(), "Hi");
    EXPECT_EQ(bubble->getSpeechLabel()->getOpacity(), 255);
    // A second commit is appended to the first: "Hi" and " 세계" make 2 + 1 + 6 = 9 bytes, well
    // under the 15 that a bubble takes.
    harness->type(" 세계");
    harness->step();
    EXPECT_EQ(bubble->getStr(), "Hi 세계");
}

// Byte limits: the commit that would pass the limit is refused whole and the last accepted text stays.
struct Limit {
    const char* name;
    int type;
    int num;
    // The text of one commit. Its size in UTF-8 decides how many fit: "가" takes 3 bytes, "a" takes
    // 1.
    const char* unit;
    // How many commits of unit exactly fill the limit, so that one more is refused. Bubbles hold
    // 15 bytes (5 x 3 or 15 x 1) and plates 30 (10 x 3 or 30 x 1).
    int accepted;
};

class ByteLimitTest : public TextEntryTest, public ::testing::WithParamInterface<Limit> {};

// Fills the field exactly to its limit, then sends one more unit and checks the text, the sound,
// the shake and the stored value.
TEST_P(ByteLimitTest, theCommitPastTheLimitIsRefusedAndTheLastAcceptedTextStays) {
    const Limit& c = GetParam();
    TextSticker* text = openEntry(c.type, c.num);
    ASSERT_NE(text, nullptr);
    std::string expected;
    for (int i = 0; i < c.accepted; ++i) expected += c.unit;
    // One step per commit, so that each is taken on its own as a keystroke would be.
    for (int i = 0; i < c.accepted; ++i) {
        harness->type(c.unit);
        harness->step();
    }
    engine::TextField* field = text->getStrChangeUi()->getTextField();
    EXPECT_FLOAT_EQ(field->getPositionX(), 0) << "accepted keystrokes do not shake";
    // Sampled after the accepted commits, so that the difference below belongs to the refused one
    // alone.
    const uint64_t sounds = effects();
    harness->type(c.unit);
    harness->step();
    EXPECT_EQ(text->getStr(), expected);
    EXPECT_EQ(field->getString(), expected);
    // The refusal is seen and heard: the click, and the text shaken sideways for a moment.
    EXPECT_EQ(effects(), sounds + 1);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/click.wav");
    // The shake needs frames to run before the field is off its resting place at x 0; 0.3 seconds
    // later it must have ended exactly there.
    harness->step(2);
    EXPECT_GT(std::abs(field->getPositionX()), 1);
    harness->wait(0.3f);
    EXPECT_FLOAT_EQ(field->getPositionX(), 0) << "back in place";
    tapOk();
    harness->step();
    restart();
    EXPECT_EQ(stickers().back()->getStr(), expected);
}

// The last argument names each case after its name field. GoogleTest requires these names to be
// unique and made of letters and digits, so a new row needs such a name too.
INSTANTIATE_TEST_SUITE_P(Texts, ByteLimitTest,
                         ::testing::Values(Limit{"bubbleHangul", VIEW_SPEECHBUBBLE, 1, "가", 5},
                                           Limit{"bubbleAscii", VIEW_SPEECHBUBBLE, 1, "a", 15},
                                           Limit{"plateHangul", VIEW_BRIMLARK, 0, "한", 10},
                                           Limit{"plateAscii", VIEW_BRIMLARK, 3, "z", 30},
                                           Limit{"middlePlateItem28", VIEW_BRIMLARK, 28, "z", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The field is a white box in a pink frame over the dimmed screen, with a caret that stands after the text
// and blinks while nothing is typed.
TEST_F(TextEntryTest, theFieldIsAFramedBoxWithABlinkingCaretAtTheInsertionPoint) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    TextEntryField* entry = bubble->getStrChangeUi()->getEntryField();
    ASSERT_NE(entry, nullptr);
    // The field's own origin is its centre, so the offsets below are measured from there.
    const Vec2 centre = entry->convertToWorldSpace({0, 0});
    engine::Sprite* caret = entry->getCaret();
    auto caretOnScreen = [&] { return caret->convertToWorldSpaceAR({0, 0}); };
    // Takes a new screenshot for every call, so each reading shows the screen as it is at that
    // moment.
    auto pixel = [&](Vec2 at) { return engine::Harness::pixelAt(harness->screenshot(), at); };

    EXPECT_TRUE(caret->isVisible());
    EXPECT_NEAR(caretOnScreen().x, centre.x, 8) << "an empty field has its caret in the middle";
    EXPECT_EQ(pixel(caretOnScreen()), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixel(centre + Vec2(200, 0)), engine::Color4B(255, 255, 255, 255)) << "inside the box";
    // 240 + 16 + 3 puts the point 259 to the right of the centre, on the frame; the point at 200
    // was still on the white inside.
    const engine::Color4B border = pixel(centre + Vec2(240 + 16 + 3, 0));
    EXPECT_GT(border.r, 200);
    EXPECT_LT(border.g, 160) << "the pink frame";

    harness->type("Hello");
    harness->step();
    // The text is centred, so its right end, where the caret belongs, lies half its width to the
    // right of the centre.
    const float textWidth = entry->getTextField()->getLabel()->getContentSize().width;
    EXPECT_NEAR(caretOnScreen().x, centre.x + textWidth / 2, 8) << "after the text";
    harness->type("!");
    harness->step();
    // textWidth is still that of "Hello". The added "!" widens the centred text on both sides, so
    // the caret moves by only half of that character's width.
    EXPECT_GT(caretOnScreen().x, centre.x + textWidth / 2 + 4) << "it moves on with the text";

    // The caret changes every half second after the last keystroke: on until 0.5, off until 1.0,
    // on until 1.5. The waits add up to 0.6, 1.1 and 1.55 seconds, which fall in the off, on and
    // off phases.
    harness->wait(0.6f);
    EXPECT_FALSE(caret->isVisible()) << "off half a second after the last keystroke";
    harness->wait(0.5f);
    EXPECT_TRUE(caret->isVisible()) << "and on again";
    harness->wait(0.45f);
    EXPECT_FALSE(caret->isVisible());
    // Typed while the caret is off, so seeing it at once shows that a keystroke starts the on
    // phase afresh.
    harness->type("?");
    harness->step();
    EXPECT_TRUE(caret->isVisible()) << "steady while typing";
}

// No part of a refused commit is kept, and entry goes on: a smaller commit afterwards may still
// fill the limit exactly, since 15 bytes are allowed.
TEST_F(TextEntryTest, aMultiByteCommitThatWouldCrossTheLimitIsRefusedWhole) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    harness->type("abcdefghijklm");  // 13 bytes
    harness->type("가");             // 3 more would make 16
    harness->step();
    EXPECT_EQ(bubble->getStr(), "abcdefghijklm");
    harness->type("é");  // 2 more make 15
    harness->step();
    EXPECT_EQ(bubble->getStr(), "abcdefghijklmé");
}

TEST_F(TextEntryTest, okStoresTheTextPlaysTheClickAndTheOverlayGoesOnce) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    harness->type("Hello");
    // Read after typing, so that only the sound of the tap on OK is counted.
    const uint64_t sounds = effects();
    tapOk();
    EXPECT_EQ(effects(), sounds + 1);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/click.wav");
    EXPECT_FALSE(engine::TextInput::hasHandler()) << "the keyboard closed";
    // Checked before any step: the sticker has let go of its overlay by the time the tap returns.
    // The scene's children are counted only after two more steps.
    EXPECT_EQ(bubble->getStrChangeUi(), nullptr);
    harness->step(2);
    EXPECT_EQ(overlays(), 0);
    restart();
    EXPECT_EQ(stickers().back()->getStr(), "Hello");
}

TEST_F(TextEntryTest, returnEndsEntryAndStoresTheText) {
    TextSticker* plate = openEntry(VIEW_BRIMLARK, 2);
    ASSERT_NE(plate, nullptr);
    harness->type("Luna");
    harness->key(engine::TextKey::Return);
    harness->step();
    EXPECT_EQ(overlays(), 0);
    restart();
    EXPECT_EQ(stickers().back()->getStr(), "Luna");
}

// "가나" is 6 bytes, and one key press must take away 3 of them. Removing a single byte would leave
// broken UTF-8.
TEST_F(TextEntryTest, backSpaceRemovesAWholeCharacter) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    harness->type("가나");
    harness->key(engine::TextKey::BackSpace);
    harness->step();
    EXPECT_EQ(bubble->getStr(), "가");
}

TEST_F(TextEntryTest, aCompositionShowsOnTheStickerButCountsOnlyOnceCommitted) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    harness->type(
        "abcdefghijklm");  // 13 bytes: a composition of 6 more bytes passes the limit while composed
    harness->compose("てき", 2);
    harness->step();
    // 13 + 6 = 19 bytes are shown although only 15 may be stored; getNowStr() leaves the composed
    // part out.
    EXPECT_EQ(bubble->getSpeechLabel()->getString(), "abcdefghijklmてき");
    EXPECT_EQ(bubble->getStrChangeUi()->getNowStr(), "abcdefghijklm");
    // The commit takes the place of the composition. As it is refused, the composed characters
    // disappear from the sticker as well.
    harness->type("てき");  // committed, it does not fit
    harness->step();
    EXPECT_EQ(bubble->getSpeechLabel()->getString(), "abcdefghijklm");

    // "x" would fit, as 13 + 1 = 14 bytes, so its absence from the stored text comes from its not
    // being committed and not from the limit.
    harness->compose("x", 1);
    harness->step();
    tapOk();  // mid-composition: only the committed text is stored
    harness->step();
    restart();
    EXPECT_EQ(stickers().back()->getStr(), "abcdefghijklm");
}

TEST_F(TextEntryTest, aJapaneseCompositionInAPlateCommitsAsAWhole) {
    TextSticker* plate = openEntry(VIEW_BRIMLARK, 1);
    ASSERT_NE(plate, nullptr);
    harness->compose("る", 1);
    // Each compose() replaces the composition before it, and the commit replaces the last one.
    // Were they appended, the plate would end with the hiragana in front of "ルナ".
    harness->compose("るな", 2);
    harness->step();
    EXPECT_EQ(plate->getStrChangeUi()->getNowStr(), "");
    harness->type("ルナ");
    harness->step();
    EXPECT_EQ(plate->getStr(), "ルナ");
    EXPECT_EQ(plate->getSpeechLabel()->getString(), "ルナ");
}

// Within the session the bubble stays truly empty. Only the sticker built from the store after a
// restart takes the placeholder, at opacity 127 instead of the 255 of typed text.
TEST_F(TextEntryTest, anEmptyEntryLeavesAnEmptyBubbleThatShowsThePlaceholderAtHalfOpacityAfterARestart) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    tapOk();
    harness->step();
    EXPECT_EQ(bubble->getStr(), "");
    EXPECT_EQ(bubble->getSpeechLabel()->getString(), "");
    restart();
    auto* again = dynamic_cast<TextSticker*>(stickers().back());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getStr(), "Enter Text");
    EXPECT_EQ(again->getSpeechLabel()->getOpacity(), 127);
}

TEST_F(TextEntryTest, aBubbleThatStillHoldsThePlaceholderOpensAnEmptyFieldAndAStoredTextOpensWithIt) {
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 1);
    manager().addObjectSticker(VIEW_BRIMLARK, 0);
    // Moves the plate aside, so that the tap meets the bubble alone.
    sticker(1)->setPosition(300, 1800);
    harness->tap(touchPoint(sticker(0)));  // stores the scene: the bubble's placeholder is now stored text
    // The tap has moved the bubble to the end of the list: it was sticker 0 before and is sticker
    // 1 now, with the plate at 0.
    auto* bubble = dynamic_cast<TextSticker*>(sticker(1));
    ASSERT_NE(bubble->getStrChangeUi(), nullptr);
    EXPECT_EQ(bubble->getStrChangeUi()->getTextField()->getString(), "");
    harness->type("Yo");
    tapOk();
    harness->step();

    restart();
    // Both pointers are taken before the next taps, because a tap can change the order and with it
    // the indexes.
    auto* plate = dynamic_cast<TextSticker*>(sticker(0));
    auto* stored = dynamic_cast<TextSticker*>(sticker(1));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(stored, nullptr);
    harness->tap(touchPoint(plate));
    ASSERT_NE(plate->getStrChangeUi(), nullptr);
    EXPECT_EQ(plate->getStrChangeUi()->getTextField()->getString(), "")
        << "the stored placeholder is no name";
    // Entry on the plate has to end first, since an open overlay keeps touches from the other
    // stickers.
    harness->key(engine::TextKey::Return);
    harness->step();
    harness->tap(touchPoint(stored));
    ASSERT_NE(stored->getStrChangeUi(), nullptr);
    EXPECT_EQ(stored->getStrChangeUi()->getTextField()->getString(), "Yo");
}

// What a kill right after adding would leave: the file, read through a connection of its own, already holds
// each new text sticker with its placeholder.
TEST_F(TextEntryTest, aNewTextStickersPlaceholderIsInTheFileAsSoonAsItIsAdded) {
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 1);
    manager().addObjectSticker(VIEW_BRIMLARK, 3);
    std::string reason;
    // A second, read-only connection sees only what has been written to the file. A value still
    // held back by the app's own connection would be missing here.
    const std::unique_ptr<engine::SettingsStore> file =
        engine::SettingsStore::openReadOnly(harness->getWritablePath() + "settings.sqlite", &reason);
    ASSERT_NE(file, nullptr) << reason;
    EXPECT_EQ(file->getInteger("viewdata_stickercnt"), 2);
    // Keys count from 1 in the order of adding, so the bubble is 1 and the plate 2.
    EXPECT_EQ(file->getString("viewdata_sticker_str_1"), "Enter Text");
    EXPECT_EQ(file->getString("viewdata_sticker_str_2"), "랩네임을 입력해주세요!");
}

TEST_F(TextEntryTest, aNeverEnteredBubbleIsStoredWithThePlaceholderOfTheLanguageThenActive) {
    installBackend("KR");
    restart();
    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 1);
    // The restart under the other language must not translate the text: once stored, the
    // placeholder is read back like any other text.
    installBackend("US");
    restart();
    EXPECT_EQ(engine::SettingsStore::shared().getString("viewdata_sticker_str_1"), "텍스트를 입력");
    EXPECT_EQ(stickers().back()->getStr(), "텍스트를 입력");
}

TEST_F(TextEntryTest, whileEntryIsOpenTheCanvasAndTheBoardTakeNoTouch) {
    TextSticker* bubble = openEntry(VIEW_SPEECHBUBBLE, 1);
    ASSERT_NE(bubble, nullptr);
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    StickerBase* object = stickers().back();
    object->setPosition(300, 1800);
    const std::vector<StickerBase*> order = stickers();
    harness->tap(touchPoint(object));
    EXPECT_EQ(stickers(), order);
}

}  // namespace
