// Music that carries a time signature is pasted, merged and replicated so
// that the signature starts a bar of the song: put at the insertion marker
// inside a bar, it goes on to the bar line where the signature takes effect,
// and every pasted bar keeps its beats. Music without one lands at the marker.
#include <gtest/gtest.h>

#include <QApplication>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/clipboard/replicateargs.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/iselectable.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songbars.h"
#include "testsupport/kitsigns.h"
#include "testsupport/realmidifiles.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

using test::kClear;
using test::kCopy;
using test::kPaste;
using test::kReplicate;
using test::kSelectAll;

namespace fs = std::filesystem;

constexpr Tick kWaltzBar = 720;

// A note's place counted from the bar of a time signature, its beat and its tick.
using BarPlace = std::tuple<Bar, int, int>;

class FramePasteMetre : public test::FrameFixture {
protected:
    // A bar of 3/4 and a note after it, with the signature or without, on the
    // clipboard; the song is then emptied, and counts in 4/4 bars of 960.
    void CopyWaltzAndEmpty(bool withTimeSig)
    {
        // Filed at the start, it gives the song's own signature there its 3/4.
        song->AddToList(test::MakeTimeSigAt(Services(), 0, 3, 4));
        song->GetSelectList().Clear();
        for (const auto& [key, object] : song->GetGlobalList()) {
            if (withTimeSig && object->GetObjectType() == ObjectType::TimeSig) Select(object);
        }
        int taken = 0;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (taken++ == 4) break;
            Select(object);
        }
        ASSERT_TRUE(frame->DispatchCommand(kCopy));
        ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
        ASSERT_TRUE(frame->DispatchCommand(kClear));
        ASSERT_TRUE(NoteTicks().empty());
        ASSERT_TRUE(TimeSigTicks().empty());
        song->ClearUndo();
    }

    void Select(const std::shared_ptr<const IPersistable>& object)
    {
        if (auto selectable = std::dynamic_pointer_cast<ISelectable>(std::const_pointer_cast<IPersistable>(object)))
            song->GetSelectList().AddObject(selectable);
    }

    void SetMarker(Tick tick) { context.Ports().GetStateFactory()->GetState().marker.tick = tick; }

    [[nodiscard]] std::vector<Tick> NoteTicks() const
    {
        std::vector<Tick> ticks;
        for (const auto& [key, object] : song->GetNoteList()) {
            if (const auto* note = dynamic_cast<const IMusicObjectView*>(object.get()))
                ticks.push_back(note->GetTick());
        }
        return ticks;
    }

    [[nodiscard]] std::vector<Tick> TimeSigTicks() const
    {
        std::vector<Tick> ticks;
        for (const auto& [key, object] : song->GetGlobalList()) {
            const auto* sign = dynamic_cast<const IMusicObjectView*>(object.get());
            if (sign && object->GetObjectType() == ObjectType::TimeSig) ticks.push_back(sign->GetTick());
        }
        return ticks;
    }

    [[nodiscard]] SongBars Bars() const { return SongBars(*SongOf(context), *context.Services().GetControlFlags()); }

    bool OpenSong(const fs::path& path)
    {
        if (frame->IsSongModified()) interaction.QueueAnswer(platform::Answer::No);
        return frame->Open(path, FilterList::FileIn);
    }

    // Every note's place in the bars of the shown song, counted from the bar the first time signature starts.
    [[nodiscard]] std::vector<BarPlace> NotePlaces() const
    {
        const auto shown = SongOf(context);
        const auto bars = SongBars(*shown, *context.Services().GetControlFlags());
        Bar first = 0;
        for (const auto& [key, object] : shown->GetGlobalList()) {
            if (object->GetObjectType() != ObjectType::TimeSig) continue;
            first = bars.TickToBar(dynamic_cast<const IMusicObjectView&>(*object).GetTick());
            break;
        }
        std::vector<BarPlace> places;
        for (const auto& [key, object] : shown->GetNoteList()) {
            const auto* note = dynamic_cast<const IMusicObjectView*>(object.get());
            if (note == nullptr) continue;
            const auto at = bars.ToBarBeatTick(note->GetTick());
            places.emplace_back(at.bar - first, at.beat, at.tick);
        }
        std::ranges::sort(places);
        return places;
    }

    // The waltz's notes stand on its beats from the tick, and its fourth opens the next bar.
    void ExpectWaltzFrom(Tick start) const
    {
        EXPECT_EQ(NoteTicks(), (std::vector<Tick>{start, start + 240, start + 480, start + 720}));
        const auto bars = Bars();
        const Bar first = bars.TickToBar(start);
        EXPECT_EQ(bars.BarToTick(first), start) << "the first note opens a bar";
        EXPECT_EQ(bars.ToBarBeatTick(start + 480).beat, 2);
        EXPECT_EQ(bars.TickToBar(start + kWaltzBar), first + 1);
        EXPECT_EQ(bars.BarToTick(first + 1), start + kWaltzBar) << "a bar of 3/4 after the signature";
    }
};

// Where the marker stands and where the signature and the music go: at the
// end of a line the marker holds the last tick of the line's last bar.
struct Landing {
    Tick marker;
    Tick expected;
};

