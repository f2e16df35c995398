// The stave palette: the song's staves in song order with their flags; a
// chosen stave takes the editing cursor, Edit and Delete act on it, and the
// clef buttons add staves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "common/playerstatus.h"
#include "common/signaltype.h"
#include "qscore/base/ipartowner.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/staves/editstaveargs.h"
#include "qscore/layout/clefspacing.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/panes/buttonimages.h"
#include "qscore/panes/definitionpalette.h"
#include "qscore/panes/hxjbitbutton.h"
#include "qscore/panes/stavepalette.h"
#include "qscore/song/iundo.h"
#include "testsupport/kitstaves.h"
#include "ui/listpalettefixture.h"

namespace qs {
namespace {

class StavePaletteTest : public test::ListPaletteFixture {
protected:
    StavePaletteTest() : palette(Show<StavePalette>("Staves")), list(palette.GetList()) {}

    ScoreCoord& Current() { return context.Ports().GetStateFactory()->GetState().current; }
    HXJBitButton& ClefButton(int k) { return *palette.findChildren<HXJBitButton*>().at(k); }
    QPushButton& Button(const char* text)
    {
        for (auto* button : palette.findChildren<QPushButton*>()) {
            if (button->text() == text) return *button;
        }
        throw std::logic_error(text);
    }
    // The clef a stave starts with.
    std::optional<ClefType> ClefOf(const std::shared_ptr<Stave>& on)
    {
        for (const auto& [key, object] : song->GetKeySigList()) {
            const auto* clef = dynamic_cast<const ClefSpacing*>(object.get());
            if (clef && dynamic_cast<const IPartOwner&>(*object).GetStave() == on) return clef->GetClefType();
        }
        return std::nullopt;
    }

    StavePalette& palette;
    PaletteList& list;
};

TEST_F(StavePaletteTest, TheStavesAreListedInSongOrderWithTheirFlagsAndFollowEveryChange)
{
    const auto hidden = AddStave("Hidden", 1);
    test::SetStaveVisible(hidden, false);
    test::SetStavePrintable(hidden, false);
    const auto bass = AddStave("Bass", 2);
    notifier.Notify(SignalType::Repaint);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"VP \tMelody", "   \tHidden", "VP \tBass"}));

    // A refill forgets the choice.
    ChooseLine(list, "VP \tBass");
    EXPECT_EQ(palette.GetSelectedStave(), bass);
    notifier.Notify(SignalType::Repaint);
    EXPECT_EQ(palette.GetSelectedStave(), nullptr);
}

TEST_F(StavePaletteTest, ChoosingAShownStaveMovesTheCursorOntoItAndAHiddenOneOnlyGivesBackTheFocus)
{
    const auto bass = AddStave("Bass", 1);
    const auto hidden = AddStave("Hidden", 2);
    test::SetStaveVisible(hidden, false);
    notifier.Notify(SignalType::Repaint);
    const auto ruler = LayoutOf(context)->GetRulers().front();
    Current() = ScoreCoord(480, ruler, stave, 33);

    ChooseLine(list, "VP \tBass");
    EXPECT_EQ(Current().stave.lock(), bass);
    EXPECT_EQ(Current().tick, 480);
    EXPECT_EQ(Current().ruler, ruler);
    EXPECT_EQ(Current().pitch, 33);
    EXPECT_EQ(frame->focusWidget(), &Page());

    list.setFocus();
    ChooseLine(list, " P \tHidden");
    EXPECT_EQ(Current().stave.lock(), bass);
    EXPECT_EQ(frame->focusWidget(), &Page());

    // A click on the line already chosen chooses it again.
    ChooseLine(list, "VP \tBass");
    Current() = ScoreCoord(480, ruler, stave, 33);
    ChooseLine(list, "VP \tBass");
    EXPECT_EQ(Current().stave.lock(), bass);

    // The mouse last passed over page area off every line: the pick still counts.
    Current() = ScoreCoord(480, nullptr, stave, 33);
    ChooseLine(list, "VP \tBass");
    EXPECT_EQ(Current().stave.lock(), bass);
    EXPECT_EQ(Current().ruler, nullptr);
}

