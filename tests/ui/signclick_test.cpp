// A click on what a sign draws takes the sign, and a double click there opens
// its dialog, wherever its anchor lies; a double click on a stave's lines or
// anywhere on its title opens the stave's dialogs.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <any>
#include <climits>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/symboldefinition.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/markerargs.h"
#include "qscore/editors/markings/ornamentargs.h"
#include "qscore/editors/markings/tabargs.h"
#include "qscore/editors/staves/editstaveargs.h"
#include "qscore/editors/staves/stavetitleargs.h"
#include "qscore/editors/texts/lyricargs.h"
#include "qscore/editors/texts/textargs.h"
#include "qscore/layout/pitchutils.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/objectfactory.h"
#include "qscore/panes/statusedit.h"
#include "qscore/panes/statuswindow.h"
#include "testsupport/kitviews.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

constexpr int kRefreshPage = 662;
constexpr int kPlacingTool = 2, kLyricTool = 13, kTextTool = 14;
// "Preferences.PickArea": half the side of the square a click is taken in.
constexpr int kPickPixels = 5;

class SignClickTest : public test::PaletteFixture {
protected:
    SignClickTest()
    {
        song->SetCurrentTrack(track);
        interaction.SetDialogHandler([this](int id, std::any&) {
            opened.push_back(id);
            return placing ? platform::Answer::Ok : platform::Answer::Cancel;
        });
        auto symbol = std::make_shared<SymbolDefinition>();
        symbol->name = "Segno";
        symbol->string = "S";
        symbol->font = "DejaVu Sans";
        symbol->pointSize = 20;
        context.SupportLists().GetSymbols().push_back(symbol);
        context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>("Ebm11", "Ebm11", ""));
        Refresh();
    }

    void Refresh()
    {
        EXPECT_TRUE(frame->DispatchCommand(kRefreshPage));
        Settle();
    }

    std::set<const IPartOwner*> Owners()
    {
        std::set<const IPartOwner*> owners;
        for (const auto& part : DisplayListOf(context)->GetObjects())
            if (part) owners.insert(part->GetOwner());
        return owners;
    }
    // The one object the page shows now and did not before.
    IMusicObjectView* Placed(const std::set<const IPartOwner*>& before)
    {
        const IPartOwner* placed = nullptr;
        for (const auto* owner : Owners())
            if (!before.contains(owner)) placed = owner;
        return const_cast<IMusicObjectView*>(dynamic_cast<const IMusicObjectView*>(placed));
    }

    // The pixel of the object's ink farthest from its anchors: the page drawn
    // with the object hidden and shown tells its ink apart.
    std::optional<QPoint> FarthestInk(IMusicObjectView& object)
    {
        std::vector<QPoint> anchors;
        for (const auto& part : DisplayListOf(context)->GetObjects())
            if (part && part->GetOwner() == dynamic_cast<const IPartOwner*>(&object))
                anchors.push_back(PixelOf(part->GetPosition()));
        test::SetObjectVisible(object, false);
        Refresh();
        const QImage without = Page().BackBuffer().copy();
        test::SetObjectVisible(object, true);
        Refresh();
        const QImage with = Page().BackBuffer().copy();
        std::optional<QPoint> farthest;
        int distance = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                int nearest = INT_MAX;
                for (const QPoint a : anchors)
                    nearest = std::min(nearest, std::max(std::abs(a.x() - x), std::abs(a.y() - y)));
                if (nearest > distance) {
                    distance = nearest;
                    farthest = QPoint(x, y);
                }
            }
        }
        // Within the pick square the anchor alone would take the click.
        EXPECT_GT(distance, kPickPixels) << "the ink lies around the anchor";
        return farthest;
    }

    // A click there selects only the object; a double click opens its dialog.
    void ExpectAnswers(IMusicObjectView& object, QPoint at, int dialog)
    {
        placing = false;
        opened.clear();
        song->GetSelectList().Clear();
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
        const auto& selected = song->GetSelectList().GetObjects();
        EXPECT_TRUE(selected.size() == 1 && dynamic_cast<const IMusicObjectView*>(selected.front().get()) == &object)
            << "a click on its ink does not select it";
        QTest::mouseDClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
        EXPECT_EQ(opened, std::vector<int>{dialog});
        placing = true;
    }

    void TypeInBox(const std::string& text)
    {
        auto& box = frame->GetStatusWindow().GetEdit();
        for (const char letter : text) {
            QTest::keyClick(&box, letter);
            Settle();
        }
        QTest::keyClick(&box, Qt::Key_Return);
        Settle();
    }

    std::vector<int> opened;
    bool placing = true;
};

