// Scaled, turned and mirrored stickers: the selection frame's gestures against the stored keys and the
// drawn bounds, hit tests on turned stickers, stores written before transforms existed, and sharpness.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ComposerFixture.h"
#include "app/GameData.h"
#include "app/LayoutBands.h"
#include "catalogue/ItemTypes.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/scene/BakedNode.h"
#include "engine/scene/Sprite.h"
#include "support/ImageDifference.h"
#include "view/CharacterSticker.h"
#include "view/ObjectSticker.h"
#include "view/SelectionFrame.h"
#include "view/StickerPivot.h"
#include "view/TextSticker.h"

namespace {

using engine::Vec2;
using Control = SelectionFrame::Control;

engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

// Records are numbered from 1, while sticker(i) counts from 0. A missing scale or rotation reads
// as -1, which no test expects, so an unwritten key fails a comparison instead of passing for an
// untouched sticker. A missing mirror key reads as false.
StickerTransform storedTransform(int i) {
    const std::string n = std::to_string(i);
    return {store().getFloat("viewdata_sticker_scale_" + n, -1),
            store().getFloat("viewdata_sticker_rotation_" + n, -1),
            store().getBool("viewdata_sticker_flip_" + n, false)};
}

// The y axis points up, where a positive angle turns counterclockwise, hence the minus sign. For
// example (1, 0) turned by 90 becomes (0, -1).
Vec2 rotatedClockwise(Vec2 v, float degrees) {
    const float r = -degrees * 3.14159265f / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The upright box around a w x h rectangle scaled and turned by `t`.
engine::Size turnedBox(engine::Size size, const StickerTransform& t) {
    // At a quarter turn the cosine is 0 and the sine 1, so the sides swap: 100 x 50 at scale 2 and
    // 90 degrees gives 100 x 200. The mirror flag is not used because mirroring a rectangle leaves
    // its box as it is.
    const float r = t.rotation * 3.14159265f / 180;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    return {t.scale * (size.width * c + size.height * s), t.scale * (size.width * s + size.height * c)};
}

class StickerTransformTest : public ComposerTest {
protected:
    // The list runs from the back of the canvas to the front, so the sticker just added is its
    // last entry.
    static ObjectSticker* addObject() {
        manager().addObjectSticker(VIEW_OBJSTICKER, 1);
        return dynamic_cast<ObjectSticker*>(stickers().back());
    }
    static SelectionFrame& frame() { return *canvas()->getSelectionFrame(); }
    // Sticker, frame and pivot positions are canvas coordinates, while the harness takes screen
    // coordinates. The two differ by the canvas's position, so points taken from the frame or the
    // pivot go through here before they are played as input.
    static Vec2 onScreen(Vec2 canvasPoint) { return canvasPoint + canvas()->getPosition(); }

public:
    // The gesture tables are made of lambdas outside the fixture, which cannot reach its protected
    // members. This accessor and screenPoint() give them the harness and the coordinate
    // conversion.
    engine::Harness& input() { return *harness; }
    static Vec2 screenPoint(Vec2 canvasPoint) { return onScreen(canvasPoint); }
    // Drags the frame's handle from where it is drawn to `to` (canvas coordinates).
    void dragHandle(Vec2 to) {
        // The start is read from the frame at the time of the call, so a second drag in one
        // gesture begins at the handle's present place. The frame must already be shown around a
        // sticker.
        harness->drag(onScreen(frame().controlPosition(Control::Handle)), onScreen(to), 0.2f);
    }
    void tapControl(Control control) { harness->tap(onScreen(frame().controlPosition(control))); }
    // A frame is run after every call, so two calls are two separate wheel events, unlike one call
    // with two notches.
    void wheelAt(Vec2 canvasPoint, float notches, unsigned modifiers = engine::kModifierNone) {
        harness->wheel(onScreen(canvasPoint), {0, notches}, modifiers);
        harness->step();
    }
    // Two fingers, the first on `canvasPoint` and the second level with it to its right, pinched apart
    // `factor` times and turned `degrees` clockwise.
    void pinchFrom(Vec2 canvasPoint, float factor, float degrees) {
        // The harness describes a pinch by the middle point between the fingers. Moving that point
        // half the starting span to the right puts the first finger exactly on canvasPoint, which
        // is the finger that decides what is pinched.
        harness->pinch({onScreen(canvasPoint) + Vec2(engine::PinchPath::kStartSpan / 2, 0), factor, degrees},
                       0.25f);
        harness->step();
    }
};

// One gesture on a picked object sticker, and the transform it must leave.
struct Gesture {
    const char* name;
    // Receives the touch centre and the handle's place from before the gesture, both in canvas
    // coordinates, so a case can state its drag relative to the centre.
    std::function<void(StickerTransformTest&, Vec2 centre, Vec2 handle)> play;
    StickerTransform expected;
};

class GestureTest : public StickerTransformTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, leavesTheStoredKeysAndTheDrawnPictureTransformedAboutTheCentre) {
    ObjectSticker* picked = addObject();
    // The tap brings up the selection frame, without which the handle and mirror cases would have
    // nothing to hold.
    harness->tap(touchPoint(picked));
    ASSERT_EQ(frame().getTarget(), picked);
    // These three are measured before the gesture because every expectation below is derived from
    // the untransformed sticker. The touch rectangle and the drawn picture are kept apart since a
    // small picture has a touch rectangle larger than itself.
    const Vec2 centre = StickerPivot::touchCentre(*picked);
    const engine::Rect upright = picked->getTouchRect();
    const engine::Size picture = picked->getSpr()->getWorldBoundingBox().size;

