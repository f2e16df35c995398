#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qscleancore/fontsymbolmap.h"
#include "qscore/base/cursorpos.h"
#include "qscore/context/pagefonts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/render/markingdrawing.h"
#include "qswindows/symboltext.h"
#include "testsupport/kitedits.h"
#include "testsupport/markingsfixture.h"
#include "testsupport/recordingdc.h"

namespace qs::test {

// A laid-out line of music for the markings to stand on: three staves, a
// line from tick 0 to 1920 whose clef, key-signature and time-signature marks
// sit at tick 0, and a device context that writes down what is drawn.
class MarkingDisplayFixture : public MarkingsFixture {
protected:
    static constexpr int kTop = 1000;
    static constexpr int kClefX = 150;
    static constexpr int kKeySigX = 300;
    static constexpr int kTimeSigX = 500;

    MarkingDisplayFixture()
    {
        middle = AddStave("Middle", 2);
        lower = AddStave("Lower", 3);
        EditStave(*middle, {.screenOffset = 400});
        EditStave(*lower, {.screenOffset = 800});
        line = std::make_shared<Ruler>(LayoutOf(context), &notifier, kTop, kTop + 1600, stave, lower);
        line->SetStartTick(0);
        line->SetEndTick(1920);
        for (const RuleMark& mark :
             {RuleMark{RuleMarkType::Bar, 100, 0}, RuleMark{RuleMarkType::Clef, kClefX, 0},
              RuleMark{RuleMarkType::KeySig, kKeySigX, 0}, RuleMark{RuleMarkType::TimeSig, kTimeSigX, 0},
              RuleMark{RuleMarkType::Division, 700, 0}, RuleMark{RuleMarkType::Bar, 1500, 960},
              RuleMark{RuleMarkType::Bar, 2300, 1920}}) {
            line->AddRuleMark(mark);
        }
        LayoutOf(context)->InsertRuler(line);
    }

    [[nodiscard]] int MiddleLineOf(const Stave& on) const
    {
        const IStaveView& view = ViewOf(on);
        return kTop + kLineGap * (view.GetSpaceAbove() + 2) + view.GetScreenOffset();
    }

    [[nodiscard]] static LogFont MusicFont(int lineGap)
    {
        return PageFonts::MakeSymbolLogFont("QSW Symbols", PageFonts::SymbolHeight(lineGap));
    }

    [[nodiscard]] static std::string SignText(SymbolIndex symbol)
    {
        return win::SymbolText(FontSymbolMap::Lookup(symbol).index);
    }

    // The cursor over the tick on the fixture's line, at x.
    [[nodiscard]] CursorPos Over(Tick tick, int x) const
    {
        CursorPos cursor = DropAt(tick, stave);
        cursor.coord.ruler = line;
        cursor.pt = {x, 0};
        cursor.dragPt = {x, 0};
        return cursor;
    }

    [[nodiscard]] int TopLineOf(const Stave& on) const { return MiddleLineOf(on) - 2 * kLineGap; }
    [[nodiscard]] int BottomLineOf(const Stave& on) const { return MiddleLineOf(on) + 2 * kLineGap; }

    // The texts drawn, with where and in which font.
    [[nodiscard]] std::vector<DcCall> Texts() const { return dc.CallsNamed("TextOut"); }

    std::shared_ptr<Stave> middle;
    std::shared_ptr<Stave> lower;
    std::shared_ptr<Ruler> line;
    RecordingDc dc;
};

} // namespace qs::test
