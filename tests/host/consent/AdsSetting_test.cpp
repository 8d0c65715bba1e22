// The desktop host's "interest-based ads allowed" setting: where it starts, where it is kept, how it is
// read again and how the user changes it.
#include "desktop/AdsSetting.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "engine/store/SettingsStore.h"
#include "host/desktop/FakeEnvironment.h"
#include "support/TemporaryDirectory.h"

namespace {

// Gives each test its own empty writable directory and hosts whose settings screen is a fake.
// Tests steer the screen through `answer` and watch it through `openScreens` and `shownWith`.
// Building several hosts in one test stands for several runs of the application, as they share the
// directory.
class DesktopAdsSetting : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::setWritablePath(data.path()); }
    void TearDown() override { engine::FileUtils::setWritablePath(""); }

    // A settings screen that stays open until the test sets `answer`.
    struct FakeQuestion : host::AdsQuestion {
        // The count rises on construction and falls on destruction, so `openScreens` shows whether
        // a host still owns its question.
        explicit FakeQuestion(DesktopAdsSetting& test) : test(test) { ++test.openScreens; }
        ~FakeQuestion() override { --test.openScreens; }
        host::AdsChoice poll() override { return test.answer; }
        DesktopAdsSetting& test;
    };

    // A host whose settings screen is a FakeQuestion.
    std::unique_ptr<host::DesktopHost> makeHost(std::map<std::string, std::string> variables = {}) {
        host::DesktopHostOptions options;
        options.environment = fakeEnvironment(std::move(variables));
        // The callback keeps a pointer to the fixture, so a host must not outlive the test that
        // made it. It records the value the screen was opened with.
        options.askAdsSetting = [this](bool allowedNow) -> std::unique_ptr<host::AdsQuestion> {
            shownWith.push_back(allowedNow);
            return std::make_unique<FakeQuestion>(*this);
        };
        return std::make_unique<host::DesktopHost>(std::move(options));
    }

    // Writes the host's file through a separate open of the store, so a host already running is
    // not told of the change.
    void storeDirectly(bool allowed) {
        engine::SettingsStore::open(data.file("host-settings.sqlite"))
            ->setBool("interest_based_ads_allowed", allowed);
    }

    testing_support::TemporaryDirectory data;
    host::AdsChoice answer = host::AdsChoice::Pending;
    int openScreens = 0;
    std::vector<bool> shownWith;
};

TEST_F(DesktopAdsSetting, StartsOptedOutAndKeepsTheUsersChoiceAcrossRuns) {
    auto first = makeHost();
    EXPECT_FALSE(first->isAdid());
    first->openSettingView();
    EXPECT_EQ(shownWith, std::vector<bool>{false});
    EXPECT_FALSE(first->isAdid()) << "the screen returns at once and is still open";
    first->openSettingView();
    EXPECT_EQ(shownWith.size(), 1u) << "one screen at a time";
    answer = host::AdsChoice::Allow;
    // No event loop runs here: isAdid() itself polls the open question, takes the answer and lets
    // the question go, which is why the count of open screens is 0 right after.
    EXPECT_TRUE(first->isAdid()) << "the choice counts once the screen closes";
    EXPECT_EQ(openScreens, 0);
    // The first host is gone before the second is built, so the choice can only reach it through
    // the file.
    first.reset();

    auto second = makeHost();
    EXPECT_TRUE(second->isAdid());
    EXPECT_FALSE(engine::FileUtils::isFileExist(data.file("settings.sqlite")))
        << "the host keeps its own file";
}

