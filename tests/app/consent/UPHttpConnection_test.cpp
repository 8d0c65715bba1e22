// The policy request: which server is asked, the query it gets, and how each kind of answer body is read.
#include "UserPrivacy/UPHttpConnection.h"

#include <gtest/gtest.h>

#include <string>

#include "ConsentFixture.h"
#include "UserPrivacy/UPPolicyAnswer.h"
#include "lunadex/BuildSettings.h"

namespace {

// An override wins whatever the debug state is, which the last two cases show by expecting the
// same address for both. In the first two cases the debug state alone picks between the two
// addresses of the build settings.
TEST(UPHttpConnectionAddress, DebugStateChoosesTheServerUnlessTheRunOverridesIt) {
    struct Case {
        std::string override;
        bool debug;
        std::string expected;
    };
    const Case cases[] = {
        {"", false, BuildSettings::kPolicyServerProduction},
        {"", true, BuildSettings::kPolicyServerDevelopment},
        {"http://127.0.0.1:9/v3/privacyPolicy/", false, "http://127.0.0.1:9/v3/privacyPolicy/"},
        {"http://127.0.0.1:9/v3/privacyPolicy/", true, "http://127.0.0.1:9/v3/privacyPolicy/"},
    };
    for (const Case& c : cases) {
        UserPrivacy::setPolicyUrl(c.override);
        UserPrivacy::setDebugState(c.debug);
        EXPECT_EQ(UPHttpConnection::getUrlUserPrivacy(), c.expected)
            << "override '" << c.override << "' debug " << c.debug;
    }
    // The override and the debug state outlive a test, so both are put back here. Otherwise later
    // tests in the same process would start with the last case's values.
    UserPrivacy::setPolicyUrl("");
    UserPrivacy::getInstance()->resetForTesting();
}

TEST(UPHttpConnectionAddress, ShippedBuildAsksTheProductionServer) {
    // The reset comes first so that a debug state set by an earlier test cannot decide the result.
    // What is compared is the state the flow starts with and the build's constant.
    UserPrivacy::getInstance()->resetForTesting();
    EXPECT_EQ(UserPrivacy::getInstance()->getDebugState(), BuildSettings::kPolicyServerDebug);
}

using UPHttpConnectionRequest = ConsentTest;

// The country code is percent-encoded: in "X&version=99" the & becomes %26 and the = becomes %3D,
// so the server still sees three parameters. An unknown country is sent as an empty value, and the
// parameter itself stays.
TEST_F(UPHttpConnectionRequest, QueryCarriesGameIdCountryAndVersionInThatOrder) {
    struct Case {
        std::string country;
        int storedVersion;
        std::string query;
    };
    const Case cases[] = {
        {"DE", 0, "gameId=20190321&cc=DE&version=0"},
        {"KR", 12, "gameId=20190321&cc=KR&version=12"},
        // What the device says is a value, never more of the query.
        {"X&version=99", 0, "gameId=20190321&cc=X%26version%3D99&version=0"},
        {"", 0, "gameId=20190321&cc=&version=0"},
    };
    // One server handles all cases and keeps every request, so each case counts from the number it
    // found.
    policyserver::PolicyServer& policy = startServer();
    for (const Case& c : cases) {
        // The reset lets start() run the flow from the beginning for each case. The country and
        // the stored version have to be in place before start(), because the request is built from
        // them.
        UserPrivacy::getInstance()->resetForTesting();
        device.country = c.country;
        store().setInteger("user_privacy_version", c.storedVersion);
        const size_t before = policy.requests().size();
        start();
        // Waiting for the answer comes before the count, since by then the request has reached the
        // server. It also keeps this case's answer from being delivered during the next one.
        ASSERT_TRUE(deliverAnswer()) << c.country;
        ASSERT_EQ(policy.requests().size(), before + 1);
        EXPECT_EQ(policy.requests().back().rawQuery, c.query);
    }
}

TEST(UPPolicyAnswerRead, EachKindOfBodyLeadsWhereItShould) {
    using Outcome = UPPolicyAnswer::Outcome;
    struct Case {
        const char* name;
        std::string body;
        // The policy version the player already holds. A body offers a new policy only when its
        // version is greater: 3 against 0 is new, 3 against 3 and 2 against 3 are not.
        int held;
        Outcome outcome;
        // This and the fields below are compared only when the outcome is LoadEnded. In the other
        // rows they are fillers.
        bool accepted;
        bool newPolicy;
        int version;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "\x01\xff not json {{{", 0, Outcome::TimeOut, false, false, 0, ""},
        {"empty body", "", 0, Outcome::TimeOut, false, false, 0, ""},
        {"trailing garbage", R"({"success": true} x)", 0, Outcome::TimeOut, false, false, 0, ""},
        {"array", "[1, 2, 3]", 0, Outcome::TimeOut, false, false, 0, ""},
        {"string", R"("success")", 0, Outcome::TimeOut, false, false, 0, ""},
        {"success false", R"({"success": false, "accepted": true})", 0, Outcome::TimeOut, false, false, 0,
         ""},
        {"success missing", R"({"accepted": true})", 0, Outcome::TimeOut, false, false, 0, ""},
        {"success as text", R"({"success": "true"})", 0, Outcome::TimeOut, false, false, 0, ""},
        {"success as 1", R"({"success": 1})", 0, Outcome::TimeOut, false, false, 0, ""},
        {"accepted false", R"({"success": true, "accepted": false, "version": 9, "privacyPolicy": "P"})", 0,
         Outcome::NotRequired, false, false, 0, ""},
        {"accepted not a flag", R"({"success": true, "accepted": "yes"})", 0, Outcome::NotRequired, false,
         false, 0, ""},
        {"accepted missing", R"({"success": true})", 0, Outcome::LoadEnded, false, false, 0, ""},
        {"accepted, nothing newer", R"({"success": true, "accepted": true, "version": 3})", 3,
         Outcome::LoadEnded, true, false, 0, ""},
        {"newer version", R"({"success": true, "accepted": true, "version": 3, "privacyPolicy": "Text 3"})",
         0, Outcome::LoadEnded, true, true, 3, "Text 3"},
        {"newer, accepted missing", R"({"success": true, "version": 3, "privacyPolicy": "Text 3"})", 2,
         Outcome::LoadEnded, false, true, 3, "Text 3"},
        {"same version", R"({"success": true, "accepted": true, "version": 3, "privacyPolicy": "Text 3"})", 3,
         Outcome::LoadEnded, true, false, 0, ""},
        {"older version", R"({"success": true, "accepted": true, "version": 2, "privacyPolicy": "Text 2"})",
         3, Outcome::LoadEnded, true, false, 0, ""},
        {"newer without text", R"({"success": true, "accepted": true, "version": 3})", 0, Outcome::LoadEnded,
         true, false, 0, ""},
        {"text without version", R"({"success": true, "accepted": true, "privacyPolicy": "T"})", 0,
         Outcome::LoadEnded, true, false, 0, ""},
        {"newer with empty text", R"({"success": true, "accepted": true, "version": 3, "privacyPolicy": ""})",
         0, Outcome::TimeOut, false, false, 0, ""},
        {"newer with text starting at a zero",
         R"({"success": true, "version": 3, "privacyPolicy": "\u0000abc"})", 0, Outcome::TimeOut, false,
         false, 0, ""},
        {"newer with a zero inside the text",
         R"({"success": true, "version": 3, "privacyPolicy": "ab\u0000c"})", 0, Outcome::LoadEnded, false,
         true, 3, "ab"},
        {"newer with text not a string", R"({"success": true, "version": 3, "privacyPolicy": 7})", 0,
         Outcome::TimeOut, false, false, 0, ""},
        {"version as text", R"({"success": true, "version": "3", "privacyPolicy": "T"})", 0, Outcome::TimeOut,
         false, false, 0, ""},
        {"version fractional", R"({"success": true, "version": 3.5, "privacyPolicy": "T"})", 0,
         Outcome::TimeOut, false, false, 0, ""},
        {"version beyond int", R"({"success": true, "version": 4294967296, "privacyPolicy": "T"})", 0,
         Outcome::TimeOut, false, false, 0, ""},
        {"negative version", R"({"success": true, "version": -1, "privacyPolicy": "T"})", -5,
         Outcome::LoadEnded, false, true, -1, "T"},
        {"other members ignored", R"({"success": true, "extra": [1, {"a": null}], "accepted": true})", 0,
         Outcome::LoadEnded, true, false, 0, ""},
    };
    for (const Case& c : cases) {
        const UPPolicyAnswer answer = UPPolicyAnswer::read(c.body, c.held);
        EXPECT_EQ(answer.outcome, c.outcome) << c.name;
        // With any other outcome the answer carries nothing that the caller may use, so its
        // remaining fields are not pinned down.
        if (answer.outcome != Outcome::LoadEnded) continue;
        EXPECT_EQ(answer.accepted, c.accepted) << c.name;
        EXPECT_EQ(answer.newPolicy, c.newPolicy) << c.name;
        // Version and text have a meaning only together with a new policy, so a body that repeats
        // the held version is not checked for them.
        if (!c.newPolicy) continue;
        EXPECT_EQ(answer.version, c.version) << c.name;
        EXPECT_EQ(answer.policyText, c.text) << c.name;
    }
}

