#pragma once

#include <string>

// The device's language as an ISO 639-1 code ("en" when nothing says otherwise), read from the
// locale environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in that order).
std::string deviceLanguageCode();
