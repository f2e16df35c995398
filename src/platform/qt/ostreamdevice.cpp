/*
 * Passes Qt's writes on to the standard stream and reports a failed stream as -1, the device's
 * error result.
 */
#include "platform/qt/ostreamdevice.h"

namespace platform::qt {

OstreamDevice::OstreamDevice(std::ostream& out) : m_out(out) { open(QIODevice::WriteOnly); }

qint64 OstreamDevice::readData(char* /*data*/, qint64 /*size*/) { return -1; }

qint64 OstreamDevice::writeData(const char* data, qint64 size)
{
    if (!m_out.write(data, static_cast<std::streamsize>(size))) return -1;
    return size;
}

} // namespace platform::qt