TEST_F(FramePasteMetre, PastedTimeSignatureStartsTheBarWhereItTakesEffect)
{
    CopyWaltzAndEmpty(true);
    for (const auto [marker, expected] :
         {Landing{2879, 2880}, Landing{2400, 2880}, Landing{2880, 2880}, Landing{0, 0}, Landing{1, 960}}) {
        SCOPED_TRACE(marker);
        SetMarker(marker);
        ASSERT_TRUE(frame->DispatchCommand(kPaste));
        EXPECT_EQ(TimeSigTicks(), std::vector<Tick>{expected});
        ExpectWaltzFrom(expected);
        EXPECT_TRUE(interaction.Prompts().empty()) << "nothing to ask";
        song->Undo();
        EXPECT_TRUE(NoteTicks().empty());
        EXPECT_TRUE(TimeSigTicks().empty());
    }
}

// The principle on a shipped song and on real MIDI files of other programs:
// wherever the marker stands, the pasted music's first time signature opens
// a bar no more than a bar after it, and every note keeps its bar, beat and
// tick, counted from that signature's bar, as in the song it was copied from.
TEST_F(FramePasteMetre, PastedMusicKeepsItsBarsWhereverTheMarkerStands)
{
    std::vector<fs::path> songs{test::BuildFolder() / "music" / "Waltz for two.qsw"};
    const auto real = test::RealMidiFiles();
    for (std::size_t i = 0; i < real.size() && i < 3; ++i) songs.push_back(real[i * real.size() / 3]);
    const Tick markers[]{0, 1, 60, 240, 479, 900, 959, 960, 1500, 2879};
    for (const auto& path : songs) {
        SCOPED_TRACE(path.filename().string());
        ASSERT_TRUE(OpenSong(path));
        const auto copied = NotePlaces();
        ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
        ASSERT_TRUE(frame->DispatchCommand(kCopy));
        ASSERT_TRUE(frame->DispatchCommand(kClear));
        const auto emptied = SongOf(context);
        for (const Tick marker : markers) {
            SCOPED_TRACE(marker);
            SetMarker(marker);
            ASSERT_TRUE(frame->DispatchCommand(kPaste));
            const auto bars = Bars();
            for (const auto& [key, object] : emptied->GetGlobalList()) {
                if (object->GetObjectType() != ObjectType::TimeSig) continue;
                const Tick tick = dynamic_cast<const IMusicObjectView&>(*object).GetTick();
                EXPECT_EQ(bars.BarToTick(bars.TickToBar(tick)), tick) << "the first signature opens a bar";
                EXPECT_GE(tick, marker);
                EXPECT_LT(tick, marker + 960);
                break;
            }
            EXPECT_EQ(NotePlaces(), copied);
            emptied->Undo();
        }
    }
}

TEST_F(FramePasteMetre, MusicWithoutATimeSignatureLandsAtTheMarker)
{
    CopyWaltzAndEmpty(false);
    SetMarker(2879);
    ASSERT_TRUE(frame->DispatchCommand(kPaste));
    EXPECT_EQ(NoteTicks(), (std::vector<Tick>{2879, 3119, 3359, 3599}));
    EXPECT_TRUE(TimeSigTicks().empty());
}

TEST_F(FramePasteMetre, ReplicateStepsByWholeBarsFromTheBarLine)
{
    CopyWaltzAndEmpty(true);
    SetMarker(2879);
    // With beats, a copy's signature would stand inside a bar: refused with the reason.
    EXPECT_FALSE(frame->CMReplicate(1, 1, 2));
    ASSERT_EQ(interaction.Prompts().size(), 1U);
    EXPECT_NE(interaction.Prompts().back().text.find("whole bars only"), std::string::npos);
    EXPECT_TRUE(NoteTicks().empty());
    EXPECT_FALSE(undoManager.GetUndo().CanUndo()) << "no step";

    ASSERT_TRUE(frame->CMReplicate(2, 0, 2));
    // The second copy starts two bars of 3/4 after the first.
    EXPECT_EQ(TimeSigTicks(), (std::vector<Tick>{2880, 2880 + 2 * kWaltzBar}));
    const auto ticks = NoteTicks();
    ASSERT_EQ(ticks.size(), 8U);
    EXPECT_EQ(ticks.front(), 2880);
    EXPECT_EQ(ticks[4], 2880 + 2 * kWaltzBar);
}

TEST_F(FramePasteMetre, MergedSongsTimeSignatureStartsTheBarWhereItTakesEffect)
{
    CopyWaltzAndEmpty(true);
    SetMarker(0);
    ASSERT_TRUE(frame->DispatchCommand(kPaste));
    const auto image =
        io::QS2FileWriter(&context, "test").SaveImage(song.get(), 0, io::songformat::kNewestRevision, true, nullptr);
    ASSERT_TRUE(image);
    const auto path = folder.Path() / "waltz.qsw";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image->data()), static_cast<std::streamsize>(image->size()));
    ASSERT_TRUE(frame->DispatchCommand(kSelectAll));
    ASSERT_TRUE(frame->DispatchCommand(kClear));
    ASSERT_TRUE(NoteTicks().empty());

    SetMarker(2879);
    interaction.QueuePath(path);
    frame->CMMerge();
    EXPECT_EQ(TimeSigTicks(), std::vector<Tick>{2880});
    ExpectWaltzFrom(2880);
}

} // namespace
} // namespace qs
