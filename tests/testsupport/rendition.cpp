#include "testsupport/rendition.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "qscore/markings/timesig.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"

namespace qs::test {

namespace {

struct Played {
    Tick start{0};
    Tick length{0};
};

std::vector<std::shared_ptr<Note>> NotesOf(const ISong& song)
{
    std::vector<std::shared_ptr<Note>> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object)))
            notes.push_back(std::move(note));
    }
    return notes;
}

// The ticks at which a time signature of compound or other non-crotchet beat
// starts, and where one of a crotchet beat takes over again.
std::vector<std::pair<Tick, bool>> CrotchetBeatChanges(const ISong& song)
{
    std::vector<std::pair<Tick, bool>> changes;
    for (const auto& [key, object] : song.GetGlobalList()) {
        if (const auto* sign = dynamic_cast<const TimeSig*>(object.get()))
            changes.emplace_back(sign->GetTick(), sign->GetDenominator() <= 4 && sign->GetDenominator() > 0);
    }
    std::ranges::stable_sort(changes, {}, &std::pair<Tick, bool>::first);
    return changes;
}

bool CrotchetBeatAt(const std::vector<std::pair<Tick, bool>>& changes, Tick tick)
{
    bool crotchets = true;
    for (const auto& [at, beat] : changes) {
        if (at > tick) break;
        crotchets = beat;
    }
    return crotchets;
}

// The beats of each track that hold a pair of quavers and nothing else: a
// quaver (or a chord of them) on the beat and one half a beat later. Beats
// are counted in crotchets from the song's start, which is where the bars of
// a song in simple time of crotchets start too.
std::map<std::pair<const Track*, Tick>, bool> QuaverPairBeats(const ISong& song,
                                                              const std::vector<std::shared_ptr<Note>>& notes)
{
    const Tick crotchet = song.GetCrotchetDuration();
    const auto changes = CrotchetBeatChanges(song);
    // Per beat: whether every note fits the pair, and whether each half has one.
    struct Beat {
        bool fits{true};
        bool first{false};
        bool second{false};
    };
    std::map<std::pair<const Track*, Tick>, Beat> beats;
    for (const auto& note : notes) {
        const Tick beat = note->GetTick() / crotchet * crotchet;
        auto& state = beats[{note->GetTrack().get(), beat}];
        const Tick within = note->GetTick() - beat;
        const bool quaver = note->GetDuration() == crotchet / 2 && CrotchetBeatAt(changes, note->GetTick());
        state.fits = state.fits && quaver && (within == 0 || within == crotchet / 2);
        state.first = state.first || within == 0;
        state.second = state.second || within == crotchet / 2;
    }
    std::map<std::pair<const Track*, Tick>, bool> pairs;
    for (const auto& [where, state] : beats) pairs[where] = state.fits && state.first && state.second;
    return pairs;
}

Tick Share(std::mt19937& random, Tick value, double low, double high)
{
    const double share = std::uniform_real_distribution<double>(low, high)(random);
    return std::max<Tick>(1, static_cast<Tick>(std::lround(value * share)));
}

Tick Between(std::mt19937& random, Tick low, Tick high)
{
    return std::uniform_int_distribution<Tick>(low, high)(random);
}

// For each note, whether a later note of its track starts where it ends: a
// legato player holds a note on into the next one, never into a rest. The
// notes come in order of their ticks, so one walk back finds each next start.
std::vector<bool> FollowedAtTheirEnds(const std::vector<std::shared_ptr<Note>>& notes)
{
    std::vector<bool> followed(notes.size(), false);
    std::map<const Track*, std::pair<Tick, Tick>> nextStarts;
    for (std::size_t i = notes.size(); i-- > 0;) {
        const Note& note = *notes[i];
        auto& [later, next] = nextStarts.try_emplace(note.GetTrack().get(), -1, -1).first->second;
        if (note.GetTick() != later) {
            next = later;
            later = note.GetTick();
        }
        followed[i] = next >= 0 && next == note.GetTick() + note.GetDuration();
    }
    return followed;
}

Played Play(const Note& note, RenditionKind kind, Tick crotchet, std::mt19937& random, bool swungPair, bool followed)
{
    const Tick tick = note.GetTick();
    const Tick value = note.GetDuration();
    switch (kind) {
    case RenditionKind::Humanised: {
        const Tick most = crotchet / 48;
        return {std::max<Tick>(0, tick + Between(random, -most, most)), Share(random, value, 0.7, 1.0)};
    }
    case RenditionKind::HeldShort:
        return {tick, Share(random, value, 0.7, 1.0)};
    case RenditionKind::Legato:
        return {tick, followed ? value + Between(random, 1, crotchet / 10) : value};
    case RenditionKind::Staccato:
        return {tick, std::max<Tick>(1, value / 4)};
    case RenditionKind::Swing:
        if (!swungPair) return {tick, value};
        if (tick % crotchet == 0) return {tick, 2 * crotchet / 3};
        return {tick - crotchet / 2 + 2 * crotchet / 3, crotchet / 3};
    }
    return {tick, value};
}

// A key struck again ends the sound it made before. The key is the one that
// sounds: two spellings of one pitch are one key on the keyboard and in a
// MIDI file, whose note-off could not tell their sounds apart.
void EndAtNextStrikeOfKey(const std::vector<std::shared_ptr<Note>>& notes, std::vector<Played>& played)
{
    std::map<std::pair<const Track*, MidiPitch>, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < notes.size(); ++i)
        byKey[{notes[i]->GetTrack().get(), notes[i]->GetMidiPitch()}].push_back(i);
    for (auto& [key, indices] : byKey) {
        std::ranges::stable_sort(indices, {}, [&](std::size_t i) { return played[i].start; });
        for (std::size_t n = 0; n + 1 < indices.size(); ++n) {
            auto& now = played[indices[n]];
            const Tick next = played[indices[n + 1]].start;
            if (now.start + now.length > next) now.length = std::max<Tick>(1, next - now.start);
        }
    }
}

} // namespace

std::string_view RenditionName(RenditionKind kind)
{
    switch (kind) {
    case RenditionKind::Humanised:
        return "humanised";
    case RenditionKind::HeldShort:
        return "held short";
    case RenditionKind::Legato:
        return "legato";
    case RenditionKind::Staccato:
        return "staccato";
    case RenditionKind::Swing:
        return "swing";
    }
    return "?";
}

void PlayAsRendition(ISong& song, RenditionKind kind, unsigned seed)
{
    const Tick crotchet = song.GetCrotchetDuration();
    const auto notes = NotesOf(song);
    const auto pairs =
        kind == RenditionKind::Swing ? QuaverPairBeats(song, notes) : std::map<std::pair<const Track*, Tick>, bool>{};
    const auto followed = FollowedAtTheirEnds(notes);
    std::mt19937 random(seed);
    std::vector<Played> played;
    played.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& note = notes[i];
        const auto pair = pairs.find({note->GetTrack().get(), note->GetTick() / crotchet * crotchet});
        played.push_back(Play(*note, kind, crotchet, random, pair != pairs.end() && pair->second, followed[i]));
    }
    EndAtNextStrikeOfKey(notes, played);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i]->SetPlayTickOffset(played[i].start - notes[i]->GetTick());
        notes[i]->SetPlayDurationTickOffset(played[i].length - notes[i]->GetDuration());
    }
}

dlg::AutoLayoutArgs RenditionArgs(RenditionKind kind)
{
    dlg::AutoLayoutArgs args;
    if (kind == RenditionKind::Staccato) args.StaccatoIndex = 2;
    return args;
}

} // namespace qs::test
