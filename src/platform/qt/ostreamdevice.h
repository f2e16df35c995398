#pragma once

#include <QIODevice>

#include <ostream>

namespace platform::qt {

// A write-only device that hands what Qt writes to a standard stream, so that
// a writer of Qt's can write into a file the program's safe writer holds. A
// failed stream fails every later write, and the stream keeps its failure for
// the safe writer to see.
class OstreamDevice : public QIODevice {
public:
    // Open for writing from the start.
    explicit OstreamDevice(std::ostream& out);

    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    std::ostream& m_out;
};

} // namespace platform::qt
