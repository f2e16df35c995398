/*
 * Records what a MIDI output is sent so that a test can read it back. Short and long sends both
 * end in Keep, which stamps and stores them, while resets are only counted and patch requests are
 * stored apart. One mutex guards the records and the switches, and readers get copies, so a list
 * already taken does not change while sending goes on.
 */
#include "testsupport/memorymidioutput.h"

#include <utility>

#include "platform/midimessage.h"

namespace qs::test {

MemoryMidiOutput::MemoryMidiOutput(Clock clock) : m_clock(std::move(clock))
{
    // Calling an empty std::function throws, so a default takes its place. It uses steady_clock,
    // which never runs backwards, so the times cannot fall.
    if (!m_clock) {
        const auto start = std::chrono::steady_clock::now();
        m_clock = [start] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        };
    }
}

bool MemoryMidiOutput::Keep(std::vector<std::uint8_t> bytes)
{
    // The clock is read before the lock is taken, so a test's clock may itself call this output
    // without a deadlock. Two threads sending at once may therefore be stored in another order
    // than their times.
    const auto time = m_clock();
    std::lock_guard lock(m_mutex);
    if (m_refusing || bytes.empty()) return false;
    m_messages.push_back({time, std::move(bytes)});
    return true;
}

bool MemoryMidiOutput::SendShort(std::uint32_t packed) { return Keep(platform::UnpackShortMessage(packed)); }

bool MemoryMidiOutput::SendLong(std::span<const std::uint8_t> bytes) { return Keep({bytes.begin(), bytes.end()}); }

void MemoryMidiOutput::Reset()
{
    std::lock_guard lock(m_mutex);
    ++m_resets;
}

bool MemoryMidiOutput::CachePatches(int bank, const PatchCache& patches, bool drums)
{
    std::lock_guard lock(m_mutex);
    if (!m_caching) return false;
    m_cacheRequests.push_back({bank, patches, drums});
    return true;
}

std::vector<MemoryMidiOutput::CacheRequest> MemoryMidiOutput::CacheRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_cacheRequests;
}

void MemoryMidiOutput::SetCaching(bool caching)
{
    std::lock_guard lock(m_mutex);
    m_caching = caching;
}

std::vector<TimedMidiMessage> MemoryMidiOutput::Messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

int MemoryMidiOutput::ResetCount() const
{
    std::lock_guard lock(m_mutex);
    return m_resets;
}

void MemoryMidiOutput::Clear()
{
    // Patch requests and the switches outlive a clear: a refusing device goes on refusing.
    std::lock_guard lock(m_mutex);
    m_messages.clear();
    m_resets = 0;
}

void MemoryMidiOutput::SetRefusing(bool refusing)
{
    std::lock_guard lock(m_mutex);
    m_refusing = refusing;
}

void MemoryMidiOutput::SetSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

bool MemoryMidiOutput::IsHeard() const
{
    std::lock_guard lock(m_mutex);
    return !m_silent;
}

} // namespace qs::test
