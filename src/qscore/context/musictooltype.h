#pragma once

#include <string>

namespace qs {

// The editing tools by number; the names are what "Context.MusicTool" announces.
enum class MusicToolType : int {
    Invalid = 0,
    Pointer = 1,
    Note = 2,
    Marker = 3,
    Tie = 4,
    InvertedTie = 5,
    Slur = 6,
    InvertedSlur = 7,
    Tuplet = 8,
    InvertedTuplet = 9,
    Beam = 10,
    InvertedBeam = 11,
    ZoomIn = 12,
    Lyric = 13,
    Text = 14,
    Player = 15,
};

// The name of a tool number; empty for a number that is no tool.
[[nodiscard]] std::string MusicToolTypeName(int type);
// The number whose name is exactly the text; 0 for any other text.
[[nodiscard]] int MusicToolTypeFromName(const std::string& name);
// Whether a tool of this number can be built and made current.
[[nodiscard]] bool IsBuildableMusicTool(int type);

} // namespace qs
