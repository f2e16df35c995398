#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {
class IMidiOutput;
}

namespace qs {

// The end of the play chain: where the due MIDI messages of a run and the
// run's reports go. Called on the play timer's thread, one call at a time.
class IMidiEventPlayer {
public:
    virtual ~IMidiEventPlayer() = default;

    // The count-in is over: recording may begin.
    virtual void NotifyStartRecording() = 0;
    // The run must stop, for the reason given.
    virtual void NotifyStopped(int reason, int value) = 0;
    // One short message packed as status | data1 << 8 | data2 << 16, due at
    // time ms of the run; note is shown only by a trace.
    virtual int SendShortMessage(int time, platform::IMidiOutput* device, std::uint32_t message,
                                 std::string_view note) = 0;
    // One whole system-exclusive message.
    virtual int SendLongMessage(int time, platform::IMidiOutput* device, std::span<const std::uint8_t> bytes) = 0;
    // The play position should be published.
    virtual void NotifyTick(int value1, int value2) = 0;
    virtual void NotifyEventType4() = 0;
};

} // namespace qs
