// The ornament, dynamic and play-mark palettes: each button stands for one
// sign of the music font, which the note tool places where the page is clicked.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

#include "qscore/markings/iornamentview.h"
#include "qscore/markings/iplaymarkerview.h"
#include "qscore/markings/playmarker.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/dynamicpalette.h"
#include "qscore/panes/ornamentpalette.h"
#include "qscore/panes/playerpalette.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/songmarkers.h"
#include "ui/commandids.h"
#include "ui/palettefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

// Drives the ornament, dynamic and play-mark palettes through the main window and checks which
// object the tool then holds. A click on a palette button makes a new object ready, which DragView
// returns; ClickOnPage then stores it in the song at a tick. Ornaments and dynamics are read back
// by their character code, since both answer as ornament views, while play marks are told apart by
// their marker kind and looked up through the song's markers. The last tests cover deleting
// markers with undo and redo, and draw the button pictures on a sheet.
class MarkPalettesTest : public test::PaletteFixture {
protected:
    // Gives -1 both when the tool holds nothing and when it holds something other than an
    // ornament, such as a play mark, so a comparison with a real sign fails instead of
    // dereferencing null.
    int ToolSign()
    {
        const auto object = DragView();
        const auto* ornament = object ? AsOrnament(*object) : nullptr;
        return ornament ? ornament->GetCharacterCode() : -1;
    }
};

TEST_F(MarkPalettesTest, OrnamentButtonsChooseTheirSignsInTwoColumns)
{
    auto& ornaments = Shown<OrnamentPalette>();
    // The palette sizes in these tests fit 36 by 26 for a button plus 2 across and 20 down: two
    // columns and 13 rows give 2 + 72 = 74 and 20 + 338 = 358.
    EXPECT_EQ(ornaments.size(), QSize(74, 358));
    // Places follow the id, two to a row: 2611 is 11 past 2600, so column 1, row 5. Signs do not
    // follow it all the way: up to 2614 the sign number is the offset plus one, 2615 takes ORN25,
    // and from 2616 the number equals the offset, so 2616 is ORN16.
    const struct {
        int id;
        SymbolIndex sign;
        int column;
        int row;
    } cases[] = {{2600, SymbolIndex::ORN1, 0, 0},  {2611, SymbolIndex::ORN12, 1, 5},
                 {2614, SymbolIndex::ORN15, 0, 7}, {2615, SymbolIndex::ORN25, 1, 7}, // out of the run of its neighbours
                 {2616, SymbolIndex::ORN16, 0, 8}, {2624, SymbolIndex::ORN24, 0, 12}};
    for (const auto& c : cases) {
        Click(ornaments, c.id);
        EXPECT_EQ(ToolSign(), static_cast<int>(c.sign)) << c.id;
        EXPECT_EQ(Pressed(ornaments), std::vector<int>{c.id});
        EXPECT_EQ(ButtonOf(ornaments, c.id).geometry(), Palette::ButtonRect(c.column, c.row)) << c.id;
        EXPECT_EQ(DragView()->GetObjectType(), ObjectType::Ornament);
    }
}

// The next-ornament command steps on from the current one, from the last back
// to the first, and works while the palette is hidden.
TEST_F(MarkPalettesTest, TheNextOrnamentCommandStepsRoundTheTable)
{
    auto& ornaments = Shown<OrnamentPalette>();
    ornaments.hide();
    // No ornament has been clicked yet, so the step starts from index 0 and lands on the second
    // sign, button 2601. The command also makes the hidden palette the current one.
    frame->DispatchCommand(OrnamentPalette::kNextOrnamentCommand);
    EXPECT_EQ(ToolSign(), static_cast<int>(SymbolIndex::ORN2));
    EXPECT_EQ(Pressed(ornaments), std::vector<int>{2601});
    EXPECT_EQ(frame->GetCurrentPalette(), &ornaments);

    ornaments.show();
    // 2624 is the last entry of the table, so one more step has to wrap to index 0 and not run
    // past the end.
    Click(ornaments, 2624);
    ornaments.NextOrnament();
    EXPECT_EQ(ToolSign(), static_cast<int>(SymbolIndex::ORN1));
    EXPECT_EQ(ornaments.GetCurrentIndex(), 0U);
}

