// A part made again after an edit is drawn where a whole build of the page
// draws it: the order given to each part never falls along a page as the
// build makes it, whatever the page holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "common/objecttype.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/markings/iregionedit.h"
#include "qscore/markings/markingfactory.h"
#include "qscore/objects/filingplace.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/pagebuilder.h"
#include "qscore/render/partdraworder.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/songmarkers.h"
#include "testsupport/kitmarkers.h"
#include "testsupport/kitsigns.h"
#include "testsupport/songkitkinds.h"

namespace qs {
namespace {

using Stage = DrawOrder::Stage;

// Two tracks on two staves in chords of seconds, with what else a page
// holds: beams and a tie, a clef change inside a line, a hairpin, a double
// bar, a text and the play markers.
class PartDrawOrderTest : public ::testing::Test, public test::SongKit {
protected:
    PartDrawOrderTest()
    {
        SetPage(40, {21000, 29700});
        const auto upper = AddTrack("Right hand");
        const auto lower = AddTrack("Left hand");
        const auto treble = AddStave("Upper", 0, ClefType::Treble);
        const auto bass = AddStave("Lower", 1, ClefType::Bass);
        std::vector<std::shared_ptr<Note>> chord;
        for (Tick tick = 0; tick < 3840; tick += 120) {
            const auto p = static_cast<NotePitch>(33 + tick / 120 % 5);
            for (const NotePitch pitch : {p, p + 1}) {
                chord.push_back(
                    AddNote({.tick = tick, .pitch = pitch, .duration = 120, .stave = treble, .track = upper}));
                AddNote({.tick = tick, .pitch = pitch - 12, .duration = 120, .stave = bass, .track = lower});
            }
        }
        AddBeam({chord[0], chord[2], chord[4], chord[6]});
        AddTie(chord[8], chord[10]);
        AddClef(bass, 1920, ClefType::Treble);
        (void)FileCopyAt(*markingfactory::MakeBarMark(Services(), ObjectType::DoubleBar), {.tick = 1920});
        const auto hairpin = FileCopyAt(*markingfactory::MakeRegion(Services(), ObjectType::CrescendoRegion, 0),
                                        {.tick = 480, .track = upper, .stave = treble, .pitch = 27});
        KindEditOf<IRegionEdit>(*hairpin)->SetEndTick(1440);
        test::AddTextAt(Services(), lower, {2000, 3000}, 0, "dolce");
        for (const PlayMarkerKind kind : {PlayMarkerKind::PlayFrom, PlayMarkerKind::PlayTo}) {
            test::SetMarkerTick(song->GetMarkers(), kind, kind == PlayMarkerKind::PlayFrom ? 240 : 2880);
            song->GetMarkers().SetPlaced(kind, true);
        }
        ShowSong();
        PageDetailsOf(context)->Clear();
        PageDetailsOf(context)->GotoPage(OutputDeviceType::Screen, 1);
        context.ViewSettings().SetCurrentPage(1);
        const auto measure = [](const std::string& text) {
            return geom::Size<int>{40 * static_cast<int>(text.size()), 100};
        };
        PageBuilder::DoPage(
            *RenderInputOf(context), OutputDeviceType::Screen,
            [&](const IFont*, const std::string& text) { return measure(text); }, measure);
    }
};

TEST_F(PartDrawOrderTest, TheOrderNeverFallsAlongAPageBuiltWhole)
{
    const auto& parts = DisplayListOf(context)->GetObjects();
    ASSERT_GT(parts.size(), 200u);
    std::set<Stage> stages;
    DrawOrder last{.stage = Stage::Lines};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const DrawOrder order = PartDrawOrder(*song, *parts[i]);
        ASSERT_FALSE(order < last) << "part " << i << " of type " << static_cast<int>(parts[i]->GetType());
        stages.insert(order.stage);
        last = order;
    }
    EXPECT_EQ(stages, (std::set<Stage>{Stage::Lines, Stage::SongMarks, Stage::Tracks, Stage::Markers}));
}

// Two notes of a chord a second apart are drawn by pitch, so a note moved
// onto its neighbour's step is drawn after it or before it as a whole build
// would draw it; an object the build would not find goes after everything.
TEST_F(PartDrawOrderTest, NotesOfAChordAreDrawnByTheirPitchAndAnUnfiledObjectLast)
{
    // The chord on the upper stave at the song's start, the lower note first.
    std::vector<std::shared_ptr<IDisplayable>> heads;
    for (const auto& part : DisplayListOf(context)->GetObjects()) {
        const auto* owner = part->GetOwner();
        if (part->GetType() == DisplayObjectType::Note && owner->GetTick() == 0 && owner->GetPitch() > 30)
            heads.push_back(part);
    }
    ASSERT_EQ(heads.size(), 2u);
    std::ranges::sort(heads, {}, [](const auto& head) { return head->GetOwner()->GetPitch(); });
    EXPECT_LT(PartDrawOrder(*song, *heads[0]), PartDrawOrder(*song, *heads[1]));

    const auto* filed = dynamic_cast<const IPersistable*>(heads[1]->GetOwner());
    song->GetNoteList().EraseObjects(std::span<const IPersistable* const>(&filed, 1));
    EXPECT_EQ(PartDrawOrder(*song, *heads[1]).stage, Stage::Unknown);
}

} // namespace
} // namespace qs
