#include "common/logger.h"
#include "common/logcore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <boost/core/null_deleter.hpp>
#include <boost/date_time/posix_time/posix_time_duration.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sinks/text_file_backend.hpp>
#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/log/utility/manipulators/add_value.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>
#include <fmt/format.h>

#include "common/regularfile.h"
#include "common/utf8sequence.h"

namespace logger {

namespace {

namespace logging = boost::log;
using StreamSink = logging::sinks::synchronous_sink<logging::sinks::text_ostream_backend>;
using FileSink = logging::sinks::synchronous_sink<logging::sinks::text_file_backend>;
using AnySink = boost::shared_ptr<logging::sinks::sink>;

constexpr std::array<std::string_view, 6> kSeverityCodes{"TRAC", "DEBG", "INFO", "WARN", "ERRR", "FATL"};
constexpr std::array<std::string_view, 6> kLevelNames{"trace", "debug", "info", "warning", "error", "fatal"};

// The sinks this module put into the core, so that a new set-up can take them out again.
struct InstalledSinks {
    std::mutex mutex;
    std::vector<AnySink> sinks;
    // The level of those sinks, and how many extra sinks take everything.
    int threshold{warning};
    int extraSinks{0};
};

InstalledSinks& Installed()
{
    static InstalledSinks installed;
    return installed;
}

void WriteRecord(const logging::record_view& record, logging::formatting_ostream& stream)
{
    stream << FormatLine(record);
}

// A record without a severity is never written.
auto SeverityAtLeast(severity_level threshold)
{
    return [threshold](const logging::attribute_value_set& values) {
        const auto severity = logging::extract<severity_level>("Severity", values);
        return severity && *severity >= threshold;
    };
}

// No threshold lets every record through.
template <class Sink>
AnySink Configured(boost::shared_ptr<Sink> sink, std::optional<severity_level> threshold)
{
    sink->set_formatter(&WriteRecord);
    if (threshold) {
        sink->set_filter(SeverityAtLeast(*threshold));
    }
    return sink;
}

AnySink MakeSink(boost::shared_ptr<std::ostream> stream, bool autoFlush, std::optional<severity_level> threshold)
{
    auto backend = boost::make_shared<logging::sinks::text_ostream_backend>();
    backend->add_stream(std::move(stream));
    backend->auto_flush(autoFlush);
    backend->set_auto_newline_mode(logging::sinks::insert_if_missing);
    return Configured(boost::make_shared<StreamSink>(backend), threshold);
}

boost::shared_ptr<std::ostream> StandardError()
{
    return boost::shared_ptr<std::ostream>(&std::clog, boost::null_deleter());
}

std::string FormatTimeStamp(const boost::posix_time::ptime& time);

// The first line of a file started afresh once the log was full, in the
// layout of a record of its own.
std::string FullLogLine(std::uintmax_t fileLimit)
{
    return fmt::format("{} <WARN> {}:{}:{}; the log reached its size limit of {} bytes: the earlier records of this "
                       "run were left out\n",
                       FormatTimeStamp(boost::posix_time::second_clock::local_time()), ShortFileName(__FILE__),
                       __LINE__, static_cast<const char*>(__PRETTY_FUNCTION__), fileLimit);
}

// The file is made (and emptied) here rather than on the first record, so
// that a run that logs nothing still leaves an empty file instead of the
// previous run's log, and a name that cannot be used is noticed at once. When
// the file reaches the limit it starts afresh, saying so in its first line:
// the log never takes more than the limit.
AnySink MakeFileSink(const std::string& fileName, bool autoFlush, std::uintmax_t fileLimit,
                     std::optional<severity_level> threshold)
{
    if (const auto problem = qs::StartRegularFile(fileName)) {
        std::cerr << "could not open log file " << fileName << ": " << *problem
                  << "; logging to the standard error stream\n";
        return MakeSink(StandardError(), autoFlush, threshold);
    }
    const auto path = boost::filesystem::absolute(fileName);
    auto backend = boost::make_shared<logging::sinks::text_file_backend>(
        logging::keywords::file_name = path, logging::keywords::rotation_size = fileLimit,
        logging::keywords::enable_final_rotation = false,
        logging::keywords::open_mode = std::ios::out | std::ios::trunc);
    backend->auto_flush(autoFlush);
    backend->set_auto_newline_mode(logging::sinks::insert_if_missing);
    // Called for each file the sink opens; the first one is the run's own.
    backend->set_open_handler([fileLimit, opened = std::make_shared<bool>(false)](std::ostream& file) {
        if (*opened) file << FullLogLine(fileLimit);
        *opened = true;
    });
    return Configured(boost::make_shared<FileSink>(backend), threshold);
}

void ReplaceSinks(std::vector<AnySink> sinks)
{
    auto& installed = Installed();
    const std::scoped_lock lock(installed.mutex);
    auto core = logging::core::get();
    for (const auto& old : installed.sinks) {
        core->remove_sink(old);
        old->flush();
    }
    for (const auto& sink : sinks) {
        core->add_sink(sink);
    }
    installed.sinks = std::move(sinks);
}

// Called with the installed sinks' mutex held.
void PublishLowestTaken(const InstalledSinks& installed)
{
    detail::lowestTaken.store(installed.extraSinks > 0 ? trace : installed.threshold, std::memory_order_relaxed);
}

void UseThreshold(std::optional<severity_level> threshold)
{
    auto& installed = Installed();
    const std::scoped_lock lock(installed.mutex);
    installed.threshold = threshold.value_or(trace);
    PublishLowestTaken(installed);
}

// Until the configured set-up runs, problems still reach a developer's console.
void InstallEarlySink()
{
    ReplaceSinks({MakeSink(StandardError(), true, warning)});
    UseThreshold(warning);
    logging::add_common_attributes();
}

std::string ToLower(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// No value means every record passes.
std::optional<severity_level> ParseLevel(const std::string& level)
{
    const auto name = ToLower(level);
    if (name == "none") {
        return std::nullopt;
    }
    const auto found = std::ranges::find(kLevelNames, name);
    if (found == kLevelNames.end()) {
        return error;
    }
    return static_cast<severity_level>(found - kLevelNames.begin());
}

std::string FormatTimeStamp(const boost::posix_time::ptime& time)
{
    if (time.is_special()) {
        return {};
    }
    const auto date = time.date();
    const auto clock = time.time_of_day();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<int>(date.month()), static_cast<int>(date.day()), clock.hours(), clock.minutes(),
                       clock.seconds());
}

// A control character as a log line shows it, so that no text that came from
// outside (a peer's command, a file's name or contents) can end a line and
// write one that looks like the program's own, or move a terminal's cursor.
void AppendEscaped(std::string& line, unsigned code)
{
    switch (code) {
    case '\n':
        line += "\\n";
        return;
    case '\r':
        line += "\\r";
        return;
    case '\t':
        line += "\\t";
        return;
    default:
        line += code < 0x80 ? fmt::format("\\x{:02x}", code) : fmt::format("\\u{:04x}", code);
    }
}

unsigned char ByteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// The code of a character of two or three bytes.
unsigned CodeOf(std::string_view text, std::size_t i, std::size_t length)
{
    if (length == 2) return ((ByteAt(text, i) & 0x1fU) << 6) | (ByteAt(text, i + 1) & 0x3fU);
    return ((ByteAt(text, i) & 0x0fU) << 12) | ((ByteAt(text, i + 1) & 0x3fU) << 6) | (ByteAt(text, i + 2) & 0x3fU);
}

// Characters that end or move a line although they are no control
// character of the first set: the second set (U+0080 to U+009F) and the
// line and paragraph separators.
bool BreaksALine(unsigned code) { return (code >= 0x80 && code <= 0x9f) || code == 0x2028 || code == 0x2029; }

// Invisible characters that change how a line reads: the bidirectional
// controls, which show the rest of a line backwards (a peer's name turned
// into one that looks like the program's words), and the byte-order mark.
bool ReordersALine(unsigned code)
{
    return code == 0x061c || code == 0x200e || code == 0x200f || (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xfeff;
}

// The message with its control characters escaped: those below a blank, DEL,
// the second set of controls, the line and paragraph separators and the
// characters that reorder a line written in UTF-8, and a byte 0x80 to 0x9F that is no part of a UTF-8 character (a
// terminal that reads bytes takes it for a control: 0x85 ends a line, 0x9B
// starts an escape sequence), written as "\x85". One line end at the very end
// stays, as the line's own.
std::string EscapedMessage(std::string_view message)
{
    const bool endsLine = message.ends_with('\n');
    if (endsLine) message.remove_suffix(1);
    std::string escaped;
    escaped.reserve(message.size() + 1);
    for (std::size_t i = 0; i < message.size();) {
        const auto byte = ByteAt(message, i);
        const auto length = qs::Utf8SequenceLength(message, i);
        if (length == 0) {
            if (byte <= 0x9f) {
                escaped += fmt::format("\\x{:02x}", byte);
            } else {
                escaped += message[i];
            }
            ++i;
            continue;
        }
        const bool escapedCharacter =
            length > 1 && length <= 3 &&
            (BreaksALine(CodeOf(message, i, length)) || ReordersALine(CodeOf(message, i, length)));
        if (byte < 0x20 || byte == 0x7f || escapedCharacter) {
            AppendEscaped(escaped, length == 1 ? byte : CodeOf(message, i, length));
        } else {
            escaped.append(message.substr(i, length));
        }
        i += length;
    }
    if (endsLine) escaped += '\n';
    return escaped;
}

template <typename T>
std::string TextOf(const logging::record_view& record, const char* name)
{
    const auto value = logging::extract<T>(name, record);
    return value ? std::string(*value) : std::string();
}

} // namespace

namespace detail {
std::atomic<int> lowestTaken{warning};
} // namespace detail

void OpenExtraSink()
{
    auto& installed = Installed();
    const std::scoped_lock lock(installed.mutex);
    ++installed.extraSinks;
    PublishLowestTaken(installed);
}

void CloseExtraSink()
{
    auto& installed = Installed();
    const std::scoped_lock lock(installed.mutex);
    installed.extraSinks = std::max(installed.extraSinks - 1, 0);
    PublishLowestTaken(installed);
}

global_logger_type& GlobalLogger()
{
    static global_logger_type logger;
    static std::once_flag early;
    std::call_once(early, InstallEarlySink);
    return logger;
}

logging::record_ostream& operator<<(logging::record_ostream& stream, const Site& site)
{
    stream << logging::add_value("File", std::string(site.file)) << logging::add_value("Line", site.line)
           << logging::add_value("Timestamp", std::string(site.timestamp))
           << logging::add_value("Function", std::string(site.function));
    return stream;
}

void InitLogger(std::string fileName, std::string level, bool autoFlush, bool addConsole, std::uintmax_t fileLimit)
{
    std::cerr << "InitLogger(" << fileName << ", " << level << ", " << (autoFlush ? 1 : 0) << ", "
              << (addConsole ? 1 : 0) << ")\n";
    GlobalLogger();

    const auto threshold = ParseLevel(level);
    std::vector<AnySink> sinks;
    const bool toFile = !fileName.empty();
    sinks.push_back(toFile ? MakeFileSink(fileName, autoFlush, fileLimit, threshold)
                           : MakeSink(StandardError(), autoFlush, threshold));
    if (toFile && addConsole) {
        sinks.push_back(MakeSink(StandardError(), autoFlush, threshold));
    }
    ReplaceSinks(std::move(sinks));
    UseThreshold(threshold);
    if (threshold) {
        QS_LOG(trace) << "finished InitLogger";
    }
}

void FlushLogger() { logging::core::get()->flush(); }

std::string SeverityCode(int severity)
{
    if (severity >= 0 && severity < static_cast<int>(kSeverityCodes.size())) {
        return std::string(kSeverityCodes[static_cast<std::size_t>(severity)]);
    }
    return std::to_string(severity);
}

std::string ShortFileName(std::string_view path)
{
    std::string text(path);
    std::ranges::replace(text, '\\', '/');
    const auto last = text.rfind('/');
    if (last == std::string::npos || last == 0) {
        return text;
    }
    const auto folder = text.rfind('/', last - 1);
    return folder == std::string::npos ? text : text.substr(folder + 1);
}

std::string FormatLine(const logging::record_view& record)
{
    std::string line;
    if (const auto time = logging::extract<boost::posix_time::ptime>("TimeStamp", record)) {
        line += FormatTimeStamp(*time);
    }
    line += " <";
    if (const auto severity = logging::extract<severity_level>("Severity", record)) {
        line += SeverityCode(*severity);
    }
    line += "> ";
    line += ShortFileName(TextOf<std::string>(record, "File"));
    line += ':';
    if (const auto number = logging::extract<int>("Line", record)) {
        line += std::to_string(*number);
    }
    line += ':';
    line += TextOf<std::string>(record, "Function");
    line += "; ";
    line += EscapedMessage(TextOf<std::string>(record, "Message"));
    return line;
}

} // namespace logger
