// The game scene: its layers and depths, its music, its managers, and the switch between the view and the
// editor.
#include "app/GameScene.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LaunchedApp.h"
#include "app/BaseManager.h"
#include "app/Depths.h"
#include "app/GameBackGroundManager.h"
#include "app/GameDirector.h"
#include "app/GameLayer.h"
#include "app/UiLayer.h"
#include "app/UiManager.h"
#include "app/ViewSpaceManager.h"
#include "app/sound/ToneFiles.h"
#include "capture/CaptureAndShareManager.h"
#include "character/CharacterManager.h"
#include "data/UserData.h"
#include "engine/base/Random.h"
#include "engine/input/TouchListener.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/TouchBlockLayer.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

// A screen stand-in that counts the touches it is offered; it claims them without swallowing.
RefPtr<Node> touchCounter(int& touches) {
    RefPtr<Node> node = Node::create();
    RefPtr<engine::TouchListener> listener = engine::TouchListener::create();
    // The lambda holds a reference to the caller's counter, so the counter must live as long as
    // the node can be touched. The fixture passes its own members.
    listener->onTouchBegan = [&touches](const engine::Touch&) {
        ++touches;
        return true;
    };
    node->addTouchListener(listener);
    return node;
}

// Looks at direct children alone and tells a block by its type, so a block added deeper in the
// tree would not be found.
bool hasTouchBlock(const Node& node) {
    const auto& children = node.getChildren();
    return std::any_of(children.begin(), children.end(), [](const RefPtr<Node>& child) {
        return dynamic_cast<TouchBlockLayer*>(child.get()) != nullptr;
    });
}

class GameSceneTest : public LaunchedAppTest {
protected:
    void SetUp() override {
        LaunchedAppTest::SetUp();
        ScreenSeams& parts = ScreenSeams::shared();
        parts.createTitleScene = &GameScene::createScene;  // straight to the game scene, past the title
        parts.createViewLayer = [this] { return keep(view, touchCounter(viewTouches)); };
        parts.createEditLayer = [this] { return keep(editor, touchCounter(editorTouches)); };
        parts.createViewSpace = [this] { return keep(canvas, touchCounter(canvasTouches)); };
        parts.createGameBackGround = [this] { return keep(background, Node::create()); };
        parts.createTouchEffectLayer = [this] { return keep(touchEffects, Node::create()); };
        // Records the length asked for and hands back a plain node, which does not time itself
        // out. Tests can therefore check the requested seconds without waiting for them.
        parts.createFakeLoadingLayer = [this](float seconds) {
            loadingSeconds.push_back(seconds);
            return keep(loading, Node::create());
        };
        // The two refresh requests are logged as text with the screen they were sent to, so one
        // comparison checks the receiver, the request and their order.
        parts.allRenewStickerBox = [this](Node& screen) {
            viewRequests.push_back(name(screen) + " allRenewStickerBox");
        };
        parts.renewCharacterStickerArray = [this](Node& screen) {
            viewRequests.push_back(name(screen) + " renewCharacterStickerArray");
        };
        launch();
        scene = GameData::getInstance()->gameScene;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // scene pointer without checking it again.
        ASSERT_NE(scene, nullptr);
        uiManager = GameDirector::getInstance()->getUiManager();
        harness->step();
    }

    // Fills the slot and passes the same node on to the app. The slot's own reference keeps the
    // node alive after the scene drops it, and a later call for the same slot replaces the earlier
    // node.
    static RefPtr<Node> keep(RefPtr<Node>& slot, RefPtr<Node> node) {
        slot = node;
        return node;
    }
    std::string name(const Node& node) const { return &node == view.get() ? "view" : "other"; }

    // Returns the rise caused by this one tap, not the total, so touches from earlier in the test
    // do not matter: a counter going from 3 to 4 gives 1.
    int tapCounted(int& counter) {
        const int before = counter;
        harness->tap({600, 1100});
        return counter - before;
    }

    static Vec2 at(const RefPtr<Node>& node) { return node->getPosition(); }

    GameScene* scene = nullptr;
    UiManager* uiManager = nullptr;
    // A slot stays null until its factory is called, which is how the tests see that no editor was
    // made.
    RefPtr<Node> view, editor, canvas, background, touchEffects, loading;
    int viewTouches = 0, editorTouches = 0, canvasTouches = 0;
    std::vector<float> loadingSeconds;
    std::vector<std::string> viewRequests;
};

