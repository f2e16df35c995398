#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qscore/context/ieditsettings.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/song/isong.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A context with a new song (4/4, bars of 960 ticks) whose staves each start
// with a clef, and lines of music made by hand in the context's layout.
class StavesFixture : public ::testing::Test, public SongKit {
protected:
    static constexpr int kGap = 40;
    static constexpr int kLeftMargin = 500;

    StavesFixture()
    {
        context.EditSettings().SetCrotchetDuration(240);
        StartNewSong();
        context.PageGeometry().SetLineGap(kGap);
        context.PageGeometry().GetPageSize()->SetMargins(kLeftMargin, 400, 500, 400);
    }

    // Numbered after the staves already there.
    std::shared_ptr<Stave> AddStave(const std::string& name, ClefType clef = ClefType::Treble)
    {
        return SongKit::AddStave(name, static_cast<int>(song->GetStaves().size()), clef);
    }

    // A line from start to end with a bar mark every 960 ticks at 1000 + tick / 2,
    // made the current one.
    std::shared_ptr<Ruler> AddLine(Tick start, Tick end, int top, const std::shared_ptr<Stave>& first,
                                   const std::shared_ptr<Stave>& last)
    {
        auto ruler = std::make_shared<Ruler>(LayoutOf(context), &notifier, top, top + 2000, first, last);
        ruler->SetStartTick(start);
        ruler->SetEndTick(end);
        for (Tick tick = start; tick <= end; tick += 960) {
            ruler->AddRuleMark({RuleMarkType::Bar, XOf(tick), tick});
        }
        Layout& layout = *LayoutOf(context);
        layout.InsertRuler(ruler);
        layout.SetCurrentRuler(ruler);
        return ruler;
    }

    static int XOf(Tick tick) { return 1000 + tick / 2; }
};

} // namespace qs::test
