// Renditions of whole songs are written no worse than the visual quantise's
// own rounding writes them. Every shipped song, the MIDI fixture and the
// test's own songs are written as a MIDI file through the program's writer,
// played in renditions (humanised, held short, legato, staccato, swung)
// written through the writer too, and each rendition is read back through
// the reader and laid out with Auto Layout's defaults. Each bar holds no
// more notes, rests and ties than the rounding writes there; where the
// rounding's bar is plainly wrong, no more than the exact file needs, and
// every note is written with the start, value and ties Auto Layout writes
// for the exact file. Notes struck together are one chord.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <compare>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isupportlists.h"
#include "qscore/io/qs2filereader.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "qscore/song/track.h"
#include "qscore/song/undorecordingpause.h"
#include "renditionsongs.h"
#include "testsupport/barsigns.h"
#include "testsupport/fixturefile.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/plainrounding.h"
#include "testsupport/rendition.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace {

using namespace qs;
using namespace qs::test;

// The songs and renditions Auto Layout does not yet write back as written,
// as "song / rendition". They are still laid out and their differences
// printed, but do not fail the test; one that passes is reported, to be
// taken off the list.
const std::set<std::string> kRenditionsStillFailing{};

constexpr unsigned kSeed = 84;

// A note as the page shows it once laid out.
struct WrittenNote {
    std::size_t track{0};
    Tick tick{0};
    NotePitch pitch{0};
    Tick value{0};
    bool tied{false};

    auto operator<=>(const WrittenNote&) const = default;
};

std::size_t TrackIndex(const ISong& song, const Track* track)
{
    const auto& tracks = song.GetTracks();
    const auto found = std::ranges::find_if(tracks, [track](const auto& t) { return t.get() == track; });
    return static_cast<std::size_t>(found - tracks.begin());
}

std::vector<WrittenNote> WrittenNotes(const ISong& song)
{
    std::vector<WrittenNote> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get())) {
            notes.push_back({TrackIndex(song, note->GetTrack().get()), note->GetTick(), note->GetPitch(),
                             note->GetDuration(), note->GetTieRight() != nullptr});
        }
    }
    std::ranges::sort(notes);
    return notes;
}

int PlayedNotes(const ISong& song) { return MidiLayoutRun::Count(song).notes; }

// Where a note stands and what it is, in a musician's words.
class NoteWords {
public:
    NoteWords(const ISong& song, const NoteValueNames& names) : m_song(song), m_names(names) {}

    [[nodiscard]] std::string Place(const WrittenNote& note) const
    {
        const auto& tracks = m_song.GetTracks();
        const std::string track = note.track < tracks.size() ? tracks[note.track]->GetName() : "?";
        const Bar bar = TickToBar(m_song.GetGlobalList(), note.tick, m_song.GetCrotchetDuration(), 4, 4);
        return "track \"" + track + "\" bar " + std::to_string(bar + 1) + " tick " + std::to_string(note.tick) +
               " pitch " + std::to_string(note.pitch);
    }

    [[nodiscard]] std::string Value(const WrittenNote& note) const
    {
        std::string text = std::to_string(note.value) + " ticks";
        for (const auto& [name, ticks] : m_names) {
            if (ticks == note.value) {
                text = name + " (" + text + ")";
                break;
            }
        }
        return note.tied ? text + " tied on" : text;
    }

private:
    const ISong& m_song;
    const NoteValueNames& m_names;
};

// The differences, the first few spelt out, at the place each stands.
std::string Differences(const std::vector<WrittenNote>& expected, const std::vector<WrittenNote>& written,
                        const NoteWords& words)
{
    using Place = std::tuple<std::size_t, Tick, NotePitch>;
    const auto placeOf = [](const WrittenNote& note) { return Place{note.track, note.tick, note.pitch}; };
    std::vector<WrittenNote> missing;
    std::vector<WrittenNote> extra;
    std::ranges::set_difference(expected, written, std::back_inserter(missing));
    std::ranges::set_difference(written, expected, std::back_inserter(extra));
    if (missing.empty() && extra.empty()) return {};
    std::map<Place, std::pair<std::vector<WrittenNote>, std::vector<WrittenNote>>> byPlace;
    for (const auto& note : missing) byPlace[placeOf(note)].first.push_back(note);
    for (const auto& note : extra) byPlace[placeOf(note)].second.push_back(note);
    std::ostringstream text;
    text << missing.size() << " notes not written as the song has them, " << extra.size()
         << " written that it does not have";
    int shown = 0;
    for (const auto& [place, notes] : byPlace) {
        if (++shown > 8) break;
        const auto& [want, got] = notes;
        const WrittenNote& at = want.empty() ? got.front() : want.front();
        text << "\n  " << words.Place(at) << ": expected ";
        text << (want.empty() ? std::string("no note (a chord or piece nobody played)") : words.Value(want.front()));
        text << ", written " << (got.empty() ? std::string("none there") : words.Value(got.front()));
    }
    return text.str();
}

