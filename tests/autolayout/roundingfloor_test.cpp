// Auto Layout writes no bar worse than the visual quantise's own rounding
// writes it. On music generated with a fixed seed (plain and dotted values
// from demisemiquaver to semibreve and mixtures of them, five metres, eight
// divisions, played by a sequencer's gate, by random gates, humanised,
// swung, legato and with chords struck and let go apart, tuplets among
// them), written as MIDI files of its own and read through the program's
// reader, each bar of each track holds no more notes, rests and ties than
// the rounding writes there, but for one more for each note the rounding
// writes at one start with a note struck more than a demisemiquaver before
// it. Notes struck
// together are one chord, of one value when let go together, and Auto
// Layout run again on its own page changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "qscore/context/config.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/note.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "testsupport/barsigns.h"
#include "testsupport/midilayoutrun.h"
#include "testsupport/plainrounding.h"
#include "testsupport/tempfolder.h"
#include "testsupport/testcontext.h"

namespace {

using namespace qs;
using namespace qs::test;

constexpr unsigned kFloorSeed = 91;
constexpr int kInputs = 160;

constexpr unsigned kPlayersSeed = 97;
constexpr int kPlayersInputs = 120;

enum class Playing { Gate, RandomGates, Humanised, Swing, Legato, ChordsApart };

constexpr std::array kPlayingNames{"gate", "random gates", "humanised", "swing", "legato", "chords apart"};

// A note as written, and as played.
struct SourceNote {
    Tick tick{0};
    Tick value{0};
    int key{60};
    // The notes of a chord share a number; so do the three of a tuplet.
    int chord{0};
    int tuplet{-1};
    std::int64_t start{0};
    Tick length{0};
};

struct Input {
    Tick crotchet{480};
    int numerator{4};
    int denominator{4};
    Playing playing{Playing::Gate};
    int percent{100};
    int staccatoIndex{0};
    std::vector<SourceNote> notes;
    int tuplets{0};
    // What the players' music plays; empty for a written rhythm.
    std::string name;

    [[nodiscard]] std::string Name() const
    {
        std::ostringstream text;
        if (!name.empty()) text << name << ", ";
        text << numerator << "/" << denominator << " at " << crotchet << ", "
             << kPlayingNames[static_cast<std::size_t>(playing)] << " " << percent << "%, compensation "
             << staccatoIndex << ", " << notes.size() << " notes";
        return text.str();
    }
};

int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution(low, high)(random); }

// The plain and dotted values from demisemiquaver to semibreve that are
// whole ticks at this crotchet and fit in a bar.
std::vector<Tick> ValuesAt(Tick crotchet, Tick bar)
{
    std::vector<Tick> values;
    for (const auto& [part, whole] : std::array<std::pair<int, int>, 11>{
             {{1, 8}, {3, 16}, {1, 4}, {3, 8}, {1, 2}, {3, 4}, {1, 1}, {3, 2}, {2, 1}, {3, 1}, {4, 1}}}) {
        if (crotchet * part % whole == 0 && crotchet * part / whole <= bar) values.push_back(crotchet * part / whole);
    }
    return values;
}

// A few bars of written rhythm: one value throughout, or a mixture of a
// few; now and then a rest, a chord, or three quavers on a beat to be made
// a tuplet.
void WriteRhythm(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick bar = input.numerator * 4 * c / input.denominator;
    const Tick total = Between(random, 2, 3) * bar;
    auto values = ValuesAt(c, bar);
    std::ranges::shuffle(values, random);
    values.resize(Between(random, 0, 2) == 0 ? 1 : std::min<std::size_t>(values.size(), Between(random, 2, 4)));
    const bool chords = input.playing == Playing::ChordsApart || Between(random, 0, 4) == 0;
    const bool tuplets = input.playing != Playing::Swing && Between(random, 0, 5) == 0;
    int key = 48;
    int chord = 0;
    for (Tick at = 0; at < total;) {
        if (tuplets && at % c == 0 && at + 3 * c / 2 <= total && c % 2 == 0 && Between(random, 0, 3) == 0) {
            for (int i = 0; i < 3; ++i) {
                input.notes.push_back({at + i * c / 2, c / 2, key, chord++, input.tuplets});
                key = 48 + (key - 48 + 5) % 24;
            }
            ++input.tuplets;
            at += 3 * c / 2;
            continue;
        }
        std::vector<Tick> fitting;
        std::ranges::copy_if(values, std::back_inserter(fitting), [&](Tick v) { return at + v <= total; });
        if (fitting.empty()) break;
        const Tick value = fitting[static_cast<std::size_t>(Between(random, 0, static_cast<int>(fitting.size()) - 1))];
        if (Between(random, 0, 9) > 0 || at == 0) {
            const int size = chords && Between(random, 0, 2) == 0 ? Between(random, 2, 3) : 1;
            for (int m = 0; m < size; ++m) input.notes.push_back({at, value, key + 4 * m, chord});
            ++chord;
            key = 48 + (key - 48 + 5) % 24;
        }
        at += value;
    }
}

