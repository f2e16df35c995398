#pragma once

#include <memory>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/titlemeasure.h"

namespace qs {

class IQSContext;
class INotifier;
class Ruler;
class Stave;

// Lays out the music of a page horizontally, one line (ruler) at a time.
class RulerConstructor {
public:
    // Stacks lines down the page from the start tick until the page is full
    // or the song ends, puts them into the layout and records the page's
    // tick range in the page details.
    static void ConstructRulers(IQSContext& context, INotifier& notifier, OutputDeviceType device, int page, Tick start,
                                const TitleMeasure& measure);
    // Fills one line between leftX and rightX from the start tick; returns
    // where the next line starts, or -1 when the song ends before start.
    static Tick ConstructRuler(const IQSContext& context, OutputDeviceType device, const std::shared_ptr<Ruler>& ruler,
                               Tick start, int leftX, int rightX, const std::shared_ptr<Stave>& singleShownStave);
    // The widest stave title; after the first page (index 0) titles may be shortened.
    [[nodiscard]] static int MaxStaveTitleWidth(const IQSContext& context, int pageIndex, const TitleMeasure& measure);

    // The ticks between ruler divisions in a bar of barLength: the requested
    // ticks per division when they divide the bar, else the plain note value
    // nearest to them.
    [[nodiscard]] static Tick DivisionLength(Tick barLength, Tick ticksPerDivision, Tick crotchet);
    // Always later than tick, whatever the bar, division length and factor.
    [[nodiscard]] static Tick NextDivisionTick(Tick tick, Tick barLength, Tick divisionLength, Tick crotchet,
                                               bool useTriplets, double divisionFactor);
};

} // namespace qs
