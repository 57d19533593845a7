#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/plugins/PluginTimeline.h"

namespace engine {

// What the stand-in video networks share: ad units that load after a delay, and a "video" that covers the
// screen for kVideoSeconds once shown. Time is the shared clock's steady time, so tests move it by hand.
// Nothing is drawn here: the caller that shows a video covers the screen while isShowingVideo() is true.
class SimulatedVideoNetwork {
  public:
    static constexpr double kVideoSeconds = 5.0;

    struct Options {
        bool neverReady = false;          // no ad ever loads, and nothing is reported
        bool failToLoad = false;          // every load reports an error
        bool closeWithoutReward = false;  // the video closes without earning its reward
        bool neverEnds = false;           // a shown video stays on screen and its end is never reported
        double loadSeconds = 2.0;         // from start until the first ad of a unit is ready
    };

    virtual ~SimulatedVideoNetwork() = default;
    SimulatedVideoNetwork(const SimulatedVideoNetwork&) = delete;
    SimulatedVideoNetwork& operator=(const SimulatedVideoNetwork&) = delete;

    // Options apply to loads planned afterwards; set them before start.
    void setOptions(const Options& options) { options_ = options; }
    const Options& options() const { return options_; }

    // true: ads must not be personalised. Told before the network starts.
    void setGdprRestricted(bool restricted) { gdprRestricted_ = restricted; }
    bool gdprRestricted() const { return gdprRestricted_; }
    bool isStarted() const { return started_; }
    // Back to a network that has not started, with the default options: nothing loaded, showing or planned.
    // Tests use it so that no video loaded by an earlier one is still ready.
    void reset();

    bool isShowingVideo() const { return !showing_.empty(); }
    const std::string& showingUnit() const { return showing_; }
    // Whole countdown of the video on screen, 0 when none shows.
    double videoSecondsLeft() const;

  protected:
    SimulatedVideoNetwork(std::vector<std::string> units, MainThreadQueue& queue);

    // Starts once: every unit begins loading.
    void startNetwork();
    bool isUnitReady(const std::string& unit) const;
    // Covers the screen with the unit's video when it is ready; false otherwise.
    bool beginVideo(const std::string& unit);
    void loadUnit(const std::string& unit, double seconds);

    virtual void reportLoaded(const std::string& unit) = 0;
    virtual void reportLoadFailed(const std::string& unit) = 0;
    virtual void reportVideoStarted(const std::string& unit) = 0;
    virtual void reportVideoEnded(const std::string& unit, bool rewarded) = 0;
    // Delay before the next ad of a unit after its video closed.
    virtual double reloadSeconds() const = 0;

  private:
    enum class UnitState { Idle, Loading, Ready, Showing };

    Options options_;
    bool gdprRestricted_ = false;
    bool started_ = false;
    std::map<std::string, UnitState> units_;
    std::string showing_;
    int64_t videoEndsMilliseconds_ = 0;
    PluginTimeline timeline_;
};

}  // namespace engine