// How the rhythm is played. Tuplet notes are played whole and on time, as
// the tuplet command finds them.
void Play(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick spread = ChordSpreadAt(c);
    Tick shortest = 4 * c;
    for (const auto& note : input.notes) shortest = std::min(shortest, note.value);
    // A player's timing, never so wide that notes played apart meet.
    const Tick jitter = std::min<Tick>(c / 16, shortest / 4);
    std::vector<std::pair<std::int64_t, Tick>> chordPlay;
    for (std::size_t i = 0; i < input.notes.size(); ++i) {
        auto& note = input.notes[i];
        note.start = note.tick;
        note.length = note.value;
        if (note.tuplet >= 0) continue;
        const bool chordMate = i > 0 && input.notes[i - 1].chord == note.chord;
        const auto share = [&](int percent) { return std::max<Tick>(1, note.value * percent / 100); };
        switch (input.playing) {
        case Playing::Gate:
            note.length = share(input.percent);
            break;
        case Playing::RandomGates:
            note.length = share(Between(random, 10, 100));
            break;
        case Playing::Humanised:
            note.start = chordMate ? input.notes[i - 1].start
                                   : std::max<std::int64_t>(0, note.tick + Between(random, -jitter, jitter));
            note.length = share(Between(random, 70, 100));
            break;
        case Playing::Swing: {
            const Tick late = (input.percent - 50) * c / 100;
            const bool quaver = note.value == c / 2;
            if (quaver && note.tick % c == c / 2) {
                note.start += late;
                note.length = c / 2 - late;
            } else if (quaver && note.tick % c == 0) {
                note.length = c / 2 + late;
            }
            if (input.staccatoIndex > 0) note.length = std::max<Tick>(1, note.length / 3);
            break;
        }
        case Playing::Legato: {
            const auto next =
                std::ranges::find_if(input.notes, [&](const SourceNote& n) { return n.tick > note.tick; });
            if (next != input.notes.end() && next->tick == note.tick + note.value && next->tuplet < 0)
                note.length += Between(random, 1, std::max<Tick>(1, next->value / 2));
            break;
        }
        case Playing::ChordsApart:
            note.start = note.tick + (chordMate ? Between(random, 0, spread) : 0);
            note.length = static_cast<Tick>(note.tick + note.value - note.start) - Between(random, 0, spread);
            note.length = std::max<Tick>(1, note.length * input.percent / 100);
            break;
        }
    }
}

Input Generate(std::mt19937& random)
{
    Input input;
    constexpr std::array<Tick, 8> kDivisions{96, 120, 192, 240, 256, 384, 480, 960};
    constexpr std::array<std::pair<int, int>, 5> kMetres{{{2, 4}, {3, 4}, {4, 4}, {6, 8}, {12, 8}}};
    input.crotchet = kDivisions[static_cast<std::size_t>(Between(random, 0, 7))];
    std::tie(input.numerator, input.denominator) = kMetres[static_cast<std::size_t>(Between(random, 0, 4))];
    input.playing = static_cast<Playing>(Between(random, 0, 5));
    switch (input.playing) {
    case Playing::Gate:
        input.percent = 5 * Between(random, 2, 20);
        break;
    case Playing::Swing:
        input.percent = Between(random, 55, 70);
        break;
    case Playing::ChordsApart:
        input.percent = Between(random, 0, 1) == 0 ? 100 : Between(random, 70, 100);
        break;
    default:
        input.percent = 100;
        break;
    }
    input.staccatoIndex = Between(random, 0, 3) == 0 ? Between(random, 1, 2) : 0;
    WriteRhythm(input, random);
    Play(input, random);
    return input;
}

// What players and sequencers do that no written rhythm says: chords rolled
// and strummed, a bass held under a melody in one track, two voices in one
// track, staccato runs beside legato ones, swing with the short note off its
// place, and drum tracks of short hits.
enum class Players { Rolled, HeldBass, TwoVoices, StaccatoRuns, LooseSwing, Drums };

