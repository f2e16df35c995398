// Rests written into the gaps between the chords of the selected notes.
#include <algorithm>
#include <optional>

#include "common/logger.h"
#include "qscore/autolayout/autolayout.h"
#include "qscore/autolayout/chordwalk.h"
#include "qscore/autolayout/notecast.h"
#include "qscore/base/kindcast.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/note.h"
#include "qscore/objects/quantisereading.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

// Rests sit on the middle line (35) or a little off it, by their length.
constexpr NotePitch kSemibreveRestPosition = 37;
constexpr NotePitch kMinimRestPosition = 35;
constexpr NotePitch kShortRestPosition = 31;

struct RestSign {
    SymbolIndex sign;
    NotePitch position;
};

// The plain rest of a length, longest first; none below a hemidemisemiquaver.
std::optional<RestSign> RestForLength(Tick size, Tick crotchet)
{
    if (size >= 4 * crotchet) return RestSign{SymbolIndex::SEMIBREVEREST, kSemibreveRestPosition};
    if (size >= 2 * crotchet) return RestSign{SymbolIndex::MINIMREST, kMinimRestPosition};
    if (size >= crotchet) return RestSign{SymbolIndex::CROTCHETREST, kShortRestPosition};
    if (size >= crotchet / 2) return RestSign{SymbolIndex::QUAVERREST, kShortRestPosition};
    if (size >= crotchet / 4) return RestSign{SymbolIndex::SQUAVERREST, kShortRestPosition};
    if (size >= crotchet / 8) return RestSign{SymbolIndex::DSQUAVERREST, kShortRestPosition};
    if (size >= crotchet / 16) return RestSign{SymbolIndex::HDSQUAVERREST, kShortRestPosition};
    return std::nullopt;
}

// How long a note takes in the bar: a note in tuplet time takes two thirds
// of its written value, as it plays. Measured from the written value, the
// gap after a triplet began a third of a quaver late and was filled with
// slivers of rest.
Tick TimeTaken(const Note& note)
{
    return note.GetTripletFlag() != 0 ? 2 * note.GetDuration() / 3 : note.GetDuration();
}

} // namespace

void AutoLayout::RemoveSelectedRests()
{
    const auto song = LockSong(m_song);
    if (!song) return;
    auto& selection = song->GetSelectList();
    std::vector<std::shared_ptr<Ornament>> rests;
    KindCast<Ornament, ISelectable> asOrnament;
    for (const auto& entry : selection.GetObjects()) {
        // Notes are most of the selection and never rests.
        if (AsNote(entry.get())) continue;
        if (auto rest = asOrnament(entry); rest && rest->IsRest()) {
            rests.push_back(std::move(rest));
        }
    }
    const std::size_t filedBefore = FiledEntries();
    std::size_t notePart = 0;
    for (const auto& rest : rests) {
        if (rest->GetListType() == kNoteList) ++notePart;
        selection.RemoveObject(static_cast<const ISelectable*>(rest.get()));
        song->DetachFromList(rest, ShouldDelete::Yes);
    }
    // The rebuilt selection stands less the rests, which left their list;
    // were one of them not filed, the selection was not as rebuilt.
    if (!m_rebuilt) return;
    const std::size_t taken = filedBefore - FiledEntries();
    if (taken != rests.size() || taken > m_rebuilt->count || notePart > m_rebuilt->notes) {
        m_rebuilt.reset();
        return;
    }
    m_rebuilt->count -= taken;
    m_rebuilt->notes -= notePart;
    m_rebuilt->filed -= taken;
}

void AutoLayout::AddRests(const NoteGroups& groups)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    for (const auto& notes : groups) {
        NoteGroup chord;
        // Nothing before the first chord or after the last one.
        WalkChords(notes, chord, [this](NoteGroup& gathered, const Note& previous, const Note& next) {
            FillGapAfterChord(gathered, previous, next);
        });
    }
}

void AutoLayout::FillGapAfterChord(NoteGroup& chord, const Note& previous, const Note& next)
{
    Tick longest = 0;
    for (const auto& note : chord) longest = std::max(longest, TimeTaken(*note));
    chord.clear();
    const Tick start = previous.GetTick() + longest;
    if (start < next.GetTick()) FillGapWithRests(start, next.GetTick(), next.GetTrack(), next.GetStave());
}

// Greedy: at each place the longest undotted rest that starts on a multiple
// of its own length within the bar and fits both the gap and the room left in
// the bar, so that no rest crosses a bar line (in 3/4 a minim on beat 3 would).
// Places and lengths are taken to a grid of a sixteenth of a crotchet.
void AutoLayout::FillGapWithRests(Tick from, Tick to, const std::shared_ptr<Track>& track,
                                  const std::shared_ptr<Stave>& stave)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    const Tick crotchet = m_crotchet;
    if (crotchet <= 0) {
        QS_LOG(error) << "no rests written: the crotchet length is " << crotchet;
        return;
    }
    // A crotchet shorter than 16 ticks would give an empty grid; one tick is the finest.
    const Tick grid = crotchet / 16 > 0 ? FinestWrittenStep(crotchet) : 1;
    const Tick half = grid / 2;
    const auto& globals = song->GetGlobalList();
    Tick position = (from + half) / grid * grid;
    // The gap's length is rounded apart from its start, which could leave
    // the last rest standing on the next note; the rests end where the next
    // note starts, rounded the same way.
    Tick left = std::min((to - from + half) / grid * grid, (to + half) / grid * grid - position);
    while (left > 0) {
        const Bar bar = TickToBar(globals, position, crotchet, m_defaultNumerator, m_defaultDenominator);
        const Tick barLength = TicksPerBarAt(globals, position, crotchet, m_defaultNumerator, m_defaultDenominator);
        const Tick offset = position - BarToTick(globals, bar, crotchet, m_defaultNumerator, m_defaultDenominator);
        const Tick room = barLength - offset;
        Tick size = 4 * crotchet;
        while (size > grid && !(offset % size == 0 && size <= room && size <= left)) size /= 2;
        // A bar whose length is off the grid leaves less than a grid step before its line.
        if (room > 0) size = std::min(size, room);
        if (const auto rest = RestForLength(size, crotchet)) {
            if (auto made = m_ornamentFactory(track, stave, position, rest->position, rest->sign)) {
                UseMade(std::move(made));
            }
        }
        position += size;
        left -= size;
    }
}

} // namespace qs
