#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/geom/point.h"
#include "common/outputdevicetype.h"
#include "qscore/render/renderedpart.h"
#include "qswindows/chord.h"

namespace qs {

class IBeamView;
class INoteView;
class IQSContext;
class RenderInput;

// A beam with the stems of the notes it joins, and the drag image of the
// beam or of one of its ends. Only the whole beam paints; its end handles
// are hit and dragged.
class DisplayBeam : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    // A beam over grace notes halves the context's measures while it draws.
    [[nodiscard]] bool ChangesStateWhileDrawing() const override;
    [[nodiscard]] bool HasOwnDragImage() const override { return true; }
    // The dotted outline of the beam as it would lie after the drag.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;
    // A beam has no light image: its outline is cheap enough to drag.
    void FastDrag(IQSContext&, platform::Dc&, DragMode, const CursorPos&, DisplayObjectType) override {}

protected:
    void DrawPart(platform::Dc& dc) override;

private:
    // Notes that share an x stand on one stem: a chord inside the beam.
    struct StemGroup {
        int x{0};
        int endY{0};
        int tails{0};
        Tick tick{0};
        Tick duration{0};
        std::shared_ptr<const INoteView> note;
        // Whether the stubs of this group are left out (see StemGroups).
        bool stubsHidden{false};
    };

    static std::vector<StemGroup> StemGroups(const IBeamView& beam, const RenderInput& input, OutputDeviceType device);
    void DrawStemsAndBars(platform::Dc& dc, const IBeamView& beam, const IQSContext& context, const win::Chord& line,
                          const std::vector<StemGroup>& groups) const;
    // The highest and lowest notes of a chord under a beam, with where their heads stand.
    struct ChordHeadsAt {
        std::shared_ptr<const INoteView> highest;
        std::shared_ptr<const INoteView> lowest;
        geom::Point<int> high;
        geom::Point<int> low;
    };
    static std::optional<ChordHeadsAt> ChordHeads(const IBeamView& beam, const RenderInput& input,
                                                  OutputDeviceType device);
    void DrawChordStem(platform::Dc& dc, const IBeamView& beam, const RenderInput& input,
                       const ChordHeadsAt& heads) const;
};

} // namespace qs
