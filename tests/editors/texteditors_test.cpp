// Edit Lyric, Edit Text, Edit Selected Lyrics, Edit Guitar Tab and Marker
// Position: what each record shows, what a confirmed record changes as one
// undo step, and the values they refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/playerstatus.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/markings/guitartabeditor.h"
#include "qscore/editors/markings/playmarkereditor.h"
#include "qscore/editors/objecteditors.h"
#include "qscore/editors/texts/lyriceditor.h"
#include "qscore/editors/texts/selectedlyricseditor.h"
#include "qscore/editors/texts/texteditor.h"
#include "qscore/markings/playmarker.h"
#include "qscore/objects/note.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/editors/textdialogsfixture.h"

namespace qs::test {
namespace {

using dlg::LyricArgs;
using dlg::MarkerArgs;
using dlg::SelectedLyricsArgs;
using dlg::TabArgs;
using dlg::TextArgs;

class LyricEditorTest : public TextDialogsFixture {};

TEST_F(LyricEditorTest, TheRecordShowsTheSyllableInTheUsersUnits)
{
    const auto lyric = AddLyric(480, -8, "la", 125);
    const LyricArgs args = dlg::FillLyricArgs(*lyric, context);
    EXPECT_EQ(args.stave.GetSelection(), "Upper");
    EXPECT_EQ(args.track.GetSelection(), "Piano");
    EXPECT_EQ(args.text, "la");
    EXPECT_EQ(args.yPosition, -8);
    // The offset is stored in page units, 50 to the millimetre here: 125 / 50 = 2.50.
    EXPECT_EQ(args.xOffset, "2.50");
    EXPECT_EQ(args.units, "mm");
    EXPECT_EQ(args.alignment, 1);
    EXPECT_EQ(args.font.FaceName(), "Arial");
}

TEST_F(LyricEditorTest, OkEditsTheSyllableAndAnOffsetLeftAsShownIsKept)
{
    const auto lyric = AddLyric(480, -8, "la", 1004);
    Answer<LyricArgs>([](LyricArgs& args) {
        args.text = "lo";
        args.yPosition = -10;
        args.stave.Select("Lower");
        args.track.Select("Organ");
        args.alignment = 2;
    });
    // EditObject is given only the object, so the dialog id checked next shows that the lyric
    // editor was the one chosen.
    ASSERT_TRUE(dlg::EditObject(Editors(), *lyric));
    EXPECT_EQ(dialogIds, std::vector<int>{dlg::kLyricDialogId});
    EXPECT_EQ(lyric->GetText(), "lo");
    // The stored pitch is the shown height plus 35: -10 + 35 = 25. The other heights in these
    // tests follow the same rule.
    EXPECT_EQ(lyric->GetPitch(), 25);
    EXPECT_EQ(lyric->GetStave(), lower);
    EXPECT_EQ(lyric->GetTrack(), organ);
    EXPECT_EQ(lyric->GetAlignment(), 2);
    // "20.08" could not show 1004 exactly; untouched, it stays as it was.
    EXPECT_EQ(lyric->GetXAdjust(), 1004);
    EXPECT_EQ(UndoCaption(), "Edit Lyric");
    song->Undo();
    EXPECT_EQ(lyric->GetText(), "la");
    EXPECT_EQ(lyric->GetStave(), upper);
}

TEST_F(LyricEditorTest, TypedOffsetsRoundHalvesAwayFromZero)
{
    struct Case {
        const char* typed;
        int stored;
    };
    // At 50 units a millimetre, 1.25 gives 62.5 and is stored as 63, -1.25 gives -63, and 0.01
    // gives 0.5, stored as 1. A leading plus sign is accepted.
    const Case cases[] = {{"1.25", 63}, {"-1.25", -63}, {"+2", 100}, {"0.01", 1}};
    for (const auto& each : cases) {
        const auto lyric = AddLyric(0, -8, "la");
        Answer<LyricArgs>([&each](LyricArgs& args) { args.xOffset = each.typed; });
        ASSERT_TRUE(dlg::EditObject(Editors(), *lyric)) << each.typed;
        EXPECT_EQ(lyric->GetXAdjust(), each.stored) << each.typed;
    }
}

TEST_F(LyricEditorTest, TheLineTakesEverythingButTheTextWhichOnlyTheSyllableTakes)
{
    // The first two share a stave and a height, which makes them one line. The third differs only
    // in height from the second, and the fourth only in stave.
    const auto first = AddLyric(0, -8, "Glo");
    const auto second = AddLyric(480, -8, "ri");
    const auto otherLine = AddLyric(480, -14, "a");
    const auto otherStave = AddLyric(480, -8, "x", 0, lower);
    Answer<LyricArgs>([](LyricArgs& args) {
        args.applyToLine = true;
        args.text = "Gla";
        args.yPosition = -6;
        args.xOffset = "1.00";
    });
    ASSERT_TRUE(dlg::EditObject(Editors(), *first));
    EXPECT_EQ(first->GetText(), "Gla");
    EXPECT_EQ(second->GetText(), "ri");
    // The second syllable still stood at -8 when the first was given -6, so the line is found by
    // the height before the edit. Both end at -6 + 35 = 29, with an offset of 1.00 * 50 = 50.
    for (const auto& moved : {first, second}) {
        EXPECT_EQ(moved->GetPitch(), 29);
        EXPECT_EQ(moved->GetXAdjust(), 50);
    }
    // Both keep the pitch they were added with: -14 + 35 = 21 and -8 + 35 = 27.
    EXPECT_EQ(otherLine->GetPitch(), 21);
    EXPECT_EQ(otherStave->GetPitch(), 27);
}

TEST_F(LyricEditorTest, AnEmptyTextDeletesTheSyllableOrTheLineAndUndoBringsItBack)
{
    const auto first = AddLyric(0, -8, "Glo");
    const auto second = AddLyric(480, -8, "ri");
    const auto kept = AddLyric(480, -14, "a");
    // Without applyToLine only the edited syllable goes, so the count falls from three to two.
    Answer<LyricArgs>([](LyricArgs& args) { args.text.clear(); });
    ASSERT_TRUE(dlg::EditObject(Editors(), *first));
    EXPECT_EQ(UndoCaption(), "Delete Lyric");
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Lyric), 2);
    song->Undo();
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Lyric), 3);

    // The undo has put the first syllable back, so deleting the line through the second one
    // removes both and leaves only the lyric at -14.
    Answer<LyricArgs>([](LyricArgs& args) {
        args.text.clear();
        args.applyToLine = true;
    });
    ASSERT_TRUE(dlg::EditObject(Editors(), *second));
    EXPECT_EQ(song->CountObjectsOfType(ObjectType::Lyric), 1);
    // The lyric refers to its song weakly; a lock that succeeds shows that this is the one still
    // belonging to it.
    EXPECT_TRUE(kept->GetSong().lock());
}

