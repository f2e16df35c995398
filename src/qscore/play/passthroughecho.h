#pragma once

#include <memory>
#include <mutex>

namespace platform {
class IMidiOutput;
struct MidiInputEvent;
} // namespace platform

namespace qs {

// Sends what a MIDI input receives straight on to an output, on the input's
// own thread, so that a player hears the keyboard at once. The output is set
// and cleared on the user-interface thread.
class PassThroughEcho {
public:
    void SetOutput(std::shared_ptr<platform::IMidiOutput> output);
    [[nodiscard]] bool HasOutput() const;
    // Channel messages only; system messages are not passed on.
    void Echo(const platform::MidiInputEvent& event);

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<platform::IMidiOutput> m_output;
};

} // namespace qs
