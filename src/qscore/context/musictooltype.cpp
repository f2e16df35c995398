/*
 * Converts tool numbers to names and back through one table, and tells by range which tools can be
 * built.
 */
#include "qscore/context/musictooltype.h"

#include <array>

#include "common/enumname.h"

namespace qs {
namespace {

// The position is the tool number, so the order must follow MusicToolType.
constexpr std::array<const char*, 16> kToolTypeNames{
    "Invalid", "Pointer",        "Note", "Marker",       "Tie",    "InvertedTie", "Slur", "InvertedSlur",
    "Tuplet",  "InvertedTuplet", "Beam", "InvertedBeam", "ZoomIn", "Lyric",       "Text", "Player"};

} // namespace

std::string MusicToolTypeName(int type) { return EnumName(type, kToolTypeNames); }

int MusicToolTypeFromName(const std::string& name)
{
    for (std::size_t i = 0; i < kToolTypeNames.size(); ++i) {
        // Letter case counts. The text "Invalid" also gives 0, the same as an unknown name.
        if (name == kToolTypeNames[i]) return static_cast<int>(i);
    }
    return 0;
}

bool IsBuildableMusicTool(int type)
{
    // Leaves out Invalid (0) and Player (15), which has a name but is not built.
    return type >= static_cast<int>(MusicToolType::Pointer) && type <= static_cast<int>(MusicToolType::Text);
}

} // namespace qs
