/*
 * Drives a QSContext through the narrow interfaces it hands out (services, view and edit settings,
 * page geometry, dialog memory) and checks what a setter leaves for the matching getter. A bare
 * context already answers with defaults; the config arrives through KeepConfig, which LoadFonts
 * depends on, and the display list is examined after CreateServices. Dialog and font records are
 * copied in, so tests change their own record afterwards and read the context again. Each test
 * builds its own context, but the height conversion in FontUtils is static and outlives it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/font.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/iwindowports.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/icurrentsong.h"
#include "testsupport/fakeconfig.h"

namespace qs {
namespace {

TEST(QSContext, ConfigBeforeStartUpRaisesWithItsMessage)
{
    QSContext context;
    try {
        (void)context.Services().GetConfig();
        // FAIL records a failure and returns; in gtest's default setup it throws nothing, so the
        // catch below cannot mistake it for the expected error.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "internal error: attempted to access config structure before initialisation");
    }
}

// Neither KeepConfig, KeepNotifier nor CreateServices is called here, so these are the values a
// caller meets before start-up. Pointers differ at this stage: the notifier and the base window
// are null, while the undo manager and the add-stave record exist from construction.
TEST(QSContext, FreshContextHoldsItsDefaults)
{
    QSContext context;
    EXPECT_EQ(context.ViewSettings().GetCurrentPage(), 1);
    EXPECT_EQ(context.EditSettings().GetCrotchetDuration(), 120);
    EXPECT_EQ(context.PageGeometry().GetWidthFactor(), 100);
    EXPECT_EQ(context.ViewSettings().GetZoomScale(), 1.0);
    EXPECT_EQ(context.ViewSettings().GetZoomIncrement(), 20);
    EXPECT_EQ(context.SongTexts().GetSongTitle(), "Untitled Composition");
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Null);
    EXPECT_EQ(context.Services().GetRecordMode(), 0);
    EXPECT_EQ(context.SongTexts().GetAppName(), "");
    EXPECT_EQ(context.Services().GetDisplayObjectCount(), 0);
    EXPECT_EQ(context.Services().GetNotifier(), nullptr);
    EXPECT_EQ(context.Ports().GetBaseWindow(), nullptr);
    EXPECT_NE(UndoManagerOf(context), nullptr);
    // ASSERT ends the test on null, because the next lines dereference the pointer.
    ASSERT_NE(context.DialogMemory().GetAddStaveArgs(), nullptr);
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->spaceAbove, 4);
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->spaceBelow, 4);

    const data::EditSelectedArgs args = context.DialogMemory().GetEditSelectedArgs();
    EXPECT_EQ(args.midiPitch, "60");
    // The pointers lead into the local copy args, which outlives the loop. Note that pitch starts
    // empty although midiPitch starts at "60": they are separate fields.
    for (const std::string* text : {&args.beatValue, &args.velocity, &args.channel, &args.octave, &args.track,
                                    &args.stave, &args.patch, &args.pitch, &args.type, &args.accent}) {
        EXPECT_EQ(*text, "");
    }
    // Unset is a state of its own, distinct from false; the next test stores false and expects a
    // filled optional back.
    EXPECT_FALSE(args.isStemDown.has_value());
    EXPECT_EQ(args.accidentIndex, 0);
}

TEST(QSContext, KeptEditSelectedRecordNeverHoldsTheOneUseTexts)
{
    QSContext context;
    data::EditSelectedArgs args;
    args.beatValue = "+1:0:0";
    args.octave = "[multiple]";
    args.isStemDown = false;
    args.isGraceNote = true;
    args.staveHasChanged = true;
    args.accent = "Tenuto";
    args.xAdjust = "2.5";
    args.playStartOffset = "10";
    args.playLengthOffset = "-5";

    // The call clears xAdjust, playStartOffset and playLengthOffset in the record the context
    // keeps, not in the caller's. So "2.5", "10" and "-5" read back as empty, while args still
    // holds "-5" for the move at the end.
    context.DialogMemory().SetEditSelectedArgs(args);
    const data::EditSelectedArgs back = context.DialogMemory().GetEditSelectedArgs();

    EXPECT_EQ(back.beatValue, "+1:0:0");
    EXPECT_EQ(back.octave, "[multiple]");
    EXPECT_EQ(back.isStemDown, std::optional<bool>(false));
    EXPECT_EQ(back.isGraceNote, std::optional<bool>(true));
    EXPECT_TRUE(back.staveHasChanged);
    EXPECT_EQ(back.accent, "Tenuto");
    EXPECT_EQ(back.xAdjust, "");
    EXPECT_EQ(back.playStartOffset, "");
    EXPECT_EQ(back.playLengthOffset, "");
    // A record handed on by moving keeps them: the dialog builds one for one use.
    data::EditSelectedArgs moved = std::move(args);
    EXPECT_EQ(moved.playLengthOffset, "-5");
}

// Returning the replaced mode lets a caller put it back later. Here Null gives way to Selected,
// Selected to Current, and the getter then reports Current.
TEST(QSContext, SetEditModeReturnsTheModeItReplaces)
{
    QSContext context;
    EXPECT_EQ(context.EditSettings().SetEditMode(EditMode::Selected), EditMode::Null);
    EXPECT_EQ(context.EditSettings().SetEditMode(EditMode::Current), EditMode::Selected);
    EXPECT_EQ(context.EditSettings().GetEditMode(), EditMode::Current);
}

TEST(QSContext, KeptRecordsAreCopies)
{
    QSContext context;
    // Taken before the record is replaced, yet it must show "Violin" afterwards: SetAddStaveArgs
    // assigns into the existing record. Allocating a new one would leave earlier callers with a
    // stale pointer.
    const data::AddStaveArgs* taken = context.DialogMemory().GetAddStaveArgs();
    data::AddStaveArgs stave;
    stave.staveTitle = "Violin";
    stave.spaceAbove = 9;
    context.DialogMemory().SetAddStaveArgs(stave);
    stave.staveTitle = "changed after";
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->staveTitle, "Violin");
    EXPECT_EQ(taken->staveTitle, "Violin");
    EXPECT_EQ(context.DialogMemory().GetAddStaveArgs()->spaceAbove, 9);

    dlg::SelectFilter filter;
    filter.lowBeat = "3:1";
    filter.addToSelection = true;
    context.DialogMemory().SetSelectFilter(filter);
    EXPECT_EQ(context.DialogMemory().GetSelectFilter(), filter);

    // This getter gives write access, so 7 is stored without a setter, and the const getter must
    // reach the same record.
    context.DialogMemory().GetPreferencesArgs()->mruCount = 7;
    EXPECT_EQ(std::as_const(context).GetPreferencesArgs()->mruCount, 7);
}

TEST(QSContext, StaveFontIsReplacedByACopyOfTheWholeRecord)
{
    QSContext context;
    LogFont record;
    record.height = -14;
    record.weight = 700;
    record.SetFaceName("Liberation Serif");
    Font font(record);
    context.PageGeometry().SetStaveFont(font);
    font.SetHeight(99);

    EXPECT_EQ(context.PageGeometry().GetStaveFont()->GetHeight(), -14);
    // The cast goes from the returned interface to the Font behind it. Comparing whole records
    // also covers the weight 700 and the face name, which a copy of the height alone would lose.
    EXPECT_EQ(dynamic_cast<const Font*>(context.PageGeometry().GetStaveFont())->GetRecord(), record);
    // Handing the context its own font back must not lose it.
    context.PageGeometry().SetStaveFont(*context.PageGeometry().GetStaveFont());
    EXPECT_EQ(context.PageGeometry().GetStaveFont()->GetHeight(), -14);
}

// The default text font record: a proportional serif face of normal weight
// at proof quality, whatever face and height the settings name.
LogFont TextFont(int height, const char* face)
{
    LogFont font;
    font.height = height;
    font.weight = 400;
    font.quality = 2;
    font.pitchAndFamily = 0x12;
    font.SetFaceName(face);
    return font;
}

// Titles and bar numbers are drawn in the stave font: with no font settings
// it must be the readable default text font, never the empty record a new
// context holds (which draws at a tenth of that size).
TEST(QSContext, LoadedFontsGiveTheStaveFontTheDefaultTextFont)
{
    // The first row has no settings and pins the fallbacks: text height -12, tab height -8. The
    // second overrides them and also turns on the old fonts, which changes the conversion of 12
    // from 159 to -212.
    const struct {
        std::map<std::string, std::string> settings;
        LogFont text;
        int tabHeight;
        int convertedTwelve;
    } cases[] = {
        {{}, TextFont(-12, "Times New Roman"), -8, 159},
        {{{"Defaults.FontHeight", "-16"},
          {"Defaults.FontName", "Arial"},
          {"Defaults.GuitarTabFontHeight", "-10"},
          {"Display.UseOldFonts", "true"}},
         TextFont(-16, "Arial"),
         -10,
         -212},
    };
    for (const auto& c : cases) {
        auto config = std::make_shared<test::FakeConfig>();
        config->values = c.settings;
        QSContext context;
        // KeepConfig has to come first, as LoadFonts takes its settings from the kept config.
        context.KeepConfig(config, {});
        context.LoadFonts();
        // LoadFonts picks the conversion for the whole process. Its result is read before the next
        // line sets a fixed choice, so that the old-fonts row does not affect later tests.
        const int converted = FontUtils::HeightConversion(12);
        FontUtils::SelectHeightConversion(true);

        EXPECT_EQ(dynamic_cast<const Font*>(context.PageGeometry().GetStaveFont())->GetRecord(), c.text);
        EXPECT_EQ(context.DialogMemory().GetCurrentFont(), c.text);
        EXPECT_EQ(context.DialogMemory().GetDefaultFont(), c.text);
        // Chord names take the text font's weight and quality in the tab face.
        LogFont tab = c.text;
        tab.height = c.tabHeight;
        tab.charSet = 2;
        tab.pitchAndFamily = 2;
        tab.SetFaceName("QSW Guitar Tabs");
        EXPECT_EQ(context.DialogMemory().GetTabFont(), tab);
        // Presence of the key can stand for its value, since the one row that has it says "true".
        EXPECT_EQ(context.ViewSettings().GetDisplayIni()->useOldFonts, c.settings.contains("Display.UseOldFonts"));
        EXPECT_EQ(converted, c.convertedTwelve);
    }
}

TEST(QSContext, NotePlayerDeviceFollowsTheAllOutputsFlag)
{
    QSContext context;
    auto flags = std::make_shared<ControlFlags>();
    flags->playerDevice = 3;
    flags->notePlayerDevice = 5;

    flags->allMidiOutput = true;
    // Publishes a copy, so that changing flags below cannot alter the set the context already
    // holds. With the flag on, the player's device 3 wins over the note player's own 5.
    context.Services().SetControlFlags(std::make_shared<const ControlFlags>(*flags));
    EXPECT_EQ(context.EditSettings().GetNotePlayerDevice(), 3);

    flags->allMidiOutput = false;
    context.Services().SetControlFlags(std::make_shared<const ControlFlags>(*flags));
    EXPECT_EQ(context.EditSettings().GetNotePlayerDevice(), 5);
}

TEST(QSContext, ReplacedControlFlagsLeaveAReaderItsCopy)
{
    QSContext context;
    const auto taken = context.Services().GetControlFlags();
    // The way to change a flag: copy the current set, edit the copy, publish it. The reader's set
    // keeps device 0 while new readers get 7.
    auto changed = std::make_shared<ControlFlags>(*taken);
    changed->playerDevice = 7;
    context.Services().SetControlFlags(changed);
    EXPECT_EQ(taken->playerDevice, 0);
    EXPECT_EQ(context.Services().GetControlFlags()->playerDevice, 7);
    // Null is refused, so readers may dereference the set without a check.
    EXPECT_THROW(context.Services().SetControlFlags(nullptr), std::invalid_argument);
}

TEST(QSContext, DisplayObjectCountIsZeroOnAnEmptyPage)
{
    QSContext context;
    context.CreateServices();
    ASSERT_NE(DisplayListOf(context), nullptr);
    EXPECT_EQ(context.Services().GetDisplayObjectCount(), 0);
    // Three default-made entries are enough, because the count follows the list's size and not
    // what the entries hold.
    DisplayListOf(context)->GetObjects().resize(3);
    EXPECT_EQ(context.Services().GetDisplayObjectCount(), 3);
    DisplayListOf(context)->flush();
    EXPECT_EQ(context.Services().GetDisplayObjectCount(), 0);
}

} // namespace
} // namespace qs

namespace qs {
namespace {

TEST(QSContext, NewSongBeforeStartUpRaisesInsteadOfCrashing)
{
    QSContext context;
    // CurrentSongOf must give a usable object even before CreateServices; the refusal comes from
    // InitNewSong, and no song exists afterwards.
    EXPECT_THROW(CurrentSongOf(context).InitNewSong(), std::logic_error);
    EXPECT_EQ(SongOf(context), nullptr);
}

} // namespace
} // namespace qs
