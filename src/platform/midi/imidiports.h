#pragma once

#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "common/error.h"
#include "platform/imidiinput.h"
#include "platform/imidioutput.h"
#include "platform/midiinputqueue.h"

namespace platform {

// The system's MIDI ports, found and opened by name: port numbers shift when
// devices come and go, names stay. The device list serialises its calls.
class IMidiPorts {
public:
    virtual ~IMidiPorts() = default;

    virtual std::vector<std::string> OutputNames() = 0;
    virtual std::vector<std::string> InputNames() = 0;
    virtual std::expected<std::unique_ptr<IMidiOutput>, qs::Error> OpenOutput(const std::string& name) = 0;
    virtual std::expected<std::unique_ptr<IMidiInput>, qs::Error> OpenInput(const std::string& name,
                                                                            std::shared_ptr<MidiInputQueue> queue) = 0;
};

} // namespace platform