TEST_F(LyricEditorTest, RefusesAHeightOrOffsetOutOfRangeBeforeAnyStep)
{
    struct Case {
        int y;
        const char* x;
        std::optional<std::string> refusal;
    };
    // The limits themselves pass, as -100 and 500 do together. A text that is no number gets the
    // same message as an offset out of range.
    const Case cases[] = {
        {-100, "500", std::nullopt},
        {-101, "0", "Y Position must be between values -100 and 100."},
        {0, "500.5", "X Offset must be between values -500 and 500."},
        {0, "abc", "X Offset must be between values -500 and 500."},
    };
    const auto lyric = AddLyric(0, -8, "la");
    for (const auto& each : cases) {
        LyricArgs args = dlg::FillLyricArgs(*lyric, context);
        args.yPosition = each.y;
        args.xOffset = each.x;
        const auto converted = dlg::ConvertLyricArgs(args, "0.00", context);
        // An accepted record is turned into an empty optional, so that accepted and refused cases
        // compare in one line.
        EXPECT_EQ(converted ? std::nullopt : std::optional(converted.error()), each.refusal) << each.x;
    }
    const int steps = UndoSteps();
    // No check runs ahead of the dialog's answer being judged here by its result: Edit must fail
    // and leave the undo count alone.
    Answer<LyricArgs>([](LyricArgs& args) { args.yPosition = 300; });
    EXPECT_FALSE(dlg::EditObject(Editors(), *lyric));
    EXPECT_EQ(UndoSteps(), steps);
    notifier.Notify(PlayerStatus::Playing);
    EXPECT_FALSE(dlg::EditObject(Editors(), *lyric));
    // The one id comes from the refused edit above; while playing, the editor returned before
    // opening a dialog.
    EXPECT_EQ(dialogIds.size(), 1U);
}

