#pragma once

#include <tuple>

#include "qscore/base/dot.h"
#include "qscore/base/notetype.h"
#include "qscore/render/renderedpart.h"

namespace qs {

class INoteView;
struct PageSettings;

// Every drawn part of a note: head, accidental, tail, stem, dots, accent and
// ledger lines, one part per object.
class DisplayNote : public RenderedPart {
public:
    using RenderedPart::RenderedPart;

    // Paints the part the type names, at the part's own position and rectangle.
    void Draw(platform::Dc& dc, geom::Point<int> point, Tick tick) override;
    // A grace note halves the context's measures while it draws.
    [[nodiscard]] bool ChangesStateWhileDrawing() const override;

protected:
    void DrawPart(platform::Dc& dc) override;

private:
    // A part drawn on its own, or a grace note's: the settings read now.
    void DrawAlone(platform::Dc& dc, const INoteView& note, bool grace) const;
    // The part the type names, in the settings given.
    void DrawKind(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const;
    [[nodiscard]] std::tuple<NoteType, Dot> NoteTypeOf(const INoteView& note, const PageSettings& settings) const;
    void DrawHead(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const;
    void DrawTail(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const;
    void DrawStem(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const;
    void DrawAccidental(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const;
    void DrawAccent(platform::Dc& dc, const INoteView& note, const PageSettings& settings) const;
    void DrawLedgerLines(platform::Dc& dc, const PageSettings& settings) const;
};

} // namespace qs
