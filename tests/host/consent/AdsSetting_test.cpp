// The desktop host's "interest-based ads allowed" setting: where it starts, where it is kept, how it is
// read again and how the user changes it.
#include "desktop/AdsSetting.h"

#include <gtest/gtest.h>
#include <stdlib.h>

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

class DesktopAdsSetting : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::setWritablePath(data.path()); }
    void TearDown() override { engine::FileUtils::setWritablePath(""); }

    // A host whose settings screen answers with the next of `choices` (nothing once they run out).
    std::unique_ptr<host::DesktopHost> makeHost(std::map<std::string, std::string> variables = {}) {
        host::DesktopHostOptions options;
        options.environment = fakeEnvironment(std::move(variables));
        options.askAdsSetting = [this](bool allowedNow) -> std::optional<bool> {
            shownWith.push_back(allowedNow);
            if (choices.empty()) return std::nullopt;
            const bool next = choices.front();
            choices.erase(choices.begin());
            return next;
        };
        return std::make_unique<host::DesktopHost>(std::move(options));
    }

    void storeDirectly(bool allowed) {
        engine::SettingsStore::open(data.file("host-settings.sqlite"))
            ->setBool("interest_based_ads_allowed", allowed);
    }

    testing_support::TemporaryDirectory data;
    std::vector<bool> choices;
    std::vector<bool> shownWith;
};

TEST_F(DesktopAdsSetting, StartsOptedOutAndKeepsTheUsersChoiceAcrossRuns) {
    auto first = makeHost();
    EXPECT_FALSE(first->isAdid());
    choices = {true};
    first->openSettingView();
    EXPECT_EQ(shownWith, std::vector<bool>{false});
    EXPECT_TRUE(first->isAdid()) << "the choice counts at once";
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
    auto host = makeHost({{"LUNADEX_ADID", "1"}});
    host->openSettingView();
    EXPECT_EQ(shownWith, std::vector<bool>{true});
    EXPECT_TRUE(host->isAdid());
}

TEST(MessageBox, IsNotShownUnderAHeadlessVideoDriver) {
    for (const char* driver : {"offscreen", "dummy"}) {
        ::setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_EQ(engine::MessageBox::show("Ads settings", "A question", {"No", "Yes"}), std::nullopt)
            << driver;
    }
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

}  // namespace
