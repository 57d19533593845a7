#pragma once

#include <string>
#include <utility>

// Where a failure comes from.
enum class ErrorDomain {
    none = 0,
    cancel = 1,
    common = 2,
    facebook = 3,
    vk = 4,  // an HTTP request; the code is the response code
    parseJson = 5,
};

// The result of an operation that can fail; code 0 means success.
struct Error {
    int code = 0;
    ErrorDomain domain = ErrorDomain::none;
    std::string message;

    Error() = default;
    Error(int code_, ErrorDomain domain_, std::string message_)
        : code(code_), domain(domain_), message(std::move(message_)) {}

    bool isError() const { return code != 0; }
};
