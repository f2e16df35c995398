// Merge, Paste and Paste Special with several parts: each part keeps a track
// and a stave of its own where the user chose to create them, a stave never
// holds two clefs or two key signatures at one tick, the status bar names one
// of the song's tracks, and Undo gives the song back as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <algorithm>
#include <any>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qscore/context/filtersets.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/files/pastespecialargs.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/io/songformat.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/panes/statuswindow.h"
#include "qscore/song/track.h"
#include "testsupport/filebytes.h"
#include "testsupport/foreignmidi.h"
#include "testsupport/realmidifiles.h"
#include "ui/commandids.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using Counts = std::map<std::string, std::size_t>;

std::string Lower(std::string text)
{
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Counts Sum(const Counts& a, const Counts& b)
{
    Counts sum = a;
    for (const auto& [name, count] : b) sum[name] += count;
    return sum;
}

class FrameMergeParts : public test::FrameFixture {
protected:
    // Opens the song as the user does, leaving the changes to the one shown unsaved.
    bool OpenSong(const fs::path& path)
    {
        if (frame->IsSongModified()) interaction.QueueAnswer(platform::Answer::No);
        return frame->Open(path, FilterList::FileIn);
    }

    FrameMergeParts()
    {
        song->ClearUndo();
        QApplication::clipboard()->clear();
        mine = folder / "mine.qsw";
        EXPECT_TRUE(io::QS2FileWriter(&context, "test").SaveFile(song.get(), mine, 0, 77, true, nullptr));
    }

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Saved()
    {
        return io::QS2FileWriter(&context, "test")
            .SaveImage(SongOf(context).get(), 0, io::songformat::kNewestRevision, true, nullptr);
    }

    // The notes of the song by the name of their track, and by the name of their stave.
    static std::pair<Counts, Counts> NotesByPart(const ISong& of)
    {
        Counts byTrack;
        Counts byStave;
        for (const auto& [key, object] : of.GetNoteList()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
            if (view == nullptr || !view->IsNote()) continue;
            const auto track = view->GetTrack();
            const auto stave = view->GetStave();
            ++byTrack[track ? Lower(track->GetName()) : "(none)"];
            ++byStave[stave ? Lower(stave->GetName()) : "(none)"];
        }
        return {byTrack, byStave};
    }

    // Clefs and key signatures standing beside another of their kind on one stave at one tick.
    static std::vector<std::string> DoubledSigns(const ISong& of)
    {
        std::map<std::tuple<const void*, int, Tick>, int> seen;
        std::vector<std::string> doubled;
        for (const auto& [key, object] : of.GetKeySigList()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
            const auto type = object->GetObjectType();
            if (view == nullptr || (type != ObjectType::Clef && type != ObjectType::KeySig)) continue;
            const auto stave = view->GetStave();
            if (++seen[{stave.get(), static_cast<int>(type), view->GetTick()}] == 2)
                doubled.push_back((stave ? stave->GetName() : "(none)") + " type " +
                                  std::to_string(static_cast<int>(type)) + " at " + std::to_string(view->GetTick()));
        }
        return doubled;
    }

    // Every note stands on a track and a stave of the song.
    static bool PartsAreTheSongs(const ISong& of)
    {
        for (const auto& [key, object] : of.GetNoteList()) {
            const auto* view = dynamic_cast<const IMusicObjectView*>(object.get());
            if (view == nullptr || !view->IsNote()) continue;
            const auto track = view->GetTrack();
            const auto stave = view->GetStave();
            if (!track || std::ranges::find(of.GetTracks(), track) == of.GetTracks().end()) return false;
            if (!stave || std::ranges::find(of.GetStaves(), stave) == of.GetStaves().end()) return false;
        }
        return true;
    }

    // The status bar names the song's current track, and that is one of the song's.
    void ExpectStatusNamesASongTrack(const std::string& what)
    {
        const auto current = SongOf(context)->GetCurrentTrack().lock();
        ASSERT_TRUE(current) << what;
        const auto& tracks = SongOf(context)->GetTracks();
        EXPECT_NE(std::ranges::find(tracks, current), tracks.end()) << what;
        EXPECT_EQ(frame->GetStatusWindow().GetTrackText(), current->GetName()) << what;
    }

    // Music of several parts: the shipped examples, MIDI files as other
    // programs write them, and real ones where they were fetched.
    std::vector<fs::path> SourcesOfSeveralParts()
    {
        std::vector<fs::path> files{test::BuildFolder() / "music" / "Waltz for two.qsw",
                                    test::BuildFolder() / "music" / "C major scale.qsw"};
        for (unsigned seed = 3; seed <= 4; ++seed) {
            files.push_back(folder / ("foreign" + std::to_string(seed) + ".mid"));
            test::WriteFileBytes(files.back(),
                                 test::MakeForeignMidiFile(seed, {.format = 1, .severalChannels = true}).bytes);
        }
        const auto real = test::RealMidiFiles();
        for (std::size_t i = 0; i < real.size() && i < 4; ++i) files.push_back(real[i * real.size() / 4]);
        return files;
    }

    // The source's notes by part, read by opening it.
    std::pair<Counts, Counts> PartsOf(const fs::path& source)
    {
        EXPECT_TRUE(OpenSong(source)) << source;
        return NotesByPart(*SongOf(context));
    }

    void Merge(const fs::path& source)
    {
        interaction.QueuePath(source);
        frame->CMMerge();
        QApplication::processEvents();
    }

    fs::path mine;
};

// Create chosen (as the filters start): every part of the merged file keeps
// its own track and stave, joining those of its name or added with it.
TEST_F(FrameMergeParts, AMergeKeepsEachPartOnATrackAndStaveOfItsOwn)
{
    for (const auto& source : SourcesOfSeveralParts()) {
        SCOPED_TRACE(source.filename().string());
        const auto [sourceTracks, sourceStaves] = PartsOf(source);
        ASSERT_TRUE(OpenSong(mine));
        const auto [ownTracks, ownStaves] = NotesByPart(*SongOf(context));
        const auto before = Saved();
        Merge(source);
        const auto& merged = *SongOf(context);
        const auto [tracks, staves] = NotesByPart(merged);
        EXPECT_EQ(tracks, Sum(ownTracks, sourceTracks));
        EXPECT_EQ(staves, Sum(ownStaves, sourceStaves));
        EXPECT_TRUE(PartsAreTheSongs(merged));
        EXPECT_EQ(DoubledSigns(merged), std::vector<std::string>{});
        ExpectStatusNamesASongTrack("after the merge");
        const auto after = Saved();
        // Chosen in the track palette: the last track, one the merge added.
        SongOf(context)->SetCurrentTrack(SongOf(context)->GetTracks().back());
        frame->DispatchCommand(test::kUndo);
        QApplication::processEvents();
        EXPECT_EQ(Saved(), before) << "undo";
        ExpectStatusNamesASongTrack("after its undo");
        frame->DispatchCommand(test::kRedo);
        QApplication::processEvents();
        EXPECT_EQ(Saved(), after) << "redo";
    }
}

// Parts on tracks without a name, as real files have them: the merge names
// each track it adds, and Undo takes the tracks away with the music, whatever
// they were called in the file.
TEST_F(FrameMergeParts, UndoOfAMergeTakesAwayTheTracksItAddedWithoutNames)
{
    // The import names the tracks a MIDI file leaves without a name, while a
    // song file keeps a track's empty name: the parts come to the merge so.
    int unnamed = 0;
    for (unsigned seed = 3; seed <= 10; ++seed) {
        const auto midi = folder / ("unnamed" + std::to_string(seed) + ".mid");
        test::WriteFileBytes(midi, test::MakeForeignMidiFile(seed, test::AsRealFilesDo({.format = 1})).bytes);
        const auto source = folder / ("unnamed" + std::to_string(seed) + ".qsw");
        SCOPED_TRACE(source.filename().string());
        ASSERT_TRUE(OpenSong(midi));
        for (const auto& track : SongOf(context)->GetTracks()) track->SetName("");
        ASSERT_TRUE(io::QS2FileWriter(&context, "test").SaveFile(SongOf(context).get(), source, 0, 77, true, nullptr));
        ASSERT_TRUE(OpenSong(source));
        unnamed += static_cast<int>(std::ranges::count_if(SongOf(context)->GetTracks(),
                                                          [](const auto& track) { return track->GetName().empty(); }));
        ASSERT_TRUE(OpenSong(mine));
        const auto before = Saved();
        const std::size_t tracks = SongOf(context)->GetTracks().size();
        Merge(source);
        ASSERT_GT(SongOf(context)->GetTracks().size(), tracks);
        for (const auto& track : SongOf(context)->GetTracks()) EXPECT_FALSE(track->GetName().empty());
        frame->DispatchCommand(test::kUndo);
        QApplication::processEvents();
        EXPECT_EQ(SongOf(context)->GetTracks().size(), tracks) << "undo";
        EXPECT_TRUE(Saved() == before) << "undo: the saved song differs";
    }
    EXPECT_GT(unnamed, 0) << "no merged file had a track without a name";
}

// Staves not to be created: the parts go to the song's first stave, or the
// current one, which still holds one clef and one key signature at a tick.
TEST_F(FrameMergeParts, AMergeOntoOneStaveKeepsOneClefAndKeyThere)
{
    auto& filter = context.Services().GetFilters()[FilterList::Merge];
    filter.Set(Filter::Staves, false);
    filter.Set(Filter::UseCurrentStave, true);
    for (const auto& source : SourcesOfSeveralParts()) {
        SCOPED_TRACE(source.filename().string());
        ASSERT_TRUE(OpenSong(mine));
        context.Ports().GetStateFactory()->GetState().current.stave = SongOf(context)->GetStaves().front();
        const auto before = Saved();
        Merge(source);
        const auto& merged = *SongOf(context);
        EXPECT_EQ(merged.GetStaves().size(), 1U);
        EXPECT_TRUE(PartsAreTheSongs(merged));
        EXPECT_EQ(DoubledSigns(merged), std::vector<std::string>{});
        ExpectStatusNamesASongTrack("after the merge");
        frame->DispatchCommand(test::kUndo);
        QApplication::processEvents();
        EXPECT_EQ(Saved(), before) << "undo";
        ExpectStatusNamesASongTrack("after its undo");
    }
}

// The Waltz copied whole and pasted into a song of one stave, by Paste and by
// Paste Special with create chosen in its dialog.
TEST_F(FrameMergeParts, APasteOfTwoPartsAddsTheirStavesWhereCreateIsChosen)
{
    const auto [waltzTracks, waltzStaves] = PartsOf(test::BuildFolder() / "music" / "Waltz for two.qsw");
    ASSERT_TRUE(frame->DispatchCommand(test::kSelectAll));
    ASSERT_TRUE(frame->DispatchCommand(test::kCopy));
    context.Services().GetFilters()[FilterList::PasteSpecial].Set(Filter::Staves, false);
    interaction.SetDialogHandler([](int, std::any& record) {
        auto& filter = std::any_cast<data::PasteSpecialArgs*>(record)->filterSets[FilterList::PasteSpecial];
        filter.Set(Filter::Tracks, true);
        filter.Set(Filter::Staves, true);
        return platform::Answer::Ok;
    });
    for (const int command : {test::kPaste, test::kPasteSpecial}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(OpenSong(mine));
        const auto [ownTracks, ownStaves] = NotesByPart(*SongOf(context));
        const auto before = Saved();
        ASSERT_TRUE(frame->DispatchCommand(command));
        QApplication::processEvents();
        const auto& pasted = *SongOf(context);
        const auto [tracks, staves] = NotesByPart(pasted);
        EXPECT_EQ(tracks, Sum(ownTracks, waltzTracks));
        EXPECT_EQ(staves, Sum(ownStaves, waltzStaves));
        EXPECT_EQ(pasted.GetStaves().size(), 3U);
        EXPECT_TRUE(PartsAreTheSongs(pasted));
        EXPECT_EQ(DoubledSigns(pasted), std::vector<std::string>{});
        if (command == test::kPaste)
            frame->grab().save(QString::fromStdString(test::ShownPicture("paste_waltz_into_one_stave").string()));
        frame->DispatchCommand(test::kUndo);
        QApplication::processEvents();
        EXPECT_EQ(Saved(), before) << "undo";
    }
}

} // namespace
} // namespace qs
