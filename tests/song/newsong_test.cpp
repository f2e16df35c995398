/*
 * Checks what InitNewSong leaves in a context. The fixture gives the context a notifier and a
 * configuration of defaults, each test disturbs the context or the settings, and the song and page
 * are read back after the call. Settings have to be written before InitNewSong runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/objecttype.h"
#include "qscleancore/notifier.h"
#include "qscore/context/config.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/markings/itempoview.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/program/qscontext.h"
#include "qscore/song/isong.h"
#include "qscore/song/undomanager.h"

namespace qs {
namespace {

// A context of defaults with the undo manager a started program has.
class NewSongContext : public QSContext {
public:
    IUndoManager* GetUndoManager() const override { return &m_undo; }

private:
    // Mutable because the const getter hands out a pointer through which the manager can be
    // changed.
    mutable UndoManager m_undo;
};

class NewSong : public ::testing::Test {
protected:
    NewSong()
    {
        context.KeepNotifier(&notifier);
        context.KeepConfig(config, {});
    }

    // The notifier comes first because the configuration is built with its address; members are
    // destroyed in reverse, so it also outlives the configuration and the context.
    Notifier notifier;
    std::shared_ptr<Config> config = std::make_shared<Config>(&notifier);
    NewSongContext context;
};

TEST_F(NewSong, StartsWithFourFourAndTempo120AsAnUntitledComposition)
{
    // A page and title unlike the expected ones, so the checks below prove that both are reset.
    context.SetCurrentPage(3);
    context.SetSongTitle("Old");
    context.InitNewSong();

    auto song = context.GetSong();
    ASSERT_NE(song, nullptr);
    const auto& globals = song->GetGlobalList();
    ASSERT_EQ(globals.size(), 2U);
    const auto& first = globals.begin()->second;
    const auto& second = std::next(globals.begin())->second;
    ASSERT_EQ(first->GetObjectType(), ObjectType::TimeSig);
    ASSERT_EQ(second->GetObjectType(), ObjectType::Tempo);
    const auto* timeSig = dynamic_cast<const TimeSigSpacing*>(first.get());
    const auto* tempo = dynamic_cast<const ITempoView*>(second.get());
    const auto* tempoMark = dynamic_cast<const IMusicObjectView*>(second.get());
    // Stops the test before a failed cast is dereferenced below.
    ASSERT_TRUE(timeSig && tempo && tempoMark);
    EXPECT_EQ(timeSig->GetNumerator(), 4);
    EXPECT_EQ(timeSig->GetDenominator(), 4);
    EXPECT_EQ(tempo->GetTempo(), 120);
    EXPECT_EQ(tempoMark->GetTick(), 0);
    EXPECT_EQ(context.GetCurrentPage(), 1);
    EXPECT_EQ(context.GetSongTitle(), "Untitled Composition");
    EXPECT_EQ(context.GetLineGap(), 100);
}

TEST_F(NewSong, TheStepMaskCanLeaveTheMarksAndPageAlone)
{
    // With a value of 0 neither the time signature nor the tempo mark is made, and the current
    // page stays at 3.
    config->SetInt("Debug.FileNewTest", 0);
    config->SetBool("Files.ReadDivisionSetting", false);
    config->SetString("Layout.StaveTitlePosition", "left");
    context.SetCurrentPage(3);
    const int lineGap = context.GetLineGap();
    context.InitNewSong();

    EXPECT_TRUE(context.GetSong()->GetGlobalList().empty());
    EXPECT_EQ(context.GetCurrentPage(), 3);
    EXPECT_EQ(context.GetLineGap(), lineGap);
    EXPECT_EQ(context.GetStaveTitlePosition(), StaveTitlePosition::Disabled);
}

} // namespace
} // namespace qs
