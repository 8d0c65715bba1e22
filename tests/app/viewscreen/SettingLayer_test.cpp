// The settings panel opened from the view screen: the mute switches, their persistence, exit and the privacy
// button.
#include "ui/SettingLayer.h"

#include <algorithm>

#include "UserPrivacy/UserPrivacy.h"
#include "ViewScreen.h"
#include "app/Depths.h"
#include "app/LayoutBands.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "ui/YesNoConfirmPopUpUi.h"

namespace {

using engine::AudioEngine;
using engine::Vec2;

// Positions are in screen units with y counted upwards, and (621, 1104) is the centre of the 1242
// by 2208 screen. The three switches share the row at y 1354, at x 281, 621 and 961, and the
// answers of the exit question share the row at y 769.
constexpr Vec2 kSettingBtn{1242 - 88, 2208 - 70 - 262};
constexpr Vec2 kCloseBtn{621, 343};
constexpr Vec2 kMusicBtn{621 - 340, 1104 + 250};
constexpr Vec2 kEffectsBtn{621, 1104 + 250};
constexpr Vec2 kExitBtn{621 + 340, 1104 + 250};
constexpr Vec2 kPrivacyBtn{621, 1104 + 700};
constexpr Vec2 kYesBtn{621 - 260, 1104 - 335};
constexpr Vec2 kNoBtn{621 + 260, 1104 - 335};

// Finds the picture by asking the button's normal image to describe itself and taking its "image"
// property. The result is empty when there is no such property, so a comparison with a path fails
// instead of passing unnoticed.
std::string normalPicture(const engine::MenuItemImage& button) {
    engine::Node::Properties properties;
    button.getNormalImage()->describe(properties);
    for (const auto& [key, value] : properties) {
        if (key == "image") return value;
    }
    return "";
}

class SettingLayerTest : public ViewScreenTest {
protected:
    SettingLayer* openPanel() {
        tapAndSettle(kSettingBtn);
        return panel();
    }
    // Searches the running scene afresh on each call, so null means that no panel is open. A test
    // can therefore use it both to get the panel and to see that it has gone.
    static SettingLayer* panel() { return findNode<SettingLayer>(runningScene()); }
    // Counts the calls recorded in bridgeCalls, which lets a test tell one request to end the
    // application from none or from two.
    int killCalls() const {
        return static_cast<int>(std::count(bridgeCalls.begin(), bridgeCalls.end(), "killApp"));
    }
};

TEST_F(SettingLayerTest, theSettingsButtonOpensThePanelOverTheViewScreenAndCloseRemovesIt) {
    SettingLayer* opened = openPanel();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getLocalZOrder(), depth::kPopup);
    // The tab tapped next is the second one, centred at x 277.5. The selection is noted first, so
    // that a tap leaking through the panel would show as a change.
    const int before = static_cast<int>(board()->getSelectTap());
    tapAndSettle({92.5f + 185, layout::kBoardHeight + 87.5f});  // the backgrounds tab, under the panel
    EXPECT_EQ(board()->getSelectTap(), before) << "nothing under the open panel reacts";
    tapAndSettle(kCloseBtn);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(SettingLayerTest, mutingMusicStopsItAndUnmutingStartsTheGameTrackAgain) {
    ASSERT_TRUE(AudioEngine::shared().isBackgroundMusicPlaying()) << "the game scene starts the music";
    SettingLayer* opened = openPanel();
    // Read while the music plays and before it is muted. The later check for exactly one more
    // start fails if unmuting does not start the track again, and also if muting starts it.
    const uint64_t startsOnOpen = AudioEngine::shared().musicStarts();
    EXPECT_EQ(normalPicture(*opened->getBgmBtn()), "texture/share/btn_sound.png");

    tapAndSettle(kMusicBtn);
    EXPECT_TRUE(UserData::getInstance()->isMuteBgm);
    EXPECT_FALSE(AudioEngine::shared().isBackgroundMusicPlaying());
    EXPECT_EQ(normalPicture(*opened->getBgmBtn()), "texture/share/btn_sound_prs.png")
        << "muted looks pressed";

    tapAndSettle(kMusicBtn);
    EXPECT_FALSE(UserData::getInstance()->isMuteBgm);
    EXPECT_TRUE(AudioEngine::shared().isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::shared().currentMusic(), "sound/bgm.mp3");
    EXPECT_EQ(AudioEngine::shared().musicStarts(), startsOnOpen + 1);
    EXPECT_EQ(normalPicture(*opened->getBgmBtn()), "texture/share/btn_sound.png");
}

TEST_F(SettingLayerTest, openingThePanelLeavesPlayingMusicAlone) {
    // Unlike in the test above, the count is taken before the panel opens, because a start caused
    // by the opening itself is what must not happen.
    const uint64_t starts = AudioEngine::shared().musicStarts();
    openPanel();
    EXPECT_EQ(AudioEngine::shared().musicStarts(), starts);
    EXPECT_TRUE(AudioEngine::shared().isBackgroundMusicPlaying());
}

TEST_F(SettingLayerTest, theEffectsButtonIsSilentWhenMutingAndHeardWhenUnmuting) {
    SettingLayer* opened = openPanel();
    // Counted once the panel is open, so that only the tap on the effects button can add to it.
    // Both results need the mute state to change before the click is played. In the reverse order
    // muting would be heard and unmuting would be silent.
    uint64_t before = effects();
    tapAndSettle(kEffectsBtn);
    EXPECT_TRUE(UserData::getInstance()->isMuteSfx);
    EXPECT_EQ(effects(), before) << "the click of muting is not heard";
    EXPECT_EQ(normalPicture(*opened->getSfxBtn()), "texture/share/btn_sfx_prs.png");

    before = effects();
    tapAndSettle(kEffectsBtn);
    EXPECT_FALSE(UserData::getInstance()->isMuteSfx);
    EXPECT_EQ(effects(), before + 1) << "the click of unmuting is heard";
    EXPECT_EQ(AudioEngine::shared().lastEffect(), "sound/click.wav");
}

TEST_F(SettingLayerTest, bothMuteStatesSurviveARestart) {
    openPanel();
    tapAndSettle(kMusicBtn);
    tapAndSettle(kEffectsBtn);
    EXPECT_TRUE(store().getBool("ismutebgm"));
    EXPECT_TRUE(store().getBool("ismutesfx"));

    restart();
    EXPECT_TRUE(UserData::getInstance()->isMuteBgm);
    EXPECT_TRUE(UserData::getInstance()->isMuteSfx);
    EXPECT_FALSE(AudioEngine::shared().isBackgroundMusicPlaying()) << "muted music does not start";
    // The panel is looked up again because the one opened before the restart belonged to the old
    // scene.
    SettingLayer* reopened = openPanel();
    EXPECT_EQ(normalPicture(*reopened->getBgmBtn()), "texture/share/btn_sound_prs.png");
    EXPECT_EQ(normalPicture(*reopened->getSfxBtn()), "texture/share/btn_sfx_prs.png");
}

TEST_F(SettingLayerTest, thePrivacyButtonIsThereOnlyWhereConsentApplies) {
    // The state is set before each opening, and the first panel is closed in between, so that the
    // second opening is judged by the new state.
    UserPrivacy::getInstance()->setCountryState(false);
    SettingLayer* opened = openPanel();
    EXPECT_FALSE(opened->getPrivacyBtn()->isVisible());
    EXPECT_FALSE(opened->getPrivacyBtn()->isEnabled());
    const size_t nodes = opened->getChildrenCount();
    tapAndSettle(kPrivacyBtn);
    EXPECT_EQ(opened->getChildrenCount(), nodes) << "no consent popup opens";
    tapAndSettle(kCloseBtn);

    UserPrivacy::getInstance()->setCountryState(true);
    opened = openPanel();
    EXPECT_TRUE(opened->getPrivacyBtn()->isVisible());
    EXPECT_TRUE(opened->getPrivacyBtn()->isEnabled());
    // Put back to false so that this test leaves no consent state behind.
    UserPrivacy::getInstance()->setCountryState(false);
}

TEST_F(SettingLayerTest, exitAsksFirstAndNoKeepsThePanelAndTheApplication) {
    SettingLayer* opened = openPanel();
    tapAndSettle(kExitBtn);
    YesNoConfirmPopUpUi* question = findNode<YesNoConfirmPopUpUi>(*opened);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getNameLabel()->getString(), "Do you want to quit ?");
    tapAndSettle(kNoBtn);
    EXPECT_EQ(findNode<YesNoConfirmPopUpUi>(*opened), nullptr);
    // The pointers are compared, so a panel that was closed and opened again would not pass.
    EXPECT_EQ(panel(), opened) << "the panel stays";
    EXPECT_EQ(killCalls(), 0);

    tapAndSettle(kExitBtn);
    tapAndSettle(kYesBtn);
    // The count covers the whole test, so 1 also confirms that the earlier "no" added nothing.
    EXPECT_EQ(killCalls(), 1) << "yes ends the application";
}

TEST_F(SettingLayerTest, exitEndsTheApplicationWithEveryEarlierWriteInTheStoreFile) {
    openPanel();
    tapAndSettle(kMusicBtn);
    tapAndSettle(kExitBtn);
    tapAndSettle(kYesBtn);
    ASSERT_EQ(killCalls(), 1);
    // A second store is opened on the file itself. The running application's own store could
    // answer from memory, which would not show that the write had reached the disk before the
    // exit.
    std::unique_ptr<engine::SettingsStore> onDisk = engine::SettingsStore::open(data.file("settings.sqlite"));
    EXPECT_TRUE(onDisk->getBool("ismutebgm"));
}

}  // namespace
