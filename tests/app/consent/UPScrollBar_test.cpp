// The policy text's scroll bar: its size from the text, following the view, and dragging the view by its
// thumb.
#include "UserPrivacy/UPScrollBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsentFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// Shows the agreement popup with a given text, then drives its scroll bar with simulated touches
// and frames and compares the thumb's place with the scroll container's. The two are tied both
// ways: moving the container moves the thumb on a later frame, and moving the thumb sets the
// container. show() has to run before the geometry helpers, because it fills the pointers they
// read. The fixture also collects log lines, since a grab of the thumb is recognised by the line
// it logs.
class UPScrollBarTest : public ConsentTest {
protected:
    void SetUp() override {
        ConsentTest::SetUp();
        previousSink = engine::setLogSink([this](engine::LogLevel, const std::string& subsystem,
                                                 const std::string& message) {
            logged.push_back(subsystem + ": " + message);
        });
        // The level goes down to Debug so that debug lines reach the sink as well.
        engine::setLogLevel(engine::LogLevel::Debug);
    }

    // The sink captures this, so the earlier one must be back in place before the fixture is
    // destroyed.
    void TearDown() override {
        engine::setLogLevel(engine::LogLevel::Info);
        engine::setLogSink(previousSink);
        ConsentTest::TearDown();
    }

    // The wait lets the popup finish popping in, so that positions are read at rest. The three raw
    // pointers stay usable because popup holds a reference to their owner.
    void show(const std::string& text) {
        popup = UPAgreementPopup::create(text, nullptr, nullptr, 0);
        target->addChild(popup);
        harness->wait(0.6f);
        bar = popup->getScrollBar();
        view = popup->getScrollView();
        thumb = bar->getThumb();
    }

    // An unreadable file gives an empty text, which the check for an inner height above 2000 then
    // catches.
    static std::string longText() {
        return engine::FileUtils::readFile("UserPrivacy/UserPrivacyText.txt").value_or("");
    }

    // A point of the thumb's own space, in world units.
    engine::Vec2 onThumb(float x, float y) const { return thumb->convertToWorldSpace({x, y}); }
    float thumbLength() const { return thumb->getContentSize().height; }
    // Runs from 630 - inner, with the first line at the top of the view, up to 0, with the last
    // line at the bottom.
    float containerY() const { return view->getContainer()->getPositionY(); }
    int touchLines() const {
        int count = 0;
        for (const std::string& line : logged) count += line == "PRIVACY: touch" ? 1 : 0;
        return count;
    }

    engine::LogSink previousSink;
    std::vector<std::string> logged;
    engine::RefPtr<UPAgreementPopup> popup;
    UPScrollBar* bar = nullptr;
    engine::ScrollView* view = nullptr;
    engine::Node* thumb = nullptr;
};

TEST_F(UPScrollBarTest, TheThumbIsAsLongAsTheShareOfTheTextInViewAndStartsAtTheTop) {
    show(longText());
    const float inner = view->getInnerSize().height;
    ASSERT_GT(inner, 2000);
    EXPECT_EQ(bar->getTrackLength(), 625);
    EXPECT_EQ(bar->getContentHeight(), inner);
    EXPECT_EQ(bar->getContentSize(), engine::Size(43, 625));
    // Track times the visible share: an inner height of 5000 gives 625 * 625 / 5000 = 78.125.
    EXPECT_FLOAT_EQ(thumbLength(), 625 * 625 / inner);
    EXPECT_EQ(thumb->getPositionX(), 21);
    // At an inner height of 5000 the followed position is 4370 / 5000 * 625 = 546.25, against 625
    // - 78.125 = 546.875, hence the tolerance.
    EXPECT_NEAR(thumb->getPositionY(), 625 - thumbLength(), 1) << "at the top (the view is 5 units taller)";
    EXPECT_EQ(containerY(), 630 - inner);
}

TEST_F(UPScrollBarTest, ATextThatFitsTheBoxHasAThumbFillingTheTrackThatMovesNothing) {
    show("A short policy.");
    EXPECT_EQ(thumbLength(), bar->getTrackLength());
    EXPECT_EQ(thumb->getPositionY(), 0);
    const float before = containerY();
    // The touch is taken, as the one log line shows, but a thumb as long as its track has no
    // travel left.
    harness->touchDown(onThumb(0, thumbLength() / 2));
    harness->touchMove(onThumb(0, thumbLength() / 2 - 200));
    harness->touchUp(onThumb(0, thumbLength() / 2 - 200));
    harness->step();
    EXPECT_EQ(touchLines(), 1);
    EXPECT_EQ(containerY(), before) << "the text stays at the top of the box";
    EXPECT_EQ(thumb->getPositionY(), 0) << "the thumb stays on its track";
}

