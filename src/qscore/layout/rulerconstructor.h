#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/layout/titlemeasure.h"

namespace qs {

class Ruler;
class Stave;
struct LayoutPass;

// Lays out the music of a page horizontally, one line (ruler) at a time.
class RulerConstructor {
public:
    // Stacks lines down the page from the start tick until the page is full
    // or the song ends and puts them into the pass's layout; returns where
    // the page ends, or nothing when no line could be laid out. The layout's
    // first `keep` lines stay and the stacking goes on below them, where they
    // were laid out within the same frame; else every line is laid out.
    static std::optional<Tick> ConstructRulers(const LayoutPass& pass, OutputDeviceType device, int page, Tick start,
                                               const TitleMeasure& measure, std::size_t keep = 0);
    // Fills one line between leftX and rightX from the start tick; returns
    // where the next line starts, or -1 when the song ends before start.
    static Tick ConstructRuler(const LayoutPass& pass, OutputDeviceType device, const std::shared_ptr<Ruler>& ruler,
                               Tick start, int leftX, int rightX, const std::shared_ptr<Stave>& singleShownStave);
    // The widest stave title; after the first page (index 0) titles may be shortened.
    [[nodiscard]] static int MaxStaveTitleWidth(const LayoutPass& pass, int pageIndex, const TitleMeasure& measure);

    // The ticks between ruler divisions in a bar of barLength: the requested
    // ticks per division when they divide the bar, else the plain note value
    // nearest to them.
    [[nodiscard]] static Tick DivisionLength(Tick barLength, Tick ticksPerDivision, Tick crotchet);
    // Always later than tick, whatever the bar, division length and factor.
    [[nodiscard]] static Tick NextDivisionTick(Tick tick, Tick barLength, Tick divisionLength, Tick crotchet,
                                               bool useTriplets, double divisionFactor);
};

} // namespace qs
