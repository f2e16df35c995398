#include "qscore/autolayout/keptsounds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qscore/autolayout/notecast.h"
#include "qscore/autolayout/stavekeys.h"
#include "qscore/base/listwalk.h"
#include "qscore/base/opentable.h"
#include "qscore/context/controlflags.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/objectid.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/songbars.h"
#include "qscore/song/writtenaccidentals.h"

namespace qs {

namespace {

// A longer chain of pieces than any note is written as.
constexpr int kLongestTieChain = 4096;

// How many notes are looked up together: enough for the memory to serve
// their reads at once, few enough that what is read stays in the cache.
constexpr std::size_t kLookedUpTogether = 32;

WrittenAccidentals::KeyAt KeyOfNoteIn(const ISong& song)
{
    return [keys = std::make_shared<StaveKeys>(song.GetKeySigList())](const MusicObjectImpl& note, const Stave* stave) {
        return keys->At(stave, note.GetTick());
    };
}

// The bar of a tick, remembering the last tick asked: the notes come in
// list order, so mostly at the tick asked for before.
class LastBar {
public:
    explicit LastBar(const SongBars& bars) : m_bars(bars) {}
    Bar operator()(Tick tick)
    {
        if (!m_known || tick != m_tick) {
            m_tick = tick;
            m_bar = m_bars.TickToBar(tick);
            m_known = true;
        }
        return m_bar;
    }

private:
    const SongBars& m_bars;
    Tick m_tick{};
    Bar m_bar{};
    bool m_known{false};
};

// Each stave's bars, kept as the run of bars its notes last reached: the
// notes of a stave come bar after bar, between the notes of other staves,
// so a note mostly reaches no bar beyond its stave's run, and a run is
// listed bar by bar only once it ends.
class StaveBarRuns {
public:
    explicit StaveBarRuns(std::vector<std::pair<Bar, const Stave*>>& into) : m_into(into) {}
    ~StaveBarRuns()
    {
        for (const Run& run : m_runs) List(run);
    }
    StaveBarRuns(const StaveBarRuns&) = delete;
    StaveBarRuns& operator=(const StaveBarRuns&) = delete;

    void Add(const Stave* stave, Bar low, Bar high)
    {
        Run& run = RunOf(stave, low, high);
        if (low >= run.low && high <= run.high) return;
        if (low <= run.high + 1 && high >= run.low - 1) {
            run.low = std::min(run.low, low);
            run.high = std::max(run.high, high);
            return;
        }
        List(run);
        run.low = low;
        run.high = high;
    }

private:
    struct Run {
        const Stave* stave{nullptr};
        Bar low{0};
        Bar high{0};
    };

    // The stave's run; a new one holding the bars given for a stave not met before.
    Run& RunOf(const Stave* stave, Bar low, Bar high)
    {
        if (m_last < m_runs.size() && m_runs[m_last].stave == stave) return m_runs[m_last];
        const auto [found, added] = m_index.try_emplace(stave, m_runs.size());
        if (added) m_runs.push_back({stave, low, high});
        m_last = found->second;
        return m_runs[m_last];
    }

    void List(const Run& run)
    {
        for (Bar bar = run.low; bar <= run.high; ++bar) m_into.emplace_back(bar, run.stave);
    }

