#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Clock.h"

namespace engine::testing {

// A manual clock for the plug-ins plus a frame driver that notes which listener calls came from inside
// drain().
class PluginTestBase : public ::testing::Test {
  protected:
    void SetUp() override { Clock::instance().setSource(clock_); }
    void TearDown() override { Clock::instance().setSource(nullptr); }

    void frame() {
        draining_ = true;
        MainThreadQueue::instance().drain();
        draining_ = false;
    }
    // Moves the clock on and runs one frame.
    void advance(double seconds) {
        clock_->advanceSeconds(seconds);
        frame();
    }
    // Every listener call goes through here.
    void heard(std::string call) {
        EXPECT_TRUE(draining_) << call << " did not come from the frame's drain";
        EXPECT_EQ(std::this_thread::get_id(), mainThread_) << call;
        calls_.push_back(std::move(call));
    }
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    std::shared_ptr<ManualClockSource> clock_ = std::make_shared<ManualClockSource>(1767225600000, 1000);
    std::vector<std::string> calls_;

  private:
    bool draining_ = false;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace engine::testing
