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

#include "qscore/context/displayini.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/isupportlists.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/editors/events/channelpressureeditor.h"
#include "qscore/editors/events/eventeditor.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/markings/clefargs.h"
#include "qscore/editors/markings/keysigargs.h"
#include "qscore/editors/markings/markerargs.h"
#include "qscore/editors/markings/ornamentargs.h"
#include "qscore/editors/markings/tabargs.h"
#include "qscore/editors/markings/tempoargs.h"
#include "qscore/editors/markings/timesigargs.h"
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
#include "ui/commandids.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

using test::kLyricTool;
using test::kTextTool;

constexpr int kPlacingTool = 2;
// "Preferences.PickArea": half the side of the square a click is taken in.
constexpr int kPickPixels = 5;

class SignClickTest : public test::PaletteFixture {
protected:
    SignClickTest()
    {
        song->SetCurrentTrack(track);
        interaction.SetDialogHandler([this](int id, std::any& record) {
            opened.push_back(id);
            if (auto* tempo = dlg::RecordOf<dlg::TempoArgs>(record); tempo && placing) tempo->tempo = 96;
            return placing ? platform::Answer::Ok : platform::Answer::Cancel;
        });
        AddSymbol("Segno", "S");
        context.SupportLists().GetGuitarTabs().push_back(std::make_shared<GuitarTabDefinition>("Ebm11", "Ebm11", ""));
        Refresh();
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

    // What the page shows of an object, in window pixels: the anchors of its
    // parts, the boxes a repaint of them covers, and its ink, told apart by
    // drawing the page with the object hidden and shown.
    struct Seen {
        std::vector<QPoint> anchors;
        QRect drawn;
        std::vector<QPoint> ink;
    };
    Seen SeenOf(IMusicObjectView& object)
    {
        Seen seen;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            if (!part || part->GetOwner() != dynamic_cast<const IPartOwner*>(&object) || !Answers(*part)) continue;
            seen.anchors.push_back(PixelOf(part->GetPosition()));
            const auto box = part->GetDrawnBox().Normalized();
            seen.drawn |= QRect(PixelOf(box.TopLeft()), PixelOf(box.BottomRight()));
        }
        test::SetObjectVisible(object, false);
        Refresh();
        const QImage without = Page().BackBuffer().copy();
        test::SetObjectVisible(object, true);
        Refresh();
        const QImage with = Page().BackBuffer().copy();
        // Only there: hiding a clef or key redraws the notes after it.
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x)
                if (seen.drawn.contains(x, y) && with.pixel(x, y) != without.pixel(x, y)) seen.ink.emplace_back(x, y);
        }
        return seen;
    }
    // Whether a click can take the part at all: a copy that a later line
    // repeats at its start, say, is drawn and never hit.
    static bool Answers(const IDisplayable& part)
    {
        constexpr int kFirstDecoration = 2000;
        return static_cast<int>(ValidateDisplayObjectType(static_cast<int>(part.GetType()))) < kFirstDecoration;
    }
    static int Distance(QPoint a, QPoint b) { return std::max(std::abs(a.x() - b.x()), std::abs(a.y() - b.y())); }

    // Where the parts of other objects have their anchors, which a click
    // within the pick square takes before any sign's ink.
    std::vector<QPoint> AnchorsBesides(const IMusicObjectView& object)
    {
        std::vector<QPoint> anchors;
        for (const auto& part : DisplayListOf(context)->GetObjects())
            if (part && Answers(*part) && part->GetOwner() != dynamic_cast<const IPartOwner*>(&object))
                anchors.push_back(PixelOf(part->GetPosition()));
        return anchors;
    }
    static bool NearAny(const std::vector<QPoint>& anchors, QPoint at)
    {
        return std::ranges::any_of(anchors, [at](QPoint a) { return Distance(a, at) <= kPickPixels; });
    }

    // The pixel of the object's ink farthest from its anchors, away from
    // every other object's.
    std::optional<QPoint> FarthestInk(IMusicObjectView& object)
    {
        const Seen seen = SeenOf(object);
        const auto others = AnchorsBesides(object);
        std::optional<QPoint> farthest;
        int distance = 0;
        for (const QPoint at : seen.ink) {
            if (NearAny(others, at)) continue;
            int nearest = INT_MAX;
            for (const QPoint a : seen.anchors) nearest = std::min(nearest, Distance(a, at));
            if (nearest > distance) {
                distance = nearest;
                farthest = at;
            }
        }
        // Within the pick square the anchor alone would take the click.
        EXPECT_GT(distance, kPickPixels) << "the ink lies around the anchor";
        return farthest;
    }

    // Paper inside what a repaint of the object covers, farthest from its
    // ink, where no part of the page has its anchor within the pick square.
    std::optional<QPoint> PaperBeside(IMusicObjectView& object)
    {
        const Seen seen = SeenOf(object);
        QRect ink;
        for (const QPoint at : seen.ink) ink |= QRect(at, QSize(1, 1));
        auto anchors = AnchorsBesides(object);
        anchors.insert(anchors.end(), seen.anchors.begin(), seen.anchors.end());
        std::optional<QPoint> farthest;
        int distance = kPickPixels;
        for (int y = seen.drawn.top(); y <= seen.drawn.bottom(); ++y) {
            for (int x = seen.drawn.left(); x <= seen.drawn.right(); ++x) {
                const QPoint at(x, y);
                const int away = std::max({ink.left() - x, x - ink.right(), ink.top() - y, y - ink.bottom()});
                if (away <= distance || NearAny(anchors, at)) continue;
                distance = away;
                farthest = at;
            }
        }
        return farthest;
    }

    // A click there selects only the object; a double click opens its dialog.
    void ExpectAnswers(IMusicObjectView& object, QPoint at, int dialog)
    {
        ClickWithNothingSelected(at);
        const auto& selected = song->GetSelectList().GetObjects();
        EXPECT_TRUE(selected.size() == 1 && dynamic_cast<const IMusicObjectView*>(selected.front().get()) == &object)
            << "a click on its ink does not select it";
        DoubleClickAndCancel(at);
        EXPECT_EQ(opened, std::vector<int>{dialog});
    }

    // A click there leaves the object alone, and a double click opens no
    // dialog of its.
    void ExpectPassesOver(IMusicObjectView& object, QPoint at, int dialog)
    {
        ClickWithNothingSelected(at);
        for (const auto& selected : song->GetSelectList().GetObjects())
            EXPECT_NE(dynamic_cast<const IMusicObjectView*>(selected.get()), &object) << "a click on paper selects it";
        DoubleClickAndCancel(at);
        EXPECT_EQ(std::ranges::find(opened, dialog), opened.end()) << "a double click on paper opens it";
    }

    // A click there with nothing selected and no dialog noted yet; the
    // dialogs it opens are cancelled until the double click's end.
    void ClickWithNothingSelected(QPoint at)
    {
        placing = false;
        opened.clear();
        song->GetSelectList().Clear();
        QTest::mouseClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
    }
    // A double click there, its dialogs cancelled; then dialogs confirm
    // again for the next sign placed.
    void DoubleClickAndCancel(QPoint at)
    {
        QTest::mouseDClick(Surface(), Qt::LeftButton, {}, at);
        Settle();
        placing = true;
    }

    // Places a sign from its palette button at the page place and takes the
    // pointer back: the sign placed, or null.
    IMusicObjectView* PlaceFromPalette(const char* palette, int button, Tick tick, NotePitch pitch)
    {
        const auto before = Owners();
        Click(Shown(palette), button);
        ClickOnPage(tick, pitch);
        ChooseTool(IMusicTool::kPointer);
        return Placed(before);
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
        auto* object = PlaceFromPalette(c.palette, c.button, c.tick, c.pitch);
        ASSERT_NE(object, nullptr);
        const auto ink = FarthestInk(*object);
        ASSERT_TRUE(ink);
        ExpectAnswers(*object, *ink, c.dialog);
    }
}

