#pragma once

// The program's one log.
//
// Log from anywhere with
//
//     QS_LOG(error) << "could not open " << path;
//     QS_LOG(info) << fmt::format("logLevel {}", level);
//     QS_LOG_SEV(someSeverityValue) << "text";     // severity chosen at run time
//
// The severity names are trace, debug, info, warning, error and fatal. Each
// record carries the site's File, Line, Timestamp (build time of the source
// file) and Function (the full signature). A record below the level in force
// is never opened: it builds no message, takes no lock and reads no clock, so
// a site that is switched off costs one comparison.
//
// Before InitLogger runs, warnings and worse go to the standard error stream
// and everything else is dropped; InitLogger replaces that with the
// configured sink.

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/logrecord.h"
#include "common/logsite.h"

namespace logger {

namespace detail {
// The lowest severity that some sink takes; kept by InitLogger and the extra sinks.
extern std::atomic<int> lowestTaken;
} // namespace detail

// Whether a record of this severity would reach a sink: the macros ask before
// they open a record.
inline bool IsTaken(severity_level severity)
{
    return static_cast<int>(severity) >= detail::lowestTaken.load(std::memory_order_relaxed);
}

// A sink put into the logging core beside the logger's own (a test's capture
// of records) takes every severity: while at least one is open every record
// is made, whatever the level in force.
void OpenExtraSink();
void CloseExtraSink();

// The size at which the log file starts afresh.
inline constexpr std::uintmax_t kDefaultLogFileLimit = 8 * 1024 * 1024;

// Installs the sink (the file, started afresh, or the standard error stream
// when fileName is empty), the line layout and the severity filter; nothing
// of the previous run's log is kept. Level
// names are those of severity_level, case ignored; "none" lets every record
// through and an unknown name means error. addConsole also copies the log to
// the standard error stream when it goes to a file. A file that reaches the
// limit starts afresh, its first line saying that earlier records were left
// out, so whatever is logged the log takes at most the limit.
// Calling it again replaces what the previous call installed.
void InitLogger(std::string fileName, std::string level, bool autoFlush, bool addConsole,
                std::uintmax_t fileLimit = kDefaultLogFileLimit);

// Writes out whatever the sinks still hold.
void FlushLogger();

// The four-letter code of a severity in a log line; other values as their number.
std::string SeverityCode(int severity);

// A source path as a log line shows it: its last folder and its file name.
std::string ShortFileName(std::string_view path);

} // namespace logger

#define QS_LOG_SEV(severity)                                                                                           \
    for (bool qsLogTaken = ::logger::IsTaken(severity); qsLogTaken; qsLogTaken = false)                                \
    ::logger::LogRecord{(severity), ::logger::Site{__FILE__, __LINE__, __TIMESTAMP__, __PRETTY_FUNCTION__}}.Stream()

#define QS_LOG(name) QS_LOG_SEV(::logger::name)

// As QS_LOG_SEV, but the record names `where` (a std::source_location) as its site.
#define QS_LOG_SEV_AT(severity, where)                                                                                 \
    for (bool qsLogTaken = ::logger::IsTaken(severity); qsLogTaken; qsLogTaken = false)                                \
    ::logger::LogRecord{(severity), ::logger::SiteOf((where), __TIMESTAMP__)}.Stream()
