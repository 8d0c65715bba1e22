// Text fields: composition and commits, erasing whole characters, refusing input, the keyboard and its
// delegates.
#include "engine/ui/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/label/Ink.h"
#include "engine/label/TestFonts.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/KeyboardDelegate.h"

namespace engine {
namespace {

// Plays the part of the keyboard and input method through the harness's compose, type and key
// calls, then checks a field's text, its label and the notifications sent to keyboard delegates.
// Tests build an Entry, which runs a scene with one field and one recording delegate and collects
// what the field's change callback reports. Input reaches a field only while it is attached, so
// attaching comes before typing. The delegate records a notification before it runs its hook, so a
// hook that alters the scene or the list of delegates cannot lose the event.
class RecordingDelegate : public Node, public KeyboardDelegate {
public:
    static RefPtr<RecordingDelegate> create() { return makeRef<RecordingDelegate>(); }

    void keyboardWillShow(const KeyboardInfo& info) override {
        events.push_back("show");
        last = info;
        if (onShow) onShow();
    }
    void keyboardWillHide(const KeyboardInfo& info) override {
        events.push_back("hide");
        last = info;
        if (onHide) onHide();
    }

    std::vector<std::string> events;
    KeyboardInfo last;
    std::function<void()> onShow;
    std::function<void()> onHide;
};

// A running scene with one boxed field, as a text-entry overlay makes it.
struct Entry {
    // Has to stay the first member: members are built in order and destroyed in reverse, so the
    // engine is up before the scene and field are made and goes down after them.
    Harness harness;
    RefPtr<Scene> scene = Scene::create();
    RefPtr<TextField> field = TextField::create("placeholder", testing_support::cjkFont(), 50);
    RefPtr<RecordingDelegate> delegate = RecordingDelegate::create();
    std::vector<std::string> changes;

    Entry() {
        harness.director().runWithScene(scene);
        field->setContentSize({480, 80});
        field->setPosition(621, 1354);
        // The callback keeps this Entry's address, so an Entry must not be copied or moved while
        // its field is in use.
        field->setOnChange([this](const std::string& text) { changes.push_back(text); });
        scene->addChild(field);
        scene->addChild(delegate);
        delegate->registerKeyboardDelegate();
    }
};

TEST(TextFieldInput, compositionIsShownButOnlyCommittedTextCounts) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    ASSERT_TRUE(e.field->attachWithIME());
    EXPECT_EQ(e.field->getLabel()->getString(), "placeholder");

    struct Step {
        const char* kind;  // "compose" or "commit"
        std::string utf8;
        std::string text, composition, shown;
    };
    // What is shown is the committed text followed by the composition. After "한" is committed,
    // composing "ㄱ" shows "한ㄱ" while the text stays "한". A commit takes the place of the
    // composition, and composing an empty string drops it, which brings "한글に" back to "한글".
    const Step steps[] = {
        {"compose", "ㅎ", "", "ㅎ", "ㅎ"},         {"compose", "하", "", "하", "하"},
        {"compose", "한", "", "한", "한"},         {"commit", "한", "한", "", "한"},
        {"compose", "ㄱ", "한", "ㄱ", "한ㄱ"},     {"compose", "그", "한", "그", "한그"},
        {"compose", "글", "한", "글", "한글"},     {"commit", "글", "한글", "", "한글"},
        {"compose", "に", "한글", "に", "한글に"}, {"compose", "", "한글", "", "한글"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.kind) + " " + s.utf8);
        if (std::string(s.kind) == "compose") {
            e.harness.compose(s.utf8, 1);
        } else {
            e.harness.type(s.utf8);
        }
        EXPECT_EQ(e.field->getString(), s.text);
        EXPECT_EQ(e.field->getComposition(), s.composition);
        EXPECT_EQ(e.field->getLabel()->getString(), s.shown);
    }
    EXPECT_EQ(e.changes, (std::vector<std::string>{"한", "한글"}))
        << "compositions are no change of the text";
    EXPECT_EQ(e.delegate->events, (std::vector<std::string>{"show"}));
}

