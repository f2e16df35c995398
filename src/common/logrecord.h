#pragma once

#include <sstream>

#include "common/logseverity.h"
#include "common/logsite.h"

namespace logger {

// One record while its statement writes it: the text collects here and goes
// to the logging core, with the site's attributes, when the statement ends.
// Every file that logs includes this, so it names nothing of the logging
// library: that library's headers would cost each of them more to parse
// than the file itself.
class LogRecord {
public:
    LogRecord(severity_level severity, const Site& site) : m_severity(severity), m_site(site) {}
    LogRecord(const LogRecord&) = delete;
    LogRecord& operator=(const LogRecord&) = delete;
    // A record that the core cannot take is lost; it never throws.
    ~LogRecord();

    std::ostream& Stream() { return m_text; }

private:
    severity_level m_severity;
    Site m_site;
    std::ostringstream m_text;
};

} // namespace logger
