/*
 * Passes each call straight on to the shared engine and holds no state of its own, so a Reset here
 * also resets it for the other outputs.
 */
#include "platform/midi/synthoutput.h"

#include <utility>

namespace platform {

SynthOutput::SynthOutput(std::shared_ptr<FluidSynthEngine> engine) : m_engine(std::move(engine)) {}

bool SynthOutput::SendShort(std::uint32_t packed) { return m_engine->SendShort(packed); }

bool SynthOutput::SendLong(std::span<const std::uint8_t> bytes) { return m_engine->SendLong(bytes); }

void SynthOutput::Reset() { m_engine->Reset(); }

bool SynthOutput::IsHeard() const { return m_engine->HasAudioOutput(); }

} // namespace platform