TEST_F(StavePaletteTest, EditAndDeleteActOnTheFirstStaveOfTheChosenNameAndOnNothingWithoutAChoice)
{
    // Names are compared letter case aside.
    const auto twin = AddStave("Second", 1);
    test::SetStaveName(twin, "MELODY");
    notifier.Notify(SignalType::Repaint);
    Button("Edit").click();
    Button("Delete").click();
    EXPECT_TRUE(DialogsRun().empty());
    EXPECT_EQ(song->GetStaves().size(), 2U);

    int edited = 0;
    interaction.SetDialogHandler([&](int id, std::any& record) {
        if (auto* args = dlg::RecordOf<dlg::EditStaveArgs>(record); args && id == dlg::kEditStaveDialogId)
            edited += args->values.staveTitle == "Melody" ? 1 : 0;
        return platform::Answer::Cancel;
    });
    ChooseLine(list, "VP \tMelody");
    list.setFocus();
    Button("Edit").click();
    EXPECT_EQ(edited, 1);
    EXPECT_NE(frame->focusWidget(), &Page());
    // A double click edits too, then hands the keys back to the page.
    DoubleClickLine(list, "VP \tMelody");
    EXPECT_EQ(edited, 2);
    EXPECT_EQ(frame->focusWidget(), &Page());

    // The second line of the name still means the first stave of it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, PointOfLine(list, 1));
    Button("Delete").click();
    ASSERT_EQ(song->GetStaves().size(), 1U);
    EXPECT_EQ(song->GetStaves().front(), twin);
    EXPECT_TRUE(song->GetNoteList().empty());
    EXPECT_EQ(UndoCaption(), "Delete Stave");
    song->Undo();
    EXPECT_EQ(song->GetStaves().size(), 2U);
    EXPECT_EQ(song->GetNoteList().size(), 16U);
}

// Each clef button adds a stave that starts with its clef (the drum clef
// among them), as one undo step; the palette adds it itself, at the click,
// not through a command posted to the main window.
TEST_F(StavePaletteTest, EachClefButtonAddsAStaveWithItsClef)
{
    const std::vector<ClefType> clefs{ClefType::Treble,        ClefType::Bass, ClefType::Alto,
                                      ClefType::Tenor,         ClefType::Drum, ClefType::BarberShopTreble,
                                      ClefType::BarberShopBass};
    for (std::size_t k = 0; k < clefs.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(ClefButton(static_cast<int>(k)).isEnabled());
        QTest::mouseClick(&ClefButton(static_cast<int>(k)), Qt::LeftButton);
        ASSERT_EQ(song->GetStaves().size(), k + 2);
        EXPECT_EQ(ClefOf(song->GetStaves().back()), clefs[k]);
        EXPECT_EQ(UndoCaption(), "Add Stave");
        EXPECT_EQ(list.count(), static_cast<int>(k + 2));
    }
    // The buttons choose no object: no palette became current.
    EXPECT_EQ(frame->GetCurrentPalette(), nullptr);
}

