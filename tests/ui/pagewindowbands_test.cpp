// A large repaint painted as bands on several threads comes out pixel for
// pixel as the same repaint on one thread: a dense page at several zooms and
// scroll positions, with a selection and handles, a page with grace notes,
// and the songs the build ships.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "qscore/context/filtersets.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"
#include "qscore/page/pagewindow.h"
#include "qscore/render/beamplacement.h"
#include "qscore/windows/workwindow.h"
#include "testsupport/kindcalls.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

class PageWindowBandsTest : public test::FrameFixture {
protected:
    PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }

    // The whole window painted again with that many threads, and the bands it took.
    std::pair<QImage, int> PaintedWith(int threads)
    {
        Page().SetPaintThreads(threads);
        Page().Invalidate(false);
        QImage image = Page().BackBuffer().copy();
        return {image, Page().LastPaintBands()};
    }

    // Paints with one thread and with four; the pictures go under shown/ when
    // they differ.
    //
    // Signs and lines land on the same pixels either way, but the pixels
    // where two antialiased lines of one colour overlap (a bar line on a
    // staff line, two notes' ledger lines) may differ by a few shades: lines
    // held back are drawn together, a few to each shape the painter strokes,
    // so overlapping lines are blended once or twice as the lines drawn
    // before them fall. A band, as any repaint of part of the window on one
    // thread, draws fewer lines before them. Such a pixel is inked in both
    // pictures and close; a part missing from a band or drawn in a wrong
    // colour is not.
    void ExpectSameInBands(const std::string& name, bool bandsExpected = true)
    {
        const auto [alone, oneBand] = PaintedWith(1);
        const auto [banded, bands] = PaintedWith(4);
        EXPECT_EQ(oneBand, 1);
        if (bandsExpected) {
            EXPECT_GT(bands, 1) << "the repaint was not painted in bands";
        } else {
            EXPECT_EQ(bands, 1);
        }
        ASSERT_EQ(alone.size(), banded.size());
        constexpr int kMostShades = 64;
        const auto inked = [](QRgb pixel) { return (pixel & 0xFFFFFF) != 0xFFFFFF; };
        int wrong = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = 0; x < alone.width(); ++x) {
                const QRgb a = alone.pixel(x, y);
                const QRgb b = banded.pixel(x, y);
                if (a == b) continue;
                const int shades = std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                if (inked(a) && inked(b) && shades <= kMostShades) continue;
                if (wrong++ == 0) first = {x, y};
            }
        }
        EXPECT_EQ(wrong, 0) << "first at " << first.x() << "," << first.y();
        EXPECT_GT(test::PixelsOtherThan(banded, banded.rect(), 0xFFFFFF), 1000) << "nothing painted";
        if (alone != banded) {
            (void)alone.save(QString::fromStdString(test::ShownPicture(name + "_one_thread").string()));
            (void)banded.save(QString::fromStdString(test::ShownPicture(name + "_in_bands").string()));
        }
    }

    // Seven more staves of quavers beamed in fours, with accidentals and
    // chords, under the fixture's melody: thousands of parts on the page.
    void MakeDense()
    {
        for (int s = 1; s < 8; ++s) {
            auto more = AddStave("Stave " + std::to_string(s), s, s % 2 == 0 ? ClefType::Treble : ClefType::Bass);
            std::vector<std::shared_ptr<Note>> group;
            for (int i = 0; i < 160; ++i) {
                const auto accidental = i % 5 == 0 ? SharpOrFlat::Sharp : SharpOrFlat::None;
                group.push_back(AddNote({.tick = i * 120,
                                         .pitch = 26 + (i * 3 + s) % 13,
                                         .duration = 120,
                                         .stave = more,
                                         .track = track,
                                         .accidental = accidental}));
                if (i % 7 == 0)
                    AddNote(
                        {.tick = i * 120, .pitch = 20 + (i + s) % 5, .duration = 120, .stave = more, .track = track});
                if (group.size() == 4) {
                    AddBeam(group, s % 2);
                    group.clear();
                }
            }
        }
        DisplayListOf(context)->flush();
    }
};

TEST_F(PageWindowBandsTest, ADensePageInBandsIsTheSamePictureAsOnOneThread)
{
    MakeDense();
    struct Case {
        const char* name;
        double zoom;
        // Of the way down the page.
        double scrolled;
        int selected;
        bool handles;
    };
    for (const Case c :
         {Case{"bands_dense_whole_page", 0.5, 0.0, 0, false}, Case{"bands_dense_selected", 1.0, 0.0, 40, true},
          Case{"bands_dense_zoomed_scrolled", 1.7, 0.45, 200, false}}) {
        SCOPED_TRACE(c.name);
        context.ViewSettings().SetZoomScale(c.zoom, 1);
        QApplication::processEvents();
        auto* bar = Page().verticalScrollBar();
        bar->setValue(static_cast<int>(bar->maximum() * c.scrolled));
        song->GetSelectList().Clear();
        SelectFirstNotes(static_cast<std::size_t>(c.selected));
        context.EditSettings().SetShowHandles(c.handles);
        ExpectSameInBands(c.name);
        EXPECT_GT(DisplayListOf(context)->GetCount(), 800);
    }
}

