#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/logger.h"

namespace qs::test {

// One record as a test sees it.
struct CapturedRecord {
    logger::severity_level severity{};
    std::string message;
    std::string file;
    int line{};
    std::string timestamp;
    std::string function;
    std::string text; // the whole log line, without its line end
};

// Collects every record logged while it lives, whatever level the log is set to.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedRecord> Records() const;
    // How many records have exactly this message.
    std::size_t Count(std::string_view message) const;
    bool Contains(std::string_view message) const { return Count(message) > 0; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace qs::test