// A source of a song: where its exact MIDI file comes from.
struct SongSource {
    std::string name;
    std::function<std::shared_ptr<ISong>(TestContext&, MidiLayoutRun&)> make;
};

std::shared_ptr<ISong> NewSong(TestContext& env)
{
    return MakeSong(&env.notifier, UndoManagerOf(env.context), *env.config,
                    env.context.EditSettings().GetCrotchetDuration());
}

std::vector<SongSource> SongSources()
{
    std::vector<SongSource> sources;
#ifdef QS_SHIPPED_SONGS_DIR
    for (const char* file :
         {"templates/qs.qsw", "templates/Piano.qsw", "music/C major scale.qsw", "music/Waltz for two.qsw"}) {
        sources.push_back({file, [file](TestContext& env, MidiLayoutRun&) -> std::shared_ptr<ISong> {
                               io::QS2FileReader reader(&env.context, file);
                               const UndoRecordingPause reading(UndoManagerOf(env.context));
                               auto result = reader.LoadFile(
                                   std::filesystem::path(QS_SHIPPED_SONGS_DIR) / file, [&env] { return NewSong(env); },
                                   0, 0, false, nullptr);
                               return result.ok ? result.song : nullptr;
                           }});
    }
#endif
    sources.push_back({"fourteen-tracks.mid", [](TestContext&, MidiLayoutRun& run) -> std::shared_ptr<ISong> {
                           auto song = run.Import(FixtureFile("fourteen-tracks.mid"));
                           return song ? *song : nullptr;
                       }});
    for (const auto& recipe : RenditionSongRecipes()) {
        sources.push_back({recipe.name, [&recipe](TestContext& env, MidiLayoutRun&) -> std::shared_ptr<ISong> {
                               auto song = NewSong(env);
                               const UndoRecordingPause building(UndoManagerOf(env.context));
                               FillRenditionSong(recipe, {song, &env.notifier, UndoManagerOf(env.context),
                                                          &env.context.Services().GetControlFlagsStore(),
                                                          env.context.Services().GetScoreSettings()});
                               return song;
                           }});
    }
    return sources;
}

// The song's name in the test's report.
void PrintTo(const SongSource& source, std::ostream* out) { *out << source.name; }

class RenditionProperty : public ::testing::TestWithParam<SongSource> {
protected:
    // The settings as the program reads them at start: the note-value names among them.
    RenditionProperty()
    {
        env.context.ReadSettings();
        crotchet = env.context.EditSettings().GetCrotchetDuration();
        names = env.context.SupportLists().GetNoteNames();
    }

    // The song read from the file and laid out with these options.
    std::shared_ptr<ISong> LaidOut(const std::filesystem::path& file, const dlg::AutoLayoutArgs& args)
    {
        auto song = run.Import(file);
        EXPECT_TRUE(song.has_value()) << song.error();
        if (!song) return nullptr;
        EXPECT_TRUE(run.LayOutEveryNote(*song, args).has_value());
        return *song;
    }

