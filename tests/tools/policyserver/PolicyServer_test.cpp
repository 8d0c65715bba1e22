// The local policy server answers like the production one and misbehaves on request.
#include "PolicyServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <rapidjson/document.h>

namespace {

using policyserver::Mode;
using policyserver::Options;
using policyserver::PolicyServer;

// The status stays -1 and the body empty when no HTTP response arrived, so a transport failure
// cannot pass for a real status code.
struct Answer {
    int status = -1;
    std::string body;
};

// Opens a fresh client per call and takes the query without its leading '?'. The two-second read
// timeout keeps a server that does not answer from hanging the test.
Answer get(int port, const std::string& query) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(2, 0);
    auto result = client.Get(("/v3/privacyPolicy/?" + query).c_str());
    // The result holds no response after a connection or read failure, so it has to be tested
    // before it is dereferenced.
    if (!result) return {};
    return {result->status, result->body};
}

class PolicyServerTest : public ::testing::Test {
protected:
    // Stores versions 1 and 3 and leaves out 2, so a test expecting version 3 can tell the current
    // version from the number of stored texts.
    void SetUp() override {
        Options options;
        options.gameId = "lunadex";
        server = std::make_unique<PolicyServer>(options);
        server->setPolicy(1, "old text");
        server->setPolicy(3, "current text");
        port = server->start();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no request goes out to
        // port -1.
        ASSERT_GT(port, 0);
    }
    std::unique_ptr<PolicyServer> server;
    int port = -1;
};

TEST_F(PolicyServerTest, anOlderClientGetsTheCurrentVersionAndItsText) {
    Answer answer = get(port, "gameId=lunadex&cc=DE&version=0");
    ASSERT_EQ(answer.status, 200);
    rapidjson::Document json;
    json.Parse(answer.body.c_str());
    ASSERT_TRUE(json.IsObject());
    EXPECT_TRUE(json["success"].GetBool());
    EXPECT_TRUE(json["accepted"].GetBool());
    EXPECT_EQ(json["version"].GetInt(), 3);
    EXPECT_STREQ(json["privacyPolicy"].GetString(), "current text");

    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].rawQuery, "gameId=lunadex&cc=DE&version=0");
    EXPECT_EQ(server->requests()[0].countryCode, "DE");
}

TEST_F(PolicyServerTest, answersDependOnCountryGameAndVersion) {
    // The rows expect text for an older version, none for the current version 3, and text again
    // for a version that is not a number. A foreign game id expects neither success nor text.
    struct Case {
        const char* query;
        bool success;
        bool accepted;
        bool hasText;
    } cases[] = {
        {"gameId=lunadex&cc=GB&version=0", true, false, true},
        {"gameId=lunadex&cc=AE&version=3", true, true, false},
        {"gameId=lunadex&cc=FR&version=x", true, true, true},
        {"gameId=other&cc=DE&version=0", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        rapidjson::Document json;
        json.Parse(get(port, c.query).body.c_str());
        ASSERT_TRUE(json.IsObject());
        EXPECT_EQ(json["success"].GetBool(), c.success);
        // RapidJSON's operator[] requires the member to exist, so "accepted" is looked up just for
        // the answers expected to succeed.
        if (c.success) {
            EXPECT_EQ(json["accepted"].GetBool(), c.accepted);
        }
        EXPECT_EQ(json.HasMember("privacyPolicy"), c.hasText);
    }
}

TEST_F(PolicyServerTest, misbehavingModesGiveTheirBrokenAnswers) {
    server->setMode(Mode::Status500);
    EXPECT_EQ(get(port, "gameId=lunadex&cc=DE&version=0").status, 500);

    server->setMode(Mode::Garbage);
    // One document serves the three parses below: each call sets a new error state, and a
    // successful one replaces the value.
    rapidjson::Document json;
    json.Parse(get(port, "gameId=lunadex&cc=DE&version=0").body.c_str());
    EXPECT_TRUE(json.HasParseError());

    server->setMode(Mode::EmptyPolicy);
    json.Parse(get(port, "gameId=lunadex&cc=DE&version=0").body.c_str());
    EXPECT_STREQ(json["privacyPolicy"].GetString(), "");

    server->setMode(Mode::NoAccepted);
    json.Parse(get(port, "gameId=lunadex&cc=DE&version=0").body.c_str());
    EXPECT_FALSE(json.HasMember("accepted"));
}

TEST_F(PolicyServerTest, aSilentServerNeverAnswersAndStillStopsPromptly) {
    server->setMode(Mode::Silent);
    httplib::Client client("127.0.0.1", port);
    // The arguments are seconds and microseconds, so the client gives up reading after 0.2
    // seconds.
    client.set_read_timeout(0, 200000);
    auto result = client.Get("/v3/privacyPolicy/?gameId=lunadex&cc=DE&version=0");
    EXPECT_FALSE(result);
    server->stop();
}

TEST(PolicyServerLifetime, stoppingRightAfterStartingReturns) {
    // Repeating the start and stop pair gives a race between the two more chances to show up as a
    // hang or a failed start.
    for (int i = 0; i < 20; ++i) {
        PolicyServer server(Options{});
        ASSERT_GT(server.start(), 0);
        server.stop();
    }
}

TEST(PolicyServerLifetime, aPortInUseIsRefusedInsteadOfShared) {
    PolicyServer first(Options{});
    const int port = first.start();
    ASSERT_GT(port, 0);
    // The second server asks for the very port the first one reported, while the first is still
    // running.
    Options same;
    same.port = port;
    PolicyServer second(same);
    // The capture has to begin before start() writes its message, and GetCapturedStderr() ends it,
    // so the text is fetched once and kept for both the search and the failure output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(second.start(), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot listen on 127.0.0.1:" + std::to_string(port) + " (the port is taken"),
              std::string::npos)
        << said;
    first.stop();
}

}  // namespace
