// Window input: the mouse and fingers as touches in design units through the letterbox, two fingers as a
// pinch, keyboard text and keys.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/TextInput.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace engine {
namespace {

// For touches, `phases[i]` and `points[i]` belong together. The pinch test adds phases without
// points, so there the indexes no longer match.
struct Recorded {
    std::vector<std::string> phases;
    std::vector<Vec2> points;
};

// The callbacks write to `out` by reference, so a test can empty it between two gestures and keep
// recording with the same scene.
RefPtr<Scene> sceneRecordingTouches(Recorded& out) {
    RefPtr<Scene> scene = Scene::create();
    RefPtr<TouchListener> listener = TouchListener::create();
    // Builds one callback for each phase. The phase names are string literals, so keeping the bare
    // pointer is fine after this function returns.
    auto record = [&out](const char* phase) {
        return [&out, phase](const Touch& t) {
            out.phases.push_back(phase);
            out.points.push_back(t.getLocation());
        };
    };
    // This callback has to return a value, so it wraps the recorder; true takes the touch, and the
    // later phases then come here too. `record` is captured by copy because the local is gone when
    // the callback runs.
    listener->onTouchBegan = [&out, record](const Touch& t) {
        record("began")(t);
        return true;
    };
    listener->onTouchMoved = record("moved");
    listener->onTouchEnded = record("ended");
    listener->onTouchCancelled = record("cancelled");
    scene->addTouchListener(listener);
    return scene;
}

TEST(WindowInput, mousePointsReachListenersInDesignUnitsThroughTheLetterbox) {
    struct Case {
        int width, height;
        float tolerance;  // half a window pixel, in design units
    };
    // For a design of 1242 x 2208 units, a 2000 x 1500 window has bars at the sides and shows 2208
    // / 1500 = 1.47 units per pixel, half of which is 0.74. A 600 x 2400 window has bars above and
    // below and 2.07 units per pixel, half of which is 1.04.
    const Case cases[] = {{0, 0, 0.5f}, {2000, 1500, 0.75f}, {600, 2400, 1.1f}, {621, 1104, 1.0f}};
    const Vec2 path[] = {{0, 0}, {621, 1104}, {1241, 2207}, {100.5f, 2000.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        HarnessOptions options;
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        Harness harness(options);
        ASSERT_TRUE(harness.isReady());
        Recorded got;
        harness.director().runWithScene(sceneRecordingTouches(got));
        harness.touchDown(path[0]);
        harness.touchMove(path[1]);
        harness.touchMove(path[2]);
        harness.touchUp(path[3]);
        // This must stop the test on a mismatch, since the loop below reads four points by index.
        ASSERT_EQ(got.phases, (std::vector<std::string>{"began", "moved", "moved", "ended"}));
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(got.points[i].x, path[i].x, c.tolerance) << i;
            EXPECT_NEAR(got.points[i].y, path[i].y, c.tolerance) << i;
        }
    }
}

TEST(WindowInput, aFingerIsTheOneTouchInDesignUnitsAndTheMouseWaitsWhileItIsDown) {
    HarnessOptions options;
    options.windowWidth = 2000;
    options.windowHeight = 1500;
    Harness harness(options);
    ASSERT_TRUE(harness.isReady());
    Recorded got;
    harness.director().runWithScene(sceneRecordingTouches(got));
    // The finger comes first and holds the touch until it lifts. The mouse press and release in
    // between must leave no phase at all, so the list below has one began and one ended.
    harness.fingerDown(5, {100, 200});
    harness.touchDown({600, 600});  // the mouse, while the finger is down
    harness.fingerMove(5, {621, 1104});
    harness.touchUp({600, 600});
    harness.fingerUp(5, {1241, 2207});
    ASSERT_EQ(got.phases, (std::vector<std::string>{"began", "moved", "ended"}));
    const Vec2 path[] = {{100, 200}, {621, 1104}, {1241, 2207}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(got.points[i].x, path[i].x, 0.75f) << i;
        EXPECT_NEAR(got.points[i].y, path[i].y, 0.75f) << i;
    }

    // The same scene with the roles swapped: the mouse holds the touch and the finger is ignored.
    got = {};
    harness.touchDown({300, 300});
    harness.fingerDown(6, {400, 400});  // a finger, while the mouse button is down
    harness.fingerUp(6, {400, 400});
    harness.touchUp({300, 300});
    EXPECT_EQ(got.phases, (std::vector<std::string>{"began", "ended"}));
}

TEST(WindowInput, aPlayedPinchReachesTheListenerThatTakesItWithItsScaleAndTurn) {
    struct Case {
        float factor, degrees;
    };
    // A turn of -400 degrees is more than a full circle, so the rotation has to add up from move
    // to move; an angle taken from the final finger positions alone would read -40.
    for (const Case& c : {Case{2, 0}, Case{0.5f, 90}, Case{1.5f, -400}}) {
        SCOPED_TRACE(testing::Message() << c.factor << " " << c.degrees);
        Harness harness;
        ASSERT_TRUE(harness.isReady());
        Recorded got;
        RefPtr<Scene> scene = sceneRecordingTouches(got);
        // The scene has just the recording listener, and the pinch callbacks are added to it so
        // that touch and pinch phases land in one ordered list.
        TouchListener& listener = *scene->getTouchListeners().front();
        float scale = 0, rotation = 0;
        int moves = 0;
        listener.onPinchBegan = [&got](const Pinch&) {
            got.phases.push_back("pinch began");
            return true;
        };
        // Moves are counted and not recorded, so the expected list does not depend on the number
        // of frames.
        listener.onPinchMoved = [&moves](const Pinch&) { ++moves; };
        listener.onPinchEnded = [&](const Pinch& pinch) {
            got.phases.push_back("pinch ended");
            scale = pinch.getScale();
            rotation = pinch.getRotation();
        };
        harness.director().runWithScene(scene);
        harness.pinch({{621, 1104}, c.factor, c.degrees}, 0.5f);
        // The first finger starts as an ordinary touch. When the listener accepts the pinch, that
        // touch is cancelled, after the pinch has begun, and it never gets an ended.
        EXPECT_EQ(got.phases, (std::vector<std::string>{"began", "pinch began", "cancelled", "pinch ended"}));
        EXPECT_GE(moves, 30) << "the fingers move every frame";
        EXPECT_NEAR(scale, c.factor, 0.01f);
        EXPECT_NEAR(rotation, c.degrees, 0.5f);
    }
}

TEST(WindowInput, minimisingCancelsTheTouchInProgress) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    Recorded got;
    harness.director().runWithScene(sceneRecordingTouches(got));
    // Going to the background ends the touch with a cancel, so the release that follows finds no
    // touch and adds no second ending.
    harness.touchDown({300, 300});
    harness.background();
    harness.touchUp({300, 300});  // the button comes up after the window came back
    harness.foreground();
    EXPECT_EQ(got.phases, (std::vector<std::string>{"began", "cancelled"}));

