/*
 * Reads a song's notes in time order as a player would and reports each hidden accidental that
 * would be heard wrongly. One pass collects the signs shown at each tick; a second carries shown
 * signs forward by stave and staff step and compares the sound read with the sound meant.
 */
#include "testsupport/pagereading.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "qscore/base/carriedaccidental.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"

namespace qs::test {

std::string MisreadAccidentals(const ISong& song, const ControlFlags& flags)
{
    const SongBars bars(song, flags);
    std::vector<const Note*> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get())) notes.push_back(note);
    }
    // The list is not relied on to be in time order, and a sign may only carry to notes after it.
    // Being stable, the sort keeps notes of one tick in list order.
    std::ranges::stable_sort(notes, {}, [](const Note* note) { return note->GetTick(); });
    // What the shown signs carry, by stave and staff step.
    std::map<std::pair<const Stave*, NotePitch>, CarriedAccidental> shown;
    // The signs shown at each tick, by stave and staff step: a head in
    // unison with one that shows the sign is read with it.
    std::set<std::tuple<const Stave*, NotePitch, Tick, SharpOrFlat>> atTick;
    // Gathered before the main pass, because the head that shows the sign may come later in the
    // order than its unison with the sign hidden.
    for (const Note* note : notes) {
        if (note->GetAccidental() != SharpOrFlat::None && note->GetShowAccidental())
            atTick.emplace(note->GetStave().get(), note->GetPitch(), note->GetTick(), note->GetAccidental());
    }
    std::string misread;
    for (const Note* note : notes) {
        const Bar bar = bars.TickToBar(note->GetTick());
        auto& carried = shown[{note->GetStave().get(), note->GetPitch()}];
        const SharpOrFlat own = note->GetAccidental();
        if (own != SharpOrFlat::None && note->GetShowAccidental()) {
            // A shown sign is read as it stands, so this note cannot be misread; it is marked only
            // for the notes that follow.
            carried.Mark(bar, note->GetTick(), own);
            continue;
        }
        if (own == SharpOrFlat::None ||
            atTick.contains({note->GetStave().get(), note->GetPitch(), note->GetTick(), own}))
            continue;
        const KeySigDetails key = KeyInForce(song.GetKeySigList(), *note);
        const SharpOrFlat read = carried.At(bar, note->GetTick());
        // Sounds are compared, not signs: a hidden sharp on a step the key signature already
        // sharpens sounds the same when read without it, and is not reported.
        if (NotePitchToMidiPitch(key, {note->GetPitch(), read}) != NotePitchToMidiPitch(key, {note->GetPitch(), own})) {
            misread += "\n  tick " + std::to_string(note->GetTick()) + " step " + std::to_string(note->GetPitch()) +
                       " hides its accidental " + std::to_string(static_cast<int>(own));
        }
    }
    return misread;
}

} // namespace qs::test