TEST_F(MarkPalettesTest, DynamicButtonsRunFromSoftToLoudAndChooseAnewEachTime)
{
    auto& dynamics = Shown<DynamicPalette>();
    EXPECT_EQ(dynamics.size(), QSize(38, 306));
    // Rows do not simply follow the ids: 2902 is at the top and 2900 is in row 2. From 2904 on,
    // the cases here have the row equal to the id less 2900.
    const struct {
        int id;
        int row;
        SymbolIndex sign;
    } cases[] = {{2902, 0, SymbolIndex::DYNPPP},
                 {2900, 2, SymbolIndex::DYNP},
                 {2904, 4, SymbolIndex::DYNM},
                 {2908, 8, SymbolIndex::DYNFFF},
                 {2910, 10, SymbolIndex::DYNFP}};
    for (const auto& c : cases) {
        Click(dynamics, c.id);
        EXPECT_EQ(ToolSign(), static_cast<int>(c.sign)) << c.id;
        EXPECT_EQ(ButtonOf(dynamics, c.id).geometry(), Palette::ButtonRect(0, c.row)) << c.id;
    }
    // The loop ended on 2910, so this is that button's object. Holding it keeps its address from
    // being used again, which makes the comparison after the second click a sure sign of a new
    // object. A second click also leaves the button pressed instead of releasing it.
    const auto first = DragView();
    Click(dynamics, 2910);
    EXPECT_NE(DragView(), first);
    EXPECT_EQ(Pressed(dynamics), std::vector<int>{2910});
}

TEST_F(MarkPalettesTest, PlayMarkButtonsChooseTheFourMarkers)
{
    auto& marks = Shown<PlayerPalette>();
    EXPECT_EQ(marks.size(), QSize(74, 72));
    const struct {
        int id;
        PlayMarkerKind kind;
    } cases[] = {{2700, PlayMarkerKind::PlayFrom},
                 {2701, PlayMarkerKind::PlayTo},
                 {2702, PlayMarkerKind::RecordFrom},
                 {2703, PlayMarkerKind::RecordTo}};
    // A play mark is no ornament, so the kind is read through its own view; the ASSERT stops the
    // test before a null view is used.
    for (const auto& c : cases) {
        Click(marks, c.id);
        const auto object = DragView();
        const auto* marker = dynamic_cast<const IPlayMarkerView*>(object.get());
        ASSERT_NE(marker, nullptr) << c.id;
        EXPECT_EQ(marker->GetMarkerKind(), c.kind);
        EXPECT_EQ(object->GetObjectType(), ObjectType::PlayMarker);
    }
}

TEST_F(MarkPalettesTest, ChosenSignsArePlacedWhereThePageIsClicked)
{
    auto& dynamics = Shown<DynamicPalette>();
    auto& marks = Shown<PlayerPalette>();
    // Counted first because the song may already hold ornaments; the check is for exactly one
    // more, with the new sign last in the list.
    const auto before = OrnamentSigns(song->GetNoteList()).size();
    Click(dynamics, 2906);
    ClickOnPage(1440, 28);
    const auto ornaments = OrnamentSigns(song->GetNoteList());
    ASSERT_EQ(ornaments.size(), before + 1);
    EXPECT_EQ(ornaments.back(), static_cast<int>(SymbolIndex::DYNF));

    Click(marks, 2700);
    ClickOnPage(960, 35);
    EXPECT_EQ(song->GetMarkers().GetPlacedTick(PlayMarkerKind::PlayFrom), 960);
    SaveShown("markpalettes_placed");
}

