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
#include <source_location>
#include <string>
#include <string_view>

#include <boost/log/core/record_view.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/sources/severity_logger.hpp>

namespace logger {

enum severity_level {
    trace = 0,
    debug = 1,
    info = 2,
    warning = 3,
    error = 4,
    fatal = 5,
};

using global_logger_type = boost::log::sources::severity_logger_mt<severity_level>;

// The process-wide logger, made on first use and safe to share between threads.
global_logger_type& GlobalLogger();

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

// Where a record was made; streamed first into every record.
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

// Adds the File, Line, Timestamp and Function attributes, in that order.
boost::log::record_ostream& operator<<(boost::log::record_ostream& stream, const Site& site);

// The size at which the log file is set aside and a new one started.
inline constexpr std::uintmax_t kDefaultLogFileLimit = 8 * 1024 * 1024;

// Installs the sink (the file, started afresh, or the standard error stream
// when fileName is empty), the line layout and the severity filter. The
// previous run's log, when it holds anything, is kept as fileName + ".1". Level
// names are those of severity_level, case ignored; "none" lets every record
// through and an unknown name means error. addConsole also copies the log to
// the standard error stream when it goes to a file. A file that reaches the
// limit is kept as fileName + ".1" (replacing an older one) and a new file is
// started, so whatever is logged the log takes at most twice the limit.
// Calling it again replaces what the previous call installed.
void InitLogger(std::string fileName, std::string level, bool autoFlush, bool addConsole,
                std::uintmax_t fileLimit = kDefaultLogFileLimit);

// Writes out whatever the sinks still hold.
void FlushLogger();

// The four-letter code of a severity in a log line; other values as their number.
std::string SeverityCode(int severity);

// A source path as a log line shows it: its last folder and its file name.
std::string ShortFileName(std::string_view path);

// One record in the layout of a log line, without the line end. Control
// characters in the message are escaped ("\n", "\x1b"), so a record is always
// one line, whatever outside text it quotes.
std::string FormatLine(const boost::log::record_view& record);

} // namespace logger

#define QS_LOG_SEV(severity)                                                                                           \
    for (bool qsLogTaken = ::logger::IsTaken(severity); qsLogTaken; qsLogTaken = false)                                \
        BOOST_LOG_SEV(::logger::GlobalLogger(), (severity)) << ::logger::Site                                          \
        {                                                                                                              \
            __FILE__, __LINE__, __TIMESTAMP__, __PRETTY_FUNCTION__                                                     \
        }

#define QS_LOG(name) QS_LOG_SEV(::logger::name)

// As QS_LOG_SEV, but the record names `where` (a std::source_location) as its site.
#define QS_LOG_SEV_AT(severity, where)                                                                                 \
    for (bool qsLogTaken = ::logger::IsTaken(severity); qsLogTaken; qsLogTaken = false)                                \
    BOOST_LOG_SEV(::logger::GlobalLogger(), (severity)) << ::logger::SiteOf((where), __TIMESTAMP__)