// The cap is inclusive: a text of exactly that many bytes comes through whole, and one more byte
// rejects the entire answer instead of shortening the text.
TEST(UPPolicyAnswerRead, APolicyTextOverTheCapIsABadAnswer) {
    // The raw string ends with the opening quote of the policy text, and the last piece closes it.
    // The filler letter needs no escaping and takes one byte, so textBytes is also the size of the
    // decoded text.
    const auto body = [](size_t textBytes) {
        return R"({"success": true, "accepted": true, "version": 3, "privacyPolicy": ")" +
               std::string(textBytes, 'p') + "\"}";
    };
    const UPPolicyAnswer atCap = UPPolicyAnswer::read(body(UPPolicyAnswer::kMaxPolicyTextBytes), 0);
    EXPECT_EQ(atCap.outcome, UPPolicyAnswer::Outcome::LoadEnded);
    EXPECT_EQ(atCap.policyText.size(), UPPolicyAnswer::kMaxPolicyTextBytes);
    EXPECT_EQ(UPPolicyAnswer::read(body(UPPolicyAnswer::kMaxPolicyTextBytes + 1), 0).outcome,
              UPPolicyAnswer::Outcome::TimeOut);
}

TEST(UPPolicyAnswerRead, DeeplyNestedMembersAreReadWithoutExhaustingTheStack) {
    // Two megabytes, well inside what the HTTP client accepts; a recursive parse needs far more stack.
    constexpr size_t kDepth = 1000000;
    // A million opening and a million closing brackets sit in a member the reader has no use for.
    // It must still get past them, because the body counts only if it is valid JSON to its end.
    const std::string body = R"({"success": true, "accepted": true, "extra": )" + std::string(kDepth, '[') +
                             std::string(kDepth, ']') + "}";
    const UPPolicyAnswer answer = UPPolicyAnswer::read(body, 0);
    EXPECT_EQ(answer.outcome, UPPolicyAnswer::Outcome::LoadEnded);
    EXPECT_TRUE(answer.accepted);
    // The second brace is already an error, since a member name must follow the first. Deep input
    // that is broken has to end as an ordinary bad answer too.
    EXPECT_EQ(UPPolicyAnswer::read(std::string(kDepth, '{'), 0).outcome, UPPolicyAnswer::Outcome::TimeOut);
}

}  // namespace
