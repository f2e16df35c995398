// The note's measures on the page: its value as drawn, its head's height, its
// stem and extents, which its renderer, beams, ties and the tools ask of it.

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/base/stemlengths.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/staffy.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notelengthtable.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/shoulddelete.h"

namespace qs {

std::tuple<NoteType, Dot> Note::GetDisplayedNoteType() const
{
    return GetNoteTypeFromDuration(m_duration, DisplaySettings::DoubleDottedOf(&m_context->ViewSettings()));
}

std::tuple<NoteType, Dot> Note::GetDisplayedNoteType(Tick crotchet, DoubleDotted doubleDotted) const
{
    return NoteLengthTable::TypeOfDuration(m_duration, crotchet, doubleDotted);
}

std::expected<int, Error> Note::FindPos(OutputDeviceType) const
{
    const Layout* layout = LayoutOf(*m_context);
    if (layout == nullptr || !layout->GetRulerForTick(GetTick())) {
        return ErrorResult("expected ruler, but got nullptr");
    }
    const auto stave = GetStave();
    if (!stave) return ErrorResult("expected stave, but got nullptr");
    return StaffY::NoteY(m_context, stave, GetTick(), GetPitch());
}

int Note::GetStemLength(DoubleDotted doubleDotted) const
{
    const int gap = m_context->PageGeometry().GetLineGap();
    const auto [type, dot] = GetNoteTypeFromDuration(m_duration, doubleDotted);
    return StemLengths::Length(type, m_orientation == 1, gap);
}

std::expected<int, Error> Note::GetTailEnd(OutputDeviceType device, DoubleDotted doubleDotted) const
{
    if (const auto beam = ShownBeam()) {
        return beam->GetBeamYAt(device, GetTick());
    }
    const auto y = FindPos(device);
    if (!y) return y;
    return *y - GetStemLength(doubleDotted);
}

StemOrientation Note::GetStemOrientation() const
{
    const auto beam = std::dynamic_pointer_cast<Beam>(GetBeam());
    const int orientation = beam ? beam->GetOrientation() : m_orientation;
    return orientation == 1 ? StemOrientation::Up : StemOrientation::Down;
}

geom::Rect<int> Note::GetExtents() const
{
    const int g = m_context->PageGeometry().GetLineGap();
    const auto [type, dot] = GetDisplayedNoteType();
    geom::Rect<int> extents = GetStemOrientation() == StemOrientation::Up ? geom::Rect<int>{-g, -6 * g, 2 * g, 2 * g}
                                                                          : geom::Rect<int>{-g, -2 * g, 2 * g, 6 * g};
    if (!StemLengths::HasStem(type)) extents = {-3 * g / 2, -2 * g, 5 * g / 2, 2 * g};
    switch (m_accidental) {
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

int Note::GetTailCount(DoubleDotted doubleDotted) const
{
    return StemLengths::TailCount(std::get<NoteType>(GetNoteTypeFromDuration(m_duration, doubleDotted)));
}

void Note::UpdateBeam(ITieable* leaveOut)
{
    for (const auto& connector : {GetLinks().beam, GetLinks().tieLeft, GetLinks().tieRight, GetLinks().slurLeft,
                                  GetLinks().slurRight, GetLinks().tripletLeft, GetLinks().tripletRight}) {
        if (connector && connector.get() != leaveOut) connector->NotifyRefresh();
    }
}

std::shared_ptr<Beam> Note::ShownBeam() const
{
    auto beam = std::dynamic_pointer_cast<Beam>(GetLinks().beam);
    return beam && beam->IsOnOneLine() ? beam : nullptr;
}

} // namespace qs
