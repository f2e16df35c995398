/*
 * Chooses the cursor of a tool from the number it was built with, which is also what GetToolType
 * returns.
 */
#include "qscore/tools/basictool.h"

#include <utility>

#include "qscore/context/musictooltype.h"

namespace qs {

BasicTool::BasicTool(IQSContext* context, INotifier* notifier, WarningFunction warning, int toolType)
    : MusicToolBase(context, notifier, std::move(warning)),
      m_toolType(toolType)
{}

ToolCursor BasicTool::CursorKind() const
{
    // An inverted connector tool shows its base tool's cursor.
    switch (static_cast<MusicToolType>(m_toolType)) {
    case MusicToolType::Pointer:
        return ToolCursor::Arrow;
    // Marker has no cursor of its own and shares the one for notes.
    case MusicToolType::Note:
    case MusicToolType::Marker:
        return ToolCursor::Note;
    case MusicToolType::Tie:
    case MusicToolType::InvertedTie:
        return ToolCursor::Tie;
    case MusicToolType::Slur:
    case MusicToolType::InvertedSlur:
        return ToolCursor::Slur;
    case MusicToolType::Tuplet:
    case MusicToolType::InvertedTuplet:
        return ToolCursor::Tuplet;
    case MusicToolType::Beam:
    case MusicToolType::InvertedBeam:
        return ToolCursor::Beam;
    case MusicToolType::ZoomIn:
        return ToolCursor::Zoom;
    case MusicToolType::Lyric:
        return ToolCursor::Lyric;
    case MusicToolType::Text:
        return ToolCursor::Text;
    // The number arrives as a plain int and is cast without a range test, so one that matches no
    // case, known tool or not, gets the cross instead of an error.
    default:
        return ToolCursor::Cross;
    }
}

} // namespace qs