TEST_F(GameSceneTest, creationBuildsBothLayersAndEveryScreenAtItsDepth) {
    const auto& top = scene->getChildren();
    // Fatal on purpose: the lines below index the first three children.
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].get(), scene->getGameLayer());
    EXPECT_EQ(top[1].get(), scene->getUiLayer());
    // Both layers have depth 0, so their place in the child list is what puts the interface layer
    // after the game layer.
    EXPECT_EQ(top[0]->getLocalZOrder(), 0);
    EXPECT_EQ(top[1]->getLocalZOrder(), 0);
    EXPECT_EQ(top[2].get(), touchEffects.get());
    EXPECT_EQ(touchEffects->getLocalZOrder(), depth::kTouchEffect);
    EXPECT_EQ(GameData::getInstance()->touchEffectLayer, touchEffects.get());

    EXPECT_EQ(background->getParent(), scene->getGameLayer());
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(canvas->getParent(), scene->getGameLayer());
    // Within the game layer the canvas at 11 lies above the background at 0.
    EXPECT_EQ(canvas->getLocalZOrder(), 11);
    EXPECT_EQ(view->getParent(), scene->getUiLayer());
    EXPECT_EQ(view->getLocalZOrder(), 0);
    EXPECT_EQ(uiManager->getViewLayer(), view.get());
    EXPECT_EQ(uiManager->getEditLayer(), nullptr);

    engine::Sprite* guide = uiManager->getTopGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getParent(), scene->getUiLayer());
    EXPECT_EQ(guide->getLocalZOrder(), depth::kPopup);
    EXPECT_EQ(guide->getAnchorPoint(), Vec2(0.5f, 0));
    // 621 is half of 1242, the distance the screens slide. With the anchor at the middle of the
    // bottom edge, the guide is centred and its lower edge lies at 2208 - 262 = 1946.
    EXPECT_EQ(guide->getPosition(), Vec2(621, 2208 - 262));

    GameDirector* director = GameDirector::getInstance();
    // The four managers of background, character, canvas and capture work on the game layer; the
    // interface manager alone has the interface layer as its target.
    EXPECT_EQ(director->getGameBackGroundMng()->getTarget(), scene->getGameLayer());
    EXPECT_EQ(director->getCharacterManager()->getTarget(), scene->getGameLayer());
    EXPECT_EQ(director->getViewSpaceManager()->getTarget(), scene->getGameLayer());
    EXPECT_EQ(director->getCaptureAndShareManager()->getTarget(), scene->getGameLayer());
    EXPECT_EQ(uiManager->getTarget(), scene->getUiLayer());
    EXPECT_EQ(director->getViewSpaceManager()->getViewSpaceNode(), canvas.get());
    EXPECT_EQ(director->getGameBackGroundMng()->getGameBackGround(), background.get());
}

TEST_F(GameSceneTest, theTopGuideHidesAndShowsAgain) {
    // Hiding comes first, so that the second check cannot pass merely because the guide was
    // visible from the start.
    uiManager->changeTopGuideVisible(false);
    EXPECT_FALSE(uiManager->getTopGuide()->isVisible());
    uiManager->changeTopGuideVisible(true);
    EXPECT_TRUE(uiManager->getTopGuide()->isVisible());
}