TEST(TextFieldInput, backSpaceErasesOneWholeCharacter) {
    struct Case {
        std::string before, after;
    };
    const Case cases[] = {
        {"abc한", "abc"},                             // 3 bytes
        {"한글", "한"},                               // 3 bytes after 3
        {"名前é", "名前"},                            // 2 bytes
        {"x😀", "x"},                                  // 4 bytes
        {"a", ""},         {"ab\xED\x95", "ab\xED"},  // a cut sequence goes one byte at a time
    };
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    e.field->attachWithIME();
    for (const Case& c : cases) {
        e.field->setString(c.before);
        e.harness.key(TextKey::BackSpace);
        EXPECT_EQ(e.field->getString(), c.after) << c.before;
    }
    // The erasures in the loop were reported as changes, so the list is emptied before checking
    // that an empty field reports none.
    e.changes.clear();
    e.field->setString("");
    e.harness.key(TextKey::BackSpace);
    EXPECT_TRUE(e.changes.empty()) << "nothing to erase is no change";
    e.field->setString("가");
    // With "ㄴ" pending, the key must not reach the committed "가" before it.
    e.harness.compose("ㄴ", 1);
    e.harness.key(TextKey::BackSpace);
    EXPECT_EQ(e.field->getString(), "가") << "while composing, BackSpace is the input method's";
}

TEST(TextFieldInput, aFilterRefusesTextOverAByteLimitAndTheTextStays) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    // The filter sees the whole text as it would become, not just the new part. A syllable takes 3
    // bytes, so five make 15 and pass, while the sixth would make 18 and is refused.
    e.field->setInputFilter([](const std::string& proposed) { return proposed.size() <= 15; });
    e.field->attachWithIME();
    for (const char* syllable : {"가", "나", "다", "라", "마", "바"}) e.harness.type(syllable);
    EXPECT_EQ(e.field->getString(), "가나다라마");
    EXPECT_EQ(e.changes.size(), 5u) << "the refused sixth syllable is no change";
    e.harness.compose("ㅅ", 1);
    // Would again make 18 bytes. The refusal has to clear the pending "ㅅ" too, or the label would
    // show text that the field does not hold.
    e.harness.type("사");
    EXPECT_EQ(e.field->getString(), "가나다라마");
    EXPECT_EQ(e.field->getLabel()->getString(), "가나다라마")
        << "the refused composition is not left on show";
    // A full field can still shrink: erasing proposes 12 bytes, which the filter allows.
    e.harness.key(TextKey::BackSpace);
    EXPECT_EQ(e.field->getString(), "가나다라");
}

TEST(TextFieldKeyboard, returnAndEscapeCloseTheKeyboardAndSendWillHide) {
    for (TextKey key : {TextKey::Return, TextKey::Escape}) {
        SCOPED_TRACE(textKeyName(key));
        // Built anew for each key, so the events and the text start empty.
        Entry e;
        ASSERT_TRUE(e.harness.isReady());
        e.field->attachWithIME();
        EXPECT_TRUE(TextInput::isActive());
        e.harness.type("ok");
        // Left unfinished on purpose: closing the keyboard must drop it and not commit it, so the
        // text stays "ok".
        e.harness.compose("か", 1);
        e.harness.key(key);
        EXPECT_EQ(e.delegate->events, (std::vector<std::string>{"show", "hide"}));
        EXPECT_FALSE(e.field->isAttachedWithIME());
        EXPECT_FALSE(TextInput::isActive());
        EXPECT_EQ(e.field->getString(), "ok");
        EXPECT_EQ(e.field->getLabel()->getString(), "ok")
            << "the unfinished composition goes with the keyboard";
        e.harness.type("more");
        EXPECT_EQ(e.field->getString(), "ok");
        // Detaching a field that is no longer attached returns false and sends no second "hide".
        EXPECT_FALSE(e.field->detachWithIME());
        EXPECT_EQ(e.delegate->events.size(), 2u);
    }
}