class TextEditorTest : public TextDialogsFixture {
protected:
    // Adds a text at 1000, 2025 in page units, which the dialog shows as 20.00 and 40.50 mm. A
    // positive onPages is a page number; zero and the negative codes stand for groups of pages.
    std::shared_ptr<Text> AddText(int onPages)
    {
        return Add<Text>(piano, geom::Point<int>{1000, 2025}, onPages, "Fine",
                         SharedFont(context.DialogMemory().GetDefaultFont()), 0);
    }
};

TEST_F(TextEditorTest, PlacementAndPageFollowThePagesCode)
{
    struct Case {
        int onPages;
        int placement;
        int page;
    };
    // Codes 0 to -3 map to placement 1 - code, so -3 gives 4, and the page shown is then 1.
    // Placement 0 is a single page, whose number is the code itself.
    const Case cases[] = {{0, 1, 1}, {-1, 2, 1}, {-2, 3, 1}, {-3, 4, 1}, {5, 0, 5}};
    for (const auto& each : cases) {
        const auto shown = dlg::PlacementOfPages(each.onPages);
        EXPECT_EQ(shown.placement, each.placement) << each.onPages;
        EXPECT_EQ(shown.page, each.page) << each.onPages;
        EXPECT_EQ(dlg::PagesOfPlacement(shown), each.onPages);
    }
    // The page counts only for placement 0, so the 7 is ignored here.
    EXPECT_EQ(dlg::PagesOfPlacement({2, 7}), Text::kOddPages);
}

TEST_F(TextEditorTest, OkEditsTheTextAndItsPlaceAsOneStep)
{
    const auto text = AddText(3);
    Answer<TextArgs>([](TextArgs& args) {
        args.text = "D.C. al Fine";
        args.horizontal = "12.51";
        // The record still holds page 3 from the text, but placement 4 does not use it.
        args.placement = 4;
        args.alignment = 2;
        args.track.Select("Organ");
    });
    ASSERT_TRUE(dlg::EditObject(Editors(), *text));
    // Shown gives the record as the dialog opened with it, before the scripted changes, so these
    // are the old values.
    const auto& shown = Shown<TextArgs>();
    EXPECT_EQ(shown.horizontal, "20.00");
    EXPECT_EQ(shown.vertical, "40.50");
    EXPECT_EQ(shown.placement, 0);
    EXPECT_EQ(shown.page, 3);
    EXPECT_EQ(text->GetText(), "D.C. al Fine");
    EXPECT_EQ(text->GetWhere().x, 626); // 625.5 rounded away from zero
    // The vertical place was left as shown, so it keeps its exact stored value.
    EXPECT_EQ(text->GetWhere().y, 2025);
    EXPECT_EQ(text->GetOnPages(), Text::kAllButFirst);
    EXPECT_EQ(text->GetTrack(), organ);
    EXPECT_EQ(UndoCaption(), "Edit Text");
    song->Undo();
    EXPECT_EQ(text->GetText(), "Fine");
}

TEST_F(TextEditorTest, RefusesAPlaceOffThePageAndAPageBeforeTheFirst)
{
    const auto text = AddText(0);
    const TextArgs filled = dlg::FillTextArgs(*text, context);
    struct Case {
        const char* horizontal;
        int placement;
        int page;
        bool accepted;
    };
    // In millimetres the song file keeps a place up to 655.34 mm from the corner.
    const Case cases[] = {{"655.34", 0, 1, true}, {"655.35", 1, 1, false}, {"10000", 1, 1, false}, {"x", 1, 1, false},
                          {"1", 0, 0, false},     {"1", 0, -2, false},     {"1", 1, 0, true}};
    for (const auto& each : cases) {
        // Each case starts from a fresh copy, so a bad value from one case cannot cause the
        // refusal in the next.
        TextArgs args = filled;
        args.horizontal = each.horizontal;
        args.placement = each.placement;
        args.page = each.page;
        EXPECT_EQ(dlg::ConvertTextArgs(args, filled, *text, context).has_value(), each.accepted)
            << each.horizontal << " " << each.placement << " " << each.page;
    }
}

TEST_F(TextEditorTest, AnEmptyTextIsDeletedAsOneStep)
{
    const auto text = AddText(0);
    Answer<TextArgs>([](TextArgs& args) { args.text.clear(); });
    ASSERT_TRUE(dlg::EditObject(Editors(), *text));
    EXPECT_EQ(UndoCaption(), "Delete Text");
    // Clearing the text takes the object out of the song instead of leaving an empty text behind,
    // and the undo files it again.
    EXPECT_TRUE(song->GetTextList().empty());
    song->Undo();
    EXPECT_EQ(song->GetTextList().size(), 1U);
}

