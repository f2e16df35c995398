#pragma once

#include <RtMidi.h>

#include <string>

namespace platform {

// Where an RtMidi client reports its errors once it has been given one:
// RtMidi otherwise prints them and throws from wherever they happen. The
// client calls back on the thread of the call that failed.
class RtMidiErrorSink {
public:
    // Gives the client this sink; from then on its calls report here.
    void Attach(RtMidi& client);

    // Forgets earlier errors, so that Failed tells about the calls after it.
    void Clear();
    bool Failed() const { return m_failed; }
    const std::string& Text() const { return m_text; }

private:
    static void Report(RtMidiError::Type type, const std::string& text, void* sink);

    bool m_failed{false};
    std::string m_text;
};

} // namespace platform
