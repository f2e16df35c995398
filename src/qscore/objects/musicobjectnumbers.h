#pragma once

namespace qs {

// The numbers of a score object that most objects leave at 0: when it plays
// against where it is written, how it is drawn as a grace note, its
// horizontal adjustment, its tuplet flag and whether its tail is hidden. A big song holds a great many
// objects, so these live beside the object only once one is set.
struct MusicObjectNumbers {
    int playTickOffset{0};
    int playDurationTickOffset{0};
    int graceType{0};
    int xAdjust{0};
    int tripletFlag{0};
    bool isTailHidden{false};

    friend bool operator==(const MusicObjectNumbers&, const MusicObjectNumbers&) = default;
};

} // namespace qs
