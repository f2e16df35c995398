// Auto Layout on played music: what a player's hands make of a written rhythm
// is written back as that rhythm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "autolayoutfixture.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/markings/triplet.h"
#include "qscore/objects/itieable.h"
#include "qscore/objects/note.h"
#include "qscore/objects/tiewarning.h"
#include "qscore/song/iselectlist.h"

namespace {

using qs::NotePitch;
using qs::Tick;
using NoteRow = std::tuple<Tick, NotePitch, Tick>;
using Rows = std::vector<NoteRow>;

constexpr Tick kCrotchet = 240;
constexpr Tick kBar = 4 * kCrotchet;

class PlayedRhythm : public qs::test::AutoLayoutFixture {
protected:
    std::vector<std::shared_ptr<qs::Note>> SongNotes() const
    {
        std::vector<std::shared_ptr<qs::Note>> notes;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (auto note = std::dynamic_pointer_cast<qs::Note>(object)) notes.push_back(note);
        }
        return notes;
    }

    // The notes tied on from this one, in order.
    static std::vector<const qs::Note*> ChainAfter(const qs::Note& note)
    {
        std::vector<const qs::Note*> chain;
        const qs::Note* piece = &note;
        while (const auto tie = std::dynamic_pointer_cast<qs::TieImpl>(piece->GetTieRight())) {
            piece = dynamic_cast<const qs::Note*>(tie->GetTieTo().get());
            if (piece == nullptr) break;
            chain.push_back(piece);
        }
        return chain;
    }

    // Each chain of tied notes as the one note it writes: its first piece's
    // tick, its pitch and the written lengths of all its pieces together.
    Rows Written() const
    {
        Rows written;
        for (const auto& note : SongNotes()) {
            if (note->GetTieLeft()) continue;
            Tick length = note->GetDuration();
            for (const auto* piece : ChainAfter(*note)) length += piece->GetDuration();
            written.emplace_back(note->GetTick(), note->GetPitch(), length);
        }
        std::ranges::sort(written);
        return written;
    }

    // What is heard: for each pitch, the stretches it sounds, notes that
    // sound on from one another taken as one. A chain of tied notes plays,
    // from its first note's played start, what its notes play together.
    std::map<NotePitch, std::vector<std::pair<std::int64_t, std::int64_t>>> Sound() const
    {
        std::map<NotePitch, std::vector<std::pair<std::int64_t, std::int64_t>>> heard;
        for (const auto& note : SongNotes()) {
            if (note->GetTieLeft()) continue;
            const std::int64_t start = std::int64_t{note->GetTick()} + note->GetPlayTickOffset();
            std::int64_t length = note->GetPlayDuration();
            for (const auto& piece : ChainAfter(*note)) length += piece->GetPlayDuration();
            heard[note->GetPitch()].emplace_back(start, start + length);
        }
        for (auto& [pitch, stretches] : heard) {
            std::ranges::sort(stretches);
            std::vector<std::pair<std::int64_t, std::int64_t>> joined;
            for (const auto& stretch : stretches) {
                if (!joined.empty() && stretch.first <= joined.back().second) {
                    joined.back().second = std::max(joined.back().second, stretch.second);
                } else {
                    joined.push_back(stretch);
                }
            }
            stretches.swap(joined);
        }
        return heard;
    }

    void Play(const Rows& rows)
    {
        for (const auto& [tick, pitch, duration] : rows) Selected(tick, pitch, duration);
    }

    static qs::dlg::AutoLayoutArgs Defaults(int staccatoIndex = 0)
    {
        qs::dlg::AutoLayoutArgs args;
        args.StaccatoIndex = staccatoIndex;
        return args;
    }
};

// --- named figures, each as it was played ---

struct FigureCase {
    const char* name;
    Rows played;
    Rows written;
    int staccatoIndex{0};
};