TEST(TextFieldKeyboard, theNotificationsCarryAZeroHeightStripAlongTheBottom) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    e.field->attachWithIME();
    EXPECT_EQ(e.delegate->last.end, Rect(0, 0, 1242, 0));
    EXPECT_EQ(e.delegate->last.begin, Rect(0, 0, 1242, 0));
}

TEST(TextFieldKeyboard, aHiddenFieldTakesInputAndShowsThePlaceholderOnlyWhenEmpty) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    e.field->setVisible(false);
    e.field->attachWithIME();
    e.harness.type("abc");
    EXPECT_EQ(e.field->getString(), "abc");
    EXPECT_EQ(e.field->getLabel()->getString(), "abc");
    e.field->setString("");
    EXPECT_EQ(e.field->getLabel()->getString(), "placeholder");
    // The single change is the typed "abc".
    EXPECT_TRUE(e.changes.size() == 1) << "setString is no keyboard change";
}

TEST(TextFieldKeyboard, delegatesHearEveryOpeningAndClosingUntilTheyGo) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    RefPtr<RecordingDelegate> second = RecordingDelegate::create();
    second->registerKeyboardDelegate();
    second->registerKeyboardDelegate();
    {
        // Goes out of scope without unregistering, so the openings and closings below would reach
        // a dead object if its registration outlived it.
        RefPtr<RecordingDelegate> gone = RecordingDelegate::create();
        gone->registerKeyboardDelegate();
    }
    e.field->attachWithIME();
    e.field->detachWithIME();
    EXPECT_EQ(second->events, (std::vector<std::string>{"show", "hide"})) << "registered twice, told once";
    second->unregisterKeyboardDelegate();
    EXPECT_FALSE(second->isKeyboardDelegateRegistered());
    // The first delegate takes the second out during a notification: it is not called.
    second->registerKeyboardDelegate();
    // Depends on the order of registration: the Entry's delegate came first and is told first, at
    // a moment when the second one is still on the list for this same notification.
    e.delegate->onShow = [&] { second->unregisterKeyboardDelegate(); };
    e.field->attachWithIME();
    // Both events come from the first opening and closing.
    EXPECT_EQ(second->events.size(), 2u);
    EXPECT_EQ(e.delegate->events, (std::vector<std::string>{"show", "hide", "show"}));
}

TEST(TextFieldKeyboard, oneFieldHoldsTheKeyboardAndLeavingTheTreeClosesIt) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    RefPtr<TextField> other = TextField::create("", testing_support::cjkFont(), 40);
    e.scene->addChild(other);
    e.field->attachWithIME();
    // The keyboard passes straight from one field to the other, so delegates hear neither a "hide"
    // nor another "show".
    other->attachWithIME();
    EXPECT_FALSE(e.field->isAttachedWithIME());
    EXPECT_TRUE(other->isAttachedWithIME());
    EXPECT_EQ(e.delegate->events, (std::vector<std::string>{"show"})) << "the keyboard stayed open";
    e.harness.type("to other");
    EXPECT_EQ(e.field->getString(), "");
    EXPECT_EQ(other->getString(), "to other");

    // Leaving the tree detaches the field although the test still holds a reference to it, so the
    // closing does not wait for its destruction.
    other->removeFromParent();
    EXPECT_FALSE(other->isAttachedWithIME());
    EXPECT_FALSE(TextInput::isActive());
    EXPECT_EQ(e.delegate->events, (std::vector<std::string>{"show", "hide"}));
}

TEST(TextFieldKeyboard, aDelegateMayRemoveTheFieldWhenTheKeyboardHides) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    TextField* raw = e.field.get();
    // Gives up the scene's reference and the test's own while the Return key is still being
    // handled, so the field may be destroyed in the middle of its own closing. Code that runs
    // after the notification must not count on the field being there.
    e.delegate->onHide = [&] {
        e.field->removeFromParent();
        e.field.reset();
    };
    raw->attachWithIME();
    e.harness.key(TextKey::Return);
    EXPECT_EQ(e.field, nullptr);
    EXPECT_EQ(e.delegate->events, (std::vector<std::string>{"show", "hide"}));
    // With the field gone, typed text has nowhere to go, and one more frame must draw without it.
    e.harness.type("after");
    e.harness.step();
}

