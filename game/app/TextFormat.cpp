/*
 * Fills printf-style placeholders without trusting the format string. formatText scans for '%',
 * parsePlaceholder splits what follows into its parts, and fill checks these against the type held
 * by the chosen argument. Only then does printOne hand snprintf a specification rebuilt from the
 * checked parts, so the length modifier always fits the value passed. Whatever fails a check stays
 * in the result as text.
 */
#include "game/app/TextFormat.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Limits the argument number, the width and the precision alike, so a format can't ask for huge
// padding.
constexpr size_t MAX_DIGITS = 2;

struct Placeholder {
    std::string flags;
    std::string width;
    std::string precision;  // with its leading '.', or empty
    char conversion = 0;
    std::optional<size_t> position;  // explicit 1-based argument number
    size_t length = 0;               // bytes of the format the placeholder spans
};

size_t readDigits(std::string_view text, size_t at, std::string& digits) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        digits += text[at++];
    return at;
}

// Parses the placeholder that starts with the '%' at the front of the text.
std::optional<Placeholder> parsePlaceholder(std::string_view text) {
    Placeholder placeholder;
    size_t at = 1;

    std::string digits;
    size_t afterDigits = readDigits(text, at, digits);
    // Digits count as an argument number only when '$' follows. In "%10d" the position is left at
    // 1 and the same digits are read again as the width.
    if (!digits.empty() && afterDigits < text.size() && text[afterDigits] == '$') {
        // Refusing a leading zero keeps the number at 1 or more, so formatText can subtract 1
        // without wrapping; two digits at most also mean stoul can't throw.
        if (digits.size() > MAX_DIGITS || digits[0] == '0')
            return std::nullopt;
        placeholder.position = std::stoul(digits);
        at = afterDigits + 1;
    }
    // strchr also finds the terminating zero of its list, so a zero byte in the text has to be
    // excluded separately.
    while (at < text.size() && std::strchr("-+ #0", text[at]) && text[at] != '\0') {
        placeholder.flags += text[at++];
    }
    at = readDigits(text, at, placeholder.width);
    if (placeholder.width.size() > MAX_DIGITS)
        return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        std::string precisionDigits;
        at = readDigits(text, at + 1, precisionDigits);
        if (precisionDigits.size() > MAX_DIGITS)
            return std::nullopt;
        // A lone '.' is kept, since printf reads it as precision 0: "%.f" shows no decimals.
        placeholder.precision = "." + precisionDigits;
    }
    // The two-letter modifiers are tried first; otherwise the second h of "%hhd" would be taken
    // for the conversion. Modifiers are skipped, not stored, because fill adds the one that suits
    // its own argument type.
    if (text.substr(at, 2) == "hh" || text.substr(at, 2) == "ll") {
        at += 2;
    } else if (at < text.size() && std::strchr("hlLzjt", text[at]) && text[at] != '\0') {
        at += 1;
    }
    if (at >= text.size())
        return std::nullopt;
    placeholder.conversion = text[at];
    placeholder.length = at + 1;
    return placeholder;
}

// Value must be exactly the type the specification names, as the compiler can't check a
// specification built at run time. The first snprintf measures the text without the final zero,
// the second writes it into a buffer one byte larger. An error and an empty text both give "".
template <typename Value>
std::string printOne(const std::string& spec, Value value) {
    const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
    if (size <= 0)
        return {};
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), spec.c_str(), value);
    return std::string(buffer.data(), static_cast<size_t>(size));
}

std::string decimalText(const FormatArgument& argument) {
    const auto& value = argument.value();
    if (const auto* integer = std::get_if<long long>(&value))
        return std::to_string(*integer);
    // %g drops trailing zeros, so 2.0 becomes "2".
    if (const auto* number = std::get_if<double>(&value))
        return printOne("%g", *number);
    return std::get<std::string>(value);
}