// While the player plays no stave is added and no undo step opened: the
// buttons stay as they are and add nothing.
TEST_F(StavePaletteTest, ClefButtonsAddNothingWhileThePlayerPlays)
{
    const std::string lastStep = UndoCaption();
    notifier.Notify(PlayerStatus::Playing);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(palette.mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&palette, &enter);
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(ClefButton(k).isEnabled()) << k;
    QTest::mouseClick(&ClefButton(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(song->GetStaves().size(), 1U);
    EXPECT_EQ(UndoCaption(), lastStep);
    notifier.Notify(PlayerStatus::Stopped);
}

TEST_F(StavePaletteTest, AtItsSmallestTheListShrinksAndTheClefButtonsShareTheWidth)
{
    palette.resize(10, 10);
    EXPECT_EQ(palette.size(), QSize(150, 120));
    // Inside the border: 148 by 118.
    EXPECT_EQ(list.geometry(), QRect(2, 18, 144, 118 - 54 - 18));
    const int c = (148 - 4) / 7;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(ClefButton(k).geometry(), QRect(2 + k * c, 118 - 54, c, 26)) << k;
    EXPECT_EQ(Button("Edit").geometry(), QRect(2, 118 - 28, 70, 26));
    EXPECT_EQ(Button("Delete").geometry(), QRect(72, 118 - 28, 72, 26));
}

// Its left, right and bottom edges resize it, as a thin frame does; the top
// is the title bar, which moves it; no edge takes it below 150 by 120.
TEST_F(StavePaletteTest, TheLeftRightAndBottomEdgesResizeItAndTheTopMovesIt)
{
    struct Case {
        const char* edge;
        QPoint at; // in the palette, from its 254 by 172 at (400, 40)
        QPoint by;
        QRect after;
    };
    const Case cases[] = {
        {"left", {1, 80}, {-30, 7}, QRect(370, 40, 284, 172)},
        {"right", {253, 80}, {40, 7}, QRect(400, 40, 294, 172)},
        {"bottom", {100, 171}, {9, 25}, QRect(400, 40, 254, 197)},
        {"bottom-left", {0, 171}, {20, 30}, QRect(420, 40, 234, 202)},
        {"bottom-right", {253, 170}, {-500, -500}, QRect(400, 40, 150, 120)},
        {"left, past the smallest", {2, 60}, {300, 0}, QRect(504, 40, 150, 172)},
        {"top", {60, 1}, {25, 30}, QRect(425, 70, 254, 172)},
    };
    for (const auto& c : cases) {
        palette.setGeometry(400, 40, 254, 172);
        DragFrom(palette, c.at, c.by);
        EXPECT_EQ(palette.geometry(), c.after) << c.edge;
    }
    // The pointer shows the arrows over an edge, and none over the title.
    QTest::mouseMove(&palette, {1, 80});
    EXPECT_EQ(palette.cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseMove(&palette, {60, 1});
    EXPECT_EQ(palette.cursor().shape(), Qt::ArrowCursor);
}

// The title, the list and its buttons write in Arial of a 16-pixel cell,
// which here is its metric twin.
TEST_F(StavePaletteTest, ItWritesInArialsMetricTwin)
{
    for (const QWidget* writer : {static_cast<QWidget*>(&list), static_cast<QWidget*>(&Button("Edit"))}) {
        EXPECT_EQ(QFontInfo(writer->font()).family(), "Liberation Sans");
        const QFontMetricsF metrics(writer->font());
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), 16.0, 0.5);
    }
}

// Each list palette on its own, filled from a song, and the clef pictures,
// for a person to look at.
TEST_F(StavePaletteTest, TheListPalettesAsTheUserSeesThem)
{
    test::SetStavePrintable(AddStave("Bass", 1, ClefType::Bass), false);
    AddTrack({.name = "Drums", .isEditable = false});
    for (const char* name : {"C", "Am7", "G"})
        context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>(name, "", ""));
    notifier.Notify(SignalType::Repaint);
    notifier.Notify(SignalType::TracksChanged);
    song->SetCurrentTrack(track);
    for (const auto& [title, file] :
         {std::pair{"Staves", "stavepalette"}, std::pair{"Tracks", "trackpalette"},
          std::pair{"Symbols", "symbolpalette"}, std::pair{"Guitar Chords", "guitarchordpalette"}}) {
        auto& shown = Show<Palette>(title);
        if (auto* definitions = dynamic_cast<DefinitionPalette*>(&shown)) definitions->Refill();
        QApplication::processEvents();
        EXPECT_TRUE(shown.grab().save(QString::fromStdString(test::ShownPicture(file).string())));
    }
    // All four over the page, spread out.
    int left = 10;
    for (auto* each : frame->GetWorkWindow().GetPalettes()) {
        each->move(left, 120);
        left += each->width() + 10;
    }
    Settle();
    EXPECT_TRUE(frame->grab().save(QString::fromStdString(test::ShownPicture("listpalettes_over_song").string())));

    constexpr int kScale = 4;
    QImage sheet(ButtonImages::kWidth * kScale * 7, ButtonImages::kHeight * kScale, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(kScale, kScale);
    int x = 0;
    for (const int id : {2267, 2015, 2012, 2255, 3007, 2318, 2319}) {
        EXPECT_TRUE(ButtonImages::Instance().Has(id)) << id;
        painter.drawPixmap(x, 0, ButtonImages::Instance().Image(id));
        x += ButtonImages::kWidth;
    }
    painter.end();
    EXPECT_TRUE(sheet.save(QString::fromStdString(test::ShownPicture("stavepalette_clefs").string())));
}

} // namespace
} // namespace qs