constexpr std::array kPlayersNames{"rolled chords", "held bass", "two voices", "staccato runs", "loose swing", "drums"};

// A note played from `start` for `length`, written at `tick` for `value`.
void AddPlayed(Input& input, Tick tick, Tick value, int key, int chord, std::int64_t start, Tick length)
{
    input.notes.push_back({tick, value, key, chord, -1, std::max<std::int64_t>(0, start), std::max<Tick>(1, length)});
}

// Chords of two to four notes on every beat or two, each note struck up to
// a demisemiquaver after the one before, upward or downward, held to about
// the next chord; the chord changes as it goes.
void PlayRolledChords(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick beats = Between(random, 1, 2) * c;
    const Tick step = Between(random, 0, 60) * c / 480;
    const bool down = Between(random, 0, 1) == 1;
    int chord = 0;
    for (Tick at = 0; at < 4 * 4 * c; at += beats, ++chord) {
        const int size = Between(random, 2, 4);
        const int root = 48 + Between(random, 0, 7);
        for (int m = 0; m < size; ++m) {
            const int place = down ? size - 1 - m : m;
            AddPlayed(input, at, beats, root + 4 * place, chord, at + m * step,
                      beats - m * step - Between(random, 0, c / 12));
        }
    }
}

// A bass note held a bar or half a bar under quavers or semiquavers of an
// arpeggio or melody, in one track.
void PlayHeldBass(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick bass = Between(random, 0, 1) == 0 ? 4 * c : 2 * c;
    const Tick moving = Between(random, 0, 1) == 0 ? c / 2 : c / 4;
    const int gate = Between(random, 70, 100);
    int chord = 0;
    for (Tick at = 0; at < 3 * 4 * c; at += bass) {
        AddPlayed(input, at, bass, 36 + Between(random, 0, 11), chord, at, bass - Between(random, 0, c / 8));
        for (Tick note = at; note < at + bass; note += moving) {
            const std::int64_t start =
                note + (note == at ? Between(random, 0, c / 48) : Between(random, -c / 48, c / 48));
            AddPlayed(input, note, moving, 60 + Between(random, 0, 12), chord++, start, moving * gate / 100);
        }
    }
}

// Two voices in one track, each of its own values, held about whole.
void PlayTwoVoices(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const std::array<std::vector<Tick>, 2> values{std::vector<Tick>{c, c / 2, 2 * c, 3 * c / 2},
                                                  std::vector<Tick>{c / 2, c / 4, c}};
    int chord = 0;
    for (std::size_t voice = 0; voice < 2; ++voice) {
        const int low = voice == 0 ? 67 : 50;
        for (Tick at = 0; at < 3 * 4 * c;) {
            const auto& choice = values[voice];
            const Tick value =
                choice[static_cast<std::size_t>(Between(random, 0, static_cast<int>(choice.size()) - 1))];
            const Tick length = value * Between(random, 85, 105) / 100;
            AddPlayed(input, at, value, low + Between(random, 0, 9), chord++, at + Between(random, -c / 48, c / 48),
                      length);
            at += value;
        }
    }
    std::ranges::stable_sort(input.notes, {}, &SourceNote::start);
}

// Bars of a crotchet or four legato semiquavers the rounding stacks, a
// crotchet, four staccato semiquavers and a crotchet: the same staccato run
// in bars read again and in bars that are not.
void PlayStaccatoRuns(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick s = c / 4;
    const Tick staccato = s * Between(random, 30, 55) / 100;
    int chord = 0;
    for (int bar = 0; bar < 4; ++bar) {
        const Tick at = bar * 4 * c;
        if (bar % 2 == 0) {
            for (int i = 0; i < 4; ++i) AddPlayed(input, at + i * s, s, 60 + i, chord++, at + i * s, s + s / 4);
        } else {
            AddPlayed(input, at, c, 60, chord++, at, c * 9 / 10);
        }
        AddPlayed(input, at + c, c, 62, chord++, at + c, c * 9 / 10);
        for (int i = 0; i < 4; ++i) {
            const Tick tick = at + 2 * c + i * s;
            AddPlayed(input, tick, s, 67 - i, chord++, tick + Between(random, -2, 2), staccato);
        }
        AddPlayed(input, at + 3 * c, c, 60, chord++, at + 3 * c, c * 9 / 10);
    }
}

