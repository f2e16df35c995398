#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/outputdevicetype.h"
#include "qscore/display/lineparts.h"
#include "qscore/song/isong.h"

namespace qs {

class IDisplayable;
class IQSContext;
class KeptParts;
class RenderInput;
class Ruler;

// The display objects that show the staves of each line of the page: staff,
// brace, the clef and key signature carried over from an earlier line, title,
// bar lines and bar numbers. Stacking the shown staves of a line from the top
// is also what fixes every stave's screen offset.
//
// Made for one pass over a page and dropped afterwards: the title widths it
// measures hold for every line of that pass.
class RulerStaves {
public:
    using DisplayObjects = std::vector<std::shared_ptr<IDisplayable>>;

    RulerStaves(const RenderInput& input, const ISong& song, OutputDeviceType device, TextMeasure measure);

    // One line's objects in the order made; empty when a stave of the line
    // has no clef at the line's start.
    [[nodiscard]] DisplayObjects ComputeStavesInRuler(const std::shared_ptr<Ruler>& ruler, bool firstOnPage);
    // Every line of the layout, each followed by the clefs and key signatures
    // that stand inside it; a line that is kept shows the parts kept for it.
    // Each line's parts are also handed to `lines` when one is given.
    [[nodiscard]] DisplayObjects ComputeStavesInAllRulers(const KeptParts* kept = nullptr,
                                                          std::vector<LineParts>* lines = nullptr);

private:
    struct TitleWidths {
        int full{0};
        int shortened{0};
    };
    struct LineFrame;
    struct StavePlace;

    [[nodiscard]] TitleWidths MeasureTitleWidths() const;
    [[nodiscard]] std::string TitleText(const Stave& stave, bool lineAtSongStart) const;
    [[nodiscard]] bool IsInLine(const Ruler& ruler, const Stave& stave) const;

    void AddBrace(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const;
    void AddStaff(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const;
    [[nodiscard]] bool AddCarriedClef(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const;
    void AddCarriedKeySig(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const;
    void AddTitle(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const;
    void AddBarLines(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const;
    void AddMarkingsInside(const Ruler& ruler, DisplayObjects& out) const;

    const RenderInput& m_input;
    IQSContext& m_context;
    const ISong& m_song;
    OutputDeviceType m_device;
    TextMeasure m_measure;
    int m_gap;
    TitleWidths m_titleWidths;
};

} // namespace qs