TEST_F(UPScrollBarTest, DraggingTheThumbPastEitherEndStopsAtTheFirstOrLastLine) {
    show(longText());
    const float inner = view->getInnerSize().height;
    const float travel = 625 - thumbLength();

    engine::Vec2 at = onThumb(0, thumbLength() / 2);
    harness->touchDown(at);
    // Ten moves of 400 go far beyond the track, whose whole travel is under 625.
    for (int i = 0; i < 10; ++i) {
        at.y -= 400;
        harness->touchMove(at);
        harness->step();
    }
    EXPECT_EQ(thumb->getPositionY(), 0);
    EXPECT_EQ(containerY(), 0) << "the last line at the bottom of the view";
    // The finger is now 4000 below its start, so it takes twenty moves to end 4000 above it.
    for (int i = 0; i < 20; ++i) {
        at.y += 400;
        harness->touchMove(at);
        harness->step();
    }
    EXPECT_FLOAT_EQ(thumb->getPositionY(), travel);
    // This works out to 625 - inner, 5 units from the view's own top position of 630 - inner.
    EXPECT_FLOAT_EQ(containerY(), -(travel / 625) * inner);
    EXPECT_NEAR(containerY(), 630 - inner, 6) << "the first line at the top of the view";
    harness->touchUp(at);
    EXPECT_EQ(touchLines(), 1);
}

TEST_F(UPScrollBarTest, ATouchWithinFiftyUnitsOfTheThumbGrabsItAndATouchFurtherOffDoesNot) {
    show(longText());
    const float middle = thumbLength() / 2;
    struct Case {
        engine::Vec2 thumbPoint;
        bool grabs;
    };
    // The vertical cases lie 45 units beyond either end of the thumb. To the left, -65 still grabs
    // and -80 no longer does.
    const Case cases[] = {
        {{21.5f, middle}, true},
        {{-65, middle}, true},
        {{21.5f, -45}, true},
        {{21.5f, thumbLength() + 45}, true},
        {{-80, middle}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thumbPoint.x << ", " << c.thumbPoint.y);
        logged.clear();
        // The frame runs before the point is converted, because onThumb() depends on where the
        // thumb is at that moment.
        harness->step();
        const engine::Vec2 start = onThumb(c.thumbPoint.x, c.thumbPoint.y);
        harness->touchDown(start);
        EXPECT_EQ(touchLines(), c.grabs ? 1 : 0);
        harness->touchUp(start);
        harness->wait(1.0f);
    }
}

TEST_F(UPScrollBarTest, AGrabScrollsTheTextToTheThumbAtOnce) {
    show(longText());
    const float inner = view->getInnerSize().height;
    thumb->setPositionY((625 - thumbLength()) / 2);
    // Without this the bar's update could move the thumb back to match the view, which is still at
    // the top.
    bar->unscheduleUpdate();
    harness->touchDown(onThumb(21.5f, thumbLength() / 2));
    // No frame runs in between, so the touch itself scrolled. For an inner height of 5000 this
    // expects -2185; the dragging formula would give -2187.5, outside the tolerance.
    EXPECT_NEAR(containerY(), (630 - inner) / 2, 0.5) << "half way: 50 % on the view's scale";
    harness->touchUp(onThumb(21.5f, thumbLength() / 2));
}

TEST_F(UPScrollBarTest, DraggingTheTextMovesTheThumbOnTheNextFrame) {
    show(longText());
    const float topThumb = thumb->getPositionY();
    const engine::Vec2 onText = view->convertToWorldSpace({300, 300});
    harness->drag(onText, onText + engine::Vec2(0, 300), 0.3f);
    // Leaves time for the scrolling to come to rest before the two positions are compared.
    harness->wait(2.0f);
    ASSERT_GT(containerY(), 630 - view->getInnerSize().height + 100);
    EXPECT_LT(thumb->getPositionY(), topThumb);
    // For example, a container at -4000 in a content height of 5000 puts the thumb at 500.
    EXPECT_FLOAT_EQ(thumb->getPositionY(), -(containerY() / bar->getContentHeight()) * 625);
    EXPECT_EQ(touchLines(), 0);
}

}  // namespace