TEST_F(DesktopAdsSetting, TheEnvironmentGivesTheValueARunStartsWith) {
    struct Case {
        std::optional<std::string> variable;
        bool stored;
        bool expected;
    };
    // "1" and "0" win over the stored value. Any other text, such as "yes", counts as not allowed
    // even when true is stored, while an empty variable is treated like an unset one and leaves
    // the stored value in force.
    const Case cases[] = {
        {"1", false, true}, {"0", true, false},         {"yes", true, false},
        {"", true, true},   {std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable.value_or("(unset)"));
        storeDirectly(c.stored);
        std::map<std::string, std::string> variables;
        if (c.variable) variables["LUNADEX_ADID"] = *c.variable;
        EXPECT_EQ(makeHost(variables)->isAdid(), c.expected);
        // This host gets no variable, so it can only find the expected value if the run before it
        // stored what the environment said.
        EXPECT_EQ(makeHost()->isAdid(), c.expected) << "and it is what the next run finds";
    }
}

TEST_F(DesktopAdsSetting, GetAdidReadsTheStoredSettingAgain) {
    auto host = makeHost();
    EXPECT_FALSE(host->isAdid());
    storeDirectly(true);
    EXPECT_FALSE(host->isAdid()) << "the value last read, until fetched again";
    host->getAdid();
    EXPECT_TRUE(host->isAdid());
}

TEST_F(DesktopAdsSetting, ClosingTheSettingsScreenWithoutAChoiceChangesNothing) {
    // Starts from allowed, because from the opted-out default Keep and OptOut would give the same
    // result.
    auto host = makeHost({{"LUNADEX_ADID", "1"}});
    host->openSettingView();
    EXPECT_EQ(shownWith, std::vector<bool>{true});
    answer = host::AdsChoice::Keep;
    EXPECT_TRUE(host->isAdid());
    // The answer is set before the screen opens, so the first poll already finds it. Reading the
    // stored setting again in between must not lose the opt-out.
    answer = host::AdsChoice::OptOut;
    host->openSettingView();
    host->getAdid();
    EXPECT_FALSE(host->isAdid());
}

TEST_F(DesktopAdsSetting, EndingTheApplicationClosesAnOpenSettingsScreen) {
    auto host = makeHost();
    host->openSettingView();
    EXPECT_EQ(openScreens, 1);
    // No answer was given, so only the host's destruction can have closed the screen.
    host.reset();
    EXPECT_EQ(openScreens, 0);
}

TEST(AdsQuestion, TheChildsAnswerIsReadWithoutWaitingAndAnOpenScreenEndsWithItsOwner) {
    struct Case {
        const char* answer;
        host::AdsChoice choice;
    };
    // echo prints its argument and exits, playing a settings screen that reports a choice. With an
    // empty argument it prints just a newline, which stands for a screen closed without choosing
    // and must read as Keep.
    const Case cases[] = {{"allow", host::AdsChoice::Allow},
                          {"opt-out", host::AdsChoice::OptOut},
                          {"keep", host::AdsChoice::Keep},
                          {"", host::AdsChoice::Keep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        auto question = host::startAdsQuestion({"/bin/echo", c.answer});
        ASSERT_NE(question, nullptr);
        host::AdsChoice choice = host::AdsChoice::Pending;
        while ((choice = question->poll()) == host::AdsChoice::Pending) ::usleep(1000);
        EXPECT_EQ(choice, c.choice);
        EXPECT_EQ(question->poll(), c.choice) << "the answer stays";
    }
    // A screen that never answers: polling does not wait, and dropping the question ends the child.
    auto open = host::startAdsQuestion({"/bin/sleep", "1000"});
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->poll(), host::AdsChoice::Pending);
    open.reset();
    // A program that cannot be started gives null at once, not a question that stays pending.
    EXPECT_EQ(host::startAdsQuestion({"/no/such/program"}), nullptr);
}

TEST(MessageBox, IsNotShownUnderAHeadlessVideoDriver) {
    // Neither driver puts up a window that a user could click, so the result is "no answer" rather
    // than the index of a button. The variable is left at "offscreen" for tests that follow in
    // this process.
    for (const char* driver : {"offscreen", "dummy"}) {
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_EQ(engine::MessageBox::show("Ads settings", "A question", {"No", "Yes"}), std::nullopt)
            << driver;
    }
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace
