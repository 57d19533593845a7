#pragma once

// printf-style formatting of texts that come from outside the code (translations, stored texts).
// Only placeholders that match the arguments the call site passes are filled in; any other
// placeholder is copied as it stands, so a bad translation can never read a missing argument.

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

class FormatArgument {
  public:
    template <typename Integer,
              std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, bool>, int> = 0>
    FormatArgument(Integer value) : value_(toLongLong(value)) {}                    // NOLINT
    FormatArgument(double value) : value_(value) {}                                 // NOLINT
    FormatArgument(float value) : value_(static_cast<double>(value)) {}             // NOLINT
    FormatArgument(const char* value) : value_(std::string(value ? value : "")) {}  // NOLINT
    FormatArgument(std::string value) : value_(std::move(value)) {}                 // NOLINT
    FormatArgument(std::string_view value) : value_(std::string(value)) {}          // NOLINT

    const std::variant<long long, double, std::string>& value() const { return value_; }

  private:
    template <typename Integer>
    static long long toLongLong(Integer value) {
        if constexpr (std::is_unsigned_v<Integer>) {
            if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
                return std::numeric_limits<long long>::max();
        }
        return static_cast<long long>(value);
    }

    std::variant<long long, double, std::string> value_;
};

// Placeholders: "%%", and "%[n$][flags][width][.precision][length]conversion" with at most two digits
// of width and of precision, where d and i take an integer, u, o, x and X an integer shown unsigned,
// f, F, e, E, g, G, a and A a number, and s any argument (numbers are written in decimal).
std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments);
