#include <gtest/gtest.h>

#include <sstream>

#include "qscore/context/coloursettings.h"
#include "qscore/context/config.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/filtersets.h"

namespace {

// What the program writes at exit is what it reads at the next start, through
// the real store and its file text.
TEST(SettingsStore, FlagsFiltersAndColoursSurviveTheConfigurationFile)
{
    qs::Config before(nullptr);
    qs::ControlFlags flags(before);
    flags.playerDevice = -1;
    flags.recorderDevice = 3;
    flags.SetFlag(true);
    flags.WriteBack(before);

    qs::FilterSets sets;
    qs::LoadFilters(before, sets);
    sets[qs::FilterList::Record].overrideControlChanges.reset();
    sets[qs::FilterList::Paste].flags = qs::Filter::Flags{0x1};
    sets[qs::FilterList::Paste].controlChanges.set(100);
    qs::SaveFilters(sets, before);

    qs::ColourSettings colours;
    colours.highlight = qs::Colour::FromRgb(10, 20, 30);
    colours.Save(before);

    std::stringstream file;
    before.Save(file, ' ', 4);
    qs::Config after(nullptr);
    after.Load(file);

    const qs::ControlFlags reread(after);
    EXPECT_EQ(reread.playerDevice, 0); // stored unsigned, unreadable as an int
    EXPECT_EQ(reread.recorderDevice, 3);
    EXPECT_TRUE(reread.GetFlag());

    qs::FilterSets reloaded;
    qs::LoadFilters(after, reloaded);
    EXPECT_EQ(reloaded[qs::FilterList::Record].overrideControlChanges, std::optional<bool>{true});
    EXPECT_EQ(reloaded[qs::FilterList::Paste], sets[qs::FilterList::Paste]);

    EXPECT_EQ(qs::ColourSettings::Load(after), colours);
}

} // namespace
