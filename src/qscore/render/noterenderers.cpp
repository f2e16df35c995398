/*
 * Ties kinds of score object to the renderers that draw them, with one shared instance per
 * renderer class.
 */
#include "qscore/base/classnumbers.h"
#include "qscore/render/eventrenderer.h"
#include "qscore/render/noterenderer.h"
#include "qscore/render/padrenderer.h"
#include "qscore/render/rendertable.h"
#include "qscore/render/symbolrenderer.h"

namespace qs {

// Notes, the MIDI events, user symbols and custom space.
void RegisterNoteRenderers(RenderTable& table)
{
    // Static, so the renderers are built on the first call and still exist when the table is used
    // after this returns.
    static const NoteRenderer note;
    static const EventRenderer event;
    static const SymbolRenderer symbol;
    static const PadRenderer pad;
    table.Add(classnumber::kNote, note);
    for (const int kind : classnumber::kShownMidiEvents) table.Add(kind, event);
    table.Add(classnumber::kSymbol, symbol);
    table.Add(classnumber::kPad, pad);
}

} // namespace qs
