#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LanguageType {
    English,
    Russian,
    Ukrainian,
    Belarusian,
    French,
    Spanish,
    Portuguese,
    German,
    Italian,
    Other,
};

// What the game asks of the machine it runs on: its language and a way to open links. Main thread only.
class Device {
  public:
    // Starts a program with the given arguments (no shell); answers whether it started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    static Device& instance();

    // The player's --language; "" goes back to the environment.
    void setLanguageOverride(const std::string& code) { languageOverride_ = code; }
    // Lower-case ISO 639 code of the override, else of LC_ALL, LC_MESSAGES or LANG (the first one set);
    // "en" when none names a language (unset, "C", "POSIX").
    std::string languageCode() const;
    LanguageType language() const;
    static LanguageType languageForCode(const std::string& code);

    // Opens a link (web page, mailto:) with xdg-open. Answers whether the opener started; it does not wait
    // for it. Text that could pass for an option or that holds control characters is refused.
    bool openUrl(const std::string& url);
    // nullptr restores the real opener.
    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

    // fork/exec of a program that outlives the call (it is not this process's child, so it leaves no zombie).
    static bool launchDetached(const std::vector<std::string>& arguments);

  private:
    std::string languageOverride_;
    Launcher launcher_;
};

}  // namespace engine
