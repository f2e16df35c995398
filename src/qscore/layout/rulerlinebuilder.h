#pragma once

#include <memory>

#include "common/musictypes.h"
#include "common/outputdevicetype.h"
#include "qscore/base/objectlist.h"
#include "qscore/base/rulemarktype.h"
#include "qscore/layout/endofsonginfo.h"
#include "qscore/layout/padspace.h"
#include "qscore/layout/scaleregionspace.h"
#include "qscore/layout/spacelookups.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/layout/timesigspace.h"

namespace qs {

class ISong;
class Ruler;
class Stave;
struct LayoutPass;

// Fills one line (ruler) with rule marks: walks the song from the line's
// start from one tick that matters to the next (bar lines, divisions, signs,
// custom space), moves x on in proportion to the ticks passed, leaves room
// for signs and bar lines, and stops at the last bar line that fits.
class RulerLineBuilder {
public:
    RulerLineBuilder(const LayoutPass& pass, OutputDeviceType device, Ruler& ruler,
                     const std::shared_ptr<Stave>& singleShownStave);

    // The tick at which the next line starts, or -1 when the song ends
    // before start.
    Tick Build(Tick start, int leftX, int rightX);

private:
    struct Due {
        bool clef{false};
        bool region{false};
        bool pad{false};
        bool timeSig{false};
        bool keySig{false};
        bool endOfSong{false};
        [[nodiscard]] bool AnySign() const { return pad || clef || keySig || timeSig; }
    };

    void StartLine(Tick start);
    [[nodiscard]] Tick NextTick() const;
    [[nodiscard]] Due DueAt(Tick tick) const;
    void PlaceBarLine(Tick tick, const Due& due);
    void TestFit(Tick tick, const Due& due);
    void ApplyRegion();
    void PlaceSigns(Tick tick, const Due& due);
    [[nodiscard]] int ClefRoom(Tick tick, const Due& due) const;
    void PlaceDivision(Tick tick);
    void PlacePad(Tick tick, bool onDivision);
    void Finish();

    [[nodiscard]] double BeatBase(int factor) const;
    [[nodiscard]] int SlicedDivisionWidth() const;
    void SetBarAndDivision(Tick tick);
    void Add(RuleMarkType type, Tick tick);

    OutputDeviceType m_device;
    Ruler& m_ruler;
    std::shared_ptr<Stave> m_single;
    // Held for the build: the lists below live in it.
    std::shared_ptr<const ISong> m_song;
    const ObjectList& m_globalList;
    const ObjectList& m_keySigList;
    ScaleRegionFilter m_regionFilter;

    // Settings, fixed for the line.
    int m_gap;
    int m_headWidth;
    int m_widthFactor;
    Tick m_crotchet;
    Tick m_ticksPerDivision;
    double m_divisionFactor;
    bool m_useTriplets;
    bool m_cancelKeys;
    int m_spaceBeforeBarPercent;
    int m_spaceAfterBarPercent;
    int m_defNum;
    int m_defDen;
    bool m_clip;
    bool m_resize;
    int m_rightX{0};
    int m_spaceBeforeBar{0};
    int m_spaceAfterBar{0};
    Tick m_endOfSong{-1};

    // The walk.
    Tick m_barLength{1};
    Tick m_unit{1};
    Tick m_divisionLength{1};
    double m_base{0};
    int m_divisionWidth{1};
    ScaleRegionAppliesTo m_mode{ScaleRegionAppliesTo::EndOfBar};
    int m_scale{1};
    Tick m_nextBar{0};
    Tick m_nextDivision{0};
    ScaleRegionSpace m_nextRegion;
    PadSpace m_nextPad;
    TimeSigSpace m_nextTimeSig;
    EndOfSongInfo m_nextEndOfSong;
    TickAndSpace m_nextClef;
    bool m_clefFound{true};
    TickAndSpace m_nextKeySig;
    bool m_keySigFound{false};
    Tick m_defaultCandidate{0};
    Tick m_previousTick{0};
    Tick m_lineEnd{0};
    int m_barsOnLine{-1};
    int m_x{0};
    int m_lastBarX{0};
    bool m_done{false};
    bool m_lastLine{false};
    bool m_justifyLast;
};

} // namespace qs
