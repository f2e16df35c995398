#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/select/selectcommand.h"
#include "qscore/song/iselectlist.h"
#include "testsupport/editors/selectfixture.h"
#include "testsupport/kitstaves.h"
#include "testsupport/kitviews.h"

namespace qs::dlg {
namespace {

class SelectTest : public test::SelectFixture {};

TEST_F(SelectTest, TheRecordKeepsTheBeatsAndAddingAndOpensEveryListOnAll)
{
    SelectArgs args = Args();
    ASSERT_EQ(args.lowOctave.strings.size(), 12U);
    EXPECT_EQ(args.lowOctave.strings.front(), "-1");
    EXPECT_EQ(args.lowOctave.strings[10], "9");
    EXPECT_EQ(args.lowOctave.GetSelection(), kAllEntry);
    EXPECT_EQ(args.highPitch.strings, (std::vector<std::string>{"C", "D", "E", "F", "G", "A", "B", kAllEntry}));
    EXPECT_EQ(args.lowMidiValue.strings, std::vector<std::string>{kAllEntry});
    EXPECT_EQ(args.tracks.strings, (std::vector<std::string>{"Piano", "Organ", kAllEntry}));
    EXPECT_EQ(args.staves.GetSelection(), kAllEntry);
    EXPECT_EQ(args.patch.strings.back(), kAllEntry);
    EXPECT_EQ(args.patch.strings[args.patch.strings.size() - 2], kUsePatchFromLayer);
    EXPECT_EQ(args.lowAccidental, kNat);

    args.lowBeat = "3";
    args.lowOctave.Select("4");
    args.tracks.Select("Organ");
    args.lowMidiValue.SelectIndex(-1);
    args.lowMidiValue.selection = "60";
    args.lowAccidental = kSh;
    args.addToSelection = true;
    const SelectArgs again = MakeSelectArgs(KeptSelectFilter(args), *song, context);
    EXPECT_EQ(again.lowBeat, "3");
    EXPECT_EQ(again.lowOctave.GetSelection(), kAllEntry);
    EXPECT_EQ(again.tracks.GetSelection(), kAllEntry);
    EXPECT_EQ(again.lowMidiValue.GetSelection(), kAllEntry);
    EXPECT_EQ(again.lowAccidental, kNat);
    EXPECT_TRUE(KeptSelectFilter(args).addToSelection);
    EXPECT_FALSE(again.addToSelection) << "opens unticked even when it was ticked last time";
}

TEST_F(SelectTest, ANamelessTrackOrStaveIsSelectedInPlaceOfAll)
{
    organ->SetName("");
    test::SetStaveName(upper, "");
    const SelectArgs args = Args();
    EXPECT_EQ(args.tracks.selIndex, 1);
    EXPECT_EQ(args.tracks.GetSelection(), "");
    EXPECT_EQ(args.staves.GetSelection(), "");
    EXPECT_EQ(args.duration.GetSelection(), kAllEntry);
}

TEST_F(SelectTest, EveryListOnAllSelectsEverything)
{
    const auto filter = ConvertSelectArgs(Args(), *song, context);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->lowTick, 0);
    EXPECT_EQ(filter->highTick, 2147483647);
    EXPECT_EQ(filter->lowPitch, 1);
    EXPECT_EQ(filter->highPitch, 180);
    EXPECT_FALSE(filter->track);
    EXPECT_FALSE(filter->stave);
    EXPECT_EQ(filter->duration, 0);
    EXPECT_EQ(filter->patch, 0xFFFE);
}

TEST_F(SelectTest, PitchBoundsUseTheDialogsConversionWithAllFiveAccidentals)
{
    UseMidiComparison(true);
    const struct {
        const char* octave;
        const char* letter;
        int accidental;
        int low;
    } cases[] = {
        {"4", "C", kNat, 60},   {"4", "C", kSh, 61},        {"4", "C", kFl, 59},  {"4", "C", kDblFl, 58},
        {"4", "C", kDblSh, 62}, {"4", kAllEntry, kNat, 60}, {"-1", "C", kNat, 0}, {"-1", "C", kFl, -1},
        {"9", "A", kNat, 128},  {"0", "B", kDblSh, 25},
    };
    for (const auto& c : cases) {
        SelectArgs args = Args();
        args.lowOctave.Select(c.octave);
        args.lowPitch.Select(c.letter);
        args.lowAccidental = c.accidental;
        const auto filter = ConvertSelectArgs(args, *song, context);
        ASSERT_TRUE(filter);
        EXPECT_EQ(filter->lowPitch, c.low) << c.octave << c.letter << ' ' << c.accidental;
        EXPECT_EQ(filter->highPitch, 180);
    }
    // A high bound's letter left on "[all]" is the octave's B.
    SelectArgs args = Args();
    args.highOctave.Select("4");
    args.highAccidental = kNat;
    EXPECT_EQ(ConvertSelectArgs(args, *song, context)->lowPitch, 0);
    EXPECT_EQ(ConvertSelectArgs(args, *song, context)->highPitch, 71);

    // Without MIDI comparison the bounds are staff steps, middle C at 35.
    UseMidiComparison(false);
    args.lowOctave.Select("4");
    args.lowPitch.Select("C");
    args.lowAccidental = kSh;
    args.highPitch.Select("E");
    const auto steps = ConvertSelectArgs(args, *song, context);
    EXPECT_EQ(steps->lowPitch, 35);
    EXPECT_EQ(steps->highPitch, 37);
}

TEST_F(SelectTest, BeatsTrackStaveAndPatchBecomeTheFilter)
{
    SelectArgs args = Args();
    args.lowBeat = "1:2";
    args.highBeat = "2";
    args.tracks.Select("Organ");
    args.staves.Select("Upper");
    args.patch.Select(kUsePatchFromLayer);
    const auto filter = ConvertSelectArgs(args, *song, context);
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->lowTick, 240);
    EXPECT_EQ(filter->highTick, 960);
    EXPECT_EQ(filter->track, organ);
    EXPECT_EQ(filter->stave, upper);
    EXPECT_EQ(filter->patch, 0xFFFF);

