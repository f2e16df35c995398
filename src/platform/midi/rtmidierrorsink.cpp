/*
 * Sorts what RtMidi reports: warnings go to the log, and anything else is kept as a failure, the
 * latest text replacing the one before.
 */
#include "platform/midi/rtmidierrorsink.h"

#include "common/logger.h"

namespace platform {

// The client keeps this raw address, so the sink must stay in place while the client can report.
void RtMidiErrorSink::Attach(RtMidi& client) { client.setErrorCallback(&RtMidiErrorSink::Report, this); }

void RtMidiErrorSink::Clear()
{
    m_failed = false;
    m_text.clear();
}

void RtMidiErrorSink::Report(RtMidiError::Type type, const std::string& text, void* sink)
{
    if (type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING) {
        QS_LOG(warning) << "RtMidi: " << text;
        return;
    }
    auto* self = static_cast<RtMidiErrorSink*>(sink);
    self->m_failed = true;
    self->m_text = text;
}

} // namespace platform
