#pragma once

// Text helpers that work on whole UTF-8 characters ("symbols"), never on bytes.

#include <string>
#include <vector>

// The symbols of the text in order. Bytes that do not form a valid UTF-8 character are kept,
// each as a symbol of its own, so no byte is ever lost.
std::vector<std::string> stringSplitOnSymbols(const std::string& text);

// The pieces between separator symbols: consecutive separators give empty pieces, a trailing
// separator gives no empty last piece, and a separator that is not exactly one symbol never matches.
std::vector<std::string> stringSplit(const std::string& text, const std::string& separator);

// The items joined with the separator; no separator is added while the result is still empty.
std::string stringsJoin(const std::vector<std::string>& items, const std::string& separator);

bool stringContainsSymbol(const std::string& text, const std::string& symbol);

// Every symbol equal to what is replaced by with (which may be any text, also empty).
std::string stringReplaceSubstrings(const std::string& text, const std::string& what,
                                    const std::string& with);

// The number at the start of the text (leading white space skipped, optional sign), 0 when there is none.
// Values beyond the int range are clamped to it.
int stringToInt(const std::string& text);
float stringToFloat(const std::string& text);

class StringsUtils {
  public:
    static bool isIOS() { return false; }
    static std::string getPlatformName() { return "Android"; }
    // "lower-upper" of the interval of the given size that holds the value, e.g. 123 by 100 gives "100-200".
    static std::string getValueIntervalString(int value, int interval);
};
