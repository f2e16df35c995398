#include "common/trace.h"

#include "common/logger.h"

namespace qs::debug {

void Trace(std::string_view file, std::string_view function, std::string_view message, int line)
{
    // The caller's place stands in for ours; the build time is this module's own.
    if (!::logger::IsTaken(::logger::warning)) return;
    ::logger::LogRecord{::logger::warning, ::logger::Site{file, line, __TIMESTAMP__, function}}.Stream() << message;
}

} // namespace qs::debug