// Deleting one play or record marker takes only that one off the line, as
// one step of its own that Undo takes back; placing and dragging another
// brings none of the deleted ones back.
TEST_F(MarkPalettesTest, DeletingAMarkerRemovesOnlyItInAStepOfItsOwn)
{
    auto& marks = Shown<PlayerPalette>();
    auto& markers = song->GetMarkers();
    const struct {
        int id;
        PlayMarkerKind kind;
        Tick tick;
    } placed[] = {{2700, PlayMarkerKind::PlayFrom, 960},
                  {2701, PlayMarkerKind::PlayTo, 1920},
                  {2702, PlayMarkerKind::RecordFrom, 2880},
                  {2703, PlayMarkerKind::RecordTo, 3840}};
    for (const auto& [id, kind, tick] : placed) {
        Click(marks, id);
        ClickOnPage(tick, 35);
    }
    // Reads the four places afresh at each call, in the order from, to, record from, record to. A
    // marker that is not on the line reads as -1.
    const auto ticks = [&markers] {
        std::vector<Tick> found;
        for (const auto kind :
             {PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo, PlayMarkerKind::RecordFrom, PlayMarkerKind::RecordTo})
            found.push_back(markers.GetPlacedTick(kind));
        return found;
    };
    ASSERT_EQ(ticks(), (std::vector<Tick>{960, 1920, 2880, 3840}));
    struct Deletion {
        PlayMarkerKind kind;
        std::vector<Tick> after;
    };
    const Deletion deletions[]{{PlayMarkerKind::PlayFrom, {-1, 1920, 2880, 3840}},
                               {PlayMarkerKind::PlayTo, {960, -1, 2880, 3840}},
                               {PlayMarkerKind::RecordFrom, {960, 1920, -1, 3840}},
                               {PlayMarkerKind::RecordTo, {960, 1920, 2880, -1}}};
    for (const auto& [kind, after] : deletions) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The Clear command works on the selection, so it is emptied first; a marker left selected
        // from an earlier round would be deleted too.
        song->GetSelectList().Clear();
        song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(markers.GetMarker(kind)));
        ASSERT_TRUE(frame->DispatchCommand(test::kClear));
        EXPECT_EQ(ticks(), after);
        EXPECT_EQ(undoManager.GetUndo().GetUndoCaption(), "Clear");
        // Undo, redo and undo again check both directions and leave all four markers in place,
        // which the next round needs as its starting point.
        song->Undo();
        EXPECT_EQ(ticks(), (std::vector<Tick>{960, 1920, 2880, 3840}));
        song->Redo();
        EXPECT_EQ(ticks(), after);
        song->Undo();
    }
    // The play-from deleted, a new one placed and dragged on: the others stay as they were.
    song->GetSelectList().Clear();
    song->GetSelectList().AddObject(std::dynamic_pointer_cast<ISelectable>(markers.GetMarker(PlayMarkerKind::PlayTo)));
    ASSERT_TRUE(frame->DispatchCommand(test::kClear));
    Click(marks, 2700);
    ClickOnPage(2880, 35);
    // The marker is placed at 2880 and moved on to 3840, where the record-to marker already
    // stands. The two share the tick, and the deleted play-to still reads -1.
    markers.GetMarker(PlayMarkerKind::PlayFrom)->MoveSongMarker(*song, 3840);
    EXPECT_EQ(ticks(), (std::vector<Tick>{3840, -1, 2880, 3840}));
}

// Every picture of these palettes, up and pressed, on one sheet to look at.
TEST_F(MarkPalettesTest, ThePicturesOfTheSignPalettesAreDrawn)
{
    std::vector<int> ids;
    // Picture numbers have gaps, so the range is probed and only those that exist get a cell.
    for (int id = 2000; id < 2330; ++id) {
        if (ButtonImages::Instance().Has(id)) ids.push_back(id);
    }
    constexpr int kColumns = 16;
    constexpr int kScale = 3;
    // Rounds up so that a part-filled last row still gets its space: 33 pictures make (33 + 15) /
    // 16 = 3 rows.
    const int rows = (static_cast<int>(ids.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * 36 * kScale, rows * 26 * kScale, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 210));
    QPainter painter(&sheet);
    painter.scale(kScale, kScale);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Coordinates are in units before scaling. A cell is 36 by 26 with a margin of 3 round a
        // 30 by 20 picture, so picture 17 falls in column 1, row 1, at (39, 29).
        const QPointF at((static_cast<int>(i) % kColumns) * 36 + 3, (static_cast<int>(i) / kColumns) * 26 + 3);
        painter.fillRect(QRectF(at, QSizeF(30, 20)), QColor(230, 232, 240));
        ButtonImages::Instance().Draw(painter, ids[i], QRectF(at, QSizeF(30, 20)));
    }
    // Painting has to end before the image is saved, so that all drawing has reached it.
    painter.end();
    EXPECT_TRUE(sheet.save(QString::fromStdString(test::ShownPicture("signpalettes_pictures").string())));
}

} // namespace
} // namespace qs