class SelectedLyricsEditorTest : public TextDialogsFixture {
protected:
    SelectedLyricsEditorTest() { ShowSong(); }

    // Adds to the selection without clearing it, so lyrics selected earlier in a test stay
    // selected.
    void Select(std::initializer_list<std::shared_ptr<Lyric>> lyrics)
    {
        for (const auto& lyric : lyrics) song->GetSelectList().AddObject(lyric);
    }
};

TEST_F(SelectedLyricsEditorTest, TheRecordShowsWhatTheLyricsShareAndMultipleElsewhere)
{
    // The offsets differ, but at 1000 units a millimetre both read "1.00". They are compared as
    // shown, so the record gives that value and not "[multiple]".
    const auto first = AddLyric(0, -8, "la", 1004);
    const auto second = AddLyric(480, -8, "lo", 1001);
    // Only the weight differs between the two fonts, and that is enough for them to count as
    // multiple.
    LogFont bold = first->GetFont().GetLogFont();
    bold.weight = 700;
    second->SetFont(SharedFont(bold));
    Select({first, second});
    const auto args =
        dlg::MakeSelectedLyricsArgs({"Piano", "Organ"}, {"Upper", "Lower"}, song->GetSelectList(), 1000, "mm");
    ASSERT_TRUE(args);
    EXPECT_EQ(args->stave.GetSelection(), "Upper");
    EXPECT_EQ(args->track.GetSelection(), "Piano");
    EXPECT_EQ(args->text, "[multiple]");
    EXPECT_EQ(args->yPosition, "-8");
    EXPECT_EQ(args->xOffset, "1.00");
    EXPECT_TRUE(args->multipleFonts);
    EXPECT_EQ(args->font.FaceName(), "[multiple]");
    // A new song has nothing selected, and then there is no record at all.
    EXPECT_FALSE(dlg::MakeSelectedLyricsArgs({}, {}, MakeSong()->GetSelectList(), 1, "mm"));
}

TEST_F(SelectedLyricsEditorTest, OkAppliesOnlyWhatWasSetAsOneStep)
{
    const auto first = AddLyric(0, -8, "la", 1004);
    const auto second = AddLyric(480, -8, "lo", 1001);
    Select({first, second});
    // With this scale both offsets show as "1.00". Reading that text back would make both 1000, so
    // the exact values checked below prove that an untouched field is not applied.
    context.PageGeometry().SetActiveUnitsToQsUnits(1000);
    Answer<SelectedLyricsArgs>([](SelectedLyricsArgs& args) {
        args.stave.Select("Lower");
        args.yPosition = "2.5";
        args.alignment = 0;
        args.multipleFonts = false;
    });
    ASSERT_TRUE(dlg::SelectedLyricsEditor(Editors()).Edit());
    for (const auto& lyric : {first, second}) {
        EXPECT_EQ(lyric->GetStave(), lower);
        // 2.5 + 35 is 37.5, and the half is dropped.
        EXPECT_EQ(lyric->GetPitch(), 37);
        EXPECT_EQ(lyric->GetAlignment(), 0);
    }
    EXPECT_EQ(first->GetText(), "la");
    EXPECT_EQ(second->GetText(), "lo");
    EXPECT_EQ(first->GetXAdjust(), 1004); // the offset shown was not changed
    EXPECT_EQ(second->GetXAdjust(), 1001);
    EXPECT_EQ(UndoCaption(), "Edit Selected Lyrics");
    song->Undo();
    EXPECT_EQ(first->GetStave(), upper);
}

TEST_F(SelectedLyricsEditorTest, AnOffsetTypedInTheActiveUnitsIsStoredInPageUnits)
{
    const auto first = AddLyric(0, -8, "la", 1004);
    const auto second = AddLyric(480, -8, "lo", 1001);
    Select({first, second});
    // Sets 1000 page units to one active unit, so the typed 2.5 is stored as 2500. Both lyrics
    // take it, although their offsets differed before.
    context.PageGeometry().SetActiveUnitsToQsUnits(1000);
    Answer<SelectedLyricsArgs>([](SelectedLyricsArgs& args) { args.xOffset = "2.5"; });
    ASSERT_TRUE(dlg::SelectedLyricsEditor(Editors()).Edit());
    EXPECT_EQ(first->GetXAdjust(), 2500);
    EXPECT_EQ(second->GetXAdjust(), 2500);
}

