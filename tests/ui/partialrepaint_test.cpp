// What a repaint of part of the window shows is what a repaint of the whole
// window shows: a slur and a tie over line breaks, selected and let go, and
// bands drawn at random around the start of the line where they end, at
// several zooms, and members of beamed chords dragged a step, the window's
// pixels compared. The piece of a slur that ends
// on a line's first note is drawn leftwards, and its box used to hold less
// than the curve: a repaint of the area at its end cut the curve short until
// the whole window was painted again. A note's drag image, drawn on the
// page and taken off again as the note was dropped, left dots of its stem
// behind.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <any>
#include <random>
#include <string>
#include <vector>

#include "qscore/context/iviewsettings.h"
#include "qscore/objects/note.h"
#include "qscore/song/isong.h"
#include "ui/palettefixture.h"

namespace qs {
namespace {

class PartialRepaintTest : public test::PaletteFixture {
protected:
    PartialRepaintTest()
    {
        song->SetCurrentTrack(track);
        for (int i = 16; i < 48; ++i)
            AddNote({.tick = i * 240, .pitch = 30 + i % 6, .duration = 240, .stave = stave, .track = track});
        interaction.SetDialogHandler([](int, std::any&) { return platform::Answer::Ok; });
        Refresh();
        frame->activateWindow();
    }
    // The pixels shown now against the whole window painted again; the
    // number of pixels that differ.
    int DifferingFromWholeRepaint(const std::string& what)
    {
        Settle();
        const QImage shown = Page().BackBuffer().copy();
        Page().Invalidate(false);
        const QImage whole = Page().BackBuffer().copy();
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += Differ(shown.pixel(x, y), whole.pixel(x, y)) ? 1 : 0;
        if (differing != 0) {
            shown.save(QString::fromStdString(test::ShownPicture(what).string()));
            whole.save(QString::fromStdString(test::ShownPicture(what + "_whole").string()));
        }
        return differing;
    }
};

TEST_F(PartialRepaintTest, EmptyBandsBesideCurvesOverALineBreak)
{
    const auto slur = CurvesOverLineBreaks();
    ASSERT_TRUE(slur);
    std::mt19937 random(92);
    int faults = 0;
    for (const double zoom : {0.6, 0.85, 1.0, 1.3, 1.75, 2.4}) {
        context.ViewSettings().SetZoomScale(zoom, 1);
        Refresh();
        for (int i = 0; i < 40; ++i) {
            const bool selected = i % 2 == 1;
            song->DeselectAll();
            if (selected) slur->AddToSelection();
            Settle();
            const Tick line = i % 3 == 0 ? 9600 : 4800;
            const QPoint first = PixelOfNote(line, 35);
            const auto span = [&](int reach) {
                return static_cast<int>(std::uniform_int_distribution<int>(-reach, reach)(random) * zoom);
            };
            const QPoint a = first + QPoint(span(60), span(110));
            const QPoint b = first + QPoint(span(60), span(110));
            Drag(a, b);
            if (song->GetSelectList().GetCount() != 0) continue;
            const int differing = DifferingFromWholeRepaint("band");
            if (differing != 0) {
                ++faults;
                ADD_FAILURE() << "zoom " << zoom << " band " << a.x() - first.x() << "," << a.y() - first.y() << " to "
                              << b.x() - first.x() << "," << b.y() - first.y() << " selected " << selected << ": "
                              << differing;
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST_F(PartialRepaintTest, BeamedChordMembersDraggedAStep)
{
    std::vector<std::shared_ptr<Note>> members;
    std::vector<std::shared_ptr<Note>> beamed;
    for (Tick tick = 0; tick < 960; tick += 120) {
        for (int i = 0; i < 2; ++i) {
            const NotePitch pitch = 30 + static_cast<int>(tick / 120) % 3 + 2 * i;
            members.push_back(AddNote({.tick = tick, .pitch = pitch, .duration = 120, .stave = stave, .track = track}));
            beamed.push_back(members.back());
        }
        if (beamed.size() == 4) {
            AddBeam(beamed, 0);
            beamed.clear();
        }
    }
    std::mt19937 random(92);
    int faults = 0;
    for (const double zoom : {0.85, 1.0, 1.3, 1.75, 2.4}) {
        context.ViewSettings().SetZoomScale(zoom, 1);
        Refresh();
        for (int i = 0; i < 6; ++i) {
            const auto& note = members[std::uniform_int_distribution<std::size_t>(0, members.size() - 1)(random)];
            const NotePitch pitch = note->GetPitch();
            const int step = i % 2 == 0 ? 1 : -1;
            song->DeselectAll();
            Settle();
            Drag(PixelOfObject(*note), PixelOfNote(note->GetTick(), pitch + step));
            const int dragged = DifferingFromWholeRepaint("chord_member_dragged");
            QTest::keyClick(frame.get(), Qt::Key_Z, Qt::ControlModifier);
            const int undone = DifferingFromWholeRepaint("chord_member_drag_undone");
            if (dragged != 0 || undone != 0) {
                ++faults;
                ADD_FAILURE() << "zoom " << zoom << " note at " << note->GetTick() << " pitch " << pitch << " moved "
                              << step << ": " << dragged << " pixels, undone " << undone;
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

} // namespace
} // namespace qs
