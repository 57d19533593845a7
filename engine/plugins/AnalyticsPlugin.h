#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace engine {

struct AnalyticsRecord {
    enum class Type { Event, Screen };
    Type type = Type::Event;
    int64_t epochMilliseconds = 0;
    std::string category;  // events
    std::string action;
    std::string label;
    int64_t value = 0;
    std::string screen;  // screen views
};

// Stand-in of the analytics service: nothing leaves the machine. Every event and screen view is kept in
// memory (the newest kMemoryLimit) and, once started, appended as one JSON line to analytics.jsonl in the
// writable directory; when the file would pass its limit the oldest half of it is dropped. Main thread only.
class AnalyticsPlugin {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr size_t kDefaultFileLimit = 1 << 20;
    static constexpr size_t kMemoryLimit = 10000;

    static AnalyticsPlugin& instance();

    // true: restricted, non-personalised collection.
    void setGdpr(bool restricted) { gdprRestricted_ = restricted; }
    // Starts with the default configuration: the log file in the writable directory.
    void start();
    // Starts with a log file of one's own (tests).
    void start(const std::string& logPath, size_t fileLimit);

    void logEvent(const std::string& category, const std::string& action, const std::string& label,
                  int64_t value);
    void logScreen(const std::string& screenName);

    bool isStarted() const { return started_; }
    bool gdprRestricted() const { return gdprRestricted_; }
    const std::deque<AnalyticsRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    const std::string& logPath() const { return logPath_; }

  private:
    void record(AnalyticsRecord record);
    void append(const std::string& line);
    bool dropOldestHalf();

    bool gdprRestricted_ = false;
    bool started_ = false;
    std::string logPath_;
    size_t fileLimit_ = kDefaultFileLimit;
    size_t fileSize_ = 0;
    std::deque<AnalyticsRecord> records_;
};

}  // namespace engine
