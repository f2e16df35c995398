#pragma once

namespace logger {

// The severities of a record, lowest first.
enum severity_level {
    trace = 0,
    debug = 1,
    info = 2,
    warning = 3,
    error = 4,
    fatal = 5,
};

} // namespace logger