// The placeholder filled with the argument, or nothing when the two do not fit together.
// Flags the C library defines for the conversion; any other is refused.
const char* allowedFlags(char conversion) {
    if (std::strchr("di", conversion))
        return "-+ 0";
    if (conversion == 'u')
        return "-0";
    if (std::strchr("oxX", conversion))
        return "-#0";
    if (std::strchr("fFeEgGaA", conversion))
        return "-+ #0";
    return "-";
}

// Gives nothing on a mismatch, which makes formatText copy the placeholder. An integer is widened
// for the floating-point conversions ("%.1f" with 5 gives "5.0"), but a double is not accepted for
// d, i, u, o or x.
std::optional<std::string> fill(const Placeholder& placeholder, const FormatArgument& argument) {
    // This runs before snprintf sees the flags, since a combination such as "%#d" is undefined in
    // C.
    if (placeholder.flags.find_first_not_of(allowedFlags(placeholder.conversion)) != std::string::npos) {
        return std::nullopt;
    }
    const std::string prefix = "%" + placeholder.flags + placeholder.width + placeholder.precision;
    const auto& value = argument.value();
    const char conversion = placeholder.conversion;
    if (std::strchr("di", conversion)) {
        const auto* integer = std::get_if<long long>(&value);
        if (!integer)
            return std::nullopt;
        return printOne(prefix + "lld", *integer);
    }
    if (std::strchr("uoxX", conversion)) {
        const auto* integer = std::get_if<long long>(&value);
        if (!integer)
            return std::nullopt;
        // A negative integer wraps to its 64-bit pattern: -1 with "%x" gives sixteen f digits.
        return printOne(prefix + "ll" + conversion, static_cast<unsigned long long>(*integer));
    }
    if (std::strchr("fFeEgGaA", conversion)) {
        if (const auto* number = std::get_if<double>(&value))
            return printOne(prefix + conversion, *number);
        if (const auto* integer = std::get_if<long long>(&value)) {
            return printOne(prefix + conversion, static_cast<double>(*integer));
        }
        return std::nullopt;
    }
    // The temporary from decimalText lives until the end of the full expression, so its c_str()
    // stays valid throughout printOne.
    if (conversion == 's')
        return printOne(prefix + "s", decimalText(argument).c_str());
    return std::nullopt;
}

}  // namespace

std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    const std::vector<const FormatArgument*> argumentList = [&] {
        std::vector<const FormatArgument*> list;
        for (const FormatArgument& argument : arguments)
            list.push_back(&argument);
        return list;
    }();

    std::string result;
    // Moves on only when a placeholder without a number has been filled. Numbered ones leave it
    // alone, and a refused one doesn't use up an argument: "100% of %d" with 5 keeps "% o", whose
    // space flag is refused, and still gives "100% of 5".
    size_t nextArgument = 0;
    size_t at = 0;
    while (at < format.size()) {
        const size_t percent = format.find('%', at);
        if (percent == std::string_view::npos) {
            result.append(format.substr(at));
            break;
        }
        result.append(format.substr(at, percent - at));
        std::string_view rest = format.substr(percent);
        if (rest.substr(0, 2) == "%%") {
            result += '%';
            at = percent + 2;
            continue;
        }
        const std::optional<Placeholder> placeholder = parsePlaceholder(rest);
        if (!placeholder) {
            result += '%';
            // Resumes right behind the '%', so the rest is scanned again as ordinary text: "%100d"
            // comes out unchanged.
            at = percent + 1;
            continue;
        }
        const size_t index = placeholder->position ? *placeholder->position - 1 : nextArgument;
        std::optional<std::string> filled;
        if (index < argumentList.size())
            filled = fill(*placeholder, *argumentList[index]);
        if (filled) {
            result += *filled;
            if (!placeholder->position)
                ++nextArgument;
        } else {
            result.append(rest.substr(0, placeholder->length));
        }
        at = percent + placeholder->length;
    }
    return result;
}
