// A song whose staves do not fit one page: fourteen tracks, one stave each, a
// whole note a bar in bars 1 to 4, each track on a pitch of its own
// (tests/fixtures/fourteen-tracks.mid, which fourteentracks.py beside it writes). The
// page layout shows the first staves on page 1 and the rest on page 2, both
// for the same bars; every note must be drawn on its own stave, once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qscore/base/stavetitleposition.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/io/midifilereader.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/pagemarkscopes.h"
#include "qscore/layout/stavepacking.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/render/ipagerendering.h"
#include "qscore/render/objectpartsmaker.h"
#include "qscore/render/pagebuilder.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/song.h"
#include "testsupport/fixturefile.h"
#include "testsupport/kitviews.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class StaveGroupsTest : public ::testing::Test, public test::SongKit {
protected:
    // Ten staves fit a page at this staff space; the other four go on page 2.
    static constexpr int kGap = 100;
    static constexpr int kPages = 2;
    static constexpr int kNotes = 14 * 4;

    StaveGroupsTest()
    {
        context.PageGeometry().SetLineGap(kGap);
        context.PageGeometry().GetPageSize()->SetPaperSize({10500, 14850});
        context.PageGeometry().GetPageSize()->SetMargins(1000, 1000, 1000, 1000);
        MidiFileReader reader(&context, "Quillstave");
        const auto read = reader.LoadFile(
            test::FixtureFile("fourteen-tracks.mid"),
            [this] { return MakeSong(context.EditSettings().GetCrotchetDuration()); }, 0, 0, false, nullptr);
        EXPECT_TRUE(read.ok) << reader.GetFailure();
        song = std::dynamic_pointer_cast<Song>(read.song);
        CurrentSongOf(context).TakeSong(read.song, read.definitions);
        PageDetailsOf(context)->Clear();
    }

    // Lays the page out for the device and builds its parts, as printing does.
    const std::vector<std::shared_ptr<IDisplayable>>& Build(OutputDeviceType device, int page)
    {
        PageDetailsOf(context)->GotoPage(device, page);
        context.ViewSettings().SetCurrentPage(page);
        const auto titles = [](const IFont*, const std::string& text) {
            return geom::Size<int>{40 * static_cast<int>(text.size()), 100};
        };
        const auto staveText = [](const std::string& text) {
            return geom::Size<int>{40 * static_cast<int>(text.size()), 100};
        };
        PageBuilder::DoPage(*RenderInputOf(context), device, titles, staveText);
        return DisplayListOf(context)->GetObjects();
    }

    // The page's note heads, each checked against the staff lines drawn for
    // its own stave on its line; returns the heads by their notes.
    std::map<const INoteView*, int> CheckHeads(const std::vector<std::shared_ptr<IDisplayable>>& parts,
                                               const std::string& where)
    {
        std::map<std::pair<const IPartOwner*, const Ruler*>, int> middles;
        for (const auto& part : parts) {
            if (part->GetType() == DisplayObjectType::Stave)
                middles[{part->GetOwner(), part->GetRuler().get()}] = part->GetPosition().y;
        }
        std::map<const INoteView*, int> heads;
        for (const auto& part : parts) {
            const auto* note = part->GetOwner() ? AsNote(*part->GetOwner()) : nullptr;
            if (note == nullptr || part->GetType() != DisplayObjectType::Note) continue;
            ++heads[note];
            const auto stave = note->GetStave();
            const std::string& name = ViewOf(*stave).GetName();
            const IPartOwner* staveOwner = test::ObjectOf(stave).get();
            const auto middle = middles.find({staveOwner, part->GetRuler().get()});
            if (middle == middles.end()) {
                ADD_FAILURE() << where << ": a note of stave " << name << " on a line without it";
                continue;
            }
            // Every pitch of the file lies on the five lines or within two
            // ledger lines of them; the next stave is further away.
            EXPECT_LE(std::abs(part->GetPosition().y - middle->second), 4 * kGap) << where << ", " << name;
        }
        return heads;
    }
};

