/*
 * Gathers each channel's program changes and start volume while a file is read, then answers per
 * note or per channel. Finish must run between the last AddProgram and the first ProgramAt, whose
 * binary search needs sorted changes. A channel out of range is ignored when adding and gets no
 * value when asking.
 */
#include "qscore/io/channelsettingsread.h"

#include <algorithm>
#include <iterator>

namespace qs {

void ChannelSettingsRead::AddProgram(int channel, const Place& at, int program)
{
    if (IsChannel(channel)) m_programs[static_cast<std::size_t>(channel)].push_back({at, program});
}

void ChannelSettingsRead::SetStartVolume(int channel, int volume, std::int64_t time, std::size_t chunk, int place)
{
    if (!IsChannel(channel)) return;
    auto& set = m_startVolumes[static_cast<std::size_t>(channel)];
    const std::tuple at{time, chunk, place};
    // An equal place also replaces the volume, so the later call wins a tie.
    if (!set || set->at <= at) set = StartVolumeSet{at, volume};
}

void ChannelSettingsRead::Finish()
{
    // In the order a player merges the chunks: by tick, then chunk, then
    // place in the chunk.
    for (auto& changes : m_programs) {
        if (!std::ranges::is_sorted(changes, {}, &Change::at)) std::ranges::sort(changes, {}, &Change::at);
    }
}

std::optional<int> ChannelSettingsRead::ProgramAt(int channel, const Place& noteOn) const
{
    if (!IsChannel(channel)) return std::nullopt;
    const auto& changes = m_programs[static_cast<std::size_t>(channel)];
    // Finds the first change at or after the note, so the one before it applies; a change at
    // exactly the note's place does not count.
    const auto after = std::ranges::lower_bound(changes, noteOn, {}, &Change::at);
    if (after == changes.begin()) return std::nullopt;
    return std::prev(after)->program;
}

std::optional<int> ChannelSettingsRead::StartVolume(int channel) const
{
    if (!IsChannel(channel)) return std::nullopt;
    const auto& set = m_startVolumes[static_cast<std::size_t>(channel)];
    return set ? std::optional(set->volume) : std::nullopt;
}

} // namespace qs