    std::vector<std::pair<Bar, const Stave*>>& m_into;
    std::vector<Run> m_runs;
    std::unordered_map<const Stave*, std::size_t> m_index;
    std::size_t m_last{0};
};

// The bars of the selected notes on their staves, every bar a note is held
// through too, with the bars beside them: written again as tied pieces, a
// note held over bar lines brings its accidental into each bar it reaches,
// where the notes of other tracks and the unselected ones must keep their
// sound. Listed in any order, a bar maybe more than once.
void AddSelectedBars(const ISong& song, const SongBars& bars, std::vector<std::pair<Bar, const Stave*>>& into)
{
    StaveBarRuns runs(into);
    LastBar barOfStart(bars);
    LastBar barOfEnd(bars);
    const auto& selected = song.GetSelectList().GetObjects();
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        const Note* note = AsNote(selected[i].get());
        if (note == nullptr) continue;
        const Tick tick = note->GetTick();
        // Written or played, whichever ends later: the pieces end where it was let go.
        const std::int64_t reach = std::max<std::int64_t>(static_cast<std::int64_t>(tick) + note->GetDuration(),
                                                          static_cast<std::int64_t>(tick) + note->GetPlayTickOffset() +
                                                              note->GetPlayDuration());
        const Tick end = static_cast<Tick>(std::clamp<std::int64_t>(reach, tick, std::numeric_limits<Tick>::max()));
        const Bar bar = barOfStart(tick);
        const Bar held = std::max(bar, barOfEnd(std::max(tick, end - 1)));
        runs.Add(note->GetStave().get(), std::max<Bar>(0, bar - 1), held + 1);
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

// The bars listed, in order and each once.
void KeepEachOnce(std::vector<std::pair<Bar, const Stave*>>& bars)
{
    std::ranges::sort(bars);
    bars.erase(std::ranges::unique(bars).begin(), bars.end());
}

} // namespace

KeptSounds::KeptSounds(const ISong& song, int defaultNumerator, int defaultDenominator)
    : m_flags(FlagsCounting(defaultNumerator, defaultDenominator))
{
    const SongBars bars(song, *m_flags);
    AddSelectedBars(song, bars, m_bars);
    KeepEachOnce(m_bars);
    WrittenAccidentals written(song.GetNoteList(), bars, KeyOfNoteIn(song));
    for (const auto& [bar, stave] : m_bars) written.AddBar(bar, stave);
    m_notes = written.HeldSounds();
    m_sounds.Reserve(m_notes.size());
    // Filed some notes ahead of where the table is read for them.
    for (std::size_t i = 0; i < m_notes.size(); ++i) {
        if (i + kLookedUpTogether < m_notes.size()) m_sounds.Prefetch(m_notes[i + kLookedUpTogether].first.get());
        m_sounds.Add(m_notes[i].first.get(), m_notes[i].second.sound);
    }
    m_firstNewId = g_nextObjectId.load(std::memory_order_relaxed);
}

void KeptSounds::PlaceSounds::Reserve(std::size_t count)
{
    m_slots.assign(opentable::SizeToHold(count, 0), 0);
    m_shift = 64 - static_cast<unsigned>(std::countr_zero(m_slots.size()));
    m_places.reserve(count);
}

std::uint64_t KeptSounds::PlaceSounds::HashOf(const Place& place)
{
    const auto& [stave, track, step, accidental, tick] = place;
    std::uint64_t hash = opentable::HashOfAddress(stave);
    for (const std::uint64_t part : {opentable::HashOfAddress(track), static_cast<std::uint64_t>(step),
                                     static_cast<std::uint64_t>(accidental), static_cast<std::uint64_t>(tick)}) {
        hash = (std::rotl(hash, 21) ^ part) * opentable::kSpread;
    }
    return hash;
}

namespace {

constexpr std::uint64_t kNumberBits = 0xFFFFFFFFULL;

std::uint64_t TagOf(std::uint64_t hash) { return hash & ~kNumberBits; }

} // namespace

std::size_t KeptSounds::PlaceSounds::SlotOf(const Place& place, std::uint64_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    auto slot = static_cast<std::size_t>(hash >> m_shift);
    const std::uint64_t tag = TagOf(hash);
    for (std::uint64_t entry = m_slots[slot]; entry != 0; entry = m_slots[slot]) {
        if (TagOf(entry) == tag && m_places[(entry & kNumberBits) - 1].first == place) break;
        slot = (slot + 1) & mask;
    }
    return slot;
}

void KeptSounds::PlaceSounds::Add(const Place& place, MidiPitch sound)
{
    // Sized for every note at once: no more places are given than notes.
    if (!opentable::HasRoomFor(m_places.size() + 1, m_slots.size())) return;
    const std::uint64_t hash = HashOf(place);
    auto& slot = m_slots[SlotOf(place, hash)];
    if (slot != 0) return;
    m_places.emplace_back(place, sound);
    slot = TagOf(hash) | static_cast<std::uint64_t>(m_places.size());
}

void KeptSounds::PlaceSounds::Prefetch(const Place& place) const
{
    if (!m_slots.empty()) __builtin_prefetch(&m_slots[static_cast<std::size_t>(HashOf(place) >> m_shift)]);
}

void KeptSounds::PlaceSounds::PrefetchNamed(const Place& place) const
{
    if (m_slots.empty()) return;
    const std::uint64_t entry = m_slots[static_cast<std::size_t>(HashOf(place) >> m_shift)];
    if (entry != 0) __builtin_prefetch(&m_places[(entry & kNumberBits) - 1]);
}

std::optional<MidiPitch> KeptSounds::PlaceSounds::Find(const Place& place) const
{
    if (m_places.empty()) return std::nullopt;
    const std::uint64_t slot = m_slots[SlotOf(place, HashOf(place))];
    return slot != 0 ? std::optional<MidiPitch>(m_places[(slot & kNumberBits) - 1].second) : std::nullopt;
}

KeptSounds::Place KeptSounds::PlaceOf(const MusicObjectImpl& note)
{
    return {note.GetStave().get(), note.GetTrack().get(), note.GetPitch(), static_cast<int>(note.GetAccidental()),
            static_cast<std::int64_t>(note.GetTick()) + note.GetPlayTickOffset()};
}

KeptSounds::PlaceSounds KeptSounds::PlacesNow() const
{
    PlaceSounds byPlace;
    byPlace.Reserve(m_notes.size());
    // The notes left the song a step ago and are read from memory again:
    // each batch's notes and slots are asked for before the first is read.
    std::array<Place, kLookedUpTogether> places;
    for (std::size_t first = 0; first < m_notes.size(); first += kLookedUpTogether) {
        const std::size_t count = std::min(kLookedUpTogether, m_notes.size() - first);
        for (std::size_t i = first + kLookedUpTogether; i < std::min(first + count + kLookedUpTogether, m_notes.size());
             ++i)
            ReadObjectAhead(m_notes[i].first.get());
        for (std::size_t i = 0; i < count; ++i) {
            places[i] = PlaceOf(*m_notes[first + i].first);
            byPlace.Prefetch(places[i]);
        }
        for (std::size_t i = 0; i < count; ++i) byPlace.Add(places[i], m_notes[first + i].second.sound);
    }
    return byPlace;
}

// An object made since the notes were read has an id none of them had, and
// an object keeps its id: most notes looked up are pieces written since,
// whose look-up in the table of the notes read would only miss.
bool KeptSounds::MayBeKept(const MusicObjectImpl& note) const { return note.GetId() < m_firstNewId; }

std::optional<MidiPitch> KeptSounds::OwnSound(const MusicObjectImpl& note, const PlaceSounds& byPlace) const
{
    if (const auto* kept = MayBeKept(note) ? m_sounds.Find(&note) : nullptr) return *kept;
    return byPlace.Find(PlaceOf(note));
}

std::optional<MidiPitch> KeptSounds::SoundOf(const MusicObjectImpl& note, std::optional<MidiPitch> own,
                                             const PlaceSounds& byPlace) const
{
    const MusicObjectImpl* current = &note;
    for (int link = 0; link < kLongestTieChain; ++link) {
        if (const auto found = link == 0 ? own : OwnSound(*current, byPlace)) return found;
        // A piece tied on from another sounds as part of it.
        const auto tie = std::dynamic_pointer_cast<TieImpl>(current->GetTieLeft());
        const auto from = tie ? std::dynamic_pointer_cast<MusicObjectImpl>(tie->GetTieFrom()) : nullptr;
        if (!from || from.get() == current || from->GetPitch() != current->GetPitch()) return std::nullopt;
        current = from.get();
    }
    return std::nullopt;
}

void KeptSounds::OwnSounds(const std::vector<std::shared_ptr<MusicObjectImpl>>& notes, const PlaceSounds& byPlace,
                           std::vector<std::optional<MidiPitch>>& into) const
{
    into.resize(notes.size());
    std::array<Place, kLookedUpTogether> places;
    for (std::size_t first = 0; first < notes.size(); first += kLookedUpTogether) {
        const std::size_t count = std::min(kLookedUpTogether, notes.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            const MusicObjectImpl* note = notes[first + i].get();
            places[i] = PlaceOf(*note);
            if (MayBeKept(*note)) m_sounds.Prefetch(note);
            byPlace.Prefetch(places[i]);
        }
        for (std::size_t i = 0; i < count; ++i) byPlace.PrefetchNamed(places[i]);
        for (std::size_t i = 0; i < count; ++i) {
            const MusicObjectImpl& note = *notes[first + i];
            const auto* kept = MayBeKept(note) ? m_sounds.Find(&note) : nullptr;
            into[first + i] = kept != nullptr ? std::optional<MidiPitch>(*kept) : byPlace.Find(places[i]);
        }
    }
}

KeptSounds::~KeptSounds() = default;

void KeptSounds::Respell(ISong& song) const
{
    const SongBars bars(song, *m_flags);
    // Hashed, rather than sorted: a sort of a whole song's places was most
    // of the step. The first note at a place is the one found.
    const PlaceSounds byPlace = PlacesNow();
    std::vector<std::pair<Bar, const Stave*>> staveBars = m_bars;
    AddSelectedBars(song, bars, staveBars);
    KeepEachOnce(staveBars);
    WrittenAccidentals written(song.GetNoteList(), bars, KeyOfNoteIn(song));
    for (const auto& [bar, stave] : staveBars) written.AddBar(bar, stave);
    // A note's own sound is looked up with the rest of its bar before the
    // bar is read: a look-up at a time waited on memory for each. Only a
    // note's own: the notes it is tied on from may be spelt anew meanwhile.
    const std::vector<std::shared_ptr<MusicObjectImpl>>* barNotes = nullptr;
    std::vector<std::optional<MidiPitch>> ownSounds;
    std::size_t reading = 0;
    const auto beforeBar = [&](const std::vector<std::shared_ptr<MusicObjectImpl>>& notes) {
        barNotes = &notes;
        OwnSounds(notes, byPlace, ownSounds);
        reading = 0;
    };
    written.Respell(
        [&](const MusicObjectImpl& note,
            const WrittenAccidentals::Heard& now) -> std::optional<WrittenAccidentals::Wanted> {
            const std::size_t at = reading++;
            if (!note.IsOnEditableTrack()) return std::nullopt;
            const bool lookedUp = barNotes != nullptr && at < barNotes->size() && (*barNotes)[at].get() == &note;
            const auto own = lookedUp ? ownSounds[at] : OwnSound(note, byPlace);
            const auto sound = SoundOf(note, own, byPlace);
            if (!sound || *sound == now.sound) return std::nullopt;
            return WrittenAccidentals::Wanted{*sound, false, note.GetAccidental() != SharpOrFlat::None};
        },
        beforeBar);
}

} // namespace qs