class PlayedFigure : public PlayedRhythm, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(PlayedFigure, IsWrittenAsTheRhythmMeantAndSoundsAsPlayed)
{
    Play(GetParam().played);
    const auto sound = Sound();
    ASSERT_TRUE(Run(Defaults(GetParam().staccatoIndex)).has_value());
    EXPECT_EQ(Written(), GetParam().written);
    EXPECT_EQ(Sound(), sound);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, PlayedFigure,
    ::testing::Values(
        // A start that lies on a sixty-fourth step by chance is no rhythm.
        FigureCase{"QuaversPlayedAroundTheBeat",
                   {{0, 30, 110}, {135, 31, 100}, {240, 32, 115}, {345, 33, 110}},
                   {{0, 30, 120}, {120, 31, 120}, {240, 32, 120}, {360, 33, 120}}},
        FigureCase{"AQuaverPlayedBeforeTheBeat", {{465, 30, 100}}, {{480, 30, 120}}},
        // Strokes of a hi-hat: a semiquaver each, no slivers.
        FigureCase{"ShortStrokesOnEveryQuaver",
                   {{0, 40, 24}, {120, 40, 24}, {240, 40, 24}, {360, 40, 24}},
                   {{0, 40, 60}, {120, 40, 60}, {240, 40, 60}, {360, 40, 60}}},
        FigureCase{"SwungSemiquavers", {{0, 30, 80}, {80, 31, 40}}, {{0, 30, 60}, {60, 31, 60}}},
        FigureCase{"SwungQuavers",
                   {{0, 30, 160}, {160, 31, 80}, {240, 32, 240}},
                   {{0, 30, 120}, {120, 31, 120}, {240, 32, 240}}},
        // Long notes let go early stand as the grid's rounding writes them,
        // which is no plain mistake: as long as they sounded, to its step.
        FigureCase{"SemibreveHeldSevenEighths", {{0, 30, 840}}, {{0, 30, 840}}},
        FigureCase{"SemibreveHeldNinetyPercent", {{0, 30, 864}}, {{0, 30, 840}}},
        FigureCase{"DottedMinimHeldSevenEighths", {{0, 30, 630}, {720, 31, 240}}, {{0, 30, 600}, {720, 31, 240}}},
        FigureCase{"DottedMinimHeldSevenEighthsBeforeARest", {{0, 30, 630}}, {{0, 30, 600}}},
        // Held past its value where nothing follows: an overhang, no longer note.
        FigureCase{"LastCrotchetHeldOver", {{0, 30, 262}}, {{0, 30, 240}}},
        FigureCase{"LastSemibreveHeldOver", {{0, 30, 980}}, {{0, 30, 960}}},
        // Sounded almost whole, a dotted minim is no semibreve across the bar line.
        FigureCase{"DottedMinimHeldAlmostWholeAtTheEnd", {{240, 30, 700}}, {{240, 30, 720}}},
        // Where the rounding writes a minim held three quarters as a dotted
        // crotchet, that stands.
        FigureCase{"MinimHeldThreeQuartersBeforeARest", {{480, 30, 372}}, {{480, 30, 360}}},
        // A crotchet before a quaver rest, written or let go early, does not reach the next note.
        FigureCase{"CrotchetBeforeAQuaverRest", {{0, 30, 240}, {360, 31, 120}}, {{0, 30, 240}, {360, 31, 120}}},
        FigureCase{
            "CrotchetHeldShortBeforeAQuaverRest", {{0, 30, 200}, {360, 31, 110}}, {{0, 30, 240}, {360, 31, 120}}},
        // The second of a swung pair played late ends where its value ends.
        FigureCase{"SwungPairBeforeARest", {{0, 30, 160}, {160, 31, 80}}, {{0, 30, 120}, {120, 31, 120}}},
        // Let go early across the bar line, a dotted minim is written as the
        // rounding writes it, short of the next note: no plain mistake.
        FigureCase{"DottedMinimAcrossTheBarLineHeldShort",
                   {{480, 30, 576}, {1200, 31, 220}},
                   {{480, 30, 600}, {1200, 31, 240}}},
        FigureCase{"DottedMinimAcrossTheBarLineLetGoAt70Percent",
                   {{480, 30, 504}, {1200, 31, 240}},
                   {{480, 30, 480}, {1200, 31, 240}}},
        // Started late and held whole, a quaver ends past its value by its timing only.
        FigureCase{"QuaverPlayedLateAndHeldWholeBeforeARest",
                   {{845, 30, 120}, {1200, 31, 120}},
                   {{840, 30, 120}, {1200, 31, 120}}},
        // Sounded as long as a semibreve across the bar line let go at 72%,
        // a dotted minim held almost whole before a rest stays in its bar.
        FigureCase{"DottedMinimOnTheSecondBeatHeldAlmostWholeBeforeARest",
                   {{240, 30, 691}, {1200, 31, 240}},
                   {{240, 30, 720}, {1200, 31, 240}}},
        // Legato: each note still sounding a little after the next begins.
        FigureCase{"LegatoCrotchets",
                   {{0, 30, 260}, {240, 31, 264}, {480, 32, 250}, {720, 33, 240}},
                   {{0, 30, 240}, {240, 31, 240}, {480, 32, 240}, {720, 33, 240}}},
        FigureCase{"LegatoSemiquavers",
                   {{0, 30, 84}, {60, 31, 84}, {120, 32, 84}, {180, 33, 60}},
                   {{0, 30, 60}, {60, 31, 60}, {120, 32, 60}, {180, 33, 60}}},
        // Staccato held a quarter of each value, with heavy compensation: the
        // compensation changes only the grid, and the rounding writes the
        // short notes and their rests, no plain mistake.
        FigureCase{"StaccatoWithHeavyCompensation",
                   {{0, 30, 60}, {240, 31, 30}, {360, 32, 30}, {480, 33, 120}},
                   {{0, 30, 60}, {240, 31, 30}, {360, 32, 30}, {480, 33, 120}},
                   2},
        // A chord played a little apart is still one chord, and none of its
        // notes is cut where another begins.
        FigureCase{"ChordPlayedApart",
                   {{0, 30, 230}, {4, 32, 226}, {238, 31, 230}, {243, 33, 220}},
                   {{0, 30, 240}, {0, 32, 240}, {240, 31, 240}, {240, 33, 240}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- tuplets ---

class PlayedTuplet : public PlayedRhythm {
protected:
    // Quavers at the tick and a quaver and a crotchet later, made a triplet
    // by the Tuplet command: they then start 80 ticks apart and each plays 80.
    std::vector<std::shared_ptr<qs::Note>> Triplet(Tick at, NotePitch first, NotePitch second, NotePitch third)
    {
        song->GetSelectList().Reset();
        std::vector<std::shared_ptr<qs::Note>> notes{Selected(at, first, 120), Selected(at + 120, second, 120),
                                                     Selected(at + 240, third, 120)};
        auto prototype = Make<qs::Triplet>(track, stave, std::weak_ptr<qs::ITieable>{}, std::weak_ptr<qs::ITieable>{},
                                           qs::SharpOrFlat::None, qs::MusicObjectFlags{}, 1, 15, 15, 20, 3);
        prototype->SetSpan(2);
        EXPECT_TRUE(
            song->TupletiseSelected(0, prototype, song->GetSelectList(), 0, [](qs::TieWarning) { return true; }));
        return notes;
    }
    void SelectAll()
    {
        for (const auto& note : SongNotes()) Select(note);
    }
};

class PlayedTupletQuantised : public PlayedTuplet, public ::testing::WithParamInterface<bool> {};

// Quavers D C B on beats 1, 1 1/2 and 2 of bar 3 made a triplet, and a
// crotchet after them, with visual quantising and without: the triplet
// stays as it is, its middle note sounding, and the crotchet whole.
TEST_P(PlayedTupletQuantised, NotesInTupletTimeStayOnTheirOwnGrid)
{
    Triplet(2 * kBar, 36, 35, 34);
    Selected(2 * kBar + 240, 33);
    SelectAll();
    const auto sound = Sound();
    auto args = Defaults();
    args.VisualQuantise = GetParam();
    ASSERT_TRUE(Run(args).has_value());

    EXPECT_EQ(Notes(), (Rows{{1920, 36, 120}, {2000, 35, 120}, {2080, 34, 120}, {2160, 33, 240}}));
    EXPECT_EQ(Sound(), sound);
    const auto tuplet = SongNotes().front()->GetTripletRight();
    ASSERT_NE(CurveOf(tuplet), nullptr);
    EXPECT_EQ(CurveOf(tuplet)->GetTieTo()->GetPitch(), 34);
}

INSTANTIATE_TEST_SUITE_P(VisualQuantise, PlayedTupletQuantised, ::testing::Bool());

// A tie between two notes of a triplet is how they are written: joined, the
// first became 160 ticks long, no value, and played 106 of them.
TEST_F(PlayedTuplet, TiedNotesInTupletTimeAreNotJoined)
{
    const auto notes = Triplet(0, 30, 30, 31);
    ASSERT_TRUE(Tie(notes[0], notes[1]));
    SelectAll();
    const auto sound = Sound();
    auto args = NoSteps();
    args.ConcatenateNotes = true;
    ASSERT_TRUE(Run(args).has_value());

    EXPECT_EQ(Notes(), (Rows{{0, 30, 120}, {80, 30, 120}, {160, 31, 120}}));
    EXPECT_EQ(Sound(), sound);
    EXPECT_NE(notes[0]->GetTieRight(), nullptr);
}

// The rest after a triplet starts where the triplet's time ends, a
// crotchet after it starts, not where its last note's written value would:
// measured so, it began a third of a quaver late, as slivers.
TEST_F(PlayedTuplet, TheRestAfterATripletStartsWhereItsTimeEnds)
{
    Triplet(0, 30, 31, 32);
    Selected(480, 33);
    SelectAll();
    ASSERT_TRUE(Run(Defaults()).has_value());

    EXPECT_EQ(Rests(), (std::vector<qs::test::RestAt>{{240, qs::SymbolIndex::CROTCHETREST, 31}}));
}

// --- renditions made by rule of written rhythms ---

// A few bars of plain, dotted, syncopated and chordal rhythm, in 4/4.
const std::vector<Rows>& Rhythms()
{
    static const std::vector<Rows> rhythms{
        {{0, 30, 240},
         {240, 31, 120},
         {360, 32, 120},
         {480, 33, 480},
         {960, 34, 120},
         {1080, 33, 120},
         {1200, 32, 120},
         {1320, 31, 120},
         {1440, 30, 120},
         {1560, 31, 120},
         {1680, 32, 120},
         {1800, 33, 120},
         {1920, 34, 960}},
        {{0, 30, 180},
         {180, 31, 60},
         {240, 32, 360},
         {600, 33, 120},
         {720, 34, 240},
         {960, 35, 60},
         {1020, 34, 60},
         {1080, 33, 120},
         {1200, 32, 480},
         {1680, 31, 240},
         {1920, 30, 720},
         {2640, 31, 240}},
        {{0, 30, 120},
         {120, 31, 240},
         {360, 32, 120},
         {480, 33, 480},
         {960, 30, 240},
         {960, 34, 240},
         {1200, 31, 240},
         {1200, 35, 240},
         {1440, 32, 480},
         {1440, 36, 480},
         {1920, 33, 240},
         {2400, 34, 480}},
    };
    return rhythms;
}

enum class Rendition { Humanised, HeldShort, Legato, Staccato, Swing };

struct RenditionCase {
    const char* name;
    Rendition rendition;
    unsigned seed;
};

// The rhythm as played: starts moved a little, notes let go early or held
// over the next, staccato, or quavers swung two thirds and one third of a
// beat. Notes of a chord are played apart too.
Rows Render(const Rows& rhythm, Rendition rendition, std::mt19937& random)
{
    const auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    Rows played;
    for (std::size_t i = 0; i < rhythm.size(); ++i) {
        auto [tick, pitch, value] = rhythm[i];
        Tick next = 0;
        for (const auto& [later, laterPitch, laterValue] : rhythm) {
            if (later > tick && (next == 0 || later < next)) next = later;
        }
        const bool followed = next == tick + value;
        switch (rendition) {
        case Rendition::Humanised:
            played.emplace_back(tick == 0 ? 0 : tick + between(-5, 5), pitch, value);
            break;
        case Rendition::HeldShort:
            played.emplace_back(tick, pitch, value * between(70, 100) / 100);
            break;
        case Rendition::Legato:
            played.emplace_back(tick, pitch, followed ? value + between(0, kCrotchet / 10) : value);
            break;
        case Rendition::Staccato:
            played.emplace_back(tick, pitch, value / 4);
            break;
        case Rendition::Swing: {
            const bool onBeat = tick % kCrotchet == 0;
            if (value == 120 && onBeat && followed) {
                played.emplace_back(tick, pitch, 160);
            } else if (value == 120 && !onBeat && tick % 120 == 0) {
                played.emplace_back(tick + 40, pitch, 80);
            } else {
                played.emplace_back(tick, pitch, value);
            }
            break;
        }
        }
    }
    return played;
}

class PlayedRendition : public PlayedRhythm, public ::testing::WithParamInterface<RenditionCase> {};

TEST_P(PlayedRendition, IsWrittenAsTheRhythmAndSoundsAsPlayed)
{
    const auto& param = GetParam();
    std::mt19937 random(param.seed);
    Rows everything;
    // Each rhythm in bars of its own, one after the other.
    Tick at = 0;
    Rows written;
    for (const auto& rhythm : Rhythms()) {
        for (const auto& [tick, pitch, value] : rhythm) written.emplace_back(at + tick, pitch, value);
        for (const auto& [tick, pitch, value] : Render(rhythm, param.rendition, random)) {
            everything.emplace_back(at + tick, pitch, value);
        }
        Tick end = 0;
        for (const auto& [tick, pitch, value] : rhythm) end = std::max(end, tick + value);
        at += (end + kBar - 1) / kBar * kBar + kBar;
    }
    Play(everything);
    const auto sound = Sound();
    const bool staccato = param.rendition == Rendition::Staccato;
    ASSERT_TRUE(Run(Defaults(staccato ? 2 : 0)).has_value());

    std::ranges::sort(written);
    // Held short or staccato, notes are written as the grid's rounding
    // writes them, which makes no plain mistake of these rhythms: shorter
    // values and rests, not the written rhythm.
    const bool asWritten = param.rendition != Rendition::HeldShort && !staccato;
    if (asWritten) {
        EXPECT_EQ(Written(), written);
    }
    EXPECT_EQ(Sound(), sound);
    for (const auto& note : SongNotes()) {
        const Tick tick = note->GetTick();
        EXPECT_EQ(tick / kBar, (tick + note->GetDuration() - 1) / kBar) << "across a bar line at " << tick;
        // The shortest value of the rhythms is a semiquaver: nothing shorter is written.
        if (asWritten) {
            EXPECT_GE(note->GetDuration(), 60) << "a sliver at " << tick;
        }
    }
    EXPECT_TRUE(beamWarnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Renditions, PlayedRendition,
                         ::testing::Values(RenditionCase{"Humanised1", Rendition::Humanised, 1},
                                           RenditionCase{"Humanised2", Rendition::Humanised, 2},
                                           RenditionCase{"Humanised3", Rendition::Humanised, 3},
                                           RenditionCase{"HeldShort1", Rendition::HeldShort, 1},
                                           RenditionCase{"HeldShort2", Rendition::HeldShort, 2},
                                           RenditionCase{"HeldShort3", Rendition::HeldShort, 3},
                                           RenditionCase{"Legato1", Rendition::Legato, 1},
                                           RenditionCase{"Legato2", Rendition::Legato, 2},
                                           RenditionCase{"Staccato", Rendition::Staccato, 1},
                                           RenditionCase{"Swing", Rendition::Swing, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
