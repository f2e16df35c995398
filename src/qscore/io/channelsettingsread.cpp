#include "qscore/io/channelsettingsread.h"

#include <algorithm>
#include <iterator>

namespace qs {

void ChannelSettingsRead::AddProgram(int channel, Tick tick, std::size_t chunk, int program)
{
    if (IsChannel(channel)) m_programs[static_cast<std::size_t>(channel)].push_back({tick, chunk, program});
}

void ChannelSettingsRead::SetStartVolume(int channel, int volume)
{
    if (IsChannel(channel)) m_startVolumes[static_cast<std::size_t>(channel)] = volume;
}

void ChannelSettingsRead::Finish()
{
    // In the order a player merges the chunks: by tick, then chunk, then
    // place in the chunk, which the file's order already gives.
    for (auto& changes : m_programs) {
        if (!std::ranges::is_sorted(changes, {}, &Change::tick)) std::ranges::stable_sort(changes, {}, &Change::tick);
    }
}

std::optional<int> ChannelSettingsRead::ProgramAt(int channel, Tick tick, std::size_t chunk) const
{
    if (!IsChannel(channel)) return std::nullopt;
    const auto& changes = m_programs[static_cast<std::size_t>(channel)];
    auto after = std::ranges::upper_bound(changes, tick, {}, &Change::tick);
    // At the note's own tick, a later chunk's change comes after the note.
    while (after != changes.begin() && std::prev(after)->tick == tick && std::prev(after)->chunk > chunk) --after;
    if (after == changes.begin()) return std::nullopt;
    return std::prev(after)->program;
}

std::optional<int> ChannelSettingsRead::StartVolume(int channel) const
{
    if (!IsChannel(channel)) return std::nullopt;
    return m_startVolumes[static_cast<std::size_t>(channel)];
}

} // namespace qs
