// The first launch on a new device in four countries, through the lunadex binary and a policy server on
// 127.0.0.1: where the consent rules apply the popups are answered each way and the answer is kept; where
// they do not, nothing is shown and the title opens in the country's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PolicyServer.h"
#include "e2e/journeys/JourneyRun.h"
#include "e2e/journeys/TreeDump.h"
#include "support/TextFiles.h"

namespace {

using journeys::JourneyRun;
using journeys::ProcessEnd;
using journeys::StoreDumpLines;
using journeys::TreeDump;

constexpr int kServerVersion = 3;
const char* const kServerPolicy =
    "Lunadex privacy notice, version three.\n\nYour characters stay on this device.";

// The title is built once the consent flow has ended: its row of other apps is there only then.
const char* const kUntilTitle = "until otherApps 15\nwait 0.5\n";

// Popup buttons in design units (origin bottom left): the agreement popup's left button gives the disagree
// answer and its right one the agree answer; the notice popup's left button is "got it".
const std::string kAgree =
    "until UPAgreementPopup 10\n"
    "wait 1\n"
    "dump popup.json\n"
    "tap 801 598\n";
const std::string kDisagree =
    "until UPAgreementPopup 10\n"
    "wait 1\n"
    "tap 441 598\n"
    "until UPNoticePopup 3\n"
    "wait 1\n"
    "dump popup.json\n"
    "tap 441 776.5\n";

struct FirstLaunch {
    const char* name;
    const char* country;
    const char* adsAllowed;  // the device's interest-based ads setting: "1" allowed, "0" opted out
    std::string script;
    // Texts of the popup dumped on the way; none where consent does not apply.
    std::vector<std::string> popupTexts;
    // At the end: the title's localised play button, or the texts of the setting guide that stays open
    // when the answer does not match the device setting.
    std::vector<std::string> endShows;
    int keptVersion;  // the policy version stored as answered; -1: no answer kept yet
};

const std::string kSettingGuide = "until UPSettingPopup 3\nwait 2.5\n";

// clang-format off
const std::vector<FirstLaunch> kFirstLaunches = {
    {"koreaAsksNothing", "KR", "0", kUntilTitle, {}, {"texture/title/btn_start.png"}, 0},
    {"japanAsksNothing", "JP", "0", kUntilTitle, {}, {"texture/title/btn_start_jp.png"}, 0},
    {"unitedStatesAsksNothing", "US", "0", kUntilTitle, {}, {"texture/title/btn_start_us.png"}, 0},
    {"germanyAgreesWithAdsAllowed", "DE", "1", kAgree + kUntilTitle,
     {"Yes, it's GDPR.", kServerPolicy}, {"texture/title/btn_start_us.png"}, kServerVersion},
    {"germanyDisagreesWithAdsOptedOut", "DE", "0", kDisagree + kUntilTitle,
     {"BUT WAIT!"}, {"texture/title/btn_start_us.png"}, kServerVersion},
    // An answer the device setting contradicts waits in the setting guide; nothing is kept, so the next
    // launch asks again.
    {"germanyAgreesWithAdsOptedOutWaitsInTheSettingGuide", "DE", "0", kAgree + kSettingGuide,
     {"Yes, it's GDPR."}, {"TURN ON", "Google Setting - Ads - Disable opt out of interest-based ads"}, -1},
    {"germanyDisagreesWithAdsAllowedWaitsInTheSettingGuide", "DE", "1", kDisagree + kSettingGuide,
     {"BUT WAIT!"}, {"TURN OFF", "Google Setting - Ads - Enable opt out of interest-based ads"}, -1},
};
// clang-format on

class FirstLaunchTest : public ::testing::TestWithParam<FirstLaunch> {};

TEST_P(FirstLaunchTest, showsWhatTheCountryAndTheAnswerCallForAndKeepsTheAnswer) {
    const FirstLaunch& c = GetParam();
    policyserver::Options options;
    policyserver::PolicyServer server(options);
    server.setPolicy(kServerVersion, kServerPolicy);
    ASSERT_GT(server.start(), 0);
    JourneyRun run(server.baseUrl());

    const ProcessEnd launch =
        run.play("first.txt", c.script, {"--country", c.country, "--dump-tree", run.at("end.json")},
                 {std::string("LUNADEX_ADID=") + c.adsAllowed});
    ASSERT_EQ(launch.exitCode, 0) << launch.output;
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].countryCode, c.country);
    EXPECT_EQ(server.requests()[0].version, "0");

    if (c.popupTexts.empty()) {
        EXPECT_FALSE(std::filesystem::exists(run.at("popup.json"))) << "no consent popup";
    } else {
        const TreeDump popup(run.at("popup.json"));
        ASSERT_TRUE(popup.valid());
        for (const std::string& text : c.popupTexts) EXPECT_TRUE(popup.hasText(text)) << text;
    }

    const TreeDump end(run.at("end.json"));
    ASSERT_TRUE(end.valid());
    const bool answered = c.keptVersion >= 0;
    if (answered) {
        EXPECT_TRUE(end.hasProperty("normal", c.endShows.at(0))) << "the title in the country's language";
        for (const char* popup : {"UPAgreementPopup", "UPNoticePopup", "UPSettingPopup"}) {
            EXPECT_FALSE(end.hasClass(popup)) << popup;
        }
    } else {
        ASSERT_TRUE(end.hasClass("UPSettingPopup"));
        for (const std::string& text : c.endShows) EXPECT_TRUE(end.hasText(text)) << text;
        EXPECT_TRUE(end.hasProperty("enabled", "false")) << "OK waits for the device setting";
        EXPECT_FALSE(end.hasName("otherApps")) << "the title waits for the answer";
    }

    ProcessEnd dump;
    const StoreDumpLines store = run.store(&dump);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_EQ(store.typed("user_privacy_check"), answered ? "bool true" : "(absent)") << store.text();
    EXPECT_EQ(store.typed("user_privacy_version"),
              answered ? "integer " + std::to_string(c.keptVersion) : "(absent)");
    // The server's newer text is kept for launches without network only where consent applies.
    EXPECT_EQ(testing_support::readTextFile(run.at("data/Quorvel_UserPrivacy.txt")),
              c.popupTexts.empty() ? "" : kServerPolicy);
}

INSTANTIATE_TEST_SUITE_P(CountryAndAnswer, FirstLaunchTest, ::testing::ValuesIn(kFirstLaunches),
                         [](const ::testing::TestParamInfo<FirstLaunch>& info) { return info.param.name; });

}  // namespace
