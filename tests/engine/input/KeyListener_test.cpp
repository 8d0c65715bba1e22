// Key and wheel listeners: who hears a key first, text fields and the back key, modifiers, names.
#include "engine/input/KeyListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/input/WheelListener.h"
#include "engine/label/TestFonts.h"
#include "engine/platform/KeyEvent.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// A scene with a "back" screen listener and a "front" popup listener above it.
struct KeyScene {
    // Declared first, so it is built before the scene and outlives it.
    Harness harness;
    RefPtr<Scene> scene = Scene::create();
    std::vector<std::string> heard;
    // Read afresh for each key, so a test can change the answer between two keys.
    bool frontTakes = true;
    // Does not own the node: the scene keeps it alive, so the pointer must not be used once the
    // popup has been removed.
    Node* popup = nullptr;

    KeyScene() {
        scene->addChild(KeyListener::create([this](const KeyEvent& key) {
            // An entry is who heard it, the key's name and the modifiers as a number: Ctrl alone
            // is written 2, Ctrl with Shift 3.
            heard.push_back("back " + keyName(key.key) + " " + std::to_string(key.modifiers));
            return true;
        }));
        // The order of 10 puts the popup above the back listener, which was added without one.
        popup = scene->addChild(Node::create(), 10);
        popup->addChild(KeyListener::create([this](const KeyEvent& key) {
            heard.push_back("front " + keyName(key.key) + " " + std::to_string(key.modifiers));
            return frontTakes;
        }));
        harness.director().runWithScene(scene);
    }
};

TEST(KeyListeners, theFrontMostListenerHearsFirstAndTakingAKeyStopsIt) {
    KeyScene s;
    s.harness.key({Key::Z, kModifierCtrl});
    s.frontTakes = false;
    s.harness.key({Key::Z, kModifierCtrl | kModifierShift});
    // Two keys make three entries: the first stops at front, the second is left by front and goes
    // on to back.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"front Z 2", "front Z 3", "back Z 3"}));
}

TEST(KeyListeners, hiddenOrRemovedListenersHearNothing) {
    KeyScene s;
    // The listener is a child of the popup, so hiding the parent is enough to silence it. Front
    // would take the key if it were asked, so back hearing it proves that it was not.
    s.popup->setVisible(false);
    s.harness.key({Key::Delete});
    s.popup->removeFromParent();
    s.harness.key({Key::Y, kModifierCtrl});
    EXPECT_EQ(s.heard, (std::vector<std::string>{"back Delete 0", "back Y 2"}));
}

TEST(KeyListeners, aListenerRemovedByAnEarlierHandlerIsNotAsked) {
    KeyScene s;
    s.frontTakes = false;
    // Added to the popup last and so asked before front. It removes the popup while the key is
    // still being handed round and then leaves the key, so front would be next in line if removal
    // did not count at once.
    s.popup->addChild(KeyListener::create([&s](const KeyEvent&) {
        s.heard.push_back("closer");
        s.popup->removeFromParent();
        return false;
    }));
    s.harness.key({Key::Escape});
    EXPECT_EQ(s.heard, (std::vector<std::string>{"closer", "back Escape 0"}));
}

TEST(KeyListeners, aFocusedTextFieldTakesItsKeysButTheBackKeyGoesToTheScreensFirst) {
    KeyScene s;
    RefPtr<TextField> field = TextField::create("", testing_support::cjkFont(), 20);
    s.scene->addChild(field);
    ASSERT_TRUE(field->attachWithIME());
    s.harness.type("ab");
    s.harness.key(KeyEvent{Key::BackSpace});
    s.harness.key(KeyEvent{Key::Delete});
    EXPECT_EQ(field->getString(), "a");
    // BackSpace was used up by the field, while Delete was passed on and taken by front; the
    // field's text is "a" either way.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"front Delete 0"}));

    // The popup takes the back key: the field keeps the keyboard.
    s.harness.key(KeyEvent{Key::AcBack});
    EXPECT_TRUE(field->isAttachedWithIME());
    // Nobody takes it: the field closes its keyboard as before.
    s.frontTakes = false;
    // Back takes every key, so turning front off is not enough: this clears both listeners from
    // the scene. The field lives on through its RefPtr and is put back alone.
    s.scene->removeAllChildren();
    s.scene->addChild(field);
    // Escape works as a back key here, like AcBack above.
    s.harness.key(KeyEvent{Key::Escape});
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST(WheelListeners, aTakenTurnDoesNotScrollAndOneLeftAloneScrollsTheViewUnderThePointer) {
    Harness harness;
    RefPtr<Scene> scene = Scene::create();
    RefPtr<ScrollView> view = ScrollView::create({400, 400});
    view->setDirection(ScrollView::Direction::Vertical);
    view->getContainer()->setContentSize({400, 2000});
    // The content is 2000 high in a view of 400, so offsets run from 400 - 2000 = -1600, which
    // shows the top, up to 0.
    view->setContentOffset({0, -1600});
    scene->addChild(view);
    std::vector<WheelEvent> heard;
    bool take = true;
    // Captures by reference, so changing `take` below changes the answer to the next turn.
    scene->addChild(WheelListener::create([&](const WheelEvent& wheel) {
        heard.push_back(wheel);
        return take;
    }));
    harness.director().runWithScene(scene);

    harness.wheel({200, 200}, {0, 1}, kModifierShift);
    // The listener took the turn, so the view must not have moved at all.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -1600);
    take = false;
    harness.wheel({100, 300}, {0, -2}, kModifierCtrl);
    EXPECT_NE(view->getContentOffset().y, -1600);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].modifiers, kModifierShift);
    EXPECT_NEAR(heard[1].point.x, 100, 0.5f);
    EXPECT_NEAR(heard[1].point.y, 300, 0.5f);
    EXPECT_FLOAT_EQ(heard[1].amount.y, -2);
    EXPECT_EQ(heard[1].modifiers, kModifierCtrl);
}

TEST(KeyNames, chordsReadModifiersAndTheKeyAsThePlatformNamesThem) {
    struct Case {
        const char* text;
        bool valid;
        Key key;
        unsigned modifiers;
    };
    const Case cases[] = {
        {"Ctrl+Z", true, Key::Z, kModifierCtrl},
        {"ctrl+shift+z", true, Key::Z, kModifierCtrl | kModifierShift},
        {"Ctrl+Y", true, Key::Y, kModifierCtrl},
        {"Delete", true, Key::Delete, 0},
        {"AC_Back", true, Key::AcBack, 0},
        {"BackSpace", true, Key::BackSpace, 0},
        {"Return", true, Key::Return, 0},
        {"Escape", true, Key::Escape, 0},
        {"Hyper+Z", false, Key::Unknown, 0},
        {"Ctrl+", false, Key::Unknown, 0},
        {"NoSuchKey", false, Key::Unknown, 0},
        {"", false, Key::Unknown, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<KeyEvent> chord = keyChordFromText(c.text);
        // ASSERT, so that an empty result is never dereferenced below. An unknown modifier, a
        // missing key, an unknown name and an empty text all give no chord.
        ASSERT_EQ(chord.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(chord->key, c.key);
        EXPECT_EQ(chord->modifiers, c.modifiers);
    }
    // The name is written with a space, while the text parsed above has an underscore: "AC_Back".
    EXPECT_EQ(keyName(Key::AcBack), "AC Back");
    // A modifier held down does not stop the key from being a back key.
    EXPECT_TRUE((KeyEvent{Key::AcBack, kModifierShift}).isBack());
}

}  // namespace
}  // namespace engine
