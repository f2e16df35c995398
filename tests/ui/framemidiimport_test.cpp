// MIDI Import's preferences decide how the next MIDI file the user opens
// becomes staves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/settings/midifilepreferencesargs.h"
#include "qscore/io/midifilewriter.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"
#include "testsupport/notesin.h"
#include "ui/framefixture.h"

namespace qs {
namespace {

constexpr int kMidiImport = 140;
// These two values go into bassSelection of the dialog's record: the first lets a part's average
// pitch choose its clef, the second leaves the clefs as they are.
constexpr int kSelectByAverageNotePitch = 1;
constexpr int kLeaveAlone = 2;

// The tests write a file from the fixture's song, set the preference through the dialog, open the
// file and read the clefs of the song that results. The preference acts while a file is opened, so
// it must be chosen before Open.
class FrameMidiImportTest : public test::FrameFixture {
protected:
    // A tune above middle C and a low part (whose track's name says nothing
    // of a bass) on staves of their own, written as a MIDI file.
    std::filesystem::path WriteTwoParts()
    {
        const auto tune = AddTrack("Tune");
        const auto tuneStave = AddStave("Upper", 1, ClefType::Treble);
        const auto low = AddTrack("Left hand");
        const auto lowStave = AddStave("Lower", 2, ClefType::Treble);
        for (int i = 0; i < 8; ++i) {
            // The tune's pitches run from 38 to 41 and average 39.5, the low part's from 18 to 21
            // and average 19.5. Both staves are treble, so a bass clef after the import cannot
            // simply repeat the original.
            AddNote({.tick = i * 240, .pitch = 38 + i % 4, .duration = 240, .stave = tuneStave, .track = tune});
            AddNote({.tick = i * 240, .pitch = 18 + i % 4, .duration = 240, .stave = lowStave, .track = low});
        }
        const auto path = folder / "two parts.mid";
        EXPECT_TRUE(MidiFileWriter(&context, "Quillstave Vododava").SaveFile(song.get(), path, 0, 77, true, nullptr));
        return path;
    }

    void ChooseInMidiImport(int bassSelection)
    {
        // The handler stays in place after this function returns, so it captures the choice by
        // value. It cancels any dialog whose record is of another type, leaving that dialog's
        // settings alone.
        interaction.SetDialogHandler([bassSelection](int, std::any& record) {
            auto* args = dlg::RecordOf<dlg::MidiFilePreferencesArgs>(record);
            if (args == nullptr) return platform::Answer::Cancel;
            args->bassSelection = bassSelection;
            return platform::Answer::Ok;
        });
        ASSERT_TRUE(frame->DispatchCommand(kMidiImport));
    }

    // The clef at the start of the stave each track's notes stand on, by the track's name.
    std::map<std::string, ClefType> ClefsByTrack() const
    {
        const auto read = SongOf(context);
        std::map<std::string, ClefType> clefs;
        for (const auto& object : test::NotesIn(read->GetNoteList())) {
            const auto* note = AsNote(*object);
            // Once a track has its clef, its other notes are skipped.
            if (clefs.contains(note->GetTrack()->GetName())) continue;
            for (const auto& [clefKey, sign] : read->GetKeySigList()) {
                const auto* clef = dynamic_cast<const ClefSpacing*>(sign.get());
                const auto* placed = dynamic_cast<const IPartOwner*>(sign.get());
                // Only a clef at tick 0 on the note's own stave counts; a track without one gets
                // no entry in the map.
                if (clef && placed->GetTick() == 0 && placed->GetStave() == note->GetStave())
                    clefs[note->GetTrack()->GetName()] = clef->GetClefType();
            }
        }
        return clefs;
    }
};

TEST_F(FrameMidiImportTest, ChoosingByAverageNotePitchGivesTheLowPartABassClefOnTheNextImport)
{
    const auto path = WriteTwoParts();
    ChooseInMidiImport(kSelectByAverageNotePitch);
    ASSERT_TRUE(frame->Open(path, 7));
    auto clefs = ClefsByTrack();
    EXPECT_EQ(clefs["Left hand"], ClefType::Bass);
    EXPECT_EQ(clefs["Tune"], ClefType::Treble);

    // The same file is opened again with only the preference changed, so the bass clef above must
    // have come from the preference and not from the file.
    ChooseInMidiImport(kLeaveAlone);
    ASSERT_TRUE(frame->Open(path, 7));
    clefs = ClefsByTrack();
    EXPECT_EQ(clefs["Left hand"], ClefType::Treble);
    EXPECT_EQ(clefs["Tune"], ClefType::Treble);
}

} // namespace
} // namespace qs
