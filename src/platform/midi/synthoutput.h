#pragma once

#include <memory>

#include "platform/imidioutput.h"
#include "platform/midi/fluidsynthengine.h"

namespace platform {

// An open output on the built-in synthesizer. Every output opened on it
// shares the one engine, which lives while any of them does.
class SynthOutput : public IMidiOutput {
public:
    explicit SynthOutput(std::shared_ptr<FluidSynthEngine> engine);

    bool SendShort(std::uint32_t packed) override;
    bool SendLong(std::span<const std::uint8_t> bytes) override;
    void Reset() override;
    [[nodiscard]] bool IsHeard() const override;
    // The engine holds its whole sound font: there is nothing to load ahead.
    bool CachePatches(int /*bank*/, const PatchCache& /*patches*/, bool /*drums*/) override { return false; }

private:
    std::shared_ptr<FluidSynthEngine> m_engine;
};

} // namespace platform