    GetParam().play(*this, centre, frame().controlPosition(Control::Handle));

    const StickerTransform& expected = GetParam().expected;
    const StickerTransform stored = storedTransform(1);
    EXPECT_NEAR(stored.scale, expected.scale, 5e-3);
    // The remainder takes the difference the short way round, so a stored 359.98 counts as 0.02
    // away from an expected 0 and not as almost a whole turn.
    EXPECT_NEAR(std::remainder(stored.rotation - expected.rotation, 360.0f), 0, 0.05);
    EXPECT_EQ(stored.flip, expected.flip);
    EXPECT_NEAR(StickerPivot::touchCentre(*picked).x, centre.x, 0.01) << "turned about the centre";
    EXPECT_NEAR(StickerPivot::touchCentre(*picked).y, centre.y, 0.01);
    // The picture is drawn at the new size and angle: its upright box is that of the turned rectangle.
    const engine::Size drawn = picked->getSpr()->getWorldBoundingBox().size;
    const engine::Size box = turnedBox(picture, expected);
    EXPECT_NEAR(drawn.width, box.width, 1);
    EXPECT_NEAR(drawn.height, box.height, 1);
    // For a turned sticker getTouchRect() returns the upright box around the turned rectangle, so
    // it is compared with that box and not with the scaled sides.
    EXPECT_NEAR(picked->getTouchRect().size.width, turnedBox(upright.size, expected).width, 1);
    // The frame follows: its handle on the turned corner of the scaled rectangle, kept from shrinking below
    // its least size.
    ASSERT_EQ(frame().getTarget(), picked);
    // The least size applies to each side separately and after scaling, so around a small sticker
    // the frame can have other proportions than the sticker.
    const float frameW = std::max(upright.size.width * expected.scale, SelectionFrame::kMinSide);
    const float frameH = std::max(upright.size.height * expected.scale, SelectionFrame::kMinSide);
    // The handle sits on the upper right corner of the unturned frame and travels with the
    // rotation: after a quarter turn clockwise it is at the lower right. The mirror flag has no
    // part in this, as mirroring changes the picture and leaves the handle where it is.
    const Vec2 corner = centre + rotatedClockwise({frameW / 2, frameH / 2}, expected.rotation);
    EXPECT_NEAR(frame().controlPosition(Control::Handle).x, corner.x, 0.5);
    EXPECT_NEAR(frame().controlPosition(Control::Handle).y, corner.y, 0.5);

