/*
 * Collects log records through a sink of its own in the Boost.Log core. Each record the core
 * passes on reaches Backend::consume on the logging thread, which copies its attributes and
 * formatted line into a list guarded by a mutex. Records hands out a copy of that list and Count
 * works on such a copy, so both may be called while other threads log. The sink is registered for
 * exactly the capture's lifetime.
 */
#include "testsupport/logcapture.h"

#include <algorithm>
#include <mutex>

#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include "common/logcore.h"

namespace qs::test {

namespace {

namespace logging = boost::log;

// An attribute that is missing or holds another type gives a default value instead of an error: an
// empty string, or 0 for the line.
template <typename T>
T ValueOf(const logging::record_view& record, const char* name)
{
    const auto value = logging::extract<T>(name, record);
    return value ? T(*value) : T{};
}

} // namespace

// The backend is the capture's own member type: a file-local one would give
// the capture a subobject of internal linkage wherever this file is compiled
// together with others.
struct LogCapture::Impl {
    // With synchronized feeding the sink's frontend lets one thread at a time into consume. The
    // mutex is still needed, because Records reads the list without going through the frontend.
    class Backend : public logging::sinks::basic_sink_backend<logging::sinks::synchronized_feeding> {
    public:
        void consume(const logging::record_view& record)
        {
            CapturedRecord captured;
            captured.severity = ValueOf<logger::severity_level>(record, "Severity");
            captured.message = ValueOf<std::string>(record, "Message");
            captured.file = ValueOf<std::string>(record, "File");
            captured.line = ValueOf<int>(record, "Line");
            captured.timestamp = ValueOf<std::string>(record, "Timestamp");
            captured.function = ValueOf<std::string>(record, "Function");
            captured.text = logger::FormatLine(record);
            // Locked only once the record is complete, so a reader waits for the append and not
            // for the formatting.
            const std::scoped_lock lock(m_mutex);
            m_records.push_back(std::move(captured));
        }

        std::vector<CapturedRecord> Records() const
        {
            const std::scoped_lock lock(m_mutex);
            return m_records;
        }

    private:
        mutable std::mutex m_mutex;
        std::vector<CapturedRecord> m_records;
    };
    using Sink = logging::sinks::synchronous_sink<Backend>;

    // Declared before the sink, whose initializer uses it; members are initialized in this order.
    boost::shared_ptr<Backend> backend = boost::make_shared<Backend>();
    boost::shared_ptr<Sink> sink = boost::make_shared<Sink>(backend);
};

LogCapture::LogCapture() : m_impl(std::make_unique<Impl>())
{
    logger::GlobalLogger();
    logging::core::get()->add_sink(m_impl->sink);
    logger::OpenExtraSink();
}

LogCapture::~LogCapture()
{
    logger::CloseExtraSink();
    // The core shares ownership of the sink, so without this call it would go on collecting
    // records after the capture is gone.
    logging::core::get()->remove_sink(m_impl->sink);
}

std::vector<CapturedRecord> LogCapture::Records() const { return m_impl->backend->Records(); }

std::size_t LogCapture::Count(std::string_view message) const
{
    const auto records = Records();
    // The whole message must match: "load" does not count a record that says "load failed".
    return static_cast<std::size_t>(
        std::ranges::count_if(records, [message](const CapturedRecord& r) { return r.message == message; }));
}

} // namespace qs::test
