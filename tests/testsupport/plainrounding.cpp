#include "testsupport/plainrounding.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "qscore/objects/note.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/song/isong.h"

namespace qs::test {

namespace {

// The compensation added to a played length: a sixteenth of a crotchet with
// index 0, an eighth with 1, none with 2.
Tick Compensation(int staccatoIndex, Tick crotchet)
{
    return staccatoIndex == 0 ? crotchet / 16 : staccatoIndex == 1 ? crotchet / 8 : 0;
}

// From a sixteenth of a crotchet, doubled while shorter than the length, never past half a crotchet.
Tick GridOf(Tick length, Tick crotchet)
{
    Tick grid = crotchet / 16;
    while (grid < length) {
        grid *= 2;
        if (grid >= crotchet / 2) break;
    }
    return grid;
}

std::vector<std::shared_ptr<Note>> NotesInPlainTime(const ISong& song)
{
    std::vector<std::shared_ptr<Note>> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object));
        if (note && note->GetTripletFlag() == 0) notes.push_back(std::move(note));
    }
    return notes;
}

// Each note cut into values at bar lines where it now stands, on the finest grid.
void CutAtBarLines(ISong& song, const std::vector<std::shared_ptr<Note>>& notes)
{
    const Tick crotchet = song.GetCrotchetDuration();
    const SmartQuantiseProps finest{false, crotchet / 16, 0, 2};
    std::vector<unsigned> ids;
    for (const auto& note : notes) note->VisualQuantise(finest, crotchet, ids);
}

} // namespace

PlainReading ReadPlainly(std::int64_t start, Tick played, Tick duration, int staccatoIndex, Tick crotchet)
{
    const Tick compensation = Compensation(staccatoIndex, crotchet);
    const Tick grid = GridOf(duration + compensation, crotchet);
    return {static_cast<Tick>((start + grid / 2) / grid * grid),
            std::max(grid, (grid / 2 + played + compensation) / grid * grid)};
}

void RoundPlainly(ISong& song, int staccatoIndex)
{
    const Tick crotchet = song.GetCrotchetDuration();
    const auto notes = NotesInPlainTime(song);
    // Moving a note refiles it: the notes are gathered first.
    for (const auto& note : notes) {
        const auto reading = ReadPlainly(std::int64_t{note->GetTick()} + note->GetPlayTickOffset(),
                                         note->GetPlayDuration(), note->GetDuration(), staccatoIndex, crotchet);
        note->SetPlayTickOffset(0);
        note->SetPlayDurationTickOffset(0);
        note->SetBeatAndFixTiesAndBeams(reading.start);
        note->SetDuration(reading.length, DoubleDotted::No);
    }
    CutAtBarLines(song, notes);
}

dlg::AutoLayoutArgs ArgsAfterPlainRounding()
{
    dlg::AutoLayoutArgs args;
    args.ConcatenateNotes = false;
    args.VisualQuantise = false;
    return args;
}

} // namespace qs::test
