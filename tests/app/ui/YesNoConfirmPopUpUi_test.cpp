// The yes/no popup: how it is built, its buttons with and without callbacks, the fitted question, the pressed
// tints.
#include "ui/YesNoConfirmPopUpUi.h"

#include <string>

#include "UiScene.h"
#include "app/Depths.h"
#include "data/UserData.h"
#include "engine/math/Rect.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "locale/CountryStatics.h"
#include "locale/CountryText.h"

namespace {

using engine::Color3B;
using engine::RefPtr;
using engine::Vec2;

// Both centres are measured from the middle of the 1242 x 2208 screen, (621, 1104), with y growing
// upwards. Yes comes to (361, 769) and No to (881, 769). The tests tap these points and also
// compare the built layout with them, so a moved button fails in both ways.
constexpr Vec2 kYes{621 - 260, 1104 - 335};
constexpr Vec2 kNo{621 + 260, 1104 - 335};

class PopUpTest : public UiSceneTest {
protected:
    // The base class must run first, because it creates the harness and the scene used here. The
    // touch counter goes in at the default depth and the popup at its own, so a touch is counted
    // only when the popup lets it through.
    void SetUp() override {
        UiSceneTest::SetUp();
        scene->addChild(touchCounter(touchesBelow));
        popup = YesNoConfirmPopUpUi::create();
        scene->addChild(popup, depth::kPopup);
        harness->step();
    }

    // Reads the picture's path out of the node's described properties: the sprites and the menu
    // items give it under one of two keys, "image" or "normal". With neither key it returns an
    // empty string, so a comparison with a path fails instead of crashing.
    std::string imageOf(const engine::Node* node) const {
        engine::Node::Properties properties;
        node->describe(properties);
        for (const auto& [key, value] : properties)
            if (key == "image" || key == "normal") return value;
        return {};
    }

    // This reference keeps the popup alive after it has left the scene, so a test can still ask
    // for its parent and find null.
    RefPtr<YesNoConfirmPopUpUi> popup;
    // The listener refers to this counter, and the base TearDown drops the scene while the
    // fixture, and the counter with it, still exists.
    int touchesBelow = 0;
};

TEST_F(PopUpTest, itDimsTheScreenAndShowsTheBaseTheQuestionAndBothButtons) {
    engine::Sprite* dim = popup->getBlackBg();
    EXPECT_EQ(imageOf(dim), "texture/share/pixel.png");
    EXPECT_EQ(dim->getPosition(), Vec2(621, 1104));
    // The world box takes the scale into account, which the content size does not, so this
    // measures the area really covered.
    EXPECT_EQ(dim->getWorldBoundingBox().size, engine::Size(1242, 2208)) << "the dimming covers the screen";
    EXPECT_EQ(dim->getOpacity(), 127);
    EXPECT_EQ(dim->getColor(), Color3B::black());

    EXPECT_EQ(imageOf(popup->getBg()), "texture/share/img_popup_base.png");
    EXPECT_EQ(popup->getBg()->getPosition(), Vec2(621, 1104));

    // Taking the node's own origin to world space gives the button's place whatever offsets its
    // parents add. The labels further down are compared by their plain position and must land on
    // the same two points.
    EXPECT_EQ(popup->getYesBtn()->convertToWorldSpaceAR({0, 0}), kYes);
    EXPECT_EQ(popup->getNoBtn()->convertToWorldSpaceAR({0, 0}), kNo);
    EXPECT_EQ(imageOf(popup->getYesBtn()), "texture/share/btn_popupbutton.png");
    EXPECT_EQ(popup->getYesBtn()->getColor(), YesNoConfirmPopUpUi::kYesColor);
    EXPECT_EQ(popup->getNoBtn()->getColor(), YesNoConfirmPopUpUi::kNoColor);

    EXPECT_EQ(popup->getYesLabel()->getString(), "O");
    EXPECT_EQ(popup->getNoLabel()->getString(), "X");
    EXPECT_EQ(popup->getYesLabel()->getPosition(), kYes);
    EXPECT_EQ(popup->getNoLabel()->getPosition(), kNo);
    EXPECT_EQ(popup->getYesLabel()->getFontFile(), "fonts/BMJUA_otf.otf");
    EXPECT_EQ(popup->getYesLabel()->getFontSize(), 120);

    engine::Label* question = popup->getNameLabel();
    EXPECT_EQ(question->getString(), "test test");
    EXPECT_EQ(question->getFontSize(), 110);
    EXPECT_EQ(question->getPosition(), Vec2(621, 1204));
    EXPECT_EQ(question->getDisplayedColor(), Color3B::black());
    EXPECT_NE(question->getFont(), nullptr) << "the country font loads";
}

// Which button is tapped, and whether callbacks are set.
struct ButtonCase {
    std::string name;
    bool tapYes;
    bool withCallbacks;
};

// The parameter interface is mixed in separately because the fixture already derives from the
// plain gtest Test class.
class PopUpButtonTest : public PopUpTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PopUpButtonTest, aButtonRunsOnlyItsOwnCallbackAndClosesThePopup) {
    const ButtonCase& c = GetParam();
    int yes = 0, no = 0;
    // Without callbacks the setters are not called at all, so the tap meets a popup with nothing
    // to run, which must still close.
    if (c.withCallbacks) {
        popup->setYesFunc([&yes] { ++yes; });
        popup->setNoFunc([&no] { ++no; });
    }
    harness->tap(c.tapYes ? kYes : kNo);
    // The condition groups as (withCallbacks and tapYes) ? 1 : 0. For "noWithCallbacks" this
    // expects yes 0 and no 1; both cases without callbacks expect 0 and 0.
    EXPECT_EQ(yes, c.withCallbacks && c.tapYes ? 1 : 0);
    EXPECT_EQ(no, c.withCallbacks && !c.tapYes ? 1 : 0);
    EXPECT_EQ(popup->getParent(), nullptr) << "the popup closed";
    EXPECT_EQ(touchesBelow, 0);
    // The same spot is tapped again after the closing. The count going from 0 to 1 shows that the
    // counter really can be reached there, so the zero above was the popup's doing.
    harness->tap(kYes);
    EXPECT_EQ(touchesBelow, 1) << "once closed, it blocks nothing";
}

