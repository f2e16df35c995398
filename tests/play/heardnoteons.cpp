/*
 * Replays a block's short messages in order through sixteen channel states and copies the state
 * into the result at each note-on, so a later program or volume change leaves earlier notes as
 * they were.
 */
#include "heardnoteons.h"

#include <array>

#include "qscore/play/playblock.h"

namespace qs::test {

std::vector<HeardNoteOn> HeardNoteOns(const PlayBlock& block)
{
    struct Channel {
        int program{0};
        int volume{100};
    };
    std::array<Channel, 16> channels{};
    std::vector<HeardNoteOn> heard;
    for (const auto& entry : block.GetEntries()) {
        if (entry.buffer) continue;
        // The status is the lowest byte: 0x643C90 is a note-on, 0x90, for key 60 at velocity 100.
        const unsigned status = entry.message & 0xFFU;
        const int data1 = static_cast<int>((entry.message >> 8U) & 0xFFU);
        const int data2 = static_cast<int>((entry.message >> 16U) & 0xFFU);
        const int number = static_cast<int>(status & 0x0FU);
        auto& channel = channels[static_cast<std::size_t>(number)];
        switch (status & 0xF0U) {
        case 0xC0U:
            channel.program = data1;
            break;
        case 0xB0U:
            if (data1 == 7) channel.volume = data2;
            break;
        case 0x90U:
            // A note-on of velocity 0 is a note-off in MIDI and is not heard.
            if (data2 > 0) heard.push_back({entry.time, number, data1, channel.program, channel.volume, entry.device});
            break;
        default:
            break;
        }
    }
    return heard;
}

} // namespace qs::test
