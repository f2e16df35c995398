#pragma once

// What the logging library sees of the log: the logger its records go
// through, the site's attributes and the layout of a line. Only the log's own
// files and the tests that capture records include it.

#include <string>

#include <boost/log/core/record_view.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/sources/severity_logger.hpp>

#include "common/logseverity.h"
#include "common/logsite.h"

namespace logger {

using global_logger_type = boost::log::sources::severity_logger_mt<severity_level>;

// The process-wide logger, made on first use and safe to share between threads.
global_logger_type& GlobalLogger();

// Adds the File, Line, Timestamp and Function attributes, in that order.
boost::log::record_ostream& operator<<(boost::log::record_ostream& stream, const Site& site);

// One record in the layout of a log line, without the line end. Control
// characters in the message are escaped ("\n", "\x1b"), so a record is always
// one line, whatever outside text it quotes.
std::string FormatLine(const boost::log::record_view& record);

} // namespace logger
