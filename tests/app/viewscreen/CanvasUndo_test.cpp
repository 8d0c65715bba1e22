// Undo and redo on the canvas through real touches and keys: every kind of step compared with the store and
// the drawn tree, the limits, Delete, and Escape on each overlay of the view screen.
#include <functional>
#include <string>
#include <vector>

#include "ViewScreen.h"
#include "app/LayoutBands.h"
#include "capture/CaptureViewLayer.h"
#include "catalogue/ItemTypes.h"
#include "character/CharacterBody.h"
#include "data/StickerTransform.h"
#include "data/ViewDataManager.h"
#include "engine/platform/KeyEvent.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"
#include "gtest/gtest.h"
#include "ui/SettingLayer.h"
#include "ui/UndoRedoButtons.h"
#include "ui/YesNoConfirmPopUpUi.h"
#include "view/CanvasControls.h"
#include "view/CanvasHistory.h"
#include "view/CharacterSticker.h"
#include "view/NameChangeUi.h"
#include "view/SpeechBubbleStrChangeUi.h"
#include "view/TextSticker.h"
#include "view/ViewItemBox.h"

namespace {

using engine::Vec2;

// Ctrl+Z undoes and the same key with Shift added redoes, so the two differ only in the modifier
// bits.
const engine::KeyEvent kUndo{engine::Key::Z, engine::kModifierCtrl};
const engine::KeyEvent kRedo{engine::Key::Z, engine::kModifierCtrl | engine::kModifierShift};
const engine::KeyEvent kEscape{engine::Key::Escape};
// The buttons are found by fixed places on the 1242 x 2208 screen, 88 in from the side edges.
// Reset is at x 1154, and the settings button is at (1154, 1876).
constexpr Vec2 kResetBtn{1242 - 88, layout::kTabStripTop + 70};
constexpr Vec2 kCameraBtn{88, layout::kTabStripTop + 70};
constexpr Vec2 kSettingBtn{1242 - 88, 2208 - 70 - 262};
constexpr Vec2 kYesBtn{621 - 260, 1104 - 335};
// The trash bar covers the tab strip.
constexpr Vec2 kTrash{621, layout::kBoardHeight + 87.5f};

// One stored sticker, read back from the store's keys.
struct StoredSticker {
    // Type 0 is a character, the only type whose body is read back from the store.
    int type = 0;
    int num = 0;
    float x = 0, y = 0;
    std::string str;
    // For stickers that are not characters this keeps its default on every side of the comparison,
    // so it never makes two records differ.
    CharacterBodyInfo body;
    StickerTransform transform;
    // The floats are compared exactly, not nearly: an undo must bring back the very numbers, so
    // that repeated undo and redo cannot drift.
    bool operator==(const StoredSticker& o) const {
        return type == o.type && num == o.num && x == o.x && y == o.y && str == o.str && body == o.body &&
               transform == o.transform;
    }
};

// What the canvas draws and what the store holds, to compare whole.
struct Scene {
    // The first number comes from the store and the second from the background node, so a change
    // that reaches only one of them shows up.
    int bg = 0;
    int drawnBg = 0;
    std::vector<StoredSticker> stored;
    // Stickers in drawing order (children of the canvas) and in the canvas's list, as their records.
    std::vector<StoredSticker> drawn;
    // The list is kept apart from the drawn children because they are two separate sequences that
    // an undo has to reorder alike.
    std::vector<StoredSticker> listed;
    bool operator==(const Scene& o) const {
        return bg == o.bg && drawnBg == o.drawnBg && stored == o.stored && drawn == o.drawn &&
               listed == o.listed;
    }
    bool operator!=(const Scene& o) const { return !(*this == o); }
};

// gtest uses this to print a failed comparison. It leaves out the bodies, the transforms and the
// canvas's list, so two scenes can print the same and still be unequal.
std::ostream& operator<<(std::ostream& os, const Scene& s) {
    os << "bg " << s.bg << "/" << s.drawnBg << ", stored:";
    for (const StoredSticker& r : s.stored)
        os << " (" << r.type << "," << r.num << "," << r.x << "," << r.y << ",'" << r.str << "')";
    os << " drawn:";
    for (const StoredSticker& r : s.drawn)
        os << " (" << r.type << "," << r.num << "," << r.x << "," << r.y << ",'" << r.str << "')";
    return os;
}

class CanvasUndoTest : public ViewScreenTest {
protected:
    // Makes a record from a live sticker in the same form as one read from the store, so the two
    // can be compared directly. The body is filled in only for a character sticker that has one.
    static StoredSticker shown(StickerBase& s) {
        StoredSticker r{s.getStickerType(), s.getNum(), s.getPosition().x, s.getPosition().y,
                        s.getStr(),         {},         s.getTransform()};
        if (auto* character = dynamic_cast<CharacterSticker*>(&s); character && character->getCharacterBody())
            r.body = character->getCharacterBody()->getBodyInfo();
        return r;
    }
    // Gathers the same facts from three places: the numbered keys of the store, the canvas's
    // children and the canvas's own list. It changes nothing, so a test can call it between any
    // two steps.
    static Scene scene() {
        Scene s;
        s.bg = store().getInteger("viewdata_bgtype");
        s.drawnBg = background()->getBgNum();
        const int count = store().getInteger("viewdata_stickercnt");
        // The keys are numbered from 1 up to and including the count, unlike the vectors, which
        // start at 0.
        for (int i = 1; i <= count; ++i) {
            const std::string n = std::to_string(i);
            StoredSticker r;
            r.type = store().getInteger("viewdata_sticker_type_" + n);
            r.num = store().getInteger("viewdata_sticker_num_" + n);
            r.x = store().getFloat("viewdata_sticker_xpos_" + n);
            r.y = store().getFloat("viewdata_sticker_ypos_" + n);
            r.str = store().getString("viewdata_sticker_str_" + n);
            // A missing key reads as scale 1, angle 0 and no mirroring, which is a sticker that
            // was never transformed.
            r.transform = {store().getFloat("viewdata_sticker_scale_" + n, 1.0f),
                           store().getFloat("viewdata_sticker_rotation_" + n, 0.0f),
                           store().getBool("viewdata_sticker_flip_" + n, false)};
            if (r.type == 0) r.body.loadUserDefaultData("viewdata_sticker_bodyinfo_" + n);
            s.stored.push_back(r);
        }
        for (const auto& child : canvas()->getChildren()) {
            // The cast skips any child that is not a sticker, and the children's order is kept.
            if (auto* sticker = dynamic_cast<StickerBase*>(child.get())) s.drawn.push_back(shown(*sticker));
        }
        for (StickerBase* sticker : canvas()->getStickerVec()) s.listed.push_back(shown(*sticker));
        return s;
    }
    // The canvas, its list and the store say the same.
    static void expectInStep(const Scene& s) {
        // Whole vectors are compared, so the order of the stickers counts as well as their
        // contents.
        EXPECT_EQ(s.stored, s.listed);
        EXPECT_EQ(s.drawn, s.listed);
        EXPECT_EQ(s.bg, s.drawnBg);
        EXPECT_EQ(static_cast<size_t>(ViewDataManager::getInstance()->getStickerCnt()), s.listed.size());
    }
    UndoRedoButtons* buttons() { return viewLayer()->getCanvasControls()->getUndoRedoButtons(); }
    // The wait gives the key's effect time to finish before the scene is read or the next key is
    // sent.
    void press(const engine::KeyEvent& key) {
        harness->key(key);
        harness->wait(0.2f);
    }
    // The touch rectangle is in the canvas's own coordinates, so the canvas's position is added to
    // get a point on the screen.
    static Vec2 touchPoint(StickerBase* s) {
        const engine::Rect r = s->getTouchRect();
        return Vec2(r.midX(), r.midY()) + canvas()->getPosition();
    }
    // The last sticker in the list is the front one. The canvas must hold at least one, as back()
    // on an empty vector is undefined.
    StickerBase* top() { return canvas()->getStickerVec().back(); }
    // Taps cell `index` of the palette's grid of `type`.
    void addFromPalette(int type, size_t index) {
        tapTab(type);
        // An index beyond the grid throws here, which fails the test at once instead of tapping a
        // wrong place.
        ViewItemBox* cell = itemGrid()->getBoxVec().at(index);
        engine::ScrollView* view = itemGrid()->getScrollView();
        // Moves the content by the distance between the cell and screen height 264.5. With the
        // offset at -300 and the cell at 100, the new offset is -135.5 and the cell arrives at
        // 264.5, where it can be tapped.
        view->setContentOffset({0, view->getContentOffset().y + 264.5f - onScreen(*cell).y});
        harness->step();
        tapAndSettle(onScreen(*cell));
    }
    void drag(Vec2 from, Vec2 to) {
        harness->drag(from, to, 0.2f);
        harness->wait(0.2f);
    }
    void chooseBackground(int num) {
        tapTab(VIEW_BG);
        for (ViewItemBox* cell : itemGrid()->getBoxVec()) {
            // Background cells are looked up by their number and not by their index, so the order
            // of the grid does not matter.
            if (cell->getNum() != num) continue;
            engine::ScrollView* view = itemGrid()->getScrollView();
            view->setContentOffset({0, view->getContentOffset().y + 264.5f - onScreen(*cell).y});
            harness->step();
            tapAndSettle(onScreen(*cell));
            return;
        }
        // FAIL returns only from this helper. The calling test runs on, though it is already
        // marked as failed.
        FAIL() << "no cell for background " << num;
    }
    template <typename T>
    T* open() {
        // Gives null when no such node is in the running scene, which is how the tests check that
        // an overlay has closed.
        return findNode<T>(runningScene());
    }
    // Three stickers spread out: an object, a bubble with text and a character of slot 1.
    void placeThree() {
        // The character must be saved before a sticker can be made from slot 1. The steps leave
        // the object at index 0, the bubble at 1 and the character at 2, in front, and the tests
        // below count on that order.
        makeCharacters(1);
        addFromPalette(VIEW_OBJSTICKER, 2);
        drag(touchPoint(top()), {300, 1500});
        addFromPalette(VIEW_SPEECHBUBBLE, 0);
        drag(touchPoint(top()), {900, 1600});
        // The tap on the bubble opens its text entry, and the typed text goes there until its OK
        // button is tapped.
        tapAndSettle(touchPoint(top()));
        harness->type("hey");
        tapAndSettle(onScreen(*open<SpeechBubbleStrChangeUi>()->getOkBtn()));
        GameDirector::getInstance()->getViewSpaceManager()->addCharSticker(1);
        harness->wait(0.2f);
        drag(touchPoint(top()), {600, 1200});
    }
};

TEST_F(CanvasUndoTest, eachStepIsTakenBackAndBroughtAgainExactlyOnTheCanvasAndInTheStore) {
    struct Case {
        const char* name;
        std::function<void()> step;
        // A tap on a sticker brings it to the front first: a step of its own.
        int steps;
    };
    const std::vector<Case> cases = {
        {"adding a sticker from the palette", [this] { addFromPalette(VIEW_PETSTICKER, 1); }, 1},
        {"moving a sticker",
         [this] {
             // Dragging the middle sticker is one step for the history, unlike a tap followed by
             // another change, which makes two.
             drag(touchPoint(canvas()->getStickerVec()[1]), {200, 1000});
         },
         1},
        {"bringing the bottom sticker to the front",
         [this] { tapAndSettle(touchPoint(canvas()->getStickerVec()[0])); }, 1},
        {"deleting the character on the trash", [this] { drag(touchPoint(top()), kTrash); }, 1},
        {"deleting the picked sticker with Delete",
         [this] {
             // The tap both picks the sticker and brings it to the front, which is the first step.
             // Delete then removes the picked one as the second.
             tapAndSettle(touchPoint(canvas()->getStickerVec()[0]));
             press(engine::KeyEvent{engine::Key::Delete});
         },
         2},
        {"editing a bubble's text",
         [this] {
             // Bringing the bubble to the front is the first step, and the whole text entry, ended
             // by Return, is the second.
             tapAndSettle(touchPoint(canvas()->getStickerVec()[1]));
             harness->type("!");
             harness->key(engine::TextKey::Return);
             harness->wait(0.2f);
         },
         2},
        {"changing the background", [this] { chooseBackground(9); }, 1},
        {"a transform (scale, angle, mirror)",
         [this] {
             canvas()->transformSticker(canvas()->getStickerVec()[0], {1.5f, 30, true});
         },
         1},
        {"the reset",
         [this] {
             // The reset asks first, so only the tap on yes changes the canvas.
             tapAndSettle(kResetBtn);
             tapAndSettle(kYesBtn);
         },
         1},
    };
    // The three stickers are placed only once. Every case has to end as it began, or the indexes
    // used by the next one would point at other stickers.
    placeThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the three stickers, with a fresh line of steps after them.
        const Scene before = scene();
        expectInStep(before);
        c.step();
        harness->wait(0.2f);
        const Scene after = scene();
        expectInStep(after);
        // Without this check a step that did nothing would pass all the undo comparisons below.
        ASSERT_NE(after, before);
        EXPECT_TRUE(buttons()->getUndoBtn()->isEnabled());

        // Undo goes through the keyboard here and redo through its button below, so both ways in
        // are covered by the same comparisons.
        for (int i = 0; i < c.steps; ++i) press(kUndo);
        EXPECT_EQ(scene(), before);
        EXPECT_TRUE(buttons()->getRedoBtn()->isEnabled());
        for (int i = 0; i < c.steps; ++i) {
            ASSERT_TRUE(harness->tapNode("redoButton"));
            harness->wait(0.2f);
        }
        EXPECT_EQ(scene(), after);
        // Undoing once more after the redo shows that redone steps can be taken back again, and it
        // restores the start for the next case.
        for (int i = 0; i < c.steps; ++i) press(kUndo);
        EXPECT_EQ(scene(), before);
    }
    // A restart reads what the undos left.
    const Scene last = scene();
    // The restart builds the canvas anew from the stored keys, so agreement here means that the
    // undos were written and not only drawn.
    restart();
    EXPECT_EQ(scene().stored, last.stored);
    EXPECT_EQ(scene().listed, last.listed);
}