// Swung quavers, the long note held into the short one, the short note up
// to twelve ticks at 480 late or early.
void PlayLooseSwing(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick late = c * 2 / 3;
    const Tick overlap = Between(random, 0, 1) == 0 ? 0 : c / 16;
    int chord = 0;
    for (Tick at = 0; at < 2 * 4 * c; at += c) {
        const Tick off = Between(random, -12, 12) * c / 480;
        AddPlayed(input, at, c / 2, 60 + Between(random, 0, 7), chord++, at, late + off + overlap);
        AddPlayed(input, at + c / 2, c / 2, 60 + Between(random, 0, 7), chord++, at + late + off, c - late - off);
    }
}

// Hits of a few ticks on semiquavers and quavers, several drums at once.
void PlayDrums(Input& input, std::mt19937& random)
{
    const Tick c = input.crotchet;
    const Tick step = Between(random, 0, 1) == 0 ? c / 4 : c / 2;
    const Tick hit = std::max<Tick>(1, Between(random, 5, 40) * c / 480);
    int chord = 0;
    for (Tick at = 0; at < 2 * 4 * c; at += step, ++chord) {
        for (const int key : {36, 38, 42, 46, 51}) {
            if (Between(random, 0, 2) != 0) continue;
            AddPlayed(input, at, step, key, chord, at + Between(random, 0, c / 96), hit);
        }
    }
    std::ranges::stable_sort(input.notes, {}, &SourceNote::start);
}

Input GeneratePlayersMusic(std::mt19937& random)
{
    Input input;
    constexpr std::array<Tick, 4> kDivisions{192, 240, 480, 960};
    const auto players = static_cast<Players>(Between(random, 0, 5));
    input.crotchet = players == Players::Rolled ? 480 : kDivisions[static_cast<std::size_t>(Between(random, 0, 3))];
    input.staccatoIndex = Between(random, 0, 3) == 0 ? Between(random, 1, 2) : 0;
    switch (players) {
    case Players::Rolled:
        PlayRolledChords(input, random);
        break;
    case Players::HeldBass:
        PlayHeldBass(input, random);
        break;
    case Players::TwoVoices:
        PlayTwoVoices(input, random);
        break;
    case Players::StaccatoRuns:
        PlayStaccatoRuns(input, random);
        break;
    case Players::LooseSwing:
        PlayLooseSwing(input, random);
        break;
    case Players::Drums:
        PlayDrums(input, random);
        break;
    }
    input.name = kPlayersNames[static_cast<std::size_t>(players)];
    return input;
}

// A MIDI file of format 1 as sequencers write it: a tempo and metre track,
// then the notes, note-offs as note-ons of velocity 0 under running status.
std::vector<unsigned char> MidiFile(const Input& input)
{
    const auto word = [](std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
        for (int b = bytes - 1; b >= 0; --b) out.push_back(static_cast<unsigned char>(value >> (8 * b)));
    };
    const auto delta = [](std::vector<unsigned char>& out, std::uint32_t value) {
        std::vector<unsigned char> bytes{static_cast<unsigned char>(value & 0x7F)};
        while ((value >>= 7) != 0) bytes.push_back(static_cast<unsigned char>(0x80 | (value & 0x7F)));
        out.insert(out.end(), bytes.rbegin(), bytes.rend());
    };
    const auto chunk = [&](std::vector<unsigned char>& file, const std::vector<unsigned char>& track) {
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        word(file, static_cast<std::uint32_t>(track.size()), 4);
        file.insert(file.end(), track.begin(), track.end());
    };
    std::vector<unsigned char> file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2};
    word(file, static_cast<std::uint32_t>(input.crotchet), 2);
    int power = 0;
    while ((1 << power) < input.denominator) ++power;
    chunk(file, {0, 0xFF, 0x58, 4, static_cast<unsigned char>(input.numerator), static_cast<unsigned char>(power), 24,
                 8, 0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20, 0, 0xFF, 0x2F, 0});
    // (time, 0 for a note-off and 1 for a note-on, key)
    std::vector<std::tuple<std::int64_t, int, int>> events;
    for (const auto& note : input.notes) {
        const std::int64_t start = note.start;
        const std::int64_t end = start + note.length;
        events.emplace_back(start, 1, note.key);
        events.emplace_back(end, 0, note.key);
    }
    std::ranges::sort(events);
    std::vector<unsigned char> track;
    std::int64_t now = 0;
    bool status = false;
    for (const auto& [time, on, key] : events) {
        delta(track, static_cast<std::uint32_t>(time - now));
        now = time;
        if (!status) track.push_back(0x90);
        status = true;
        track.push_back(static_cast<unsigned char>(key));
        track.push_back(on != 0 ? 80 : 0);
    }
    track.insert(track.end(), {0, 0xFF, 0x2F, 0});
    chunk(file, track);
    return file;
}

