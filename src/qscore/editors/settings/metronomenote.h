#pragma once

namespace qs::dlg {

// One metronome note as it is sent: channel and patch counted from 0.
struct MetronomeNote {
    int channel{};
    int patch{};
    int pitch{};
    int velocity{};
    int durationMs{};

    friend bool operator==(const MetronomeNote&, const MetronomeNote&) = default;
};

} // namespace qs::dlg
