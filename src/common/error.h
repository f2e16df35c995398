#pragma once

#include <string>

namespace qs {

// The error carried by results that hold either a value or an error.
struct Error {
    int code{1};
    std::string text;

    friend bool operator==(const Error&, const Error&) = default;
};

} // namespace qs
