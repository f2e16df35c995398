#pragma once

#include <source_location>
#include <string_view>

namespace logger {

// Where a record was made; its attributes come first in every record.
struct Site {
    std::string_view file;
    int line{};
    std::string_view timestamp;
    std::string_view function;
};

// The place a shared guard was called from, reported as the record's site.
inline Site SiteOf(const std::source_location& where, std::string_view timestamp)
{
    return {where.file_name(), static_cast<int>(where.line()), timestamp, where.function_name()};
}

} // namespace logger
