/*
 * Takes the leading letters of the first usable locale variable in lower case, so "pt_BR.UTF-8"
 * gives "pt".
 */
#include "game/words/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>

std::string deviceLanguageCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string code;
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        // "C" and "POSIX" name no language, so the next variable is asked.
        if (code == "c" || code == "posix")
            continue;
        if (!code.empty())
            return code;
    }
    return "en";
}
