#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class IMidiDevices;
class IMidiOutput;
} // namespace platform

namespace qs {

// One note sounded straight on an open output, outside any run: the
// channel's program and volume, the note, a wait of its length (the caller's
// thread sleeps) and its release. False when there is no output or it
// refused a message; with no output nothing is sent.
bool PlayTestNote(platform::IMidiOutput* device, int channel, int patch, int pitch, int velocity, int durationMs);

// Opens the output device, sounds the note, calls done and closes the
// device again. An output that cannot be opened sounds nothing and is logged;
// done is called all the same. False when nothing or not all was sent.
bool PlayTestNoteOnDevice(platform::IMidiDevices& devices, int device, int channel, int patch, int pitch, int velocity,
                          int durationMs, const std::function<void()>& done);

} // namespace qs
