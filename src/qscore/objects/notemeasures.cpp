// What the note's place on the page is measured from: its value as drawn, its
// stem's side and its tails, which its renderer, beams, ties and the tools ask
// of it.

#include "qscore/base/stemlengths.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/objects/notelengthtable.h"

namespace qs {

std::tuple<NoteType, Dot> Note::GetDisplayedNoteType(DoubleDotted doubleDotted) const
{
    return GetNoteTypeFromDuration(m_duration, doubleDotted);
}

std::tuple<NoteType, Dot> Note::GetDisplayedNoteType(Tick crotchet, DoubleDotted doubleDotted) const
{
    return NoteLengthTable::TypeOfDuration(m_duration, crotchet, doubleDotted);
}

StemOrientation Note::GetStemOrientation() const
{
    const auto beam = std::dynamic_pointer_cast<Beam>(GetBeam());
    const int orientation = beam ? beam->GetOrientation() : m_orientation;
    return orientation == 1 ? StemOrientation::Up : StemOrientation::Down;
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

} // namespace qs
