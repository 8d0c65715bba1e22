// Analytics events on the desktop: one valid JSON object a line, every text escaped.
#include "desktop/AnalyticsLog.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "gtest/gtest.h"
#include "support/TemporaryDirectory.h"
#include "support/TextFiles.h"

namespace {

// getline() drops the newline and adds no entry for the one that ends the text, so "a\nb\n" gives
// two lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsLog, EachEventIsOneJsonLineThatParsesBackToItsTexts) {
    testing_support::TemporaryDirectory dir;
    const std::string file = dir.file("analytics.jsonl");
    struct Event {
        std::string category, action, label;
    };
    // The texts hold what JSON has to escape (quotes, a backslash, a newline, a tab, a control
    // character) and multi-byte UTF-8 that must come back unchanged.
    const std::vector<Event> events = {
        {"Google Analytics", "Complete", "App Launch"},
        {"Game Data", "say \"hi\"", "back\\slash"},
        {"line\nbreak", "tab\tand\x01control", "별점 ★ \xF0\x9F\x98\x80"},
    };
    for (const Event& e : events)
        ASSERT_TRUE(host::appendAnalyticsEvent(file, e.category, e.action, e.label, 0));

    const std::string written = testing_support::readTextFile(file);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), '\n');
    const std::vector<std::string> lines = linesOf(written);
    // Catches an unescaped newline: the raw "line\nbreak" would split its event and give four
    // lines instead of three.
    ASSERT_EQ(lines.size(), events.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rapidjson::Document json;
        json.Parse(lines[i].c_str());
        ASSERT_FALSE(json.HasParseError()) << lines[i];
        ASSERT_TRUE(json.IsObject());
        EXPECT_STREQ(json["time"].GetString(), "1970-01-01T00:00:00Z");
        EXPECT_EQ(json["category"].GetString(), events[i].category);
        EXPECT_EQ(json["action"].GetString(), events[i].action);
        EXPECT_EQ(json["label"].GetString(), events[i].label);
    }
    EXPECT_NE(lines[1].find(R"("action":"say \"hi\"")"), std::string::npos) << lines[1];
}

// The byte 0xFF cannot occur in UTF-8. The event must be refused as a whole, with one log message
// and nothing written, rather than leave a broken line in the file.
TEST(AnalyticsLog, TextThatIsNotUtf8IsNotRecorded) {
    testing_support::TemporaryDirectory dir;
    const std::string file = dir.file("analytics.jsonl");
    std::vector<std::string> logged;
    const engine::LogSink previous =
        engine::setLogSink([&logged](engine::LogLevel, const std::string& subsystem, const std::string&) {
            logged.push_back(subsystem);
        });
    EXPECT_FALSE(host::appendAnalyticsEvent(file, "Game Data", "Complete", "bad \xFF byte", 0));
    // The sink refers to the local `logged`, so the previous one has to be back before this test
    // returns.
    engine::setLogSink(previous);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(testing_support::readTextFile(file), "");
}

TEST(AnalyticsLog, TheLogStartsAfreshPastItsSizeKeepingOneEarlierFile) {
    testing_support::TemporaryDirectory dir;
    const std::string file = dir.file("analytics.jsonl");
    // One more than the line's own length, for the newline. Every label in the loop is a single
    // digit, so all seven lines have the same size and three of them reach the limit exactly.
    const size_t lineBytes = host::analyticsLine("c", "a", "0", 0)->size() + 1;
    // Rotation at three lines: lines 1-3 fill the file, line 4 starts a new one, line 7 another.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(host::appendAnalyticsEvent(file, "c", "a", std::to_string(i), 0, 3 * lineBytes));
    }
    // Labels count from 0: the last rotation leaves label 6 alone in the file and labels 3 to 5 in
    // ".1". Labels 0 to 2 were in the earlier ".1" and are gone, and no ".2" appears.
    EXPECT_EQ(linesOf(testing_support::readTextFile(file)).size(), 1u);
    EXPECT_NE(testing_support::readTextFile(file).find("\"label\":\"6\""), std::string::npos);
    const std::vector<std::string> earlier = linesOf(testing_support::readTextFile(file + ".1"));
    ASSERT_EQ(earlier.size(), 3u);
    EXPECT_NE(earlier.front().find("\"label\":\"3\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file + ".2"));
}

TEST(AnalyticsLog, AnUnwritableFileIsReportedNotThrown) {
    testing_support::TemporaryDirectory dir;
    std::vector<std::string> logged;
    const engine::LogSink previous =
        engine::setLogSink([&logged](engine::LogLevel, const std::string&, const std::string& message) {
            logged.push_back(message);
        });
    // The parent folders do not exist, so the file cannot be opened. The call returns false and
    // logs one message that names the file.
    EXPECT_FALSE(host::appendAnalyticsEvent(dir.file("no/such/folder/analytics.jsonl"), "a", "b", "c", 0));
    engine::setLogSink(previous);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("analytics.jsonl"), std::string::npos);
}

TEST(AnalyticsLog, TheDesktopAppendsToAnalyticsJsonlInTheWritableDirectory) {
    testing_support::TemporaryDirectory dir;
    engine::FileUtils::setWritablePath(dir.directory());
    host::DesktopHostOptions options;
    // A fixed clock makes the output comparable as a whole: 86400 seconds is one day after the
    // epoch, hence 1970-01-02.
    options.clock = [] { return std::time_t{86400}; };
    host::DesktopHost desktop(options);
    desktop.callAnalyticsEvent("Google Analytics", "Complete", "show instagram hashtag");
    desktop.callAnalyticsEvent("Game Data", "Complete", "Capture Save");
    // The path is global, so it is cleared before the temporary directory goes away. The check
    // below finds the file through `dir` instead.
    engine::FileUtils::setWritablePath("");

    // Comparing the full text also fixes the order of the fields and the order of the events.
    EXPECT_EQ(testing_support::readTextFile(dir.file("analytics.jsonl")),
              "{\"time\":\"1970-01-02T00:00:00Z\",\"category\":\"Google Analytics\",\"action\":\"Complete\","
              "\"label\":\"show instagram hashtag\"}\n"
              "{\"time\":\"1970-01-02T00:00:00Z\",\"category\":\"Game Data\",\"action\":\"Complete\","
              "\"label\":\"Capture Save\"}\n");
}

}  // namespace