// What the floor test counts over its inputs.
struct Tally {
    int bars{0};
    int wrongBars{0};
    int playedNotes{0};
    int written{0};
    int rounded{0};
    int failures{0};
};

class RoundingFloor : public ::testing::Test {
protected:
    std::shared_ptr<ISong> Read(const Input& input)
    {
        const auto path = folder / "played.mid";
        const auto bytes = MidiFile(input);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        env.config->SetInt("Limits.CrotchetDuration", input.crotchet);
        env.context.EditSettings().SetCrotchetDuration(input.crotchet);
        auto song = run.Import(path);
        EXPECT_TRUE(song.has_value()) << (song ? "" : song.error());
        if (!song) return nullptr;
        MakeTuplets(**song, input);
        return *song;
    }

    // The tuplet command over each group of three quavers.
    void MakeTuplets(ISong& song, const Input& input)
    {
        for (int tuplet = 0; tuplet < input.tuplets; ++tuplet) {
            auto& selection = song.GetSelectList();
            selection.Clear();
            std::shared_ptr<Note> first;
            for (const auto& source : input.notes) {
                if (source.tuplet != tuplet) continue;
                for (const auto& [key, object] : song.GetNoteList()) {
                    auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object));
                    if (note && note->GetTick() == source.tick && note->GetMidiPitch() == source.key) {
                        selection.AddObject(
                            std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)));
                        if (!first) first = note;
                    }
                }
            }
            if (!first) continue;
            auto prototype = std::make_shared<Triplet>(first->Services(), first->GetTrack(), first->GetStave(),
                                                       std::weak_ptr<ITieable>{}, std::weak_ptr<ITieable>{},
                                                       SharpOrFlat::None, MusicObjectFlags{}, 1, 15, 15, 20, 3);
            prototype->SetSpan(2);
            run.WithoutUndo([&] {
                EXPECT_TRUE(song.TupletiseSelected(0, prototype, selection, 0, [](TieWarning) { return true; }));
            });
        }
    }

    void Check(const Input& input, int n, Tally& tally);

    TestContext env;
    TempFolder folder;
    MidiLayoutRun run{env.context, env.notifier, *env.config};
};

void RoundingFloor::Check(const Input& input, int n, Tally& tally)
{
    dlg::AutoLayoutArgs args;
    args.StaccatoIndex = input.staccatoIndex;
    const auto ours = Read(input);
    const auto plain = Read(input);
    ASSERT_TRUE(ours && plain) << input.Name();
    const auto wrong = PlainlyWrongBars(*ours, input.staccatoIndex);
    const auto merged = MergedApartNotes(*ours, input.staccatoIndex);
    ASSERT_TRUE(run.LayOutEveryNote(ours, args).has_value());
    run.WithoutUndo([&] { RoundPlainly(*plain, input.staccatoIndex); });
    ASSERT_TRUE(run.LayOutEveryNote(plain, ArgsAfterPlainRounding()).has_value());

    const auto ourSigns = SignsPerBar(*ours);
    const auto plainSigns = SignsPerBar(*plain);
    const auto page = PageText(*ours);
    std::vector<std::string> broken = BusierBars(ourSigns, plainSigns, merged);
    const auto chords = ChordFaults(*ours, input.staccatoIndex);
    broken.insert(broken.end(), chords.begin(), chords.end());
    ASSERT_TRUE(run.LayOutAgain(ours, args).has_value());
    if (PageText(*ours) != page) broken.push_back("run again, Auto Layout changed its own page");

    tally.bars += static_cast<int>(plainSigns.size());
    tally.wrongBars += static_cast<int>(wrong.size());
    tally.playedNotes += static_cast<int>(input.notes.size());
    for (const auto& [bar, count] : ourSigns) tally.written += count;
    for (const auto& [bar, count] : plainSigns) tally.rounded += count;
    if (!broken.empty() && std::getenv("QS_FLOOR_DUMP") != nullptr) {
        std::cout << "input " << n << " " << input.Name() << "\n";
        for (const auto& line : broken) std::cout << "  ! " << line << "\n";
        for (const auto& note : input.notes)
            std::cout << "  " << note.tick << "+" << note.value << " key " << note.key << " played " << note.start
                      << "+" << note.length << (note.tuplet >= 0 ? " tuplet" : "") << "\n";
        std::cout << "ours:\n" << page << "rounded:\n" << PageText(*plain);
    }
    if (!broken.empty() && ++tally.failures <= 12) {
        std::string text;
        for (std::size_t i = 0; i < broken.size() && i < 6; ++i) text += "\n  " + broken[i];
        ADD_FAILURE() << "input " << n << " (" << input.Name() << "):" << text;
    }
}