TEST_F(SignClickTest, EachSignAnswersAClickOnItsInk)
{
    const struct {
        const char* kind;
        const char* palette;
        int button;
        Tick tick;
        NotePitch pitch;
        int dialog;
    } cases[] = {
        {"rest", "Rests", 2802, 1560, 35, dlg::kOrnamentDialogId},
        {"dynamic", "Dyn.", 2906, 960, 26, dlg::kOrnamentDialogId},
        {"trill", "Ornaments", 2600, 720, 42, dlg::kOrnamentDialogId},
        {"turn", "Ornaments", 2610, 2640, 42, dlg::kOrnamentDialogId},
        {"play marker", "Play Marks", 2700, 480, 35, dlg::kMarkerDialogId},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto before = Owners();
        Click(Shown(c.palette), c.button);
        ClickOnPage(c.tick, c.pitch);
        ChooseTool(IMusicTool::kPointer);
        auto* object = Placed(before);
        ASSERT_NE(object, nullptr);
        const auto ink = FarthestInk(*object);
        ASSERT_TRUE(ink);
        ExpectAnswers(*object, *ink, c.dialog);
    }
}

TEST_F(SignClickTest, SymbolsChordNamesLyricsAndTextsAnswerAClickOnTheirInk)
{
    const struct {
        const char* kind;
        std::shared_ptr<MusicObjectImpl> object;
        Tick tick;
        int dialog;
    } placed[] = {
        {"symbol", objectfactory::MakeSymbol(Services(), "Segno"), 1440, dlg::kOrnamentDialogId},
        {"chord name", markingfactory::MakeGuitarTab(Services(), "Ebm11"), 1920, dlg::kTabDialogId},
    };
    for (const auto& c : placed) {
        SCOPED_TRACE(c.kind);
        const auto before = Owners();
        ChooseTool(kPlacingTool)->PrepareNewObject(c.object);
        ClickOnPage(c.tick, 44);
        ChooseTool(IMusicTool::kPointer);
        auto* object = Placed(before);
        ASSERT_NE(object, nullptr);
        const auto ink = FarthestInk(*object);
        ASSERT_TRUE(ink);
        ExpectAnswers(*object, *ink, c.dialog);
    }
    const struct {
        const char* kind;
        int tool;
        QPoint click;
        const char* text;
        int dialog;
    } typed[] = {
        {"lyric", kLyricTool,
         PixelOfNote(2400, PitchUtils::DisplayPitchToNotePitch(ClefType::Treble, PitchType::ByClef, 20)), "Hello",
         dlg::kLyricDialogId},
        {"text", kTextTool, {300, 40}, "Allegro", dlg::kTextDialogId},
    };
    for (const auto& c : typed) {
        SCOPED_TRACE(c.kind);
        const auto before = Owners();
        ChooseTool(c.tool);
        Move(c.click);
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, c.click);
        TypeInBox(c.text);
        ChooseTool(IMusicTool::kPointer);
        auto* object = Placed(before);
        ASSERT_NE(object, nullptr);
        const auto ink = FarthestInk(*object);
        ASSERT_TRUE(ink);
        ExpectAnswers(*object, *ink, c.dialog);
    }
}

// The lines open Edit Stave on a double click, while a single click there
// still only moves the insertion marker; the title's last letter opens Stave
// Titles as its first does.
TEST_F(SignClickTest, AStavesLinesAndTitleAnswerADoubleClickAnywhere)
{
    placing = false;
    std::optional<geom::Rect<int>> staff, title;
    for (const auto& part : DisplayListOf(context)->GetObjects()) {
        if (part && part->GetType() == DisplayObjectType::Stave && !staff) staff = part->GetRect();
        if (part && part->GetType() == DisplayObjectType::StaveTitle && !title) title = part->GetRect();
    }
    ASSERT_TRUE(staff && title);
    // Between the first two notes, on the second line from the top.
    const int gap = (staff->bottom - staff->top) / 5;
    const QPoint first = PixelOfNote(0, 35), second = PixelOfNote(240, 35);
    const QPoint onLines((first.x() + second.x()) / 2, PixelOf({0, staff->top + gap * 3 / 2}).y());
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, onLines);
    Settle();
    EXPECT_TRUE(song->GetSelectList().IsEmpty());
    EXPECT_TRUE(opened.empty());
    QTest::mouseDClick(Surface(), Qt::LeftButton, {}, onLines);
    Settle();
    EXPECT_EQ(opened, std::vector<int>{dlg::kEditStaveDialogId});

    opened.clear();
    const QPoint lastLetter =
        PixelOf({title->right - (title->bottom - title->top) / 4, (title->top + title->bottom) / 2});
    ASSERT_GT(lastLetter.x() - PixelOf(title->TopLeft()).x(), kPickPixels);
    QTest::mouseDClick(Surface(), Qt::LeftButton, {}, lastLetter);
    Settle();
    EXPECT_EQ(opened, std::vector<int>{dlg::kStaveTitleDialogId});
}

} // namespace
} // namespace qs
