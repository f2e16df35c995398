#pragma once

#include <expected>
#include <string>
#include <utility>

namespace qs {

// The error carried by results that hold either a value or an error.
struct Error {
    int code{1};
    std::string text;

    friend bool operator==(const Error&, const Error&) = default;
};

// The failed result with the usual code 1 and this text; converts to any
// std::expected<T, Error>.
inline std::unexpected<Error> ErrorResult(std::string text) { return std::unexpected(Error{1, std::move(text)}); }

} // namespace qs