// Follows one switch in three stages: the state right after the call, a tap during the slide, and
// the resting places once it is over.
TEST_F(GameSceneTest, goingToTheEditorSlidesBothSidesWithTouchesBlockedMeanwhile) {
    scene->changeView(true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(uiManager->getEditLayer(), editor.get());
    EXPECT_EQ(editor->getParent(), scene->getUiLayer());
    // The editor starts one width to the left and moves by +1242 to 0, while the view, canvas and
    // background make the same move from 0 to 1242.
    EXPECT_EQ(at(editor), Vec2(-1242, 0));
    EXPECT_TRUE(GameData::getInstance()->isEditView);
    EXPECT_TRUE(hasTouchBlock(*view));
    EXPECT_TRUE(hasTouchBlock(*editor));
    EXPECT_TRUE(hasTouchBlock(*canvas));
    // The background slides along but gets no touch block, unlike the three screens checked above.
    EXPECT_FALSE(hasTouchBlock(*background));

    harness->step();
    EXPECT_EQ(tapCounted(viewTouches) + editorTouches + canvasTouches, 0)
        << "a tap during the slide reaches nothing";

    harness->wait(0.33f);
    EXPECT_EQ(at(editor), Vec2(0, 0));
    EXPECT_EQ(at(view), Vec2(1242, 0));
    EXPECT_EQ(at(canvas), Vec2(1242, 0));
    EXPECT_EQ(at(background), Vec2(1242, 0));
    EXPECT_FALSE(hasTouchBlock(*view) || hasTouchBlock(*editor) || hasTouchBlock(*canvas));
    EXPECT_EQ(tapCounted(editorTouches), 1) << "the editor takes touches once the slide is over";
    // The overlay and the view's refresh belong to the way back, so opening the editor must ask
    // for neither.
    EXPECT_TRUE(loadingSeconds.empty());
    EXPECT_TRUE(viewRequests.empty());
}

TEST_F(GameSceneTest, comingBackSlidesTheEditorOutRefreshesTheViewAndShowsTheLoadingOverlay) {
    scene->changeView(true);
    harness->wait(0.33f);
    // The manager forgets the editor as soon as the way back begins, while its node is still
    // sliding out; this reference lets the test follow the node to the end.
    RefPtr<Node> openEditor = editor;

    scene->changeView(false);
    EXPECT_FALSE(GameData::getInstance()->isEditView);
    EXPECT_EQ(uiManager->getEditLayer(), nullptr) << "the editor field clears at once";
    EXPECT_TRUE(hasTouchBlock(*view));
    EXPECT_TRUE(hasTouchBlock(*openEditor));
    EXPECT_TRUE(hasTouchBlock(*canvas));
    // Comparing whole vectors fixes the order too: the sticker boxes are renewed before the
    // character stickers, each once and on the view.
    EXPECT_EQ(viewRequests,
              (std::vector<std::string>{"view allRenewStickerBox", "view renewCharacterStickerArray"}));
    ASSERT_EQ(loadingSeconds.size(), 1u);
    EXPECT_GE(loadingSeconds[0], 1.2f);
    EXPECT_LT(loadingSeconds[0], 2.2f);
    EXPECT_EQ(loading->getParent(), scene->getUiLayer());
    EXPECT_EQ(loading->getLocalZOrder(), depth::kLoading);

    harness->step();
    // The counts are taken before the tap and compared as a sum, so a touch reaching any of the
    // three screens would raise the total and fail the check.
    const int viewBefore = viewTouches, editorBefore = editorTouches, canvasBefore = canvasTouches;
    harness->tap({600, 1100});
    EXPECT_EQ(viewTouches + editorTouches + canvasTouches, viewBefore + editorBefore + canvasBefore);

    harness->wait(0.33f);
    EXPECT_EQ(at(view), Vec2(0, 0));
    EXPECT_EQ(at(canvas), Vec2(0, 0));
    EXPECT_EQ(at(background), Vec2(0, 0));
    EXPECT_EQ(openEditor->getParent(), nullptr) << "the editor removes itself at the end of its slide";
    // The node has left the tree but is still held here, so its last position can be read: back at
    // -1242, where it came in.
    EXPECT_EQ(openEditor->getPosition(), Vec2(-1242, 0));
    EXPECT_FALSE(hasTouchBlock(*view) || hasTouchBlock(*canvas));
    EXPECT_EQ(tapCounted(viewTouches), 1);
}

// Asks for the view while the view is already showing. The refresh and the overlay must not depend
// on an editor being there to slide out.
TEST_F(GameSceneTest, comingBackWithoutAnOpenEditorStillRefreshesAndShowsTheOverlay) {
    const size_t uiChildren = scene->getUiLayer()->getChildrenCount();
    scene->changeView(false);
    EXPECT_EQ(editor, nullptr) << "no editor is made";
    EXPECT_FALSE(GameData::getInstance()->isEditView);
    EXPECT_EQ(viewRequests.size(), 2u);
    EXPECT_EQ(loadingSeconds.size(), 1u);
    EXPECT_EQ(scene->getUiLayer()->getChildrenCount(), uiChildren + 1) << "only the overlay is added";
    harness->wait(0.33f);
    EXPECT_EQ(at(view), Vec2(0, 0));
    EXPECT_EQ(at(canvas), Vec2(0, 0));
}

TEST_F(GameSceneTest, theLoadingOverlayLastsFromOnePointTwoToUnderTwoPointTwoSeconds) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::seed(seed);
        uiManager->generateFakeLoadingLayer();
    }
    // Also guarantees that the list is not empty, so the iterators from minmax_element may be
    // dereferenced.
    ASSERT_EQ(loadingSeconds.size(), 50u);
    const auto [shortest, longest] = std::minmax_element(loadingSeconds.begin(), loadingSeconds.end());
    EXPECT_GE(*shortest, 1.2f);
    EXPECT_LT(*longest, 2.2f);
    // The allowed range is 1.0 wide; a spread above 0.5 rules out a constant length, which the two
    // bounds alone would accept.
    EXPECT_GT(*longest - *shortest, 0.5f) << "the fraction of a second is drawn at random";
}

