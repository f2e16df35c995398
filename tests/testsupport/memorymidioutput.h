#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/imidioutput.h"
#include "testsupport/timedmidimessage.h"

namespace qs::test {

// A MIDI output that keeps what it is sent, with the time it was sent. The
// clock gives milliseconds; by default the time since the output was made.
// Safe to send from one thread while a test reads from another.
class MemoryMidiOutput : public platform::IMidiOutput {
public:
    using Clock = std::function<std::int64_t()>;

    explicit MemoryMidiOutput(Clock clock = {});

    bool SendShort(std::uint32_t packed) override;
    bool SendLong(std::span<const std::uint8_t> bytes) override;
    void Reset() override;
    [[nodiscard]] bool IsHeard() const override;
    // Keeps the request when the device keeps a patch cache (SetCaching).
    bool CachePatches(int bank, const PatchCache& patches, bool drums) override;

    // A patch-cache request as the device received it.
    struct CacheRequest {
        int bank{0};
        PatchCache patches{};
        bool drums{false};
    };

    std::vector<TimedMidiMessage> Messages() const;
    std::vector<CacheRequest> CacheRequests() const;
    // A caching device keeps the patches it is asked to; by default it keeps none.
    void SetCaching(bool caching);
    int ResetCount() const;
    void Clear();
    // A refusing device answers false to every send and keeps nothing.
    void SetRefusing(bool refusing);
    // A silent device takes everything but is heard by nobody, like a
    // synthesizer without an audio output.
    void SetSilent(bool silent);

private:
    bool Keep(std::vector<std::uint8_t> bytes);

    Clock m_clock;
    mutable std::mutex m_mutex;
    std::vector<TimedMidiMessage> m_messages;
    int m_resets{0};
    std::vector<CacheRequest> m_cacheRequests;
    bool m_caching{false};
    bool m_refusing{false};
    bool m_silent{false};
};

} // namespace qs::test