    got = {};
    harness.fingerDown(1, {300, 300});
    harness.background();
    harness.fingerUp(1, {300, 300});
    harness.foreground();
    // A finger with a new id must begin a touch, which shows that the cancelled finger no longer
    // holds the place of the one touch.
    harness.fingerDown(2, {500, 500});
    EXPECT_EQ(got.phases, (std::vector<std::string>{"began", "cancelled", "began"})) << "fingers too";
}

struct TypedText {
    std::string text;
    std::vector<std::string> compositions;
    std::vector<std::string> keys;
};

// `owner` serves only as an identity, so tests pass the address of a local int. The handler refers
// to `typed`, which must live until the handler is cleared.
void listen(TypedText& typed, const void* owner) {
    TextInputHandler handler;
    handler.onText = [&typed](const std::string& s) { typed.text += s; };
    // The cursor is written after the text, so a composition of two characters with the cursor at
    // 2 is recorded as the text followed by @2.
    handler.onComposition = [&typed](const std::string& s, int cursor) {
        typed.compositions.push_back(s + "@" + std::to_string(cursor));
    };
    handler.onKey = [&typed](TextKey key) { typed.keys.push_back(textKeyName(key)); };
    TextInput::setHandler(owner, handler);
}

TEST(WindowInput, textReachesTheFocusedHandlerOnlyWhileTextInputIsStarted) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    TypedText typed;
    int owner = 0;
    listen(typed, &owner);

    // A handler is set but input has not started, so the text is lost and not kept for later.
    harness.type("dropped");
    EXPECT_EQ(typed.text, "");
    TextInput::start({100, 100, 400, 80});
    ASSERT_TRUE(TextInput::isActive());
    // Longer than one platform text event: it arrives in pieces, never cut inside a character.
    const std::string hangul = "안녕하세요 반갑습니다 오늘도 좋은 하루";
    harness.type(hangul);
    harness.compose("にほ", 2);
    harness.compose("", 0);
    harness.key(TextKey::BackSpace);
    harness.key(TextKey::Return);
    harness.key(TextKey::Escape);
    // The handler appends each piece, so this 55-byte text matches only if the pieces arrive in
    // order and complete. Composed text is absent because it goes to its own callback.
    EXPECT_EQ(typed.text, hangul);
    // The empty composition is reported too, as @0; that is how a handler learns that the
    // composition is gone.
    EXPECT_EQ(typed.compositions, (std::vector<std::string>{"にほ@2", "@0"}));
    EXPECT_EQ(typed.keys, (std::vector<std::string>{"BackSpace", "Return", "Escape"}));

    // Stopping ends the delivery of text but leaves the handler in place, as `hasHandler` shows
    // below.
    TextInput::stop();
    harness.type("after stop");
    EXPECT_EQ(typed.text, hangul);

    int other = 0;
    TextInput::clearHandler(&other);  // not the focused owner: nothing changes
    EXPECT_TRUE(TextInput::hasHandler());
    TextInput::clearHandler(&owner);
    EXPECT_FALSE(TextInput::hasHandler());
    harness.key(TextKey::Return);
    EXPECT_EQ(typed.keys.size(), 3u);
}

TEST(WindowInput, typedBytesWithNoCharacterBoundaryArriveInPiecesAndEnd) {
    Harness harness;
    ASSERT_TRUE(harness.isReady());
    TypedText typed;
    int owner = 0;
    listen(typed, &owner);
    TextInput::start({100, 100, 400, 80});
    // Continuation bytes alone: no character starts anywhere in them.
    const std::string malformed = "a" + std::string(40, '\x80');
    // A splitter that steps back to the start of a character finds none after the leading letter,
    // so it must cut between continuation bytes to make progress. All 41 bytes have to come
    // through unchanged.
    harness.type(malformed);
    EXPECT_EQ(typed.text, malformed);
    TextInput::stop();
    // The handler is registered through static functions and refers to a local, so it is removed
    // before that local goes away.
    TextInput::clearHandler(&owner);
}

TEST(WindowInput, keyNamesRoundTrip) {
    for (TextKey key : {TextKey::Return, TextKey::Escape, TextKey::BackSpace}) {
        EXPECT_EQ(textKeyFromName(textKeyName(key)), key);
    }
    // A name outside the three keys gives a result that tests false, not some default key.
    EXPECT_FALSE(textKeyFromName("Tab"));
}

}  // namespace
}  // namespace engine
