/*
 * Turns events and screen views into records, held in a bounded in-memory deque and, once started,
 * also written to a log file as JSON lines. Both log calls fill a record and pass it to record(),
 * which stamps the time, appends the serialised line and then stores the record. The file is
 * measured once in start(); from then on fileSize_ tracks it, so append() can tell without another
 * stat whether dropOldestHalf() has to rewrite the file first. Records logged before start() stay
 * in memory and are not written later.
 */
#include "engine/plugins/AnalyticsPlugin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The writer escapes line breaks inside strings, so the newline added at the end is the only one
// in the result; dropOldestHalf() relies on that to find where records begin.
std::string toJsonLine(const AnalyticsRecord& record) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    auto text = [&writer](const std::string& value) {
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    writer.Key("time");
    writer.Int64(record.epochMilliseconds);
    if (record.type == AnalyticsRecord::Type::Screen) {
        writer.Key("screen");
        text(record.screen);
    } else {
        writer.Key("category");
        text(record.category);
        writer.Key("action");
        text(record.action);
        writer.Key("label");
        text(record.label);
        writer.Key("value");
        writer.Int64(record.value);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace

AnalyticsPlugin& AnalyticsPlugin::instance() {
    static AnalyticsPlugin plugin;
    return plugin;
}

void AnalyticsPlugin::start() {
    start(FileUtils::instance().getWritablePath() + kFileName, kDefaultFileLimit);
}

void AnalyticsPlugin::start(const std::string& logPath, size_t fileLimit) {
    started_ = true;
    logPath_ = logPath;
    fileLimit_ = fileLimit;
    struct stat info {};
    // A log left by an earlier run counts towards the limit; a file that cannot be examined counts
    // as empty.
    fileSize_ = ::stat(logPath_.c_str(), &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
}

void AnalyticsPlugin::logEvent(const std::string& category, const std::string& action,
                               const std::string& label, int64_t value) {
    AnalyticsRecord entry;
    entry.type = AnalyticsRecord::Type::Event;
    entry.category = category;
    entry.action = action;
    entry.label = label;
    entry.value = value;
    record(std::move(entry));
}

void AnalyticsPlugin::logScreen(const std::string& screenName) {
    AnalyticsRecord entry;
    entry.type = AnalyticsRecord::Type::Screen;
    entry.screen = screenName;
    record(std::move(entry));
}

void AnalyticsPlugin::record(AnalyticsRecord entry) {
    entry.epochMilliseconds = Clock::instance().epochMilliseconds();
    if (started_)
        append(toJsonLine(entry));
    // Stored after the line is built, because the move empties the entry's strings.
    records_.push_back(std::move(entry));
    if (records_.size() > kMemoryLimit)
        records_.pop_front();
}

void AnalyticsPlugin::append(const std::string& line) {
    if (line.size() > fileLimit_)
        return;
    // Past the limit and unable to shrink the file: the line is kept in memory only.
    if (fileSize_ + line.size() > fileLimit_ && !dropOldestHalf())
        return;
    int fd = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
    // A short write still lengthens the file, so the bytes actually written are counted, not the
    // line's size.
    if (written > 0)
        fileSize_ += static_cast<size_t>(written);
}

// Keeps the newest whole lines that fit in half the limit.
bool AnalyticsPlugin::dropOldestHalf() {
    Bytes contents;
    FileUtils::readFile(logPath_, contents);
    // With a limit of 100 and 90 bytes of content, keepFrom starts at 40 and then moves forward to
    // the byte after the next newline, so a record cut by the halfway point is dropped whole.
    size_t keepFrom = contents.size() > fileLimit_ / 2 ? contents.size() - fileLimit_ / 2 : 0;
    while (keepFrom > 0 && keepFrom < contents.size() && contents[keepFrom - 1] != '\n')
        ++keepFrom;
    size_t kept = contents.size() - keepFrom;
    if (!FileUtils::writeFileAtomically(logPath_, contents.data() + keepFrom, kept))
        return false;
    fileSize_ = kept;
    return true;
}

}  // namespace engine
