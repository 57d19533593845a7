/*
 * Runs the analytics plug-in on a manual clock and compares its two outputs: the records it holds
 * in memory and a log file with one JSON object per line. A test starts the plug-in with a path
 * and a size limit in bytes, logs events or screens, then reads the file back line by line. Only
 * what is logged after start() reaches the file, and only the file is bound by the limit.
 */
#include "engine/plugins/AnalyticsPlugin.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

// The final newline of the file adds no empty line, so the size of the result is the number of
// records written.
std::vector<std::string> fileLines(const std::string& path) {
    Bytes contents;
    FileUtils::readFile(path, contents);
    std::vector<std::string> lines;
    std::istringstream stream(stringFromBytes(contents));
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class AnalyticsPluginTest : public ::testing::Test {
  protected:
    void SetUp() override { Clock::instance().setSource(clock_); }
    // The clock is shared by the process, so the source is taken out again before the next test
    // runs.
    void TearDown() override { Clock::instance().setSource(nullptr); }

    std::shared_ptr<ManualClockSource> clock_ = std::make_shared<ManualClockSource>(1767225600000, 0);
    testing::TemporaryDirectory directory_;
    // Built from directory_, which therefore has to be declared before it.
    std::string logPath_ = directory_.file("analytics.jsonl");
    AnalyticsPlugin analytics_;
};

TEST_F(AnalyticsPluginTest, KeepsEventsAndScreensInOrderInMemoryAndOnFile) {
    analytics_.setGdpr(true);
    analytics_.start(logPath_, AnalyticsPlugin::kDefaultFileLimit);
    analytics_.logEvent("Music", "off", "", 0);
    clock_->advanceMilliseconds(250);
    analytics_.logScreen("home");
    // The quotes and the newline in the label must be escaped in the file. A raw newline would
    // split this record in two and break the count of three lines below.
    analytics_.logEvent("WrongWord", "ru", "ёлка \"quoted\"\n", 7);

    EXPECT_TRUE(analytics_.gdprRestricted());
    const auto& records = analytics_.records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type, AnalyticsRecord::Type::Event);
    EXPECT_EQ(records[0].category, "Music");
    EXPECT_EQ(records[0].action, "off");
    EXPECT_EQ(records[0].label, "");
    EXPECT_EQ(records[1].type, AnalyticsRecord::Type::Screen);
    EXPECT_EQ(records[1].screen, "home");
    // The starting time plus the 250 ms that passed before the screen was logged.
    EXPECT_EQ(records[1].epochMilliseconds, 1767225600250);
    EXPECT_EQ(records[2].value, 7);

    auto lines = fileLines(logPath_);
    ASSERT_EQ(lines.size(), 3u);
    rapidjson::Document event;
    event.Parse(lines[2].c_str());
    ASSERT_FALSE(event.HasParseError()) << lines[2];
    EXPECT_STREQ(event["category"].GetString(), "WrongWord");
    EXPECT_STREQ(event["label"].GetString(), "ёлка \"quoted\"\n");
    EXPECT_EQ(event["value"].GetInt64(), 7);
    EXPECT_EQ(event["time"].GetInt64(), 1767225600250);
    rapidjson::Document screen;
    screen.Parse(lines[1].c_str());
    EXPECT_STREQ(screen["screen"].GetString(), "home");
}

TEST_F(AnalyticsPluginTest, EventsBeforeStartStayInMemoryOnly) {
    analytics_.logEvent("Sound", "on", "", 0);
    EXPECT_FALSE(analytics_.isStarted());
    EXPECT_EQ(analytics_.records().size(), 1u);
    analytics_.start(logPath_, AnalyticsPlugin::kDefaultFileLimit);
    analytics_.logEvent("Sound", "off", "", 0);
    // start() does not write the earlier event afterwards: the one line is the event logged after
    // it.
    EXPECT_EQ(fileLines(logPath_).size(), 1u);
}

TEST_F(AnalyticsPluginTest, AFullFileDropsItsOldestHalfAndStaysWithinTheLimit) {
    const size_t limit = 2000;
    analytics_.start(logPath_, limit);
    for (int i = 0; i < 200; ++i) {
        analytics_.logEvent("Level", "start", std::to_string(i), i);
        // Checked after each event, so the file may not exceed the limit even briefly between two
        // writes.
        ASSERT_LE(std::filesystem::file_size(logPath_), limit);
    }
    auto lines = fileLines(logPath_);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        rapidjson::Document document;
        document.Parse(line.c_str());
        // The trim has to cut between lines; half a record at the front would fail to parse here.
        ASSERT_FALSE(document.HasParseError()) << line;
    }
    rapidjson::Document last;
    last.Parse(lines.back().c_str());
    EXPECT_EQ(last["value"].GetInt64(), 199);
    rapidjson::Document first;
    first.Parse(lines.front().c_str());
    // The newest event, 199, is kept, and a first value above 150 means that at most 49 lines are
    // left.
    EXPECT_GT(first["value"].GetInt64(), 150);
    // Trimming the file takes nothing from the records in memory.
    EXPECT_EQ(analytics_.records().size(), 200u);
}

TEST_F(AnalyticsPluginTest, ContinuesAnExistingFileAcrossLaunches) {
    analytics_.start(logPath_, 600);
    for (int i = 0; i < 3; ++i)
        analytics_.logEvent("Level", "win", "", i);
    // A second plug-in on the same path plays the next launch. The limit has to count the bytes it
    // finds there as well as the ones it adds.
    AnalyticsPlugin nextLaunch;
    nextLaunch.start(logPath_, 600);
    for (int i = 3; i < 12; ++i)
        nextLaunch.logEvent("Level", "win", "", i);
    EXPECT_LE(std::filesystem::file_size(logPath_), 600u);
    EXPECT_NE(fileLines(logPath_).back().find("\"value\":11"), std::string::npos);
}

TEST_F(AnalyticsPluginTest, DefaultStartWritesIntoTheWritableDirectory) {
    // Must be set before start(), which without arguments puts its file into the writable
    // directory.
    FileUtils::instance().setWritablePath(directory_.path());
    analytics_.start();
    analytics_.logScreen("init");
    EXPECT_EQ(analytics_.logPath(), directory_.file(AnalyticsPlugin::kFileName));
    EXPECT_EQ(fileLines(analytics_.logPath()).size(), 1u);
}

}  // namespace
}  // namespace engine
