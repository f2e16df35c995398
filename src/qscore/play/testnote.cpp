/*
 * Sounds a single note by sending short messages directly to an output and sleeping between
 * note-on and note-off. PlayTestNoteOnDevice wraps this with opening the device and a completion
 * call.
 */
#include "qscore/play/testnote.h"
#include "qscore/base/midinumbers.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "common/logger.h"
#include "platform/imididevices.h"
#include "platform/imidioutput.h"
#include "platform/midimessage.h"

namespace qs {

namespace {

constexpr std::uint8_t kController27 = 27;
constexpr std::uint8_t kFull = 127;

// Keeps the low eight bits only; values above 127 are not brought into MIDI's data range.
std::uint8_t Low(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

} // namespace

bool PlayTestNote(platform::IMidiOutput* device, int channel, int patch, int pitch, int velocity, int durationMs)
{
    if (device == nullptr) {
        QS_LOG(error) << "test note: no output device is open";
        return false;
    }
    // The channel counts from 0 and wraps at 16, so 17 becomes 1.
    const auto ch = static_cast<std::uint8_t>(channel & 0x0F);
    bool sent = device->SendShort(platform::PackShortMessage(0xC0 | ch, Low(patch)));
    // The send stands before "&& sent", so a refused message doesn't stop the later ones, above
    // all the note-off.
    sent = device->SendShort(platform::PackShortMessage(0xB0 | ch, midi::kVolumeController, kFull)) && sent;
    sent = device->SendShort(platform::PackShortMessage(0xB0 | ch, kController27, kFull)) && sent;
    sent = device->SendShort(platform::PackShortMessage(0x90 | ch, Low(pitch), Low(velocity))) && sent;
    // A negative length counts as no wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, durationMs)));
    return device->SendShort(platform::PackShortMessage(0x80 | ch, Low(pitch), 0)) && sent;
}

bool PlayTestNoteOnDevice(platform::IMidiDevices& devices, int device, int channel, int patch, int pitch, int velocity,
                          int durationMs, const std::function<void()>& done)
{
    auto output = devices.OpenOutput(device);
    if (!output) {
        QS_LOG(error) << "test note: " << output.error().text;
    }
    const bool sent = output && PlayTestNote(output->get(), channel, patch, pitch, velocity, durationMs);
    // The output is still open while done runs; it closes when this function returns.
    done();
    return sent;
}

} // namespace qs
