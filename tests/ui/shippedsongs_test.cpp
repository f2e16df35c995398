// The songs the build ships (the templates, the start-up song among them, and
// the examples) open in the main window with their staves and notes on the
// first page, their stems written as a musician writes them. Pictures of each
// are kept under the build folder's shown/.
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/displayobjecttype.h"
#include "qscore/base/middleline.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/note.h"
#include "qscore/page/pagewindow.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/windows/workwindow.h"
#include "ui/framefixture.h"
#include "uisupport/uitestenvironment.h"

namespace qs {
namespace {

namespace fs = std::filesystem;

using test::BuildFolder;

int DarkPixels(const QImage& picture)
{
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128) ++dark;
        }
    }
    return dark;
}

struct ShippedSong {
    fs::path file;
    // The name of its picture under shown/.
    std::string picture;
    std::size_t staves;
    std::size_t notes;
};

std::vector<ShippedSong> ShippedSongs()
{
    return {{BuildFolder() / "templates" / "qs.qsw", "shipped_startup_song", 1, 0},
            {BuildFolder() / "templates" / "Piano.qsw", "shipped_template_piano", 2, 0},
            {BuildFolder() / "music" / "C major scale.qsw", "shipped_example_c_major_scale", 1, 16},
            {BuildFolder() / "music" / "Waltz for two.qsw", "shipped_example_waltz_for_two", 2, 12}};
}

class ShippedSongsTest : public test::FrameFixture {
protected:
    PageWindow& Page() { return frame->GetWorkWindow().GetPageWindow(); }

    // The staves whose lines the page shows, and the notes drawn on it.
    std::pair<std::set<const void*>, std::set<const void*>> Shown()
    {
        std::set<const void*> staves;
        std::set<const void*> notes;
        for (const auto& part : DisplayListOf(context)->GetObjects()) {
            const auto owner = part ? part->GetMusicObject() : nullptr;
            if (!owner) continue;
            if (part->GetType() == DisplayObjectType::Stave) staves.insert(owner.get());
            const auto* object = dynamic_cast<const IMusicObjectView*>(owner.get());
            if (object != nullptr && object->IsNote()) notes.insert(owner.get());
        }
        return {staves, notes};
    }
};

TEST_F(ShippedSongsTest, EveryShippedSongShowsItsStavesAndNotesOnItsFirstPage)
{
    for (const auto& shipped : ShippedSongs()) {
        SCOPED_TRACE(shipped.file.string());
        ASSERT_TRUE(fs::exists(shipped.file));
        // Settings a song file does not give would stay as they are.
        context.PageGeometry().SetLineGap(60);
        context.PageGeometry().GetPageSize()->SetPaperSize({9000, 12000});
        context.EditSettings().SetTicksPerDivision(7);
        ASSERT_TRUE(frame->Open(shipped.file, FilterList::Default));
        // The song brings the staff space, page and divisions of a new song of the program.
        EXPECT_EQ(context.PageGeometry().GetLineGap(), 100);
        EXPECT_EQ(context.PageGeometry().GetPageSize()->GetPaperSize(), (geom::Size<int>{10500, 14850}));
        EXPECT_EQ(context.EditSettings().GetTicksPerDivision(), 240);
        for (const auto& text : interaction.Texts()) EXPECT_EQ(text.find("Unable"), std::string::npos) << text;
        const QImage& picture = Page().BackBuffer();
        EXPECT_TRUE(picture.save(QString::fromStdString(test::ShownPicture(shipped.picture).string())));

        const auto song = SongOf(context);
        ASSERT_EQ(song->GetStaves().size(), shipped.staves);
        EXPECT_EQ(song->CountObjectsOfType(ObjectType::Note), static_cast<int>(shipped.notes));
        const auto [staves, notes] = Shown();
        EXPECT_EQ(staves.size(), shipped.staves);
        EXPECT_EQ(notes.size(), shipped.notes);
        // Staff lines and signs drawn dark on the page: not an empty page, not a white window.
        EXPECT_GT(DarkPixels(picture), 2000);
        // Stems as a musician writes them, and as Auto Layout sets them: up
        // below the middle line and on it, down above it.
        for (const auto& [key, object] : song->GetNoteList()) {
            const auto* note = dynamic_cast<const Note*>(object.get());
            if (note == nullptr) continue;
            const auto midC = note->GetStave()->MidCOffsetAt(note->GetTick());
            ASSERT_TRUE(midC);
            const int middle = kMiddleLinePitch + *midC;
            EXPECT_EQ(note->GetOrientation(), note->GetPitch() <= middle ? 1 : 0) << "note at " << note->GetTick();
        }
    }
}

} // namespace
} // namespace qs
