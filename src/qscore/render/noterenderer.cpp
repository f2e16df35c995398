#include "qscore/render/noterenderer.h"
#include "qscore/render/displayobjectfactory.h"

#include <fmt/format.h>

#include "common/logger.h"
#include "common/trace.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/gracenotescope.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/noteparts.h"
#include "qscore/render/hitparts.h"
#include "qscore/render/noteplacement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

// What the rules of NoteParts need of the note, read at the note's place; a
// grace note's measures are read while its scope halves them.
NoteParts::Input PartsInput(const INoteView& note, const RenderInput& render, geom::Point<int> centre, int staveTop,
                            int fullGap, OutputDeviceType device)
{
    IQSContext& context = render.Context();
    const DoubleDotted doubleDotted = DisplaySettings::DoubleDottedOf(&context.ViewSettings());
    const auto [type, dot] = note.GetNoteTypeFromDuration(note.GetDuration(), doubleDotted);

    NoteParts::Input input;
    input.centre = centre;
    input.staveTop = staveTop;
    input.fullGap = fullGap;
    input.gap = context.PageGeometry().GetLineGap();
    input.headWidth = context.PageGeometry().GetHeadWidth();
    input.type = type;
    input.dot = dot;
    input.headType = note.GetHeadType();
    input.isHeadFlipped = note.IsHeadFlipped();
    input.stemUp = note.GetStemOrientation() == StemOrientation::Up;
    input.ownStemUp = note.GetOrientation() == 1;
    input.accidental = note.GetAccidental();
    input.accidentalOffset = note.GetAccidentalOffset();
    // Only a double sharp is drawn by the flag, which is read under the flags'
    // lock: most notes of a page leave it unread.
    if (input.accidental == SharpOrFlat::DoubleSharp) {
        input.useDoubleSharpSymbol = context.Services().GetControlFlags()->useDoubleSharpSymbol;
    }
    input.isBeamed = NotePlacement::ShownBeam(note, render.GetLayout()) != nullptr;
    input.isTailHidden = note.IsTailHidden();
    input.isGrace = note.GetGraceType() == 1;
    input.stemLineThickness = DisplaySettings::Of(&context.ViewSettings()).stemLineThickness;
    input.accent = note.GetAccent();
    input.stemLength = NotePlacement::StemLength(note, render, doubleDotted);
    input.tailEnd = [&note, &render, device, doubleDotted] {
        return NotePlacement::TailEnd(note.Object(), render, device, doubleDotted);
    };
    return input;
}

} // namespace

DisplayObjects NoteRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                         OutputDeviceType device) const
{
    const INoteView* note = object ? AsNote(*object) : nullptr;
    if (note == nullptr) return {};
    QS_LOG(info) << "id " << note->GetId();
    IQSContext& context = input.Context();
    const Layout* layout = input.GetLayout();
    if (layout == nullptr) return {};
    const auto ruler = layout->GetRulerForTick(note->GetTick());
    if (!ruler) return {};
    if (!LockSong(note->SongLink())) return {};

    // This is the note's renderer: its place is asked of it directly, not
    // looked up again in the render table for every note of the page.
    const auto x = FindXPos(note->Object(), input);
    const auto y = NotePlacement::Pos(*note, input);
    const auto stave = note->GetStave();
    if (!x || !y || !stave) {
        debug::Trace(__FILE__, "CreateDisplayObjects",
                     fmt::format("{}{}", x ? "" : "x is not valid ", y ? "" : "y is not valid"), __LINE__);
        return {};
    }
    const int fullGap = context.PageGeometry().GetLineGap();
    const IStaveView& staveView = ViewOf(*stave);
    const int staveTop =
        layout->GetRulerTopForTick(note->GetTick()) + staveView.GetScreenOffset() + fullGap * staveView.GetSpaceAbove();
    // The stem's end, which an accent over an up stem asks for, is measured at grace size too.
    const GraceNoteScope grace(nullptr, context, note->GetGraceType() == 1);
    const IPartPainter* painter = input.PainterOf(*this);
    DisplayObjects parts;
    for (const NoteParts::Part& part :
         NoteParts::Place(PartsInput(*note, input, {*x, *y}, staveTop, fullGap, device))) {
        parts.push_back(DisplayObjectFactory::Create(part.position, part.rect, object, part.type, ruler, -1, painter));
    }
    return parts;
}

std::expected<int, Error> NoteRenderer::FindPos(const IMusicObjectView& object, const RenderInput& input,
                                                OutputDeviceType device) const
{
    const INoteView* note = AsNote(object);
    return note != nullptr ? NotePlacement::Pos(*note, input) : KindRenderer::FindPos(object, input, device);
}

geom::Rect<int> NoteRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const INoteView* note = AsNote(object);
    return note != nullptr ? NotePlacement::Extents(*note, input) : KindRenderer::GetExtents(object, input);
}

std::vector<RuleMarkType> NoteRenderer::HitParts() const { return hitparts::NotePlaces(); }

} // namespace qs
