#pragma once

#include <expected>
#include <memory>
#include <optional>

#include "common/error.h"
#include "platform/imidiinput.h"
#include "platform/imidioutput.h"
#include "platform/midicaps.h"
#include "platform/midiinputqueue.h"

namespace platform {

// The MIDI devices of the system, numbered from 0. Output 0 is the built-in
// synthesizer; -1 asks for the default output, which is the same one. A
// system without MIDI ports simply has fewer devices; it is never an error.
class IMidiDevices {
public:
    static constexpr int kDefaultDevice = -1;
    static constexpr int kDefaultOutput = 0;

    // The output a number opens: the default is the output it stands for.
    [[nodiscard]] static constexpr int OutputOpened(int device)
    {
        return device == kDefaultDevice ? kDefaultOutput : device;
    }

    virtual ~IMidiDevices() = default;

    virtual int GetOutputCount() const = 0;
    virtual std::optional<MidiCaps> GetOutputCaps(int device) const = 0;
    virtual int GetInputCount() const = 0;
    virtual std::optional<MidiCaps> GetInputCaps(int device) const = 0;

    // A device number out of range, or one that cannot be opened, gives an
    // error naming the device.
    virtual std::expected<std::unique_ptr<IMidiOutput>, qs::Error> OpenOutput(int device) = 0;
    virtual std::expected<std::unique_ptr<IMidiInput>, qs::Error> OpenInput(int device,
                                                                            std::shared_ptr<MidiInputQueue> queue) = 0;
};

} // namespace platform