void PrintTally(const char* what, int inputs, const Tally& tally)
{
    std::cout << "[ floor ] " << what << ": " << inputs << " inputs, " << tally.bars << " bars, " << tally.wrongBars
              << " where the rounding is plainly wrong; signs per played note "
              << 1.0 * tally.written / std::max(1, tally.playedNotes) << ", the rounding's "
              << 1.0 * tally.rounded / std::max(1, tally.playedNotes) << "\n";
}

TEST_F(RoundingFloor, NoBarIsWrittenWorseThanTheRoundingWritesIt)
{
    std::mt19937 random(kFloorSeed);
    Tally tally;
    for (int n = 0; n < kInputs; ++n) {
        const Input input = Generate(random);
        if (!input.notes.empty()) Check(input, n, tally);
    }
    PrintTally("written rhythms played", kInputs, tally);
}

TEST_F(RoundingFloor, MusicPlayedAsPlayersPlayItIsNoBusierThanTheRounding)
{
    std::mt19937 random(kPlayersSeed);
    Tally tally;
    for (int n = 0; n < kPlayersInputs; ++n) {
        const Input input = GeneratePlayersMusic(random);
        if (!input.notes.empty()) Check(input, n, tally);
    }
    PrintTally("played as players play", kPlayersInputs, tally);
}

// Figures named where the floor was asked for, read from MIDI files and laid
// out with the defaults as above: what each must hold, beside the floor.
struct Figure {
    const char* name;
    Input input;
    // Notes not in tuplet time that the page must start with, as (tick,
    // written length), in order; empty where the floor alone is asked.
    std::vector<std::pair<Tick, Tick>> firstNotes;
};

void PrintTo(const Figure& figure, std::ostream* out) { *out << figure.name; }

// Played exactly as written: each note starts on its tick and sounds its value.
SourceNote Exact(Tick tick, Tick value, int key, int chord, int tuplet = -1)
{
    return {tick, value, key, chord, tuplet, tick, value};
}

// Quaver triplets of exactly 160 ticks at 480, with no tuplet mark, over two bars.
Input UnmarkedTriplets()
{
    Input input;
    for (int i = 0; i < 24; ++i) input.notes.push_back(Exact(160 * i, 160, 60 + i % 5, i));
    return input;
}

// At 240 a written dotted semiquaver, demisemiquaver and quaver, and on the
// next beat three quavers the tuplet command makes a triplet.
Input FigureBeforeATuplet()
{
    Input input;
    input.crotchet = 240;
    input.notes = {Exact(0, 90, 60, 0),       Exact(90, 30, 62, 1),      Exact(120, 120, 64, 2),
                   Exact(240, 240, 65, 3),    Exact(480, 120, 67, 4, 0), Exact(600, 120, 69, 5, 0),
                   Exact(720, 120, 71, 6, 0), Exact(960, 240, 72, 7)};
    input.tuplets = 1;
    return input;
}

// Written at 480 to the crotchet, played as given: (tick, value, key, played
// start, played length); notes at one tick make a chord.
using PlayedNote = std::tuple<Tick, Tick, int, std::int64_t, Tick>;
Input PlayedAt480(const std::vector<PlayedNote>& notes)
{
    Input input;
    int chord = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const auto& [tick, value, key, start, length] = notes[i];
        if (i > 0 && std::get<0>(notes[i - 1]) != tick) ++chord;
        input.notes.push_back({tick, value, key, chord, -1, start, length});
    }
    return input;
}

// Quavers held by a sequencer's gate of 75%.
Input GatedQuavers()
{
    std::vector<PlayedNote> notes;
    for (int i = 0; i < 8; ++i) notes.emplace_back(240 * i, 240, 60 + i % 3, 240 * i, 180);
    return PlayedAt480(notes);
}