// A MIDI event, a tempo mark and the signs that open a stave or change it
// answer on what they draw as the other signs do; the paper that a repaint of
// a sign covers beyond its ink, above a dynamic or beside a clef, takes none.
TEST_F(SignClickTest, SignsAnswerOnTheirInkAndNotOnThePaperAroundIt)
{
    context.ViewSettings().GetDisplayIni()->midiEvents = 200;
    Refresh();
    const struct {
        const char* kind;
        const char* palette;
        int button;
        Tick tick;
        NotePitch pitch;
        int dialog;
        // Whether a repaint of it covers paper beyond the pick square around its ink.
        bool paperAround;
    } cases[] = {
        {"dynamic", "Dyn.", 2906, 960, 26, dlg::kOrnamentDialogId, true},
        {"controller", "Midi", 3100, 240, 33, dlg::kMidiEventDialogId, true},
        {"channel pressure", "Midi", 3102, 720, 33, dlg::kChannelPressureDialogId, true},
        {"tempo", "Midi", 3200, 1200, 44, dlg::kTempoDialogId, true},
        {"clef", "Clefs", 2401, 2160, 35, dlg::kClefDialogId, true},
        {"key signature", "Key Sigs", 2208, 2400, 35, dlg::kKeySigDialogId, true},
        {"time signature", "Time Signatures", 2304, 2880, 35, dlg::kTimeSigDialogId, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto* object = PlaceFromPalette(c.palette, c.button, c.tick, c.pitch);
        ASSERT_NE(object, nullptr);
        const auto ink = FarthestInk(*object);
        ASSERT_TRUE(ink);
        ExpectAnswers(*object, *ink, c.dialog);
        if (!c.paperAround) continue;
        const auto paper = PaperBeside(*object);
        ASSERT_TRUE(paper);
        ExpectPassesOver(*object, *paper, c.dialog);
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