TEST_F(CanvasUndoTest, aDeletedCharacterComesBackWithItsOwnCopyAtItsPlaceInTheOrder) {
    placeThree();
    // The character is the top sticker; bring the object above it, then delete the character.
    tapAndSettle(touchPoint(canvas()->getStickerVec()[0]));
    // The tap moved the object from index 0 to the end, so the order is now bubble, character,
    // object, and the character is at 1.
    StickerBase* character = canvas()->getStickerVec()[1];
    ASSERT_EQ(character->getStickerType(), VIEW_CHARSTICKER);
    const Scene before = scene();
    // The saved character changes meanwhile: the sticker keeps its own copy.
    CharacterSaveData* slot = CharacterSaveDataManager::getInstance()->getSaveData(1);
    // Hair 9 is saved into the slot after the sticker was made. If undo rebuilt the sticker from
    // the slot, this 9 would appear in its body.
    slot->bodyInfo.changeCateType(PART_HAIR, 9);
    slot->save();
    drag(touchPoint(character), kTrash);
    EXPECT_EQ(canvas()->getStickerVec().size(), 2u);
    press(kUndo);
    EXPECT_EQ(scene(), before);
    // Comparing the pointers shows that the history kept the removed sticker alive and put the
    // same object back, between the other two.
    EXPECT_EQ(canvas()->getStickerVec()[1], character) << "the very sticker, in the middle of the order";
    EXPECT_NE(scene().stored[1].body.itemNumVec[PART_HAIR], 9);
}

