/*
 * Works out the player's language from an override or the locale environment, and starts an
 * outside program for links. Locale text becomes a short code and the code an enum value, with
 * "en" when no code comes out and Other for a code the table lacks. Links pass a character check,
 * then go to the installed launcher or to a double fork that reports back through a pipe and an
 * exit status.
 */
#include "engine/platform/Device.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace engine {

namespace {

// "pt_BR.UTF-8", "ru-RU", "de@euro" -> "pt", "ru", "de"; "" when the text names no language.
std::string codeFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@')
            break;
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return "";
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" leaves one letter and "POSIX" five, so both end as "" here without a special case.
    if (code.size() < 2 || code.size() > 3)
        return "";
    return code;
}

}  // namespace

Device& Device::instance() {
    static Device device;
    return device;
}

std::string Device::languageCode() const {
    if (std::string code = codeFromLocale(languageOverride_); !code.empty())
        return code;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !value[0])
            continue;
        // The first variable with text decides, even when it names no language: LC_ALL=C with
        // LANG=ru_RU gives "en", not "ru".
        std::string code = codeFromLocale(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

LanguageType Device::language() const {
    return languageForCode(languageCode());
}

LanguageType Device::languageForCode(const std::string& code) {
    static const std::pair<const char*, LanguageType> kCodes[] = {
        {"en", LanguageType::English},    {"ru", LanguageType::Russian}, {"uk", LanguageType::Ukrainian},
        {"be", LanguageType::Belarusian}, {"fr", LanguageType::French},  {"es", LanguageType::Spanish},
        {"pt", LanguageType::Portuguese}, {"de", LanguageType::German},  {"it", LanguageType::Italian},
    };
    for (const auto& [known, type] : kCodes) {
        // The match is exact, so "RU" would give Other; codes from languageCode() are already in
        // lower case.
        if (code == known)
            return type;
    }
    return LanguageType::Other;
}

bool Device::openUrl(const std::string& url) {
    if (url.empty() || url.front() == '-')
        return false;
    for (char c : url) {
        // The cast keeps UTF-8 bytes, 0x80 and up, from counting as negative and being refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    std::vector<std::string> arguments = {"xdg-open", url};
    return launcher_ ? launcher_(arguments) : launchDetached(arguments);
}

bool Device::launchDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return false;
    // These pointers borrow the strings in arguments, which stay alive until execvp has used them.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through the pipe; a successful exec closes it (close-on-exec).
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        // The first child exits at once, so the waitpid below returns quickly and the grandchild
        // is left to the system to reap.
        pid_t grandchild = ::fork();
        if (grandchild != 0)
            ::_exit(grandchild < 0 ? 1 : 0);
        int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
        }
        ::execvp(argv[0], argv.data());
        int error = errno;
        ssize_t ignored = ::write(report[1], &error, sizeof error);
        (void)ignored;
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got;
    // Reading 0 bytes means every write end has closed, so exec went through. An errno in the pipe
    // means it failed. This process must close its own write end first, or the read would never
    // end.
    while ((got = ::read(report[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace engine
