#include "testsupport/plainrounding.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/objects/note.h"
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

} // namespace

void RoundPlainly(ISong& song, int staccatoIndex)
{
    const Tick crotchet = song.GetCrotchetDuration();
    const Tick compensation = Compensation(staccatoIndex, crotchet);
    std::vector<std::shared_ptr<Note>> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object)))
            notes.push_back(std::move(note));
    }
    // Moving a note refiles it: the notes are gathered first.
    for (const auto& note : notes) {
        const Tick grid = GridOf(note->GetDuration() + compensation, crotchet);
        const Tick start = note->GetTick() + note->GetPlayTickOffset();
        const Tick played = note->GetPlayDuration();
        const Tick written = (start + grid / 2) / grid * grid;
        const Tick length = std::max(grid, (grid / 2 + played + compensation) / grid * grid);
        note->SetPlayTickOffset(0);
        note->SetPlayDurationTickOffset(0);
        note->SetBeatAndFixTiesAndBeams(written);
        note->SetDuration(length, DoubleDotted::No);
    }
}

std::expected<dlg::AutoLayoutArgs, std::string> ArgsAfterPlainRounding(const NoteValueNames& names, Tick crotchet)
{
    const auto step = std::ranges::find_if(names, [&](const NoteValueNames::Entry& entry) {
        return ResolutionToTick(names, entry.first) == crotchet / 16;
    });
    if (step == names.end()) return std::unexpected("no note value of " + std::to_string(crotchet / 16) + " ticks");
    dlg::AutoLayoutArgs args;
    args.AutoResolution = false;
    args.Resolution = step->first;
    args.StaccatoIndex = 2;
    return args;
}

} // namespace qs::test
