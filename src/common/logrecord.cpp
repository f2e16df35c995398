#include "common/logrecord.h"

#include <utility>

#include "common/logcore.h"

namespace logger {

LogRecord::~LogRecord()
{
    try {
        auto& logger = GlobalLogger();
        if (auto record = logger.open_record(boost::log::keywords::severity = m_severity)) {
            boost::log::record_ostream stream(record);
            stream << std::as_const(m_site) << m_text.view();
            stream.flush();
            logger.push_record(std::move(record));
        }
    } catch (...) {
        // A log that cannot take a record must not end the program that wrote it.
    }
}

} // namespace logger
