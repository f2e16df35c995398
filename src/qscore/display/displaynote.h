#pragma once

#include <tuple>

#include "qscleancore/symbolindex.h"
#include "qscore/base/dot.h"
#include "qscore/base/notetype.h"
#include "qscore/display/displayobject.h"

namespace qs {

class INoteDrawing;
struct PageSettings;

// Every drawn part of a note: head, accidental, tail, stem, dots, accent and
// ledger lines, one part per object; and the drag image of the whole note.
class DisplayNote : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    // Paints the part the type names, at the part's own position and rectangle.
    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    [[nodiscard]] bool HasOwnDragImage() const override { return true; }
    // The whole note with its stem, tail, dots, accidental and accent at the
    // snapped point.
    void Drag(platform::Dc& dc, DragMode mode, const CursorPos& cursor, DisplayObjectType part) override;

    // The stem and tail of a note whose head centre is at the point. With
    // useStemDirection the stem goes the way of the note's beam, if any.
    static void DrawStemAndTail(const INoteDrawing& note, platform::Dc& dc, geom::Point<int> headCentre,
                                bool useStemDirection);

protected:
    void DrawPart(platform::Dc& dc) override;

private:
    // A part drawn on its own, or a grace note's: the settings read now.
    void DrawAlone(platform::Dc& dc, const INoteDrawing& note, bool grace) const;
    // The part the type names, in the settings given.
    void DrawKind(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const;
    [[nodiscard]] std::tuple<NoteType, Dot> NoteTypeOf(const INoteDrawing& note, const PageSettings& settings) const;
    void DrawHead(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const;
    void DrawTail(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const;
    void DrawStem(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const;
    void DrawAccidental(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const;
    void DrawAccent(platform::Dc& dc, const INoteDrawing& note, const PageSettings& settings) const;
    void DrawLedgerLines(platform::Dc& dc, const PageSettings& settings) const;
    static void DrawDraggedAccidental(platform::Dc& dc, const INoteDrawing& note, geom::Point<int> head);
    static void DrawDraggedAccent(platform::Dc& dc, const INoteDrawing& note, geom::Point<int> head, NoteType type);
};

} // namespace qs
