#pragma once

#include <vector>

namespace platform {
class IMidiOutput;
}

namespace qs {
class PlayBlock;
}

namespace qs::test {

// A note-on of a run as a synthesiser hears it: the channel holds the last
// program and volume sent to it (program 0 and volume 100 before any).
struct HeardNoteOn {
    int time{0};
    int channel{0};
    int key{0};
    int program{0};
    int volume{100};
    const platform::IMidiOutput* device{nullptr};
};

// The block's note-ons in its order. Its outputs are taken for one device,
// as the metronome's is the play device's in the program.
[[nodiscard]] std::vector<HeardNoteOn> HeardNoteOns(const PlayBlock& block);

} // namespace qs::test