TEST_F(SelectedLyricsEditorTest, AFontIsTakenOnlyWhenOneWasChosen)
{
    const auto first = AddLyric(0, -8, "la");
    const auto second = AddLyric(480, -8, "lo");
    LogFont bold = first->GetFont().GetLogFont();
    bold.weight = 700;
    second->SetFont(SharedFont(bold));
    Select({first, second});
    // Clearing the flag alone leaves the face name at "[multiple]", which is no font to apply, so
    // each lyric keeps its own.
    Answer<SelectedLyricsArgs>([](SelectedLyricsArgs& args) { args.multipleFonts = false; });
    ASSERT_TRUE(dlg::SelectedLyricsEditor(Editors()).Edit());
    EXPECT_EQ(second->GetFont().GetLogFont().weight, 700);
    EXPECT_EQ(first->GetFont().GetLogFont().FaceName(), "Arial");

    // The selection survives the first edit, so this one reaches the same two lyrics. A real face
    // name now replaces the font of both.
    Answer<SelectedLyricsArgs>([](SelectedLyricsArgs& args) {
        args.multipleFonts = false;
        args.font.SetFaceName("Georgia");
    });
    ASSERT_TRUE(dlg::SelectedLyricsEditor(Editors()).Edit());
    EXPECT_EQ(first->GetFont().GetLogFont().FaceName(), "Georgia");
    EXPECT_EQ(second->GetFont().GetLogFont().FaceName(), "Georgia");
}

TEST_F(SelectedLyricsEditorTest, RefusesATextThatIsNoNumberAndReportsNoLyrics)
{
    SelectedLyricsArgs filled;
    // The record stands for what the dialog first showed. "[multiple]" is accepted as a height
    // only because it is left exactly as it was.
    filled.yPosition = "[multiple]";
    filled.xOffset = "0.00";
    struct Case {
        const char* y;
        const char* x;
        std::optional<std::string> refusal;
    };
    // A decimal point needs a digit after it, a number too large to hold is refused instead of
    // being cut down, and "[multi]" is neither a number nor the text shown.
    const Case cases[] = {
        {"[multiple]", "-2", std::nullopt},     {"1.", "0", "Invalid Y position"},
        {"2", "1.", "Invalid x offset"},        {"99999999999999999999", "0", "Invalid Y position"},
        {"[multi]", "0", "Invalid Y position"},
    };
    for (const auto& each : cases) {
        SelectedLyricsArgs args = filled;
        args.yPosition = each.y;
        args.xOffset = each.x;
        const auto data = dlg::GetEditData(args, filled);
        EXPECT_EQ(data ? std::nullopt : std::optional(data.error()), each.refusal) << each.y << " " << each.x;
    }
    // The selection is not empty but holds only a note, so the editor must look for lyrics and not
    // just for selected objects.
    song->GetSelectList().AddObject(AddNote({.tick = 0, .duration = 480, .stave = upper, .track = piano}));
    EXPECT_FALSE(dlg::SelectedLyricsEditor(Editors()).Edit());
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"no lyrics are selected"});
    EXPECT_EQ(ui.Prompts().back().caption, "Quillstave Vododava");
    EXPECT_EQ(ui.Prompts().back().icon, platform::MessageIcon::None);
    // The message takes the place of the dialog, which never opens.
    EXPECT_TRUE(dialogIds.empty());
}

class GuitarTabEditorTest : public TextDialogsFixture {
protected:
    GuitarTabEditorTest()
    {
        // The names are added out of order on purpose for the checks: the dialog is expected to
        // list them as Am, C, G.
        for (const char* name : {"G", "Am", "C"})
            context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>(name, "", ""));
    }
};