// The last argument names each case after its struct. gtest needs these names to be unique and
// made of letters and digits, hence no spaces.
INSTANTIATE_TEST_SUITE_P(Buttons, PopUpButtonTest,
                         ::testing::Values(ButtonCase{"yesWithCallbacks", true, true},
                                           ButtonCase{"noWithCallbacks", false, true},
                                           ButtonCase{"yesWithoutCallbacks", true, false},
                                           ButtonCase{"noWithoutCallbacks", false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PopUpTest, nothingUnderThePopupGetsATouchAnywhereOnTheScreen) {
    // The points are two opposite corners, the centre, and (361 + 260, 769) = (621, 769), which is
    // the gap midway between the two buttons.
    for (Vec2 point : {Vec2(5, 5), Vec2(621, 1104), Vec2(1200, 2200), Vec2(kYes.x + 260, kYes.y)}) {
        harness->tap(point);
    }
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(popup->getParent(), scene.get()) << "a tap beside the buttons does not close it";
}

TEST_F(PopUpTest, aCallbackThatRemovesThePopupsParentIsSafe) {
    RefPtr<engine::Node> holder = engine::Node::create();
    // The fixture's own popup is still in the scene at the same place, so the tap reaches the
    // inner popup only if the holder's depth puts it in front.
    scene->addChild(holder, depth::kCaptureScreen);
    RefPtr<YesNoConfirmPopUpUi> inner = YesNoConfirmPopUpUi::create();
    holder->addChild(inner);
    bool ran = false;
    // The holder is captured by reference so that the callback can drop the test's last hold on
    // it. With the inner reference released below too, the popup may be destroyed while its own
    // button handler is still running.
    inner->setYesFunc([&ran, &holder] {
        ran = true;
        holder->removeFromParent();
        holder.reset();
    });
    inner.reset();
    harness->tap(kYes);
    EXPECT_TRUE(ran);
    // One more frame runs after the removal, so that work left over for the removed nodes would
    // come up inside this test.
    harness->step();
}

TEST_F(PopUpTest, aLongQuestionShrinksToTheRoomInsideTheFrameAndAShortOneKeepsScaleOne) {
    engine::Label* question = popup->getNameLabel();
    // The room is the base's unscaled width less the margin on the left and on the right.
    const float baseWidth = popup->getBg()->getContentSize().width - 2 * YesNoConfirmPopUpUi::kTextMargin;
    ASSERT_GT(baseWidth, 0);

    question->setString("Save ?");
    popup->renewNameLabelSize();
    EXPECT_FLOAT_EQ(question->getScale(), 1);
    EXPECT_LE(question->getContentSize().width, baseWidth);

    question->setString("Delete the character ?");
    ASSERT_GT(question->getContentSize().width, baseWidth) << "the English question is wider than the room";
    popup->renewNameLabelSize();
    // Content width ignores the scale, so the drawn width is the product of both. A text 1000 wide
    // in a room of 800 would need a scale of 0.8.
    EXPECT_FLOAT_EQ(question->getContentSize().width * question->getScale(), baseWidth);
    EXPECT_FLOAT_EQ(question->getScaleY(), question->getScale()) << "it keeps its proportions";

    // The fit has to start from the unscaled width. Measured with the scale already applied, the
    // text would seem to fit and would jump back to full size.
    popup->renewNameLabelSize();
    EXPECT_FLOAT_EQ(question->getContentSize().width * question->getScale(), baseWidth)
        << "fitting again keeps the fit";
    question->setString(question->getString() + question->getString());
    popup->renewNameLabelSize();
    EXPECT_FLOAT_EQ(question->getContentSize().width * question->getScale(), baseWidth)
        << "a longer text after a shrink fits too";
    question->setString("Rate Us ?");
    popup->renewNameLabelSize();
    EXPECT_FLOAT_EQ(question->getScale(), 1) << "a short text after a shrink is shown whole again";
}

TEST_F(PopUpTest, aHeldButtonShowsThePressedTintUntilTheFingerSlidesOff) {
    struct Button {
        Vec2 at;
        engine::MenuItemImage* item = nullptr;
        Color3B normal, pressed;
    };
    // The fields are filled by position: place, item, normal tint, pressed tint. Swapping the two
    // tints would still compile.
    for (const Button& button : {Button{kYes, popup->getYesBtn(), YesNoConfirmPopUpUi::kYesColor,
                                        YesNoConfirmPopUpUi::kYesPressedColor},
                                 Button{kNo, popup->getNoBtn(), YesNoConfirmPopUpUi::kNoColor,
                                        YesNoConfirmPopUpUi::kNoPressedColor}}) {
        harness->touchDown(button.at);
        harness->step();
        EXPECT_EQ(button.item->getColor(), button.pressed);
        // The tint is set on the item but drawn by its child picture, so both are checked.
        EXPECT_EQ(button.item->getNormalImage()->getDisplayedColor(), button.pressed)
            << "the picture shows it";
        // 400 upwards, from y 769 to 1169, is off the button but still over the popup. The release
        // happens there too, so it must not count as a tap.
        harness->touchMove({button.at.x, button.at.y + 400});
        harness->step();
        EXPECT_EQ(button.item->getColor(), button.normal);
        harness->touchUp({button.at.x, button.at.y + 400});
        harness->step();
    }
    EXPECT_EQ(popup->getParent(), scene.get()) << "sliding off fires nothing";
}

// Every question of every language stays inside the frame of the base with the margin on both sides, and
// none is made smaller than it must be.
TEST_F(PopUpTest, everyQuestionInEveryLanguageKeepsAMarginInsideTheFrame) {
    CountryText::getInstance()->init();
    const int questions[] = {0, 1, 2, 5, 7};
    for (const int country :
         {CountryStatics::kUnitedStates, CountryStatics::kKorea, CountryStatics::kJapan}) {
        // The country goes first, since the text and font calls take no country argument and are
        // asked anew in each round.
        UserData::getInstance()->country = country;
        for (const int id : questions) {
            const std::string text = CountryText::getInstance()->getTypeText(id);
            SCOPED_TRACE(text);
            engine::Label* question = popup->getNameLabel();
            // Font and string both decide the width, so the fit has to come after the two of them.
            question->setFontFile(CountryText::getInstance()->getCountryFont());
            question->setString(text);
            popup->renewNameLabelSize();
            harness->step();
            const engine::Rect frame = popup->getBg()->getWorldBoundingBox();
            const engine::Rect shown = question->getWorldBoundingBox();
            // The hundredth of a unit allows for float rounding in the scaled edges.
            EXPECT_GE(shown.minX(), frame.minX() + YesNoConfirmPopUpUi::kTextMargin - 0.01f);
            EXPECT_LE(shown.maxX(), frame.maxX() - YesNoConfirmPopUpUi::kTextMargin + 0.01f);
            // Only a shrunken question must fill the room exactly, here to within half a unit. One
            // at scale 1 may be narrower.
            if (question->getScale() < 1) {
                EXPECT_NEAR(shown.size.width, frame.size.width - 2 * YesNoConfirmPopUpUi::kTextMargin, 0.5f);
            }
        }
    }
    // The singleton outlives this test, so the country is put back for the tests that run after it
    // in the same process.
    UserData::getInstance()->country = CountryStatics::kUnitedStates;
}

}  // namespace