TEST_F(GameSceneTest, theLoadingOverlayRemovesItselfAfterItsTime) {
    ScreenSeams::restoreDefaults();
    engine::Node* uiLayer = scene->getUiLayer();
    const size_t children = uiLayer->getChildrenCount();
    uiLayer->addChild(ScreenSeams::shared().createFakeLoadingLayer(0.5f), depth::kLoading);
    // The two waits close in on the 0.5 seconds: at 0.45 the overlay is still a child, and 0.05
    // later it is gone.
    harness->wait(0.45f);
    EXPECT_EQ(uiLayer->getChildrenCount(), children + 1);
    harness->wait(0.05f);
    EXPECT_EQ(uiLayer->getChildrenCount(), children);
}

TEST_F(GameSceneTest, creatingTheManagersAgainLeavesOneFreshSet) {
    GameDirector* director = GameDirector::getInstance();
    // The running game scene gave each of its managers a target; a fresh manager has none.
    const auto managers = [director]() -> std::vector<std::pair<const char*, BaseManager*>> {
        // The pointers are read from the director on each call. A list stored once would still
        // name the managers that createManagers() replaces.
        return {{"background", director->getGameBackGroundMng()},
                {"character", director->getCharacterManager()},
                {"interface", director->getUiManager()},
                {"canvas", director->getViewSpaceManager()},
                {"capture", director->getCaptureAndShareManager()}};
    };
    // Each manager must have a target beforehand; otherwise the null targets checked after the
    // calls would not prove that the managers are new.
    for (const auto& [name, manager] : managers()) {
        ASSERT_NE(manager, nullptr) << name;
        ASSERT_NE(manager->getTarget(), nullptr) << name << ": the game scene's manager has its layer";
    }
    // The second call runs on managers that no game scene has used yet, so replacing a fresh set
    // is covered as well as replacing a used one.
    director->createManagers();
    director->createManagers();
    for (const auto& [name, manager] : managers()) {
        ASSERT_NE(manager, nullptr) << name;
        EXPECT_EQ(manager->getTarget(), nullptr) << name << ": a fresh manager, not the game scene's";
    }
    EXPECT_EQ(director->getViewSpaceManager()->getViewSpaceNode(), nullptr) << "no canvas before gameReady";
}

TEST_F(GameSceneTest, aReplacedGameSceneLeavesNoPointerBehindInGameData) {
    director().replaceScene(engine::Scene::create());
    // The replacement is given a step to take effect before GameData is read. The fixture's raw
    // scene pointer keeps nothing alive, so do not use it from here on.
    harness->step();
    EXPECT_EQ(GameData::getInstance()->gameScene, nullptr);
    EXPECT_EQ(GameData::getInstance()->touchEffectLayer, nullptr);
}

// The music: the game scene starts it looping unless muted, also after a restart with music muted.
class GameSceneMusicTest : public LaunchedAppTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameSceneMusicTest, theGameSceneStartsTheMusicUnlessItIsMuted) {
    const bool muted = GetParam();
    // The flag has to be stored before launch(), since the game scene decides about the music when
    // it starts.
    engine::SettingsStore::shared().setBool(UserData::kIsMuteBgmKey, muted);
    // The directory object must stay in scope for the whole test: the app is launched with its
    // path and plays the tone files written there.
    testing_support::TemporaryDirectory resources;
    writeToneFiles(resources.path());
    engine::AudioEngine::end();
    ScreenSeams::shared().createTitleScene = &GameScene::createScene;
    launch({resources.path()});
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // Counts starts rather than asking whether music plays, so a second start in the unmuted case
    // would fail too.
    EXPECT_EQ(audio.musicStarts(), muted ? 0u : 1u);
    EXPECT_EQ(audio.currentMusic(), muted ? "" : "sound/bgm.mp3");
    EXPECT_EQ(audio.isBackgroundMusicPlaying(), !muted);
    // A round trip through the background must leave things as they were: unmuted music plays
    // again, and muted music stays silent.
    harness->background();
    harness->foreground();
    EXPECT_EQ(audio.isBackgroundMusicPlaying(), !muted)
        << "the foreground resumes only music that was started";
}

// Bool() yields false and true, so the test runs once for each, and the generator names the runs
// "unmuted" and "muted".
INSTANTIATE_TEST_SUITE_P(MuteFlag, GameSceneMusicTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "muted" : "unmuted"; });

}  // namespace
