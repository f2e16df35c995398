// A beam's part draws the stems of its notes and its bars: everything it
// inks must lie inside the part's box, which decides which repaints (and
// which bands of a large one) draw it.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/imagedc.h"
#include "platform_qt/builtmusicfonts.h"
#include "platform_qt/shownimage.h"
#include "qscore/context/headwidth.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/context/pagefonts.h"
#include "qscore/display/displayobject.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/note.h"
#include "qscore/render/objectparts.h"
#include "qscore/song/icurrentsong.h"
#include "qswindows/basedevicecontext.h"
#include "testsupport/kindcalls.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

// Notes on a treble stave of one line where x follows the tick (three
// logical units a tick, from 400), with room above and below for beams
// placed far from their notes.
class BeamBoxTest : public ::testing::Test, public test::SongKit {
protected:
    static constexpr int kGap = 100; // logical units
    static constexpr int kHead = static_cast<int>(kGap * kHeadWidthPerLineGap);
    static constexpr int kResolution = 200;
    static constexpr int kLogicalPerInch = 1270;
    // The x of tick 960, or 3280 units. The cases below end by tick 480, at x 1840, so there is
    // room on the right for ink that strays.
    static constexpr int kWidth = 400 + 960 * 3;
    static constexpr int kHeight = 60 * kGap;

    // Turns logical units into pixels: one line gap of 100 gives 100 * 200 / 1270 = 15. It
    // multiplies first to keep precision and then drops the fraction, so 1000 gives 157 rather
    // than 157.5. That is why the box in the test is widened by a pixel at its right and bottom.
    static int Device(int logical) { return logical * kResolution / kLogicalPerInch; }

    struct Placed {
        Tick tick;
        NotePitch pitch;
        Tick duration;
    };
    // One beam to build. Join applies the optional changes after the beam has placed itself, first
    // the ends and then the moved note.
    struct Case {
        const char* name;
        std::vector<Placed> notes;
        // 1: above the notes.
        int orientation;
        bool grace{false};
        // Ends set after the beam placed itself: a dragged end, or a file's.
        std::optional<std::pair<int, int>> ends{};
        // A note (by place) moved to another pitch once beamed.
        std::optional<std::pair<std::size_t, NotePitch>> moved{};
    };

    BeamBoxTest()
    {
        context.PageGeometry().SetLineGap(kGap);
        // Must follow SetLineGap, since the head width is fitted to the gap just set.
        FitHeadWidthToLineGap(context.PageGeometry());
        CurrentSongOf(context).SetSong(song);
        stave = AddStave("Upper", 1);
        song->AddToList(Make<Clef>(stave, 0, ClefType::Treble, 100), ShouldDelete::No);
        ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, 2000, 4500, stave, stave);
        ruler->SetEndTick(1920);
        // These two marks fix the scale: tick 0 stands at 400 and tick 1920 at 6160, so a tick
        // takes three units and tick 120 falls at 760.
        ruler->AddRuleMark({RuleMarkType::Division, 400, 0});
        ruler->AddRuleMark({RuleMarkType::Division, 400 + 1920 * 3, 1920});
        LayoutOf(context)->InsertRuler(ruler);
        PageDetailsOf(context)->SetPageRange(context.ViewSettings().GetCurrentPage(), 0, 1920);
    }
    // This body runs before the members and bases are destroyed, so the layout lets go of the
    // ruler, and the context of the song, while both still exist.
    ~BeamBoxTest() override
    {
        LayoutOf(context)->ClearRulers();
        CurrentSongOf(context).SetSong(nullptr);
    }

    // The order of steps matters: notes first, then the beam linked to them, then AutoBeam, and
    // only then the case's changes, so that those stay as given.
    std::shared_ptr<Beam> Join(const Case& c)
    {
        std::vector<std::shared_ptr<Note>> notes;
        for (const Placed& p : c.notes) {
            notes.push_back(AddNote({.tick = p.tick, .pitch = p.pitch, .duration = p.duration, .stave = stave}));
            if (c.grace) notes.back()->SetGraceType(1);
        }
        auto beam = Add<Beam>(std::weak_ptr<Track>{}, stave, 0, 0, c.orientation);
        // The link is made from both sides: the note is told its beam and the beam is given its
        // note. This has to be complete before AutoBeam, which works on the notes the beam has.
        for (const auto& note : notes) {
            note->SetOrientation(c.orientation);
            note->SetBeam(beam);
            beam->AddNote(note);
        }
        beam->AutoBeam();
        if (c.ends) {
            beam->SetLeftPitch(c.ends->first);
            beam->SetRightPitch(c.ends->second);
        }
        // AutoBeam is not called again, so the beam stays where the old pitch put it and the
        // note's stem has to reach it from the new one.
        if (c.moved) notes[c.moved->first]->SetPitch(c.moved->second);
        return beam;
    }

    // The beam's whole part drawn alone on white, as the page draws it.
    QImage DrawnAlone(IDisplayable& part)
    {
        QImage image(Device(kWidth), Device(kHeight), QImage::Format_RGB32);
        // A new QImage has undefined contents, and the test takes every pixel that is not white
        // for ink.
        image.fill(Qt::white);
        platform::qt::ImageDc dc(image, {kResolution, kResolution});
        test::MapLogicalInches(dc, kResolution);
        // Kept in a named variable so that the music font scope lasts until the part is drawn.
        const win::BaseDeviceContext scope =
            win::make_basedevicecontext(&dc, PageFonts::Music(context), OutputDeviceType::Screen);
        // A cast to a reference throws std::bad_cast if the part cannot be drawn, so the case
        // fails instead of going on with an empty picture.
        dynamic_cast<IDrawable&>(part).DrawObject(dc);
        return image;
    }

    // Members are built before the constructor's body runs, so the fonts are registered before the
    // fixture sets up its stave, and they stay so until the test is over.
    test::BuiltMusicFonts musicFonts;
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Ruler> ruler;
};

