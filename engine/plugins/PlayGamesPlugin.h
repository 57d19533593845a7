#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Bytes.h"
#include "engine/plugins/PluginTimeline.h"

namespace engine {

struct SavedGame {
    std::string name;
    Bytes data;
    int64_t lastModifiedMilliseconds = 0;  // since the epoch
};

class PlayGamesListener {
  public:
    virtual ~PlayGamesListener() = default;
    virtual void onConnectionStatusChanged(int status) {}
    // One call per saved game, then one with nullptr that ends the list (error says what went wrong, if
    // anything).
    virtual void onLoadGameData(const SavedGame* game, const std::string& error) {}
    virtual void onSaveGameData(bool succeeded, const std::string& name, const std::string& error) {}
};

// Stand-in of the play-games service: one local account whose saved games are files under cloud/ in the
// writable directory (one file per name, written atomically, its modification time the shared clock's time of
// the save). Sign-in succeeds with the configured display name, or answers kStatusNotCompleted when offline.
// Every answer comes through the listener on a later drain, and a load always ends with the end entry.
class PlayGamesPlugin {
  public:
    static constexpr int kStatusConnected = 1000;
    static constexpr int kStatusNotCompleted = 1002;
    static constexpr const char* kDisplayNameField = "display_name";
    static constexpr const char* kDefaultDisplayName = "Player";

    static PlayGamesPlugin& instance();
    explicit PlayGamesPlugin(MainThreadQueue& queue = MainThreadQueue::instance());

    // The local account.
    void setDisplayName(std::string name) { displayName_ = std::move(name); }
    // The player's --offline: sign-in never completes.
    void setOffline(bool offline) { offline_ = offline; }
    // Where the saved games live; default: the writable directory's cloud/.
    void setCloudDirectory(std::string directory);
    std::string cloudDirectory() const;

    void setGdprRestricted(bool restricted) { gdprRestricted_ = restricted; }
    bool gdprRestricted() const { return gdprRestricted_; }
    void init() { started_ = true; }
    bool isStarted() const { return started_; }
    void setListener(PlayGamesListener* listener) { listener_ = listener; }

    bool isSignedIn() const { return signedIn_; }
    void signIn(bool showSignInScreen);
    void signOut() { signedIn_ = false; }
    // A field of the signed-in account ("display_name"); "" for unknown fields or when signed out.
    std::string getPlayerField(const std::string& field) const;

    void saveGameData(const std::string& name, const uint8_t* data, size_t size);
    void loadAllGameData();

    // The file name a saved game name is kept under: letters, digits, '_' and '-' stay, every other byte
    // becomes %XX, so no name can leave the folder or clash with a temporary file.
    static std::string fileNameFor(const std::string& name);
    static bool nameFromFileName(const std::string& fileName, std::string& name);

  private:
    void answerLoad();
    void report(std::function<void(PlayGamesListener&)> call);

    std::string displayName_ = kDefaultDisplayName;
    bool offline_ = false;
    std::string cloudDirectory_;
    bool gdprRestricted_ = false;
    bool started_ = false;
    bool signedIn_ = false;
    PlayGamesListener* listener_ = nullptr;
    PluginTimeline timeline_;
};

}  // namespace engine