TEST(TextFieldDisplay, textIsAlignedInTheBoxAndTextWiderThanItShowsItsEndCutAtTheBox) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    e.field->setContentSize({300, 80});
    e.field->setTextColor({255, 255, 255});
    const Rect box = e.field->getWorldBoundingBox();
    struct Case {
        TextHAlignment alignment;
        std::string text;
        float inkLeft, inkRight;  // where the ink's ends lie, 0..1 across the box
        float tolerance;
    };
    // Positions are fractions of the 300-wide box: 0.2 is 60 units and a tolerance of 0.06 is 18.
    // The 26 letters are wider than the box, so their ink has to run from edge to edge.
    const Case cases[] = {
        {TextHAlignment::Left, "ab", 0.0f, 0.2f, 0.06f},
        {TextHAlignment::Right, "ab", 0.8f, 1.0f, 0.06f},
        {TextHAlignment::Center, "ab", 0.4f, 0.6f, 0.06f},
        {TextHAlignment::Left, "abcdefghijklmnopqrstuvwxyz", 0.0f, 1.0f, 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        e.field->setAlignment(c.alignment);
        e.field->setString(c.text);
        e.harness.step();
        const Image shot = e.harness.screenshot();
        // The search covers the full design width and not just the box, so ink spilling out on
        // either side would show as a fraction below 0 or above 1.
        const testing_support::InkBox ink =
            testing_support::findInk(shot, {0, box.minY(), 1242, box.size.height}, testing_support::anyInk);
        ASSERT_FALSE(ink.empty());
        EXPECT_NEAR((ink.minX - box.minX()) / box.size.width, c.inkLeft, c.tolerance);
        // maxX is the last column with ink, so one is added to get its right edge.
        EXPECT_NEAR((ink.maxX + 1 - box.minX()) / box.size.width, c.inkRight, c.tolerance);
    }
    // Tall letters, then full stops: in view at the box's right end are the full stops, which
    // stay low, and not the letters that follow the start of the text.
    e.field->setString("TTTTTTTTTTTTTTTT..........");
    e.harness.step();
    // Looks only at the last 60 units of the box, where the end of the text should be.
    const testing_support::InkBox end = testing_support::findInk(
        e.harness.screenshot(), {box.maxX() - 60, box.minY(), 60, box.size.height}, testing_support::anyInk);
    ASSERT_FALSE(end.empty());
    // Design heights grow upwards. Full stops stay below the middle of the box, while a "T" in
    // view would reach above it.
    EXPECT_LT(end.maxY, box.midY());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(TextFieldInput, aCommitThatIsNotWellFormedUtf8IsRefusedWhole) {
    Entry e;
    ASSERT_TRUE(e.harness.isReady());
    e.field->attachWithIME();
    e.harness.type("ok");
    const std::size_t changes = e.changes.size();
    // The three are a lead byte with nothing after it, a good letter followed by a byte that UTF-8
    // never uses, and an encoded surrogate. In the second, the "a" must not be kept either.
    for (const std::string& bad : {std::string("\xC3"), std::string("a\xFF"), std::string("\xED\xA0\x80")}) {
        // Handed straight to the text input, the way a platform would deliver it, without the
        // harness in between.
        TextInput::deliverText(bad);
    }
    EXPECT_EQ(e.field->getString(), "ok");
    EXPECT_EQ(e.changes.size(), changes) << "a refused commit reports no change";
    EXPECT_TRUE(TextField::isValidUtf8("가나 ok"));
    // An overlong form of "/": the bit pattern decodes, but UTF-8 allows only the shortest
    // encoding.
    EXPECT_FALSE(TextField::isValidUtf8("\xC0\xAF"));
}

}  // namespace
}  // namespace engine