    for (const char* bad : {"a", "1:0:99999999999"}) {
        args.highBeat = bad;
        EXPECT_FALSE(ConvertSelectArgs(args, *song, context)) << bad;
    }
}

TEST_F(SelectTest, TheCommandSelectsWhatMatchesAndKeepsTheChoices)
{
    song->GetSelectList().AddObject(test::Selectable(bass));
    ui.SetDialogHandler([](int id, std::any& record) {
        EXPECT_EQ(id, kSelectDialogId);
        auto* args = RecordOf<SelectArgs>(record);
        args->lowOctave.Select("4");
        args->lowPitch.Select("C");
        args->highOctave.Select("4");
        args->highPitch.Select("D");
        args->tracks.Select("Piano");
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(RunSelectCommand(ui, context));
    EXPECT_FALSE(Selected(melody[0]));
    EXPECT_TRUE(Selected(melody[1]));
    EXPECT_TRUE(Selected(melody[2]));
    EXPECT_FALSE(Selected(melody[3]));
    EXPECT_FALSE(Selected(bass)); // the selection was replaced

    // Adding keeps what was selected; a bad beat keeps the dialog open and selects nothing.
    ui.SetDialogHandler([](int, std::any& record) {
        auto* request = RequestOf<SelectArgs>(record);
        request->record->addToSelection = true;
        request->record->highBeat = "1:1:99999999999";
        EXPECT_TRUE(request->check(*request->record));
        return platform::Answer::Cancel;
    });
    EXPECT_FALSE(RunSelectCommand(ui, context));
    EXPECT_EQ(song->GetSelectList().GetCount(), 2);
    EXPECT_EQ(context.DialogMemory().GetSelectFilter().highBeat, "");

    ui.SetDialogHandler([](int, std::any& record) {
        auto* args = RecordOf<SelectArgs>(record);
        // The lists open on "[all]" again, and adding unticked.
        EXPECT_EQ(args->tracks.GetSelection(), kAllEntry);
        EXPECT_EQ(args->lowOctave.GetSelection(), kAllEntry);
        EXPECT_FALSE(args->addToSelection);
        args->addToSelection = true;
        args->tracks.Select(kAllEntry);
        args->staves.Select("Lower");
        return platform::Answer::Ok;
    });
    ASSERT_TRUE(RunSelectCommand(ui, context));
    EXPECT_TRUE(Selected(bass));
    EXPECT_TRUE(Selected(melody[1]));
}

} // namespace
} // namespace qs::dlg