    // What the rendition breaks of the principle; empty when nothing.
    std::string CheckRendition(RenditionKind kind, const std::filesystem::path& exact,
                               const std::vector<WrittenNote>& expected)
    {
        auto song = run.Import(exact);
        if (!song) return song.error();
        run.WithoutUndo([&] { PlayAsRendition(**song, kind, kSeed); });
        const auto played = folder / (std::string(RenditionName(kind)) + ".mid");
        if (const auto saved = run.Export(**song, played); !saved) return "not written: " + saved.error();

        const int staccatoIndex = RenditionArgs(kind).StaccatoIndex;
        auto asPlayed = run.Import(played);
        if (!asPlayed) return "not read back";
        const auto wrong = PlainlyWrongBars(**asPlayed, staccatoIndex);
        const auto merged = MergedApartNotes(**asPlayed, staccatoIndex);
        const auto withRule = LaidOut(played, RenditionArgs(kind));
        auto plain = run.Import(played);
        if (!withRule || !plain) return "not read back";
        const int playedNotes = PlayedNotes(**plain);
        run.WithoutUndo([&] { RoundPlainly(**plain, staccatoIndex); });
        EXPECT_TRUE(run.LayOutEveryNote(*plain, ArgsAfterPlainRounding()).has_value());

        const NoteWords words(*withRule, *names);
        // Where the rounding is plainly wrong, the rhythm is written as the exact file has it.
        const auto inWrongBars = [&](const std::vector<WrittenNote>& notes) {
            std::vector<WrittenNote> kept;
            std::ranges::copy_if(notes, std::back_inserter(kept), [&](const WrittenNote& note) {
                const Bar bar = TickToBar(withRule->GetGlobalList(), note.tick, crotchet, 4, 4);
                return wrong.contains({note.track, bar});
            });
            return kept;
        };
        std::string broken = Differences(inWrongBars(expected), inWrongBars(WrittenNotes(*withRule)), words);
        for (const auto& bar : BusierBars(SignsPerBar(*withRule), SignsPerBar(**plain), merged))
            broken += (broken.empty() ? "" : "\n") + bar;
        for (const auto& fault : ChordFaults(*withRule, staccatoIndex)) broken += (broken.empty() ? "" : "\n") + fault;
        const auto ruleCounts = MidiLayoutRun::Count(*withRule);
        const auto plainCounts = MidiLayoutRun::Count(**plain);
        std::cout << "[ rendition ] " << GetParam().name << " / " << RenditionName(kind) << ": " << playedNotes
                  << " played notes, " << wrong.size() << " bars the rounding writes plainly wrong; per played note "
                  << PerNote(ruleCounts, playedNotes) << ", with the rounding " << PerNote(plainCounts, playedNotes)
                  << "\n";
        return broken;
    }

    static std::string PerNote(const WrittenCounts& counts, int played)
    {
        std::ostringstream text;
        text.precision(3);
        const double each = played > 0 ? 1.0 / played : 0.0;
        text << counts.Total() * each << " (notes " << counts.notes * each << ", rests " << counts.rests * each
             << ", ties " << counts.ties * each << ")";
        return text.str();
    }

    TestContext env;
    TempFolder folder;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
    Tick crotchet{0};
    const NoteValueNames* names{nullptr};
};

TEST_P(RenditionProperty, EachRenditionIsWrittenAsTheExactFileAndNoBusierThanPlainRounding)
{
    ASSERT_NE(names, nullptr);
    const auto source = GetParam().make(env, run);
    ASSERT_NE(source, nullptr) << GetParam().name << " was not made";
    // A template of empty staves has nothing to play.
    if (PlayedNotes(*source) == 0) return;
    const auto exact = folder / "exact.mid";
    ASSERT_TRUE(run.Export(*source, exact).has_value());
    const auto baseline = LaidOut(exact, {});
    ASSERT_NE(baseline, nullptr);
    const auto expected = WrittenNotes(*baseline);

    for (const RenditionKind kind : kRenditionKinds) {
        const std::string name = GetParam().name + " / " + std::string(RenditionName(kind));
        const std::string broken = CheckRendition(kind, exact, expected);
        const bool listed = kRenditionsStillFailing.contains(name);
        if (!broken.empty() && !listed) ADD_FAILURE() << name << ": " << broken;
        if (!broken.empty() && listed) std::cout << "[ still failing, listed ] " << name << ": " << broken << "\n";
        if (broken.empty() && listed)
            std::cout << "[ passes now ] " << name << ": take it off kRenditionsStillFailing\n";
    }
}

std::string NameOf(const ::testing::TestParamInfo<SongSource>& info)
{
    std::string name;
    for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Songs, RenditionProperty, ::testing::ValuesIn(SongSources()), NameOf);

} // namespace
