/*
 * Paints a note straight onto the device at the cursor, without building display parts. Draw opens
 * the music font scope, picks the head by note type, adds stem, tail and dots, then hands the
 * head's point to DrawAccidental and DrawAccent while that scope is still open. The offsets derive
 * from the cursor point, the line gap and the head width, so the image scales with the page.
 */
#include "qscore/render/notedragimage.h"

#include "platform/outputdevicetypeof.h"
#include "qscore/base/cursorpos.h"
#include "qscore/base/stemlengths.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/pagefonts.h"
#include "qscore/objects/inoteview.h"
#include "qscore/render/notesigns.h"
#include "qscore/render/notestemdrawing.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/symboldrawing.h"

namespace qs {

namespace {

void DrawSign(platform::Dc& dc, const IQSContext& context, SymbolIndex sign, geom::Point<int> at)
{
    win::DrawSymbol(dc, sign, at, PageFonts::Second(context));
}

} // namespace

void NoteDragImage::Draw(platform::Dc& dc, const INoteView& note, const RenderInput& input, const CursorPos& cursor)
{
    if (!cursor.coord.isValid) return;
    if (!LockSong(note.GetSong())) return;
    const IQSContext& context = input.Context();
    const win::BaseDeviceContext scope =
        win::make_basedevicecontext(&dc, PageFonts::Music(context), platform::OutputDeviceTypeOf(dc));

    const int gap = context.PageGeometry().GetLineGap();
    const geom::Point<int> pt = cursor.pt;
    // Signs are placed by their left edge, half a gap below the cursor: with a gap of 8 and a head
    // width of 10, a cursor at (100, 200) gives (95, 204).
    const geom::Point<int> head{pt.x - context.PageGeometry().GetHeadWidth() / 2, pt.y + gap / 2};
    const bool normal = note.GetHeadType() == HeadType::Normal;
    const auto [type, dots] = note.GetDisplayedNoteType(DisplaySettings::DoubleDottedOf(&input.View()));

    // The dots start from the head's x unless a wider normal head moves them. With the cursor at
    // 100 and a gap of 8, a breve stands at 92 with its dot at 100, a semibreve at 94 with its dot
    // at 98.
    int dotX = head.x;
    switch (type) {
    case NoteType::Breve: {
        const int x = normal ? pt.x - gap : head.x;
        DrawSign(dc, context, normal ? SymbolIndex::BREVEHEAD : SymbolIndex::DRUMHEAD, {x, head.y});
        dotX = normal ? x + gap : x;
        break;
    }
    case NoteType::Semibreve: {
        const int x = normal ? pt.x - 3 * gap / 4 : head.x;
        DrawSign(dc, context, normal ? SymbolIndex::SEMIBREVEHEAD : SymbolIndex::DRUMHEAD, {x, head.y});
        dotX = normal ? x + gap / 2 : x;
        break;
    }
    default: {
        const SymbolIndex sign = !normal                   ? SymbolIndex::DRUMHEAD
                                 : type == NoteType::Minim ? SymbolIndex::MINIMHEAD
                                                           : SymbolIndex::CROTCHETHEAD;
        DrawSign(dc, context, sign, head);
        // Only this branch draws a stem, so breves and semibreves get none. It takes the cursor
        // point, not the shifted head.
        NoteStemDrawing::DrawStemAndTail(note, input, dc, pt, false);
        break;
    }
    }
    if (dots != Dot::None) DrawSign(dc, context, SymbolIndex::HEADDOT, {dotX, head.y});
    if (dots == Dot::Double) DrawSign(dc, context, SymbolIndex::HEADDOT, {dotX + 2 * gap / 3, head.y});

    DrawAccidental(dc, note, input, head);
    DrawAccent(dc, note, input, head, type);
}

void NoteDragImage::DrawAccidental(platform::Dc& dc, const INoteView& note, const RenderInput& input,
                                   geom::Point<int> head)
{
    const IQSContext& context = input.Context();
    const int gap = context.PageGeometry().GetLineGap();
    // A double flat is the same sign drawn twice, and so is a double sharp unless the flag selects
    // its own symbol. With a gap of 8 and the head at 95, the signs stand at 87 and 79.
    const bool twoSigns = note.GetAccidental() == SharpOrFlat::DoubleFlat ||
                          (note.GetAccidental() == SharpOrFlat::DoubleSharp &&
                           !context.Services().GetControlFlags()->useDoubleSharpSymbol);
    const auto sign =
        notesigns::AccidentalSign(note.GetAccidental(), context.Services().GetControlFlags()->useDoubleSharpSymbol);
    if (!sign) return;
    DrawSign(dc, context, *sign, {head.x - gap, head.y});
    if (twoSigns) DrawSign(dc, context, *sign, {head.x - 2 * gap, head.y});
}

void NoteDragImage::DrawAccent(platform::Dc& dc, const INoteView& note, const RenderInput& input, geom::Point<int> head,
                               NoteType type)
{
    const IQSContext& context = input.Context();
    const auto sign = notesigns::AccentSign(note.GetAccent());
    if (!sign) return;
    const int gap = context.PageGeometry().GetLineGap();
    const bool up = note.GetOrientation() == 1;
    geom::Point<int> at{head.x, head.y - gap};
    const bool aboveStem = note.GetAccent() == Accent::Staccatissimo || note.GetAccent() == Accent::Martelato;
    // These accents go on the side away from the stem: below the head when it points up, above
    // when it points down.
    if (!aboveStem) {
        if (up) at.y = head.y + gap;
    } else if (up) {
        const int a = StemLengths::HasStem(type) ? 1 : 0;
        // k counts half gaps above the head, more for the shortest notes. With a gap of 8 and the
        // head at (95, 204), a crotchet's accent lands at (99, 172) and a hemidemisemiquaver's at
        // (99, 160). Without a stem, k is 2 and the accent stays one gap above the head.
        int k = 8;
        if (type == NoteType::HemiDemiSemiQuaver) k = 11;
        if (type == NoteType::DemiSemiQuaver) k = 9;
        if (!StemLengths::HasStem(type)) k = 2;
        at = {head.x + gap * a / 2, head.y - gap * k / 2};
    }
    DrawSign(dc, context, *sign, at);
}

} // namespace qs