// Every beat C3 and a melody note 22 ticks after it, each held 430 ticks, for 16 beats.
Input RolledChords()
{
    std::vector<PlayedNote> notes;
    for (Tick beat = 0; beat < 16 * 480; beat += 480) {
        notes.emplace_back(beat, 480, 48, beat, 430);
        notes.emplace_back(beat, 480, 64 + (beat / 480) % 5, beat + 22, 430);
    }
    return PlayedAt480(notes);
}

// Four legato semiquavers the rounding stacks, a crotchet, four staccato
// semiquavers of 56 ticks and a crotchet; then crotchets and the same run.
Input StaccatoRunTwice()
{
    std::vector<PlayedNote> notes;
    for (int i = 0; i < 4; ++i) notes.emplace_back(120 * i, 120, 60 + i, 120 * i, 150);
    notes.emplace_back(480, 480, 64, 480, 460);
    for (const Tick bar : {0, 1920}) {
        if (bar > 0) {
            notes.emplace_back(bar, 480, 60, bar, 460);
            notes.emplace_back(bar + 480, 480, 62, bar + 480, 460);
        }
        for (int i = 0; i < 4; ++i) notes.emplace_back(bar + 960 + 120 * i, 120, 67 - i, bar + 960 + 120 * i, 56);
        notes.emplace_back(bar + 1440, 480, 60, bar + 1440, 460);
    }
    return PlayedAt480(notes);
}

// Swung quavers of 320 and 160 ticks, the long one held 30 ticks into the
// short one, the short one `off` ticks late.
Input LooseLegatoSwing(int off)
{
    std::vector<PlayedNote> notes;
    for (Tick beat = 0; beat < 1920; beat += 480) {
        notes.emplace_back(beat, 240, 60 + (beat / 480) % 3, beat, 350 + off);
        notes.emplace_back(beat + 240, 240, 64, beat + 320 + off, 160 - off);
    }
    notes.emplace_back(1920, 480, 67, 1920, 470);
    return PlayedAt480(notes);
}

// A bass line's last two bars, as a game's file plays it (at 240 to the
// crotchet, here twice as long): a note held over the bar line from a bar
// read again, and the last chord struck again at the same key before the
// note under it ends. The notes sounding on after the last start are not
// cut at one another's ends, so the rounding's bar is no busier than that.
Input LastChordStruckAgainUnderItself()
{
    constexpr std::array<std::tuple<Tick, Tick, int>, 27> kAt240{{
        {0, 240, 21},    {0, 160, 24},   {160, 34, 22},   {160, 80, 24},   {240, 42, 22},  {240, 160, 24},
        {400, 36, 22},   {400, 80, 24},  {480, 240, 21},  {480, 160, 24},  {640, 80, 24},  {720, 320, 22},
        {720, 160, 24},  {880, 80, 24},  {960, 240, 21},  {960, 160, 24},  {1120, 80, 24}, {1200, 240, 22},
        {1200, 160, 24}, {1360, 80, 24}, {1440, 240, 21}, {1440, 160, 24}, {1600, 80, 24}, {1680, 220, 22},
        {1680, 160, 24}, {1840, 10, 24}, {1850, 60, 24},
    }};
    std::vector<PlayedNote> notes;
    for (const auto& [start, length, key] : kAt240)
        notes.emplace_back(2 * start, 2 * length, key, 2 * start, 2 * length);
    return PlayedAt480(notes);
}