// A grace note halves the program's measures while it draws, which every
// part drawn meanwhile would read: its page is painted on one thread, and
// the measures stand as they were.
TEST_F(PageWindowBandsTest, APageWithAGraceNoteIsPaintedOnOneThread)
{
    MakeDense();
    for (const auto& [key, object] : song->GetNoteList()) {
        if (auto note = std::dynamic_pointer_cast<Note>(std::const_pointer_cast<IPersistable>(object))) {
            note->SetGraceType(1);
            break;
        }
    }
    DisplayListOf(context)->flush();
    const int gap = context.PageGeometry().GetLineGap();
    ExpectSameInBands("bands_grace_note", false);
    EXPECT_EQ(context.PageGeometry().GetLineGap(), gap);
}

// A beamed note moved far past its beam: the stem from the beam up to it is
// drawn by the beam's part, and a repaint of a small piece of that stem
// alone, as an edit or a short scroll asks for, draws it again.
TEST_F(PageWindowBandsTest, ASmallRepaintOfTheFarEndOfAStemDrawsIt)
{
    auto beamed = AddStave("Beamed", 1, ClefType::Treble);
    std::vector<std::shared_ptr<Note>> group;
    for (int i = 0; i < 4; ++i)
        group.push_back(AddNote({.tick = i * 120, .pitch = 30 + i, .duration = 120, .stave = beamed, .track = track}));
    auto beam = AddBeam(group, 1);
    beam->AutoBeam();
    group[1]->SetPitch(52);
    DisplayListOf(context)->flush();
    Page().Invalidate(false);
    const QImage whole = Page().BackBuffer().copy();

    const int gap = context.PageGeometry().GetLineGap();
    const int x = *test::XPosOf(*group[1]);
    const int head = *test::PosOf(*group[1], OutputDeviceType::Screen);
    const int line = *BeamPlacement::YAt(*beam, test::InputOf(*beam), group[1]->GetTick());
    ASSERT_LT(head + 4 * gap, line) << "the note stands above its beam";
    const geom::Rect<int> stemEnd{x - gap, head + gap, x + 2 * gap, line - 2 * gap};
    Page().InvalidateLogicalRect(stemEnd);
    const QImage& repainted = Page().BackBuffer();

    const auto measure = Page().MakeMeasureDc();
    ASSERT_NE(measure, nullptr);
    const auto a = measure->LPtoDP({stemEnd.left, stemEnd.top});
    const auto b = measure->LPtoDP({stemEnd.right, stemEnd.bottom});
    ASSERT_TRUE(a && b);
    const QRect area = QRect(QPoint(a->x, a->y), QPoint(b->x, b->y)).normalized() & whole.rect();
    ASSERT_FALSE(area.isEmpty());
    const auto inked = [](QRgb pixel) { return qGray(pixel) < 128; };
    int stem = 0;
    int lost = 0;
    for (int py = area.top(); py <= area.bottom(); ++py) {
        for (int px = area.left(); px <= area.right(); ++px) {
            if (!inked(whole.pixel(px, py))) continue;
            ++stem;
            if (!inked(repainted.pixel(px, py))) ++lost;
        }
    }
    EXPECT_GT(stem, 0) << "no stem in the repainted area";
    EXPECT_EQ(lost, 0);
    if (lost > 0) {
        (void)whole.save(QString::fromStdString(test::ShownPicture("stem_end_whole").string()));
        (void)repainted.save(QString::fromStdString(test::ShownPicture("stem_end_repainted").string()));
    }
}

TEST_F(PageWindowBandsTest, ShippedSongsInBandsAreTheSamePicturesAsOnOneThread)
{
    const char* dir = std::getenv("QS_TEST_BUILD_DIR");
    const fs::path build = dir != nullptr ? dir : ".";
    for (const fs::path& file : {build / "templates" / "qs.qsw", build / "templates" / "Piano.qsw",
                                 build / "music" / "C major scale.qsw", build / "music" / "Waltz for two.qsw"}) {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(frame->Open(file, FilterList::Default));
        ExpectSameInBands("bands_" + file.stem().string());
    }
}

} // namespace
} // namespace qs