TEST_F(StaveGroupsTest, EveryNoteIsDrawnOnceOnItsOwnStaveOnEveryDevice)
{
    ASSERT_EQ(song->GetStaves().size(), 14U);
    ASSERT_EQ(
        ComputePageDetails(song->GetStaves(), *context.PageGeometry().GetPageSize(), kGap, OutputDeviceType::Screen)
            .groupCount,
        kPages)
        << "the staves no longer fall into two groups: the test shows nothing";
    EXPECT_EQ(
        StaveRangeForPage(song->GetStaves(), *context.PageGeometry().GetPageSize(), kGap, OutputDeviceType::Screen, 2)
            .first,
        song->GetStaves()[10]);
    for (const auto device : {OutputDeviceType::Screen, OutputDeviceType::Printer, OutputDeviceType::Metafile}) {
        std::map<const INoteView*, int> drawn;
        for (int page = 1; page <= kPages; ++page) {
            const std::string where =
                "device " + std::to_string(static_cast<int>(device)) + ", page " + std::to_string(page);
            const auto heads = CheckHeads(Build(device, page), where);
            EXPECT_FALSE(heads.empty()) << where;
            for (const auto& [note, count] : heads) drawn[note] += count;
        }
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kNotes));
        for (const auto& [note, count] : drawn) EXPECT_EQ(count, 1) << ViewOf(*note->GetStave()).GetName();
    }
}

// A printout builds its pages in one run that gathers the song's objects by
// stave and measures the titles once: each page still holds exactly the parts
// it holds built alone, in the same order and places, a track's notes on two
// staves of a page included.
TEST_F(StaveGroupsTest, PagesBuiltInOneRunHoldTheirOwnStavesPartsInOrder)
{
    context.PageGeometry().SetStaveTitlePosition(StaveTitlePosition::Left);
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(3);
    const auto& staves = song->GetStaves();
    std::shared_ptr<Track> track;
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto note = test::ObjectOf(object);
        if (note && AsNote(*note) && note->GetStave() == staves.front()) track = note->GetTrack();
    }
    ASSERT_TRUE(track);
    // Filed in this order, the lower first; on the page the later stave's.
    AddNote({.tick = 0, .pitch = 20, .stave = staves[12], .track = track});
    AddNote({.tick = 0, .pitch = 40, .stave = staves[11], .track = track});
    struct Part {
        const IPartOwner* owner;
        DisplayObjectType type;
        geom::Point<int> position;
        bool operator==(const Part&) const = default;
    };
    const auto parts = [this](int page) {
        std::vector<Part> found;
        for (const auto& part : Build(OutputDeviceType::Printer, page))
            found.push_back({part->GetOwner(), part->GetType(), part->GetPosition()});
        return found;
    };
    std::vector<std::vector<Part>> alone;
    for (int page = 1; page <= kPages; ++page) alone.push_back(parts(page));
    PageDetailsOf(context)->Clear();
    const PageMarkScopes run(*song);
    for (int page = 1; page <= kPages; ++page) {
        const auto built = parts(page);
        EXPECT_FALSE(built.empty()) << page;
        EXPECT_TRUE(built == alone[static_cast<std::size_t>(page - 1)]) << "page " << page;
    }
}

// A note made again on the shown page (an edit, an undo, a recorded note)
// shows only on the page that holds its stave.
TEST_F(StaveGroupsTest, ANoteMadeAgainShowsOnlyWhereItsStaveIs)
{
    const auto last = song->GetStaves().back();
    std::shared_ptr<IPartOwner> note;
    for (const auto& [key, object] : song->GetNoteList()) {
        const auto found = std::dynamic_pointer_cast<IPartOwner>(object);
        if (found && AsNote(*found) && found->GetStave() == last) note = found;
    }
    ASSERT_TRUE(note);
    const ObjectPartsMaker maker(*RenderInputOf(context));
    Build(OutputDeviceType::Screen, 1);
    EXPECT_TRUE(maker.MakeParts(note, OutputDeviceType::Screen).empty());
    Build(OutputDeviceType::Screen, 2);
    EXPECT_FALSE(maker.MakeParts(note, OutputDeviceType::Screen).empty());
}

} // namespace
} // namespace qs