std::vector<Figure> Figures()
{
    return {
        {"UnmarkedTripletsAreNoClusters", UnmarkedTriplets(), {}},
        // A tuplet made later switches nothing before it.
        {"OneTupletSwitchesNoReadingBeforeIt", FigureBeforeATuplet(), {{0, 90}, {90, 30}, {120, 120}, {240, 240}}},
        {"GatedQuaversStayQuavers", GatedQuavers(), {{0, 240}, {240, 240}, {480, 240}}},
        // A dotted minim held 95% from 3 ticks late, then silence.
        {"DottedMinimHeldAlmostWholeBeforeSilence", PlayedAt480({{0, 1440, 60, 3, 1368}}), {{0, 1440}}},
        {"DottedCrotchetHeldAlmostWholeBeforeAQuaverRest",
         PlayedAt480({{0, 720, 60, 0, 662}, {960, 480, 62, 960, 480}}),
         {{0, 720}, {960, 480}}},
        // The semiquaver of a dotted figure 12 ticks late, then 12 early.
        {"SemiquaverTwelveTicksLate",
         PlayedAt480({{0, 360, 60, 0, 350},
                      {360, 120, 62, 372, 108},
                      {480, 360, 64, 480, 350},
                      {840, 120, 65, 852, 108},
                      {960, 480, 67, 960, 470}}),
         {{0, 360}, {360, 120}, {480, 360}, {840, 120}, {960, 480}}},
        {"SemiquaverTwelveTicksEarly",
         PlayedAt480({{0, 360, 60, 0, 340},
                      {360, 120, 62, 348, 132},
                      {480, 360, 64, 480, 340},
                      {840, 120, 65, 828, 132},
                      {960, 480, 67, 960, 470}}),
         {{0, 360}, {360, 120}, {480, 360}, {840, 120}, {960, 480}}},
        // Swung legato: each note on the beat held 44 ticks into the one after it.
        {"SwungLegato",
         PlayedAt480({{0, 240, 60, 0, 364},
                      {240, 240, 62, 320, 160},
                      {480, 240, 64, 480, 364},
                      {720, 240, 65, 800, 160},
                      {960, 480, 67, 960, 480}}),
         {{0, 240}, {240, 240}, {480, 240}, {720, 240}, {960, 480}}},
        // A2 and C3 let go 7 ticks apart: one chord of one value.
        {"ChordLetGoApart", PlayedAt480({{0, 120, 45, 0, 121}, {0, 120, 48, 0, 128}, {480, 480, 50, 480, 470}}), {}},
        {"ChordsRolledStayChords", RolledChords(), {{0, 480}, {0, 480}, {480, 480}, {480, 480}}},
        {"StaccatoRunAfterStackedSemiquavers",
         StaccatoRunTwice(),
         {{0, 120}, {120, 120}, {240, 120}, {360, 120}, {480, 480}, {960, 120}, {1080, 120}, {1200, 120}, {1320, 120}}},
        {"LegatoSwingShortNoteLate", LooseLegatoSwing(6), {{0, 240}, {240, 240}, {480, 240}, {720, 240}}},
        {"LegatoSwingShortNoteEarly", LooseLegatoSwing(-12), {}},
        {"LastChordStruckAgainUnderItself", LastChordStruckAgainUnderItself(), {}},
    };
}

std::vector<std::pair<Tick, Tick>> FirstNotesInPlainTime(const ISong& song, std::size_t count)
{
    std::vector<std::pair<Tick, Tick>> notes;
    for (const auto& [key, object] : song.GetNoteList()) {
        const auto* note = dynamic_cast<const Note*>(object.get());
        if (note && note->GetTripletFlag() == 0 && notes.size() < count)
            notes.emplace_back(note->GetTick(), note->GetDuration());
    }
    return notes;
}

class NamedFigures : public RoundingFloor, public ::testing::WithParamInterface<Figure> {};

TEST_P(NamedFigures, AreWrittenAsMeantNoBusierThanTheRoundingAndOnce)
{
    const Input& input = GetParam().input;
    dlg::AutoLayoutArgs args;
    const auto ours = Read(input);
    const auto plain = Read(input);
    ASSERT_TRUE(ours && plain);
    const auto merged = MergedApartNotes(*ours, 0);
    ASSERT_TRUE(run.LayOutEveryNote(ours, args).has_value());
    run.WithoutUndo([&] { RoundPlainly(*plain, 0); });
    ASSERT_TRUE(run.LayOutEveryNote(plain, ArgsAfterPlainRounding()).has_value());

    const auto page = PageText(*ours);
    const auto rounded = SignsPerBar(*plain);
    if (std::getenv("QS_FIGURE_DUMP") != nullptr) std::cout << "ours:\n" << page << "rounded:\n" << PageText(*plain);
    EXPECT_EQ(BusierBars(SignsPerBar(*ours), rounded, merged), std::vector<std::string>{}) << page;
    EXPECT_EQ(ChordFaults(*ours, input.staccatoIndex), std::vector<std::string>{}) << page;
    const auto& expected = GetParam().firstNotes;
    if (!expected.empty()) {
        EXPECT_EQ(FirstNotesInPlainTime(*ours, expected.size()), expected) << page;
    }
    ASSERT_TRUE(run.LayOutAgain(ours, args).has_value());
    EXPECT_EQ(PageText(*ours), page);
}

INSTANTIATE_TEST_SUITE_P(Floor, NamedFigures, ::testing::ValuesIn(Figures()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
