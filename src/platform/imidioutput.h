#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

// An open MIDI output. Sends may come from the play timer's thread; one
// output is used by one thread at a time.
class IMidiOutput {
public:
    // One word per patch (for drums, per key of the drum patch): bit n asks
    // for it on channel n.
    using PatchCache = std::array<std::uint16_t, 128>;

    virtual ~IMidiOutput() = default;

    // A channel or system message packed as status | data1 << 8 | data2 << 16;
    // only the bytes the status needs are sent. False when the device refused.
    virtual bool SendShort(std::uint32_t packed) = 0;
    // A whole system-exclusive message, F0 ... F7.
    virtual bool SendLong(std::span<const std::uint8_t> bytes) = 0;
    // Silences every note on every channel.
    virtual void Reset() = 0;
    // Whether what is sent can be heard. A synthesizer that could open no
    // audio output plays to nobody; a port passes everything on and is heard
    // as far as the program can tell.
    [[nodiscard]] virtual bool IsHeard() const = 0;
    // Asks the device to keep loaded the patches of a bank (drums: the keys
    // of a drum patch) that a run is about to use. False when it keeps no
    // patch cache, as a port or a synthesizer holding its whole sound font.
    virtual bool CachePatches(int bank, const PatchCache& patches, bool drums) = 0;
};

} // namespace platform