TEST_F(CanvasUndoTest, aHundredStepsAreKeptAndAStepDuringAHeldStickerWaits) {
    addFromPalette(VIEW_OBJSTICKER, 0);
    // Entry 0 is the canvas after the sticker was added, and entry i the canvas after i moves, up
    // to entry 105.
    std::vector<Scene> states{scene()};
    // Quick moves, one frame each, so that the hundred steps take little time.
    const auto quick = [this](const engine::KeyEvent& key) {
        harness->key(key);
        harness->step();
    };
    for (int i = 0; i < 105; ++i) {
        // The x swaps between 300 and 700 while y climbs by one from 1000 to 1104, so each move is
        // a real change and no two end places are the same.
        const Vec2 to{300.0f + static_cast<float>(i % 2) * 400, 1000.0f + static_cast<float>(i)};
        harness->drag(touchPoint(top()), to, harness->getFrameSeconds());
        harness->step();
        states.push_back(scene());
    }
    // While a sticker is held, undo waits for the release.
    harness->touchDown(touchPoint(top()));
    press(kUndo);
    // Only the list is compared while the finger is down, and it must still match the last
    // recorded state.
    EXPECT_EQ(scene().listed, states.back().listed);
    harness->touchUp(touchPoint(top()));
    harness->wait(0.2f);
    // One adding and 105 moves make 106 steps, of which the newest 100 are kept. Going back 100
    // from entry 105 therefore ends at entry 5, and the button goes off because nothing older is
    // left.
    for (int i = 0; i < 100; ++i) quick(kUndo);
    EXPECT_EQ(scene(), states[5]);
    EXPECT_FALSE(buttons()->getUndoBtn()->isEnabled());
    press(kRedo);
    EXPECT_EQ(scene(), states[6]);
}

