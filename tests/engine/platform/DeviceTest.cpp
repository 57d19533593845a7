/*
 * Checks how Device picks a language and how it opens links and starts programs. The language
 * cases run against locale variables that LocaleEnvironment controls and later restores. The link
 * cases put a recording launcher in place of the real one, so no browser starts and the exact
 * argument list can be compared. The last test calls launchDetached() itself and starts a real
 * program.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

// Clears the locale variables for as long as it lives and puts the caller's values back in its
// destructor, so a test sees only what it passes to set().
class LocaleEnvironment {
  public:
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.emplace_back(value != nullptr, value ? value : "");
            ::unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i].first) {
                ::setenv(kNames[i], saved_[i].second.c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }
    void set(const char* name, const char* value) {
        // Null leaves the variable unset, while an empty string sets it to empty; the language
        // table uses both.
        if (value)
            ::setenv(name, value, 1);
    }

    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

  private:
    // Runs parallel to kNames, index by index; the flag tells an unset variable from an empty one.
    std::vector<std::pair<bool, std::string>> saved_;
};

TEST(DeviceTest, LanguageComesFromTheOverrideThenTheLocaleVariables) {
    struct Case {
        const char* override;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
        LanguageType type;
    };
    // An empty LC_ALL is passed over in favour of LC_MESSAGES, but "C" counts as a choice and
    // gives English even with a German LANG. An override that is no language code, such as "1x",
    // falls through to the variables.
    const Case cases[] = {
        {"", nullptr, nullptr, nullptr, "en", LanguageType::English},
        {"", nullptr, nullptr, "ru_RU.UTF-8", "ru", LanguageType::Russian},
        {"", nullptr, "uk_UA.UTF-8", "ru_RU.UTF-8", "uk", LanguageType::Ukrainian},
        {"", "fr_FR@euro", "uk_UA.UTF-8", "ru_RU.UTF-8", "fr", LanguageType::French},
        {"", "", "be_BY", "en_US", "be", LanguageType::Belarusian},
        {"", "C", nullptr, "de_DE.UTF-8", "en", LanguageType::English},
        {"", nullptr, nullptr, "POSIX", "en", LanguageType::English},
        {"", nullptr, nullptr, "ja_JP.UTF-8", "ja", LanguageType::Other},
        {"pt-BR", "de_DE", nullptr, nullptr, "pt", LanguageType::Portuguese},
        {"ES", nullptr, nullptr, "ru_RU", "es", LanguageType::Spanish},
        {"1x", nullptr, nullptr, "de_DE", "de", LanguageType::German},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string("override '") + entry.override + "', LANG " +
                     (entry.lang ? entry.lang : "unset"));
        // Made anew for each case and before the Device, so that no variable carries over from the
        // row before.
        LocaleEnvironment environment;
        environment.set("LC_ALL", entry.lcAll);
        environment.set("LC_MESSAGES", entry.lcMessages);
        environment.set("LANG", entry.lang);
        Device device;
        device.setLanguageOverride(entry.override);
        EXPECT_EQ(device.languageCode(), entry.code);
        EXPECT_EQ(device.language(), entry.type);
    }
}

TEST(DeviceTest, OpenUrlHandsTheLinkToXdgOpenAsOneArgument) {
    Device device;
    std::vector<std::vector<std::string>> launched;
    bool answer = true;
    device.setLauncher([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return answer;
    });
    // The ampersand, semicolon and $( ) would mean something to a shell; they must arrive
    // unchanged inside a single argument.
    EXPECT_TRUE(device.openUrl("https://example.org/page?a=1&b=$(reboot);x"));
    EXPECT_TRUE(device.openUrl("mailto://support@example.org?subject=Error"));
    answer = false;
    EXPECT_FALSE(device.openUrl("market://details?id=app"));
    ASSERT_EQ(launched.size(), 3u);
    EXPECT_EQ(launched[0],
              (std::vector<std::string>{"xdg-open", "https://example.org/page?a=1&b=$(reboot);x"}));
    EXPECT_EQ(launched[1][1], "mailto://support@example.org?subject=Error");
}

TEST(DeviceTest, OpenUrlRefusesOptionsAndControlCharacters) {
    Device device;
    int launches = 0;
    // This launcher reports success whenever it runs, so a false from openUrl() can only be its
    // own refusal.
    device.setLauncher([&](const std::vector<std::string>&) { return ++launches > 0; });
    // The explicit length of 16 keeps the zero byte and the x after it; without it the string
    // would end at the slash and be an ordinary link.
    const std::vector<std::string> refused = {"", "--help", "-", "https://a.org/\nrm",
                                              std::string("https://a.org/\0x", 16)};
    for (const auto& url : refused) {
        EXPECT_FALSE(device.openUrl(url)) << url;
    }
    EXPECT_EQ(launches, 0);
}

TEST(DeviceTest, LaunchDetachedAnswersWhetherTheProgramStarted) {
    testing::TemporaryDirectory directory;
    EXPECT_TRUE(Device::launchDetached({"true"}));
    // The path lies in a fresh temporary directory where nothing was created, so the start must
    // fail and the caller must hear of it.
    EXPECT_FALSE(Device::launchDetached({directory.file("no-such-program")}));
    EXPECT_FALSE(Device::launchDetached({}));
}

}  // namespace
}  // namespace engine
