// Every change of a sticker's transform is one step that undo takes back and redo brings again, in the
// store as on the canvas.
#include <gtest/gtest.h>

#include "ViewScreen.h"
#include "catalogue/ItemTypes.h"
#include "data/ViewDataManager.h"
#include "engine/platform/KeyEvent.h"
#include "view/SelectionFrame.h"
#include "view/StickerBase.h"
#include "view/StickerPivot.h"
#include "view/ViewSpace.h"

namespace {

using engine::Vec2;
using Control = SelectionFrame::Control;

const engine::KeyEvent kUndo{engine::Key::Z, engine::kModifierCtrl};
const engine::KeyEvent kRedo{engine::Key::Z, engine::kModifierCtrl | engine::kModifierShift};

// Each test acts through taps, drags, wheel turns and key presses, then uses inStep to compare the
// sticker on the canvas with its record in the settings store.
class TransformUndoTest : public ViewScreenTest {
protected:
    // Records are numbered from 1. A missing scale or rotation reads as -1, so it cannot pass for
    // a stored 0, but a missing flip reads as false.
    static StickerTransform storedTransform(int i) {
        const std::string n = std::to_string(i);
        return {store().getFloat("viewdata_sticker_scale_" + n, -1),
                store().getFloat("viewdata_sticker_rotation_" + n, -1),
                store().getBool("viewdata_sticker_flip_" + n, false)};
    }
    void press(const engine::KeyEvent& key) {
        harness->key(key);
        harness->wait(0.2f);
    }
    // Declaring this name hides the base fixture's onScreen for nodes within this class; this one
    // takes a point in canvas coordinates.
    static Vec2 onScreen(Vec2 canvasPoint) { return canvasPoint + canvas()->getPosition(); }
    static SelectionFrame& frame() { return *canvas()->getSelectionFrame(); }
    // What the canvas shows of sticker i and what the store holds for it agree; returns the shown transform.
    static StickerTransform inStep(std::size_t i) {
        StickerBase* sticker = canvas()->getStickerVec().at(i);
        // The canvas counts from 0 and the store from 1, so the sticker at index 1 is compared
        // with viewdata_sticker_scale_2.
        const int record = static_cast<int>(i) + 1;
        // These checks are EXPECT because gtest's ASSERT macros need a function that returns void.
        EXPECT_EQ(storedTransform(record), sticker->getTransform());
        EXPECT_EQ(store().getFloat("viewdata_sticker_xpos_" + std::to_string(record)),
                  sticker->getPositionX());
        return sticker->getTransform();
    }
};

TEST_F(TransformUndoTest, eachHandleDragMirrorWheelTurnAndSendBackIsOneStep) {
    ViewSpaceManager& manager = *GameDirector::getInstance()->getViewSpaceManager();
    manager.addObjectSticker(VIEW_OBJSTICKER, 1);
    manager.addObjectSticker(VIEW_OBJSTICKER, 2);
    harness->wait(0.2f);
    StickerBase* top = canvas()->getStickerVec().back();
    const engine::Rect rect = top->getTouchRect();
    harness->tap(onScreen({rect.midX(), rect.midY()}));
    ASSERT_EQ(frame().getTarget(), top);
    const Vec2 centre = StickerPivot::touchCentre(*top);
    const Vec2 handle = frame().controlPosition(Control::Handle);
    // The handle goes to twice its offset from the touch centre along the same line, so the
    // distance ratio makes the scale 2 while the angle stays 0.
    harness->drag(onScreen(handle), onScreen(centre + (handle - centre) * 2), 0.3f);
    harness->wait(0.2f);
    harness->tap(onScreen(frame().controlPosition(Control::Mirror)));
    harness->wait(0.2f);
    harness->wheel(onScreen(centre), {0, 2}, engine::kModifierShift);
    harness->wait(0.2f);
    // Two wheel units with Shift have turned the sticker by 30, on top of the doubled scale and
    // the mirroring.
    ASSERT_EQ(top->getTransform(), (StickerTransform{2, 30, true}));
    harness->tap(onScreen(frame().controlPosition(Control::SendToBack)));
    harness->wait(0.2f);
    ASSERT_EQ(canvas()->getStickerVec().front(), top);

    // Undo runs backwards through the four steps: order, turn, mirror, scale. The sticker is back
    // at index 1 after the first, so inStep(1) follows it from here on.
    press(kUndo);
    EXPECT_EQ(canvas()->getStickerVec().back(), top) << "back on top";
    EXPECT_EQ(inStep(1), (StickerTransform{2, 30, true}));
    press(kUndo);
    EXPECT_EQ(inStep(1), (StickerTransform{2, 0, true}));
    press(kUndo);
    EXPECT_EQ(inStep(1), (StickerTransform{2, 0, false}));
    press(kUndo);
    EXPECT_EQ(inStep(1), StickerTransform{});
    EXPECT_NEAR(StickerPivot::touchCentre(*top).x, centre.x, 0.01) << "where it stood";
    // Two redos bring back the scale and the mirroring; the turn is still undone, hence rotation
    // 0.
    press(kRedo);
    press(kRedo);
    EXPECT_EQ(inStep(1), (StickerTransform{2, 0, true}));
    EXPECT_EQ(inStep(0), StickerTransform{}) << "the other sticker kept its own";
}

TEST_F(TransformUndoTest, aTwoFingerGestureWithTheDragBeforeItIsOneStepAndUndoWaitsForItsEnd) {
    ViewSpaceManager& manager = *GameDirector::getInstance()->getViewSpaceManager();
    manager.addObjectSticker(VIEW_OBJSTICKER, 1);
    manager.addObjectSticker(VIEW_OBJSTICKER, 2);
    harness->wait(0.2f);
    StickerBase* lower = canvas()->getStickerVec().front();
    // This move bypasses the touch handling, so the position is saved explicitly before the
    // gesture starts.
    lower->setPosition(lower->getPosition() + Vec2(-300, 300));
    ViewDataManager::getInstance()->save();
    harness->wait(0.2f);
    const Vec2 before = lower->getPosition();
    const Vec2 first = onScreen(StickerPivot::touchCentre(*lower));

    harness->fingerDown(1, first);
    harness->fingerMove(1, first + Vec2(40, 0));
    harness->step();
    // The fingers start 200 apart (240 - 40) and end 400 apart (440 - 40), which gives the scale
    // of 2 checked below.
    harness->fingerDown(2, first + Vec2(240, 0));
    harness->step();
    harness->fingerMove(2, first + Vec2(440, 0));
    harness->step();
    EXPECT_TRUE(canvas()->getIsPinch());
    press(kUndo);
    EXPECT_NEAR(lower->getTransform().scale, 2, 1e-3) << "no step is taken while the fingers are down";
    harness->fingerUp(2, first + Vec2(440, 0));
    harness->fingerUp(1, first + Vec2(40, 0));
    harness->wait(0.2f);
    // Coming to the front changes the sticker's index from 0 to 1, so its record number changes
    // from 1 to 2 as well.
    ASSERT_EQ(canvas()->getStickerVec().back(), lower) << "the first finger brought it to the front";
    const StickerTransform pinched = inStep(1);
    EXPECT_NEAR(pinched.scale, 2, 1e-3);
    const Vec2 after = lower->getPosition();
    EXPECT_NE(after, before);

    // A single undo must restore the order, the transform and the position together; a separate
    // step for the first finger's drag would leave one of them changed.
    press(kUndo);
    EXPECT_EQ(canvas()->getStickerVec().front(), lower) << "one step back: behind again, where it was";
    EXPECT_EQ(inStep(0), StickerTransform{});
    EXPECT_EQ(lower->getPosition(), before);
    press(kRedo);
    EXPECT_EQ(inStep(1), pinched);
    EXPECT_EQ(lower->getPosition(), after);
}

}  // namespace