TEST_F(CanvasUndoTest, theButtonsSitLeftOfTheTopRowAndHideWithTheOthers) {
    // Nothing has been done on the canvas yet, so there is no step to go to in either direction.
    EXPECT_FALSE(buttons()->getUndoBtn()->isEnabled());
    EXPECT_FALSE(buttons()->getRedoBtn()->isEnabled());
    const Vec2 undo = onScreen(*buttons()->getUndoBtn());
    const Vec2 redo = onScreen(*buttons()->getRedoBtn());
    EXPECT_FLOAT_EQ(undo.y, kSettingBtn.y);
    // The button with 70 added to its centre must end before x 621 - 150 = 471.
    EXPECT_LT(redo.x + 70, 1242 / 2 - 150) << "clear of the middle of the top row";
    tapAndSettle(onScreen(*board()->getUpDownBtn()));
    EXPECT_FALSE(harness->tapNode("undoButton")) << "hidden with the board lowered";
    // The board is raised again first, so that the check after the camera button sees only the
    // effect of the capture state.
    tapAndSettle(onScreen(*board()->getUpDownBtn()));
    tapAndSettle(kCameraBtn);
    EXPECT_FALSE(harness->tapNode("undoButton")) << "hidden in the capture state";
}

TEST_F(CanvasUndoTest, escapeClosesEachOverlayAsItsCancelDoesAndWithNothingOpenAsksToQuit) {
    placeThree();
    StickerBase* bubble = canvas()->getStickerVec()[1];
    ASSERT_EQ(bubble->getStickerType(), VIEW_SPEECHBUBBLE);
    // Text entry: what was there before.
    tapAndSettle(touchPoint(bubble));
    ASSERT_NE(open<SpeechBubbleStrChangeUi>(), nullptr);
    // Taken after the tap on purpose: the tap has already moved the bubble to the front, and
    // Escape is not meant to undo that.
    const Scene before = scene();
    harness->type("xyz");
    harness->step();
    // Typing changes the sticker at once, so leaving with Escape has to put the old text back and
    // not merely close the entry.
    EXPECT_EQ(bubble->getStr(), "heyxyz");
    press(kEscape);
    EXPECT_EQ(open<SpeechBubbleStrChangeUi>(), nullptr);
    EXPECT_EQ(bubble->getStr(), "hey");
    EXPECT_EQ(scene(), before);

    // The reset question: as "no".
    tapAndSettle(kResetBtn);
    ASSERT_NE(open<YesNoConfirmPopUpUi>(), nullptr);
    // The back key has to act as Escape does, so it is used for this one overlay.
    press(engine::KeyEvent{engine::Key::AcBack});
    EXPECT_EQ(open<YesNoConfirmPopUpUi>(), nullptr);
    EXPECT_EQ(scene(), before);

    // The settings panel, then its exit question inside it.
    tapAndSettle(kSettingBtn);
    ASSERT_NE(open<SettingLayer>(), nullptr);
    // The handler is called directly, which leaves the question open on top of the settings panel.
    // The first Escape may close only the question, and a second one the panel.
    open<SettingLayer>()->onExitBnt();
    harness->step();
    ASSERT_NE(open<YesNoConfirmPopUpUi>(), nullptr);
    press(kEscape);
    EXPECT_EQ(open<YesNoConfirmPopUpUi>(), nullptr);
    EXPECT_NE(open<SettingLayer>(), nullptr) << "one overlay at a time";
    press(kEscape);
    EXPECT_EQ(open<SettingLayer>(), nullptr);

    // The capture screen, as its close button.
    tapAndSettle(kCameraBtn);
    ASSERT_TRUE(GameData::getInstance()->isCaptureView);
    press(kEscape);
    EXPECT_FALSE(GameData::getInstance()->isCaptureView);
    EXPECT_EQ(open<CaptureViewLayer>(), nullptr);

    // The name entry: the name it started with, handed over as its end.
    std::vector<std::string> changed, ended;
    // The callbacks write into local vectors, so the entry has to be closed before this test
    // returns. The Escape below does that.
    viewLayer()->generateNameChangeUi(
        "Luna", [&](const std::string& name) { changed.push_back(name); },
        [&](const std::string& name) { ended.push_back(name); });
    harness->step();
    harness->type("xy");
    harness->step();
    ASSERT_FALSE(changed.empty());
    EXPECT_EQ(changed.back(), "Lunaxy");
    press(kEscape);
    EXPECT_EQ(open<NameChangeUi>(), nullptr);
    ASSERT_FALSE(changed.empty());
    // Escape reports the first name through the change callback too, so whoever showed "Lunaxy"
    // shows "Luna" again. The end callback runs exactly once.
    EXPECT_EQ(changed.back(), "Luna");
    EXPECT_EQ(ended, (std::vector<std::string>{"Luna"}));

    // Nothing open: the exit question of the settings panel, and Escape leaves it as "no".
    press(kEscape);
    YesNoConfirmPopUpUi* quit = open<YesNoConfirmPopUpUi>();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->getNameLabel()->getString(), "Do you want to quit ?");
    press(kEscape);
    EXPECT_EQ(open<YesNoConfirmPopUpUi>(), nullptr);
    // The scene is still the one recorded after the first tap, so none of the overlays left a
    // change behind.
    EXPECT_EQ(scene(), before);
}

TEST_F(CanvasUndoTest, deleteTakesThePickedStickerWithItsSoundAndNothingWhenNoneIsPicked) {
    addFromPalette(VIEW_OBJSTICKER, 0);
    // A sticker fresh from the palette is not picked, and Backspace must leave it alone. Only the
    // tap below picks it.
    press(engine::KeyEvent{engine::Key::BackSpace});
    EXPECT_EQ(canvas()->getStickerVec().size(), 1u) << "nothing was picked yet";
    tapAndSettle(touchPoint(top()));
    // The sounds are compared with a count taken just before the key, since the taps may have
    // played some already.
    const uint64_t sounds = effects();
    press(engine::KeyEvent{engine::Key::BackSpace});
    EXPECT_TRUE(canvas()->getStickerVec().empty());
    EXPECT_EQ(effects(), sounds + 1);
    EXPECT_EQ(engine::AudioEngine::shared().lastEffect(), "sound/delete_item.wav");
    expectInStep(scene());
    // One undo is enough to bring the sticker back, as the deletion is the latest step.
    press(kUndo);
    EXPECT_EQ(canvas()->getStickerVec().size(), 1u);
    expectInStep(scene());
}

}  // namespace
