#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>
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
    // Where an event stands in the file as a player merges its chunks: by
    // tick, then chunk, then place in its chunk. The tick is the song's, on
    // which the song's tracks are merged when played and written: there a
    // change and a note from two chunks that land on one tick can only
    // stand in the order of their chunks.
    struct Place {
        Tick tick{0};
        std::size_t chunk{0};
        int place{0};

        auto operator<=>(const Place&) const = default;
    };

    // A program change at its place; the changes are given in the order of the file.
    void AddProgram(int channel, const Place& at, int program);
    // A volume set at the start, at its time in the file (which a song's
    // first tick may round several times to) and its chunk and place there;
    // the one latest in the file as a player merges its chunks wins.
    void SetStartVolume(int channel, int volume, std::int64_t time, std::size_t chunk, int place);
    // Once the whole file is read, before the programs are asked for.
    void Finish();

    // The program the channel plays for a note whose note-on stands at the
    // place: that of the last change before it, as events of one time take
    // effect in the order of the file (a chunk before another is played
    // first); none when nothing changed it.
    [[nodiscard]] std::optional<int> ProgramAt(int channel, const Place& noteOn) const;
    [[nodiscard]] std::optional<int> StartVolume(int channel) const;

private:
    struct Change {
        Place at;
        int program{0};
    };
    [[nodiscard]] static bool IsChannel(int channel) { return channel >= 0 && channel < midi::kChannels; }

    std::array<std::vector<Change>, midi::kChannels> m_programs;
    struct StartVolumeSet {
        std::tuple<std::int64_t, std::size_t, int> at;
        int volume{0};
    };
    std::array<std::optional<StartVolumeSet>, midi::kChannels> m_startVolumes;
};

} // namespace qs
