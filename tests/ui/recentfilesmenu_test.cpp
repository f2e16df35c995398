// The recent-file list in the settings and at the end of the File menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "qscore/context/iconfig.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/isongtexts.h"
#include "qscore/io/qs2filewriter.h"
#include "qscore/windows/recentfilesmenu.h"
#include "ui/framefixture.h"

namespace qs {
namespace {

using Texts = std::vector<std::string>;

// Checks the recent-file list from two sides at once: the File menu's items after Exit, and the
// numbered keys kept in the settings. Files are opened, saved or merely named through the frame,
// and the helpers then read back both views of the list. The newest entry comes first, and places
// in the keys count from 1. The menu's length follows a number held in the dialog memory, which
// one test changes midway.
class RecentFilesMenuTest : public test::FrameFixture {
protected:
    std::string WriteSong(const std::string& name)
    {
        const auto path = folder / name;
        // A fatal assertion cannot be used in a function that returns a value, so a failed write
        // is reported here and the path is still returned.
        EXPECT_TRUE(
            io::QS2FileWriter(&context, "Quillstave Vododava").SaveFile(song.get(), path, 0, 77, true, nullptr));
        return path.string();
    }
    std::string Key(int n) const
    {
        return context.Services().GetConfig()->GetString("Files.Recent.File_" + std::to_string(n), "");
    }
    // The File menu's items after Exit: a separator, then the recent files.
    Texts MenuEntries() const
    {
        Texts entries;
        bool afterExit = false;
        for (QAction* action : frame->menuBar()->actions().front()->menu()->actions()) {
            // This test stands before the flag is set, so Exit itself is left out; in the other
            // order it would become the first entry.
            if (afterExit && !action->isSeparator()) entries.push_back(action->text().toStdString());
            if (action->text() == "E&xit") afterExit = true;
        }
        return entries;
    }
};

TEST_F(RecentFilesMenuTest, OpenedAndSavedFilesGoToTheHeadOfTheListOnce)
{
    const auto a = WriteSong("a.qsw");
    const auto b = WriteSong("b.qsw");
    ASSERT_TRUE(frame->Open(a, 7));
    ASSERT_TRUE(frame->Open(b, 7));
    EXPECT_EQ(MenuEntries(), (Texts{b, a}));
    EXPECT_EQ(Key(1), b);
    EXPECT_EQ(Key(2), a);

    // A name that differs only in letter case is another file, with an entry of its own.
    std::string upper = a;
    // "a.qsw" is five characters long, so only the file name changes and the folder keeps its
    // case.
    upper.replace(upper.size() - 5, 5, "A.QSW");
    interaction.QueuePath(upper);
    ASSERT_TRUE(frame->SaveAs(77));
    EXPECT_EQ(MenuEntries(), (Texts{upper, b, a}));

    // The menu item of a place opens the file shown there.
    frame->menuBar()->actions().front()->menu()->actions().back()->trigger();
    // The last of the three items is the oldest, a, while the song open until now was saved as
    // upper, so the name matches only if the item really opened its file.
    EXPECT_EQ(context.SongTexts().GetSongFileName().string(), a);
}

TEST_F(RecentFilesMenuTest, TheListKeepsAsManyEntriesAsTheUserAsked)
{
    context.DialogMemory().SetNumFilesToDisplay(3);
    // Four names go into three places, so 1.qsw, the oldest, drops off the end.
    for (const char* name : {"1.qsw", "2.qsw", "3.qsw", "4.qsw"}) frame->UpdateFileListAndAddToMenu(name);
    EXPECT_EQ(MenuEntries(), (Texts{"4.qsw", "3.qsw", "2.qsw"}));
    EXPECT_EQ(Key(4), "") << "keys past the length are not written";

    int saves = 0;
    // Connected after the four updates above, so the count covers only what follows.
    auto connection = notifier.ConnectKey("Config.ImportantChange", false, [&](const std::string&) { ++saves; });
    context.DialogMemory().SetNumFilesToDisplay(0);
    frame->UpdateFileListAndAddToMenu("5.qsw");
    EXPECT_TRUE(MenuEntries().empty());
    EXPECT_EQ(saves, 1) << "the settings are saved even with no list shown";
}

TEST_F(RecentFilesMenuTest, AListWithGapsOpensTheFileEachPlaceShows)
{
    context.Services().GetConfig()->SetString("Files.Recent.File_2", WriteSong("second.qsw"));
    frame->AddFilesToMenu();
    EXPECT_EQ(MenuEntries().size(), 1U);
    // Place 1 is empty and the only file sits at place 2, yet the first command must open it,
    // because that is the item shown first.
    EXPECT_TRUE(frame->DispatchCommand(RecentFilesMenu::kCommandIds[0]));
    EXPECT_EQ(context.SongTexts().GetSongFileName(), folder / "second.qsw");
    EXPECT_EQ(RecentFilesMenu::PlaceOfCommand(32809), 9);
    EXPECT_EQ(RecentFilesMenu::PlaceOfCommand(128), 0);
}

} // namespace
} // namespace qs
