#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "common/musictypes.h"
#include "qscore/base/midinumbers.h"

namespace qs {

// What a MIDI file sets on each of its sixteen channels, over all its
// tracks: every program change, and the volume each channel starts at. A
// channel is one instrument whichever track plays it, so a note plays the
// program its channel last took, from its own track or another.
class ChannelSettingsRead {
public:
    // A program change at the tick, from the track chunk given; the changes
    // are given in the order of the file.
    void AddProgram(int channel, Tick tick, std::size_t chunk, int program);
    // A volume set at the start; one given later in the file wins.
    void SetStartVolume(int channel, int volume);
    // Once the whole file is read, before the programs are asked for.
    void Finish();

    // The program the channel plays for a note struck at the tick in the
    // chunk: the last change before the tick, or at it from this chunk or
    // one before it (played first where the chunks are merged); none when
    // nothing changed it.
    [[nodiscard]] std::optional<int> ProgramAt(int channel, Tick tick, std::size_t chunk) const;
    [[nodiscard]] std::optional<int> StartVolume(int channel) const;

private:
    struct Change {
        Tick tick{0};
        std::size_t chunk{0};
        int program{0};
    };
    [[nodiscard]] static bool IsChannel(int channel) { return channel >= 0 && channel < midi::kChannels; }

    std::array<std::vector<Change>, midi::kChannels> m_programs;
    std::array<std::optional<int>, midi::kChannels> m_startVolumes;
};

} // namespace qs
