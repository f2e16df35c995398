/*
 * Works out where notes and other tieable objects stand, where stems end and how much room a note
 * takes. XOf and YOf first resolve the object through PlacedOf and then ask the general placement;
 * Pos finds a note's y from its stave, tick and pitch. TailEnd builds on Pos, StemLength and
 * ShownBeam. Failures travel back as errors in the expected result, so callers must check before
 * using a value.
 */
#include "qscore/render/noteplacement.h"

#include "qscore/base/stemlengths.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/staffy.h"
#include "qscore/markings/ibeamview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/objects/itieable.h"
#include "qscore/render/beamplacement.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"

namespace qs {

namespace {

const Error kNotPlaced{1, "expected score object, but got nullptr"};

} // namespace

const IMusicObjectView* NotePlacement::PlacedOf(const ITieable& object)
{
    // A note is reached through its own Object(); the cast serves the other kinds.
    if (const INoteView* note = AsNote(object)) return &note->Object();
    return dynamic_cast<const IMusicObjectView*>(&object);
}

std::expected<int, Error> NotePlacement::XOf(const ITieable& object, const RenderInput& input)
{
    const auto* placed = PlacedOf(object);
    if (placed == nullptr) return std::unexpected(kNotPlaced);
    return placement::XPosOf(*placed, input);
}

std::expected<int, Error> NotePlacement::YOf(const ITieable& object, const RenderInput& input, OutputDeviceType device)
{
    const auto* placed = PlacedOf(object);
    if (placed == nullptr) return std::unexpected(kNotPlaced);
    return placement::PosOf(*placed, input, device);
}

std::expected<int, Error> NotePlacement::Pos(const INoteView& note, const RenderInput& input)
{
    const Layout* layout = input.GetLayout();
    if (layout == nullptr || layout->RulerForTick(note.GetTick()) == nullptr) {
        return ErrorResult("expected ruler, but got nullptr");
    }
    const auto stave = note.GetStave();
    if (!stave) return ErrorResult("expected stave, but got nullptr");
    return StaffY::NoteY(layout, input.Geometry().GetLineGap(), stave, note.GetTick(), note.GetPitch());
}

int NotePlacement::StemLength(const INoteView& note, const RenderInput& input, DoubleDotted doubleDotted)
{
    const auto [type, dot] = note.GetNoteTypeFromDuration(note.GetDuration(), doubleDotted);
    return StemLengths::Length(type, note.GetOrientation() == 1, input.Geometry().GetLineGap());
}

std::expected<int, Error> NotePlacement::TailEnd(const IMusicObjectView& object, const RenderInput& input,
                                                 OutputDeviceType device, DoubleDotted doubleDotted)
{
    const INoteView* note = AsNote(object);
    if (note == nullptr) {
        const auto y = placement::PosOf(object, input, device);
        if (!y) return y;
        // The end is the place plus the box's height, whatever the box's own top: a y of 200 with
        // extents from -20 to 11 gives 231.
        const auto extents = placement::ExtentsOf(object, input);
        return *y + (extents.bottom - extents.top);
    }
    // A shown beam decides the stem's end by its height at the note's tick; the note's own stem
    // length is not used then.
    if (const auto beam = ShownBeam(*note, input.GetLayout())) {
        return BeamPlacement::YAt(*beam, input, note->GetTick());
    }
    const auto y = Pos(*note, input);
    if (!y) return y;
    // Page y grows downwards, so a stem length of 24 at y 200 ends at 176, and -24 ends at 224.
    return *y - StemLength(*note, input, doubleDotted);
}

geom::Rect<int> NotePlacement::Extents(const INoteView& note, const RenderInput& input)
{
    const int g = input.Geometry().GetLineGap();
    const auto [type, dot] =
        note.GetNoteTypeFromDuration(note.GetDuration(), DisplaySettings::DoubleDottedOf(&input.View()));
    geom::Rect<int> extents = note.GetStemOrientation() == StemOrientation::Up
                                  ? geom::Rect<int>{-g, -6 * g, 2 * g, 2 * g}
                                  : geom::Rect<int>{-g, -2 * g, 2 * g, 6 * g};
    // This replaces the whole box, so it must come before the widening below. With a gap of 8, an
    // up stem's {-8, -48, 16, 16} becomes {-12, -16, 20, 16} for a note without a stem.
    if (!StemLengths::HasStem(type)) extents = {-3 * g / 2, -2 * g, 5 * g / 2, 2 * g};
    // Each sign widens both sides by two gaps, a double one by four: with a gap of 8, a sharp
    // takes an up stem's box from -8..16 to -24..32.
    switch (note.GetAccidental()) {
    case SharpOrFlat::Flat:
    case SharpOrFlat::Sharp:
    case SharpOrFlat::Natural:
        extents.left -= 2 * g;
        extents.right += 2 * g;
        break;
    case SharpOrFlat::DoubleFlat:
    case SharpOrFlat::DoubleSharp:
        extents.left -= 4 * g;
        extents.right += 4 * g;
        break;
    default:
        break;
    }
    if (dot == Dot::Double) extents.right += g;
    return extents;
}

std::shared_ptr<const IBeamView> NotePlacement::ShownBeam(const INoteView& note, const Layout* layout)
{
    auto link = note.GetBeam();
    const IBeamView* beam = link ? AsBeam(*link) : nullptr;
    // A hidden beam draws no stems: its notes draw their own.
    if (beam == nullptr || !beam->Object().IsVisible() || !BeamPlacement::IsOnOneLine(*beam, layout)) return nullptr;
    // The result points at the beam view but shares ownership of the link, so the beam stays alive
    // as long as the caller holds it.
    return {std::move(link), beam};
}

} // namespace qs
