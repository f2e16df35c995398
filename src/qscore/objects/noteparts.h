#pragma once

#include <expected>
#include <functional>
#include <vector>

#include "common/displayobjecttype.h"
#include "common/error.h"
#include "common/geom/point.h"
#include "common/geom/rect.h"
#include "common/sharporflat.h"
#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/headtype.h"
#include "qscore/base/notetype.h"

namespace qs {

// Where each drawn part of a note lies on the page, worked out from plain
// numbers so that the same rules serve every device and can be checked
// without a page.
class NoteParts {
public:
    struct Part {
        DisplayObjectType type;
        geom::Point<int> position;
        geom::Rect<int> rect;

        friend bool operator==(const Part&, const Part&) = default;
    };

    struct Input {
        geom::Point<int> centre; // the note's x and y
        int staveTop{0};         // y of the stave's top line
        int fullGap{0};          // the line gap of the page
        int gap{0};              // the line gap the note is drawn at (half for grace notes)
        int headWidth{0};        // the head width the note is drawn at
        NoteType type{NoteType::Crotchet};
        Dot dot{Dot::None};
        HeadType headType{HeadType::Normal};
        bool isHeadFlipped{false};
        bool stemUp{true};    // the stem's direction, the beam's for a beamed note
        bool ownStemUp{true}; // the note's own orientation
        SharpOrFlat accidental{SharpOrFlat::None};
        int accidentalOffset{0};
        bool useDoubleSharpSymbol{true};
        bool isBeamed{false};
        bool isTailHidden{false};
        bool isGrace{false};
        int stemLineThickness{1}; // tenths of a millimetre
        Accent accent{Accent::None};
        int stemLength{0}; // signed, positive up
        // The y of the stem's free end, asked only for an accent above an up stem.
        std::function<std::expected<int, Error>()> tailEnd;
    };

    // The parts in drawing order: ledger lines, head, accidentals, dots, stem,
    // tail, accent; each only when the note has it.
    [[nodiscard]] static std::vector<Part> Place(const Input& note);

private:
    static void PlaceLedgerLines(const Input& note, int headX, std::vector<Part>& parts);
    static void PlaceAccidentals(const Input& note, int headX, int halfWidth, std::vector<Part>& parts);
    static void PlaceDots(const Input& note, int headX, std::vector<Part>& parts);
    static void PlaceAccent(const Input& note, int headX, std::vector<Part>& parts);
};

} // namespace qs