    // The position is compared as well because turning about the touch centre may have to move the
    // sticker's own position, and a restart has to bring both back together.
    const Vec2 position = picked->getPosition();
    restart();
    ASSERT_EQ(stickers().size(), 1u);
    // The loaded transform is in normalized form, so the stored values are normalized before this
    // exact comparison.
    EXPECT_EQ(sticker(0)->getTransform(), stored.normalized());
    EXPECT_EQ(sticker(0)->getPosition(), position);
}

// Every case leaves scale, rotation (degrees clockwise) and mirror as listed.
INSTANTIATE_TEST_SUITE_P(Gestures, GestureTest,
                         ::testing::Values(
                             Gesture{"handleOutToTwiceTheDistance",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         // The scale is the ratio of the handle's distances from
                                         // the centre after and before the drag, so twice the
                                         // vector gives 2.
                                         t.dragHandle(c + (h - c) * 2);
                                     },
                                     {2, 0, false}},
                             Gesture{"handleHalfWayIn",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         t.dragHandle(c + (h - c) * 0.5f);
                                     },
                                     {0.5f, 0, false}},
                             Gesture{"handleAQuarterTurnClockwise",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         t.dragHandle(c + rotatedClockwise(h - c, 90));
                                     },
                                     {1, 90, false}},
                             Gesture{"handleTurnedBackAndScaledInOneGesture",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         // One drag changes both values: the length of the vector
                                         // gives 1.5, and its direction, 30 degrees
                                         // counterclockwise, is stored as 330.
                                         t.dragHandle(c + rotatedClockwise(h - c, -30) * 1.5f);
                                     },
                                     {1.5f, 330, false}},
                             Gesture{"handleFarOutStopsAtFour",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         t.dragHandle(c + (h - c) * 9);
                                     },
                                     {4, 0, false}},
                             Gesture{"handleAlmostOnTheCentreStopsAtAQuarter",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         t.dragHandle(c + (h - c) * 0.05f);
                                     },
                                     {0.25f, 0, false}},
                             Gesture{"wheelUpANotch",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.wheelAt(c, 1); },
                                     {1.1f, 0, false}},
                             Gesture{"wheelDownTwoNotchesOneByOne",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) {
                                         // Every notch down divides the scale by 1.1, so two of
                                         // them leave 1 / 1.21, about 0.83. They are sent as two
                                         // events to show that the second builds on the first.
                                         t.wheelAt(c, -1);
                                         t.wheelAt(c, -1);
                                     },
                                     {1 / 1.21f, 0, false}},
                             Gesture{"wheelUpFarStopsAtFour",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.wheelAt(c, 40); },
                                     {4, 0, false}},
                             Gesture{"shiftWheelUpANotch",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) {
                                         t.wheelAt(c, 1, engine::kModifierShift);
                                     },
                                     {1, 15, false}},
                             Gesture{"shiftWheelDownThreeNotches",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) {
                                         // With shift a notch turns by 15 degrees instead of
                                         // scaling. Three notches down in a single event make -45,
                                         // which is kept as 315.
                                         t.wheelAt(c, -3, engine::kModifierShift);
                                     },
                                     {1, 315, false}},
                             Gesture{
                                 "mirrorButton",
                                 [](StickerTransformTest& t, Vec2, Vec2) { t.tapControl(Control::Mirror); },
                                 {1, 0, true}},
                             Gesture{"mirrorButtonTwice",
                                     [](StickerTransformTest& t, Vec2, Vec2) {
                                         t.tapControl(Control::Mirror);
                                         t.tapControl(Control::Mirror);
                                     },
                                     {1, 0, false}},
                             Gesture{"turnedThenMirrored",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         // Mirroring after the turn must keep the angle at 90 and
                                         // not reverse it to 270.
                                         t.dragHandle(c + rotatedClockwise(h - c, 90));
                                         t.tapControl(Control::Mirror);
                                     },
                                     {1, 90, true}},
                             Gesture{"pinchApartToTwice",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.pinchFrom(c, 2, 0); },
                                     {2, 0, false}},
                             Gesture{"pinchInToHalfAndAQuarterTurn",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.pinchFrom(c, 0.5f, 90); },
                                     {0.5f, 90, false}},
                             Gesture{"pinchTurnedBackPastAWholeTurn",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.pinchFrom(c, 1, -400); },
                                     {1, 320, false}},
                             Gesture{"pinchFarApartStopsAtFour",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.pinchFrom(c, 9, 0); },
                                     {4, 0, false}},
                             Gesture{"pinchFingersTogetherStopsAtAQuarter",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) { t.pinchFrom(c, 0.05f, 0); },
                                     {0.25f, 0, false}},
                             Gesture{"handleThenPinchOnTheMirrored",
                                     [](StickerTransformTest& t, Vec2 c, Vec2 h) {
                                         // Later gestures build on the stored transform: 2 times
                                         // 1.5 gives 3. The 30 degrees still count clockwise
                                         // although the sticker has been mirrored in between.
                                         t.dragHandle(c + (h - c) * 2);
                                         t.tapControl(Control::Mirror);
                                         t.pinchFrom(c, 1.5f, 30);
                                     },
                                     {3, 30, true}},
                             Gesture{"pinchWithTheSecondFingerLiftedHalfWay",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) {
                                         // The fingers start 200 apart and the second moves out to
                                         // 300, so the scale is 300 / 200 = 1.5. The first finger
                                         // stays on the centre until the second is lifted.
                                         const Vec2 first = t.screenPoint(c), second = first + Vec2(200, 0);
                                         t.input().fingerDown(1, first);
                                         t.input().fingerDown(2, second);
                                         t.input().step();
                                         t.input().fingerMove(2, first + Vec2(300, 0));
                                         t.input().step();
                                         t.input().fingerUp(2, first + Vec2(300, 0));
                                         // The finger left down moves and lifts without scaling or dragging
                                         // the sticker.
                                         t.input().fingerMove(1, first + Vec2(-150, 40));
                                         t.input().step();
                                         t.input().fingerUp(1, first + Vec2(-150, 40));
                                         t.input().step();
                                     },
                                     {1.5f, 0, false}},
                             Gesture{"pinchWithTheFirstFingerLiftedAfterATurn",
                                     [](StickerTransformTest& t, Vec2 c, Vec2) {
                                         // The line from the first finger to the second changes
                                         // from (200, 0) to (100, -100). Its length falls from 200
                                         // to about 141, which gives 1 / √2, and its direction
                                         // turns 45 degrees clockwise.
                                         const Vec2 first = t.screenPoint(c), second = first + Vec2(200, 0);
                                         t.input().fingerDown(1, first);
                                         t.input().fingerDown(2, second);
                                         t.input().fingerMove(1, first + Vec2(100, 100));
                                         t.input().step();
                                         // After the first finger lifts, the second travels on by
                                         // 300 before it is lifted too. If that still counted as
                                         // part of the pinch, the scale would grow again.
                                         t.input().fingerUp(1, first + Vec2(100, 100));
                                         t.input().fingerMove(2, second + Vec2(300, 0));
                                         t.input().fingerUp(2, second + Vec2(300, 0));
                                         t.input().step();
                                     },
                                     {1 / std::sqrt(2.0f), 45, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A turned sticker is picked where it is drawn, not where its upright rectangle would be.
struct HitCase {
    const char* name;
    StickerTransform transform;
    Vec2 offset;  // from the touch centre
    // Whether the character is hit. In the misses the test asks that this sticker is not found at
    // the point and that the frame does not take it as its target.
    bool picked;
};

class TurnedHitTest : public StickerTransformTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TurnedHitTest, picksTheCharacterOnlyInsideItsTurnedRectangle) {
    manager().addCharSticker(0);  // touch rectangle 250 wide, 550 tall
    StickerBase* character = sticker(0);
    // The character's touch centre lies 300 above its position, so turning it about the position
    // would swing the rectangle away. The helper turns about the centre, and the offsets are
    // measured from the centre as it is afterwards.
    StickerPivot::setTransformAboutCentre(*character, GetParam().transform);
    const Vec2 at = StickerPivot::touchCentre(*character) + GetParam().offset;
    // The direct query and the tap below must agree. The query takes canvas coordinates, the tap
    // screen coordinates.
    EXPECT_EQ(canvas()->stickerAt(at) == character, GetParam().picked);
    harness->tap(onScreen(at));
    EXPECT_EQ(frame().getTarget() == character, GetParam().picked);
}

// Upright, the rectangle reaches 125 sideways and 275 up; a quarter turn swaps the two. At 45
// degrees the long side points up and right: (180, 180) is about 255 along it and inside 275,
// while (-120, 120) is about 170 across it and outside 125, although the upright box reaches about
// 283 each way.
INSTANTIATE_TEST_SUITE_P(
    Points, TurnedHitTest,
    ::testing::Values(HitCase{"uprightTall", {1, 0, false}, {0, 240}, true},
                      HitCase{"uprightNotWide", {1, 0, false}, {200, 0}, false},
                      HitCase{"quarterTurnWide", {1, 90, false}, {240, 0}, true},
                      HitCase{"quarterTurnNotTall", {1, 90, false}, {0, 200}, false},
                      HitCase{"mirroredQuarterTurnWide", {1, 90, true}, {-240, 0}, true},
                      HitCase{"halfSizeNotAtTheOldEdge", {0.5f, 0, false}, {0, 200}, false},
                      HitCase{"insideTheUprightBoxButAcrossTheTurnedOne", {1, 45, false}, {-120, 120}, false},
                      HitCase{"diagonalAlongTheTurnedLength", {1, 45, false}, {180, 180}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickerTransformTest, aStoreWrittenBeforeTransformsLoadsUntransformedAndUnchanged) {
    engine::SettingsStore& s = store();
    // The store is filled by hand with the older keys, leaving out scale, rotation and mirror, so
    // the load has to supply the untransformed values itself.
    s.setInteger("viewdata_stickercnt", 2);
    const struct {
        int type, num;
        float x, y;
    } old[] = {{VIEW_OBJSTICKER, 3, 400, 1500}, {VIEW_SPEECHBUBBLE, 1, 800, 1200}};
    // The keys count records from 1 and the array from 0, hence the i - 1.
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        s.setInteger("viewdata_sticker_type_" + n, old[i - 1].type);
        s.setInteger("viewdata_sticker_num_" + n, old[i - 1].num);
        s.setFloat("viewdata_sticker_xpos_" + n, old[i - 1].x);
        s.setFloat("viewdata_sticker_ypos_" + n, old[i - 1].y);
        s.setString("viewdata_sticker_str_" + n, "");
    }
    restart();
    ASSERT_EQ(stickers().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(sticker(i)->getTransform().isIdentity());
        EXPECT_EQ(sticker(i)->getPosition(), Vec2(old[i].x, old[i].y));
        // The node's own scale and rotation are checked besides the transform, as these are what
        // the sticker is drawn with.
        EXPECT_EQ(sticker(i)->getScaleX(), 1);
        EXPECT_EQ(sticker(i)->getRotation(), 0);
    }
    EXPECT_FALSE(store().contains("viewdata_sticker_scale_1")) << "loading a sound store writes nothing";
}

TEST_F(StickerTransformTest, damagedStoredTransformsComeBackInsideTheLimits) {
    manager().addObjectSticker(VIEW_OBJSTICKER, 1);
    manager().addObjectSticker(VIEW_OBJSTICKER, 2);
    manager().addObjectSticker(VIEW_OBJSTICKER, 3);
    // The bad values go straight into the store, past the limits that gestures keep, and are met
    // for the first time by the load in restart().
    store().setFloat("viewdata_sticker_scale_1", 1000);
    store().setFloat("viewdata_sticker_rotation_1", -90);
    store().setFloat("viewdata_sticker_scale_2", std::nanf(""));
    store().setFloat("viewdata_sticker_rotation_2", INFINITY);
    store().setFloat("viewdata_sticker_scale_3", 0);
    restart();
    ASSERT_EQ(stickers().size(), 3u);
    // An excessive scale is cut to 4 and -90 degrees becomes 270. Values that are not finite fall
    // back to 1 and 0. A scale of 0 is a number, so it is raised to the least scale of 0.25 and
    // not replaced by 1.
    EXPECT_EQ(sticker(0)->getTransform(), (StickerTransform{4, 270, false}));
    EXPECT_EQ(sticker(1)->getTransform(), (StickerTransform{1, 0, false}));
    EXPECT_EQ(sticker(2)->getTransform(), (StickerTransform{0.25f, 0, false}));
}

TEST_F(StickerTransformTest, transformsMoveWithTheirRecordsAndNoneFollowsAnotherSticker) {
    StickerBase* a = addObject();
    StickerBase* b = addObject();
    canvas()->transformSticker(b, {3, 45, true});
    EXPECT_EQ(storedTransform(2), (StickerTransform{3, 45, true})) << "stored at once";

    // Records follow the drawing order, so sending b to the back makes it record 1 and moves a to
    // record 2. The transforms have to move with them; if they stayed behind, a would be loaded
    // with scale 3 and 45 degrees.
    canvas()->sendToBack(b);
    EXPECT_EQ(stickers(), (std::vector<StickerBase*>{b, a}));
    EXPECT_EQ(storedTransform(1), (StickerTransform{3, 45, true}));
    EXPECT_EQ(storedTransform(2), (StickerTransform{1, 0, false}));
    EXPECT_LT(b->getArrivalOrder(), a->getArrivalOrder()) << "drawn first, behind";

    // Deleting record 1 moves a down from record 2 to record 1, so the keys there must change from
    // b's values to a's.
    canvas()->deleteSticker(b);
    EXPECT_EQ(storedTransform(1), (StickerTransform{1, 0, false})) << "the next record moved up with its own";
    addObject();
    EXPECT_EQ(storedTransform(2), (StickerTransform{1, 0, false})) << "a new sticker never takes stale keys";

    // Record 1 now holds scale 2 and 10 degrees. After both resets, of the canvas and of the saved
    // data, the next sticker takes record 1 again, and the restart shows whether any of those
    // values were left for it.
    canvas()->transformSticker(a, {2, 10, false});
    canvas()->allReset();
    data().allReset();
    addObject();
    restart();
    ASSERT_EQ(stickers().size(), 1u);
    EXPECT_TRUE(sticker(0)->getTransform().isIdentity());
}

TEST_F(StickerTransformTest, theSendToBackButtonPutsThePickedStickerBehindTheOthers) {
    StickerBase* lower = addObject();
    StickerBase* upper = addObject();
    harness->tap(touchPoint(upper));
    tapControl(Control::SendToBack);
    EXPECT_EQ(stickers(), (std::vector<StickerBase*>{upper, lower}));
    // The saved records must be reordered along with the canvas's list; otherwise the order on
    // screen would be lost at the next start.
    EXPECT_EQ(data().getSaveInfoVec().front()->sticker, upper);
    restart();
    EXPECT_EQ(store().getInteger("viewdata_sticker_num_1"), 1);
    EXPECT_EQ(sticker(1)->getPosition(), kCentre) << "the one added first is on top now";
}

TEST_F(StickerTransformTest, theWheelAwayFromEveryStickerOrOverTheBoardChangesNothing) {
    StickerBase* object = addObject();
    wheelAt({100, 2000}, 1);
    // The same x as the sticker but low on the screen, so the wheel is turned over the board
    // instead of the canvas.
    wheelAt({object->getPositionX(), 300}, 1);  // the palette's part of the screen
    EXPECT_TRUE(object->getTransform().isIdentity());
    // Adding the sticker may already have stored a scale, so the key is allowed to exist as long
    // as it holds 1.
    EXPECT_FALSE(store().contains("viewdata_sticker_scale_1") &&
                 store().getFloat("viewdata_sticker_scale_1") != 1);
}

TEST_F(StickerTransformTest, theFrameGoesOnATouchOutsideWhenTheBoardIsLoweredAndInTheCaptureState) {
    StickerBase* picked = addObject();
    EXPECT_FALSE(frame().isShown());
    harness->tap(touchPoint(picked));
    EXPECT_TRUE(frame().isShown());
    EXPECT_TRUE(frame().isVisibleInTree());
    harness->tap({100, 2100});
    EXPECT_FALSE(frame().isVisible()) << "a touch on no sticker";

    // The two flags are run through the same steps by means of member pointers. The sticker is
    // tapped anew in each round so that the frame is up before its flag is set.
    for (bool GameData::*flag : {&GameData::isHideBar, &GameData::isCaptureView}) {
        harness->tap(touchPoint(picked));
        ASSERT_TRUE(frame().isShown());
        GameData::getInstance()->*flag = true;
        // The flag is a plain field that tells nobody of its change, so a frame has to run before
        // the selection frame can react to it.
        harness->step();
        EXPECT_FALSE(frame().isVisible());
        // The game data is shared, so the flag is put back before the next round; left set, it
        // would hide the frame there as well.
        GameData::getInstance()->*flag = false;
    }
    harness->tap(touchPoint(picked));
    canvas()->deleteSticker(picked);
    harness->step();
    EXPECT_FALSE(frame().isShown()) << "its sticker is gone";
}

TEST_F(StickerTransformTest, aPinchNeedsItsFirstFingerOnAStickerOfTheCanvas) {
    StickerBase* object = addObject();
    const Vec2 centre = StickerPivot::touchCentre(*object);
    // The first finger on the empty canvas, beside the sticker: the second finger is ignored, and the first
    // still takes the picked frame away as a touch there does.
    harness->tap(touchPoint(object));
    pinchFrom({centre.x - 420, centre.y}, 2, 45);
    EXPECT_TRUE(object->getTransform().isIdentity());
    EXPECT_FALSE(frame().isShown());
    // The first finger on the palette's part of the screen.
    object->setPositionY(object->getPositionY() - centre.y + 900);
    // The sticker has been moved to a touch centre at height 900, and this pinch is centred at
    // 600, over the palette. It must neither scale the sticker nor leave the canvas believing that
    // a pinch is going on.
    harness->pinch({{object->getPositionX() - 100, 600}, 3, 0}, 0.2f);
    EXPECT_TRUE(object->getTransform().isIdentity());
    EXPECT_FALSE(canvas()->getIsPinch());
    // The mouse is one touch as before.
    harness->drag(touchPoint(object), touchPoint(object) + Vec2(50, 0), 0.1f);
    EXPECT_EQ(frame().getTarget(), object);
}

TEST_F(StickerTransformTest, aDraggedStickerLeavesItsFrameBehindUntilItIsPutDownAndATapKeepsIt) {
    StickerBase* held = addObject();
    harness->tap(touchPoint(held));
    // The handle's place before the drag is the reference for the check that the frame comes back
    // moved by exactly the drag's offset.
    const Vec2 handle = frame().controlPosition(Control::Handle);
    const Vec2 grab = touchPoint(held);

    harness->touchDown(grab);
    harness->step();
    EXPECT_TRUE(frame().isVisibleInTree()) << "a touch that has not moved yet may be a tap";
    const Vec2 offset(-150, 120);
    // Five moves of a fifth each, with a frame after every one, so that the sticker is really
    // being carried when the state in the middle of the drag is checked.
    for (int i = 1; i <= 5; ++i) {
        harness->touchMove(grab + offset * (0.2f * static_cast<float>(i)));
        harness->step();
    }
    ASSERT_EQ(held->getParent(), canvas()->getHeldLayer()) << "lifted above the palette";
    EXPECT_FALSE(frame().isVisibleInTree()) << "out of sight while the sticker is carried";
    // Hidden controls must take no touches: the mirror button's own position has to answer with no
    // control while the sticker is carried.
    EXPECT_EQ(frame().controlAt(frame().controlPosition(Control::Mirror)), Control::None);

    harness->touchUp(grab + offset);
    harness->step();
    EXPECT_TRUE(frame().isVisibleInTree()) << "back around the sticker put down";
    EXPECT_EQ(frame().getTarget(), held);
    const Vec2 moved = frame().controlPosition(Control::Handle);
    EXPECT_NEAR(moved.x, handle.x + offset.x, 0.01);
    EXPECT_NEAR(moved.y, handle.y + offset.y, 0.01);
    // The picture is taken with the frame shown; the tap on the empty canvas then puts the frame
    // away. The pixel at the handle's new place has to differ between the two pictures, which
    // proves that the handle is drawn there and not just reported there.
    const engine::Image shot = harness->screenshot();
    harness->tap({100, 2100});
    harness->step();
    EXPECT_NE(engine::Harness::pixelAt(shot, onScreen(moved)),
              engine::Harness::pixelAt(harness->screenshot(), onScreen(moved)))
        << "the handle is drawn at its new place";

    harness->tap(touchPoint(held));
    harness->touchDown(touchPoint(held));
    harness->touchUp(touchPoint(held));
    EXPECT_TRUE(frame().isVisibleInTree()) << "a tap leaves it";
    // Dropped on the trash, the sticker goes and the frame with it.
    harness->drag(touchPoint(held), {touchPoint(held).x, 600}, 0.2f);
    harness->step();
    EXPECT_TRUE(stickers().empty());
    EXPECT_FALSE(frame().isShown());
    EXPECT_FALSE(frame().isVisible());
}

// A sticker shrunk until it lies wholly under the raised board moves up where a finger can pick it again.
TEST_F(StickerTransformTest, aStickerShrunkUnderTheRaisedBoardMovesUpAboveTheTabStrip) {
    const float strip = layout::kBoardHeight + layout::kTabStripHeight;
    const struct {
        const char* name;
        std::function<void(StickerTransformTest&, StickerBase*, Vec2 above)> shrink;
    } cases[] = {
        {"pinch", [](StickerTransformTest& t, StickerBase*, Vec2 above) { t.pinchFrom(above, 0.2f, 0); }},
        {"handle",
         [](StickerTransformTest& t, StickerBase* s, Vec2 above) {
             // The handle exists only for a picked sticker, so this case taps first. The pinch and
             // the wheel work on whatever lies under the finger or pointer.
             t.input().tap(screenPoint(above));
             const Vec2 c = StickerPivot::touchCentre(*s), h = frame().controlPosition(Control::Handle);
             t.dragHandle(c + (h - c) * 0.2f);
         }},
        {"wheel", [](StickerTransformTest& t, StickerBase*, Vec2 above) { t.wheelAt(above, -20); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StickerBase* object = addObject();
        // Its centre under the strip's top, its upper part above it, where the finger goes.
        object->setPositionY(object->getPositionY() + strip - 60 - StickerPivot::touchCentre(*object).y);
        // The finger goes 30 below the rectangle's top. As the centre is 60 under the strip's top,
        // the rectangle must be more than 180 tall for this point to be above the strip, which the
        // assertion makes sure of.
        const Vec2 above(StickerPivot::touchCentre(*object).x, object->getTouchRect().maxY() - 30);
        ASSERT_GT(above.y, strip);
        c.shrink(*this, object, above);
        // The pinch and the handle ask for 0.2, and twenty notches down come to about 0.15; the
        // least scale of 0.25 stops them all, just under this bound.
        EXPECT_LT(object->getTransform().scale, 0.3f);
        EXPECT_GT(object->getTouchRect().minY(), strip) << "moved up";
        EXPECT_EQ(store().getFloat("viewdata_sticker_ypos_1"), object->getPositionY()) << "and stored there";
        // Removing the sticker makes the next case's sticker record 1 again, which is the record
        // whose stored height is read above.
        canvas()->deleteSticker(object);
    }
}

// Around a sticker drawn small, the frame's controls keep apart and each takes its own touches.
struct SmallCase {
    const char* name;
    int type, num;
    // The scale before the test's own drag, which doubles it: 0.25 must end at 0.5, and 0.5 at 1.
    float scale;
};

class SmallStickerFrameTest : public StickerTransformTest, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(SmallStickerFrameTest, keepsTheControlsApartAndEachUsable) {
    manager().addObjectSticker(GetParam().type, GetParam().num);
    StickerBase* small = sticker(0);
    canvas()->transformSticker(small, {GetParam().scale, 0, false});
    // Picked by a short drag: a tap on a text sticker would open its text entry.
    harness->drag(touchPoint(small), touchPoint(small) + Vec2(10, 0), 0.1f);
    ASSERT_EQ(frame().getTarget(), small);
    const Control controls[] = {Control::Handle, Control::Mirror, Control::SendToBack};
    for (const Control a : controls) {
        EXPECT_EQ(frame().controlAt(frame().controlPosition(a)), a);
        for (const Control b : controls) {
            if (a == b) continue;
            // Two touch circles of the same radius are free of overlap when their centres are at
            // least two radii apart. The frame's least side is what keeps this true around a
            // sticker smaller than its controls.
            EXPECT_GE(frame().controlPosition(a).distance(frame().controlPosition(b)),
                      2 * SelectionFrame::kControlRadius)
                << "touch areas overlap";
        }
    }
    EXPECT_EQ(frame().controlAt(StickerPivot::touchCentre(*small)), Control::None)
        << "the sticker itself still takes a touch on its middle";
    tapControl(Control::Mirror);
    EXPECT_TRUE(small->getTransform().flip);
    const Vec2 centre = StickerPivot::touchCentre(*small);
    const Vec2 handle = frame().controlPosition(Control::Handle);
    // The frame may be larger than the small sticker, so the handle is further from the centre
    // than the picture's corner. Doubling that distance must still double the scale; measuring
    // against the picture's own corner would make the sticker jump as soon as the handle is taken.
    dragHandle(centre + (handle - centre) * 2);
    EXPECT_NEAR(small->getTransform().scale, GetParam().scale * 2, 1e-3)
        << "the handle scales from where it is";
}

INSTANTIATE_TEST_SUITE_P(Stickers, SmallStickerFrameTest,
                         ::testing::Values(SmallCase{"quarterObject", VIEW_OBJSTICKER, 1, 0.25f},
                                           SmallCase{"quarterNamePlate", VIEW_BRIMLARK, 0, 0.25f},
                                           SmallCase{"quarterBigNamePlate", VIEW_BRIMLARK, 3, 0.25f},
                                           SmallCase{"halfSpeechBubble", VIEW_SPEECHBUBBLE, 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickerTransformTest, theTrashTestFollowsTheSizeAndATapOnATurnedSpeechBubbleOpensTextEntry) {
    StickerBase* object = addObject();
    const float strip = layout::kBoardHeight + layout::kTabStripHeight;
    // Upright, its rectangle clears the strip by 20; twice as large it reaches into it.
    object->setPositionY(object->getPositionY() + strip + 20 - object->getTouchRect().minY());
    canvas()->transformSticker(object, {2, 0, false});
    ASSERT_LT(object->getTouchRect().minY(), strip);
    // A drag of only 8 units is enough, because the drop is judged by the scaled touch rectangle
    // reaching into the strip and not by how far the sticker was carried.
    harness->drag(touchPoint(object), touchPoint(object) + Vec2(8, 0), 0.1f);
    EXPECT_TRUE(stickers().empty()) << "dropped on the trash";

    manager().addObjectSticker(VIEW_SPEECHBUBBLE, 1);
    StickerBase* bubble = sticker(0);
    // A quarter turn and half size, so the tap has to find the bubble through its transformed
    // rectangle before text entry can open.
    canvas()->transformSticker(bubble, {0.5f, 90, false});
    harness->tap(touchPoint(bubble));
    EXPECT_NE(dynamic_cast<TextSticker*>(bubble)->getStrChangeUi(), nullptr);
}

// How many pixels differ by more than a faint edge would: a blurred picture differs along every outline.
int differingPixels(const engine::Image& a, const engine::Image& b) {
    // Counts over the area both pictures share. Small colour differences up to 24 are ignored, so
    // slight rounding along edges does not count while a softened outline does.
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            if (testing_support::colourDifference(a.at(x, y), b.at(x, y)) > 24) ++count;
        }
    }
    return count;
}

// A scaled character is baked at the size it is drawn: its picture matches its layers drawn one by one.
TEST_F(StickerTransformTest, aScaledCharacterIsAsSharpAsItsLayersAndBakesAtItsDrawnSize) {
    manager().addCharSticker(0);
    auto* character = dynamic_cast<CharacterSticker*>(sticker(0));
    character->setPosition(600, 760);
    harness->step();
    // The size of the bake at scale 1 is kept as the base for the memory check at the end.
    const std::size_t unscaledBytes = character->getBodyBake()->getBakedBytes();
    ASSERT_GT(unscaledBytes, 0u);
    engine::BakedNode& bake = *character->getBodyBake();
    // What the window shows: a capture would draw the layers of a picture coarser than itself.
    const auto shot = [this] {
        harness->step();
        return harness->windowPixels();
    };
    for (const float scale : {2.0f, 1.3f}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        character->setTransform({scale, 0, false});
        // With baking off the layers are drawn one by one at the present scale, which is the
        // reference that both baked pictures are compared with.
        bake.setBakingEnabled(false);
        const engine::Image layers = shot();
        bake.setBakingEnabled(true);
        const int sharp = differingPixels(shot(), layers);
        // Baked at the unscaled size and stretched instead.
        bake.setDensityScale(1 / bake.getBakedPixelsPerUnit());
        const int blurred = differingPixels(shot(), layers);
        // Back to the normal density, or the next scale and the checks after the loop would work
        // with the coarse bake.
        bake.setDensityScale(1);
        // The limit is relative, as even a sharp bake may differ from its layers in a few pixels:
        // it must have less than a quarter of the differences that the stretched one shows.
        EXPECT_LT(sharp * 4, blurred) << "a picture baked at its size differs from its layers far less";
    }
    character->setTransform({StickerTransform::kMaxScale, 0, false});
    harness->step();
    EXPECT_EQ(bake.getBakedPixelsPerUnit(), StickerTransform::kMaxScale);
    const std::size_t maxBytes = bake.getBakedBytes();
    // Four times the width and four times the height make 16 times the bytes. The tolerance leaves
    // room for sizes rounded to whole pixels.
    EXPECT_NEAR(static_cast<double>(maxBytes) / static_cast<double>(unscaledBytes), 16, 1.5);
}

}  // namespace