TEST_F(BeamBoxTest, EverythingABeamDrawsLiesInsideItsBox)
{
    // Durations are in ticks with 240 to a crotchet: 120 is a quaver with one bar, 60 a semiquaver
    // with two, and 15 has four. The values after the notes are orientation, grace, ends and
    // moved. The cases look for ink in awkward places: stubs outside the outer stems, steep or
    // unplaced ends, notes on the wrong side of their beam, and bars crowding the heads.
    const std::vector<Case> cases{
        {"rising quavers, stems up", {{0, 30, 120}, {120, 33, 120}, {240, 36, 120}, {360, 38, 120}}, 1},
        {"falling semiquavers, stems down", {{0, 44, 60}, {60, 42, 60}, {120, 40, 60}, {180, 38, 60}}, 0},
        // Off the beat first and on the beat last: stubs point out past the outer stems.
        {"stubs past the outer stems, down", {{60, 40, 60}, {120, 38, 120}, {240, 40, 60}}, 0},
        {"stubs past the outer stems, up", {{60, 30, 60}, {120, 32, 120}, {240, 30, 60}}, 1},
        {"an end dragged steep", {{0, 30, 120}, {120, 31, 120}}, 1, false, std::pair{40, 60}},
        {"ends never placed", {{0, 30, 120}, {120, 33, 120}, {240, 31, 120}}, 1, false, std::pair{0, 0}},
        {"a note moved past its beam",
         {{0, 30, 120}, {120, 32, 120}, {240, 31, 120}},
         1,
         false,
         std::nullopt,
         std::pair{std::size_t{1}, NotePitch{50}}},
        {"a note moved below its beam",
         {{0, 44, 120}, {120, 42, 120}, {240, 43, 120}},
         0,
         false,
         std::nullopt,
         std::pair{std::size_t{2}, NotePitch{22}}},
        {"four bars on a beam close to its notes", {{0, 35, 15}, {15, 35, 15}}, 0, false, std::pair{33, 33}},
        {"grace notes", {{0, 36, 60}, {60, 38, 60}, {120, 40, 60}}, 1, true},
        {"a chord under a beam", {{0, 31, 60}, {0, 36, 60}}, 1},
        {"a chord whose top note moved up",
         {{0, 31, 60}, {0, 36, 60}},
         1,
         false,
         std::nullopt,
         std::pair{std::size_t{1}, NotePitch{46}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto beam = Join(c);
        const auto parts = test::PartsOf(beam, OutputDeviceType::Screen);
        // Stops here if there are no parts, since front() on an empty list is undefined.
        ASSERT_FALSE(parts.empty());
        // Puts the edges in order, left before right and top before bottom, as the pixel rectangle
        // below needs.
        const geom::Rect<int> box = parts.front()->GetRect().Normalized();
        const QImage image = DrawnAlone(*parts.front());
        // Pixels the box touches at all count as inside.
        const QRect inside(QPoint(Device(box.left), Device(box.top)),
                           QPoint(Device(box.right) + 1, Device(box.bottom) + 1));
        int inked = 0;
        int outside = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the alpha byte. Anything short of pure white counts, so even the
                // faint edge of a smoothed line must lie inside the box.
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
                ++inked;
                if (inside.contains(x, y)) continue;
                // Keeps the first stray pixel, in order from the top row down, for the failure
                // message.
                if (outside++ == 0) first = {x, y};
            }
        }
        // An empty picture has no ink outside the box either, so without this check a beam that
        // drew nothing would pass.
        EXPECT_GT(inked, 50) << "nothing drawn";
        EXPECT_EQ(outside, 0) << "first at " << first.x() << "," << first.y() << "; box " << inside.left() << ","
                              << inside.top() << " to " << inside.right() << "," << inside.bottom();
        if (outside > 0) {
            // The case's place in the list numbers the picture. This works only because c is a
            // reference into cases; a copy would have an unrelated address.
            const std::string name = "beam_box_" + std::to_string(&c - cases.data()) + ".png";
            (void)image.save(QString::fromStdString((test::ShownDir() / name).string()));
        }
    }
}

} // namespace
} // namespace qs
