#include "qscore/autolayout/keptsounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "qscore/autolayout/notecast.h"
#include "qscore/context/controlflags.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/keyinforce.h"
#include "qscore/objects/note.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"
#include "qscore/song/writtenaccidentals.h"

namespace qs {

namespace {

// A longer chain of pieces than any note is written as.
constexpr int kLongestTieChain = 4096;

WrittenAccidentals::KeyAt KeyOfNoteIn(const ISong& song)
{
    return [&song](const MusicObjectImpl& note) { return KeyInForce(song.GetKeySigList(), note); };
}

// The bars of the selected notes on their staves, every bar a note is held
// through too, with the bars beside them: written again as tied pieces, a
// note held over bar lines brings its accidental into each bar it reaches,
// where the notes of other tracks and the unselected ones must keep their
// sound. The notes of a chord and of a bar mostly follow one another in the
// selection: a note of the bars and stave before it adds nothing new, and
// is neither counted into its bars nor listed again.
void AddSelectedBars(const ISong& song, const SongBars& bars, std::vector<std::pair<Bar, const Stave*>>& into)
{
    const Stave* lastStave = nullptr;
    Tick lastTick{};
    Tick lastEnd{};
    Bar lastBar = -1;
    Bar lastHeld = -1;
    for (const auto& entry : song.GetSelectList().GetObjects()) {
        const Note* note = AsNote(entry.get());
        if (note == nullptr) continue;
        const Stave* stave = note->GetStave().get();
        const Tick tick = note->GetTick();
        // Written or played, whichever ends later: the pieces end where it was let go.
        const std::int64_t reach = std::max<std::int64_t>(static_cast<std::int64_t>(tick) + note->GetDuration(),
                                                          static_cast<std::int64_t>(tick) + note->GetPlayTickOffset() +
                                                              note->GetPlayDuration());
        const Tick end = static_cast<Tick>(std::clamp<std::int64_t>(reach, tick, std::numeric_limits<Tick>::max()));
        if (stave == lastStave && tick == lastTick && end <= lastEnd && lastBar >= 0) continue;
        lastTick = tick;
        lastEnd = end;
        const Bar bar = bars.TickToBar(tick);
        const Bar held = std::max(bar, bars.TickToBar(std::max(tick, end - 1)));
        if (stave == lastStave && bar >= lastBar && held <= lastHeld) continue;
        lastStave = stave;
        lastBar = bar;
        lastHeld = held;
        for (Bar near = std::max<Bar>(0, bar - 1); near <= held + 1; ++near) into.emplace_back(near, stave);
    }
}

// The default time signature is all the bar arithmetic reads of the flags.
std::shared_ptr<const ControlFlags> FlagsCounting(int numerator, int denominator)
{
    auto flags = std::make_shared<ControlFlags>();
    flags->defaultNumerator = numerator;
    flags->defaultDenominator = denominator;
    return flags;
}

} // namespace

KeptSounds::KeptSounds(const ISong& song, int defaultNumerator, int defaultDenominator)
    : m_flags(FlagsCounting(defaultNumerator, defaultDenominator))
{
    const SongBars bars(song, *m_flags);
    AddSelectedBars(song, bars, m_bars);
    std::ranges::sort(m_bars);
    m_bars.erase(std::ranges::unique(m_bars).begin(), m_bars.end());
    WrittenAccidentals written(song.GetNoteList(), bars, KeyOfNoteIn(song));
    for (const auto& [bar, stave] : m_bars) written.AddBar(bar, stave);
    auto heard = written.HeldSounds();
    m_notes.reserve(heard.size());
    m_sounds.reserve(heard.size());
    for (auto& [note, sound] : heard) {
        m_sounds.emplace(note.get(), sound.sound);
        m_notes.push_back(std::move(note));
    }
}

KeptSounds::Place KeptSounds::PlaceOf(const MusicObjectImpl& note)
{
    return {note.GetStave().get(), note.GetTrack().get(), note.GetPitch(), static_cast<int>(note.GetAccidental()),
            static_cast<std::int64_t>(note.GetTick()) + note.GetPlayTickOffset()};
}

std::optional<MidiPitch> KeptSounds::SoundOf(const MusicObjectImpl& note, const PlaceSounds& byPlace) const
{
    const MusicObjectImpl* current = &note;
    for (int link = 0; link < kLongestTieChain; ++link) {
        if (const auto kept = m_sounds.find(current); kept != m_sounds.end()) return kept->second;
        const Place place = PlaceOf(*current);
        const auto found = std::ranges::lower_bound(byPlace, place, {}, &PlaceSound::first);
        if (found != byPlace.end() && found->first == place) return found->second;
        // A piece tied on from another sounds as part of it.
        const auto tie = std::dynamic_pointer_cast<TieImpl>(current->GetTieLeft());
        const auto from = tie ? std::dynamic_pointer_cast<MusicObjectImpl>(tie->GetTieFrom()) : nullptr;
        if (!from || from.get() == current || from->GetPitch() != current->GetPitch()) return std::nullopt;
        current = from.get();
    }
    return std::nullopt;
}

KeptSounds::~KeptSounds() = default;

void KeptSounds::Respell(ISong& song) const
{
    const SongBars bars(song, *m_flags);
    // Where the notes written again in their place start sounding, the
    // notes that left the song are found by.
    // Sorted once, rather than a tree built node by node; the first note at
    // a place is the one found, as the tree kept the first one given it.
    PlaceSounds byPlace;
    byPlace.reserve(m_notes.size());
    for (const auto& note : m_notes) byPlace.emplace_back(PlaceOf(*note), m_sounds.at(note.get()));
    std::ranges::stable_sort(byPlace, {}, &PlaceSound::first);
    const auto repeated = std::ranges::unique(byPlace, {}, &PlaceSound::first);
    byPlace.erase(repeated.begin(), repeated.end());
    std::vector<std::pair<Bar, const Stave*>> staveBars = m_bars;
    AddSelectedBars(song, bars, staveBars);
    WrittenAccidentals written(song.GetNoteList(), bars, KeyOfNoteIn(song));
    for (const auto& [bar, stave] : staveBars) written.AddBar(bar, stave);
    written.Respell([&](const MusicObjectImpl& note,
                        const WrittenAccidentals::Heard& now) -> std::optional<WrittenAccidentals::Wanted> {
        if (!note.IsOnEditableTrack()) return std::nullopt;
        const auto sound = SoundOf(note, byPlace);
        if (!sound || *sound == now.sound) return std::nullopt;
        return WrittenAccidentals::Wanted{*sound, false, note.GetAccidental() != SharpOrFlat::None};
    });
}

} // namespace qs