TEST_F(GuitarTabEditorTest, OkEditsTheChordAndTheFontOfEveryChord)
{
    // Tick 960 is shown as "2:1:0" and pitch 45 as position 45 - 35 = 10.
    const auto tab = Add<GuitarTab>(piano, upper, Tick{960}, 45, "Am", true, true, ObjectType::GuitarTab);
    Answer<TabArgs>([](TabArgs& args) {
        args.chord.Select("C");
        args.beat = "1:2:0";
        args.position = 4;
        args.showMatrix = false;
        args.font.SetFaceName("Georgia");
    });
    ASSERT_TRUE(dlg::EditObject(Editors(), *tab));
    const auto& shown = Shown<TabArgs>();
    EXPECT_EQ(shown.chord.strings, (std::vector<std::string>{"Am", "C", "G"}));
    EXPECT_EQ(shown.chord.GetSelection(), "Am");
    EXPECT_EQ(shown.beat, "2:1:0");
    EXPECT_EQ(shown.position, 10);
    EXPECT_EQ(tab->GetTabName(), "C");
    // "1:2:0" is one beat of 240 ticks into the first bar, and position 4 becomes pitch 4 + 35 =
    // 39.
    EXPECT_EQ(tab->GetTick(), 240);
    EXPECT_EQ(tab->GetPitch(), 39);
    EXPECT_FALSE(tab->GetShowMatrix());
    // The font goes to the dialog memory and not to this tab alone, which is how one edit reaches
    // the other chords.
    EXPECT_EQ(context.DialogMemory().GetTabFont().FaceName(), "Georgia");
    EXPECT_EQ(UndoCaption(), "Edit Tab");
}

TEST_F(GuitarTabEditorTest, TrackAndChordListsAreSortedLetterCaseAside)
{
    AddTrack("bass");
    // These names separate the two orders: by character code "CM7" would come before "Cm" and
    // "am7" after all the capitals.
    for (const char* name : {"CM7", "Cm", "am7"})
        context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>(name, "", ""));
    const auto tab = Add<GuitarTab>(organ, upper, Tick{0}, 35, "Cm", true, true, ObjectType::GuitarTab);
    const TabArgs args = dlg::FillTabArgs(*tab, *song, context, *context.Services().GetControlFlags());
    EXPECT_EQ(args.track.strings, (std::vector<std::string>{"bass", "Organ", "Piano"}));
    EXPECT_EQ(args.track.GetSelection(), "Organ");
    EXPECT_EQ(args.chord.strings, (std::vector<std::string>{"Am", "am7", "C", "Cm", "CM7", "G"}));
    EXPECT_EQ(args.chord.GetSelection(), "Cm");
}

TEST_F(GuitarTabEditorTest, RefusesAChordNotListedABadPlaceOrHeight)
{
    const auto tab = Add<GuitarTab>(piano, upper, Tick{0}, 35, "Am", true, true, ObjectType::GuitarTab);
    const auto flags = context.Services().GetControlFlags();
    const TabArgs filled = dlg::FillTabArgs(*tab, *song, context, *flags);
    const std::function<void(TabArgs&)> changes[] = {
        [](TabArgs& a) { a.chord.selection = "H7"; },
        [](TabArgs& a) { a.beat = "one"; },
        [](TabArgs& a) { a.position = 101; },
    };
    // The unchanged record must convert first; only then can each refusal below be put down to its
    // one change.
    EXPECT_TRUE(dlg::ConvertTabArgs(filled, *song, *flags));
    for (const auto& change : changes) {
        TabArgs args = filled;
        change(args);
        EXPECT_FALSE(dlg::ConvertTabArgs(args, *song, *flags));
    }
}

class PlayMarkerEditorTest : public TextDialogsFixture {};

TEST_F(PlayMarkerEditorTest, OkMovesTheMarkerEvenWhilePlaying)
{
    ShowSong();
    // This is a marker the song already owns, so the test moves it instead of adding one.
    const auto& marker = song->GetMarkers().GetMarker(PlayMarkerKind::PlayFrom);
    // Tick 480 is two beats into the first bar, so the dialog shows "1:3:0".
    marker->MoveSongMarker(*song, 480);
    // The lyric editor refuses to open in this state, whereas the marker must still be editable.
    notifier.Notify(PlayerStatus::Playing);
    Answer<MarkerArgs>([](MarkerArgs& args) { args.beat = "3:1:0"; });
    ASSERT_TRUE(dlg::EditObject(Editors(), *marker));
    EXPECT_EQ(Shown<MarkerArgs>().beat, "1:3:0");
    EXPECT_EQ(marker->GetTick(), 1920);
    EXPECT_EQ(UndoCaption(), "Edit Marker");

    Answer<MarkerArgs>([](MarkerArgs& args) { args.beat = "x"; });
    EXPECT_FALSE(dlg::EditObject(Editors(), *marker));
    // The refused text leaves the marker at 1920, where the first edit put it: two bars of 960
    // ticks.
    EXPECT_TRUE(refusal.has_value());
    EXPECT_EQ(marker->GetTick(), 1920);
}

} // namespace
} // namespace qs::test
