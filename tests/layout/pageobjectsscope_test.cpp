#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qscore/layout/pageobjectsscope.h"
#include "testsupport/songkit.h"

namespace qs {
namespace {

class PageObjectsScopeTest : public ::testing::Test, public test::SongKit {
protected:
    // Asks the run's scope for the note list's entries of the ticks; true
    // when they had to be gathered.
    bool Gathered(const std::pair<Tick, Tick>& ticks)
    {
        bool made = false;
        const auto* entries = PageObjectsScope::Entries(*song, song->GetNoteList(), ticks, [&made] {
            made = true;
            return StaveEntries();
        });
        EXPECT_NE(entries, nullptr);
        return made;
    }
};

// A printout goes forward through the song, and the pages of one cycle of
// stave groups show the same bars: what a page gathered is kept while pages
// of its bars are built, and let go when a page starts past them, so that
// the run does not hold every page's gathering of the song to its end.
TEST_F(PageObjectsScopeTest, KeepsWhatAPageGatheredOnlyUntilAPageStartsPastIt)
{
    const std::pair<Tick, Tick> firstPage{0, 3839};
    const std::pair<Tick, Tick> lineOfFirstPage{1920, 3839};
    struct Case {
        std::string what;
        Tick nextPageStart;
        bool gatheredAgain;
    };
    const std::vector<Case> cases{
        {"the next stave group's page of the same bars", 0, false},
        {"a page that starts inside the bars", 1920, false},
        {"a page that starts at the last tick", 3839, false},
        {"the page after them", 3840, true},
    };
    for (const Case& c : cases) {
        const PageObjectsScope run(*song);
        EXPECT_TRUE(Gathered(firstPage)) << c.what;
        EXPECT_TRUE(Gathered(lineOfFirstPage)) << c.what;
        EXPECT_FALSE(Gathered(firstPage)) << c.what;
        PageObjectsScope::PageStarts(*song, c.nextPageStart);
        EXPECT_EQ(Gathered(firstPage), c.gatheredAgain) << c.what;
        EXPECT_EQ(Gathered(lineOfFirstPage), c.gatheredAgain) << c.what;
    }
}

} // namespace
} // namespace qs
