/*
 * Extends the marking display fixture with a second ruler for the same stave, so that whatever
 * runs past tick 1920 has a further line to go on to. The constructor fills the ruler, files it in
 * the context's layout and then sets the page size and margins.
 */
#pragma once

#include <memory>

#include "qscore/base/cursorpos.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "testsupport/markingdisplayfixture.h"

namespace qs::test {

// The fixture's line (ticks 0 to 1920) and a second one below it (1920 to
// 3840) whose signs end at x 700 and whose middle bar stands at x 1500.
class RegionDisplayFixture : public MarkingDisplayFixture {
public:
    // The paper width less the right margin, 10000 - 500 = 9500; it must change together with the
    // constructor's page settings.
    static constexpr int kPageRight = 10000 - 500;

    RegionDisplayFixture()
    {
        next = std::make_shared<Ruler>(LayoutOf(context), &notifier, 3000, 4600, stave, lower);
        next->SetStartTick(1920);
        next->SetEndTick(3840);
        // Each mark gives its x and then its tick. The division at x 700 shares tick 1920 with the
        // bar at x 100, so the stretch between them takes up width but no time.
        for (const RuleMark& mark :
             {RuleMark{RuleMarkType::Bar, 100, 1920}, RuleMark{RuleMarkType::Division, 700, 1920},
              RuleMark{RuleMarkType::Bar, 1500, 2880}, RuleMark{RuleMarkType::Bar, 2300, 3840}}) {
            next->AddRuleMark(mark);
        }
        LayoutOf(context)->InsertRuler(next);
        context.PageGeometry().GetPageSize()->SetPaperSize({10000, 14000});
        context.PageGeometry().GetPageSize()->SetMargins(500, 500, 500, 500);
    }

    template <class Region, class... Number>
    std::shared_ptr<Region> AddRegion(Tick tick, Tick endTick, Number... number)
    {
        // The empty pointer leaves the region without a track, and the trailing numbers follow the
        // pitch unchanged.
        return Add<Region>(std::weak_ptr<Track>{}, stave, tick, endTick, NotePitch{30}, number...);
    }

    [[nodiscard]] static CursorPos At(Tick tick, const std::shared_ptr<Stave>& on) { return DropAt(tick, on); }

    std::shared_ptr<Ruler> next;
};

} // namespace qs::test
