#pragma once

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/tupletargs.h"

namespace qs {
class Triplet;
} // namespace qs

namespace qs::dlg {

// The numbers a tuplet may show and span: what a song file keeps of them.
inline constexpr int kLowestTupletNumber = 1;
inline constexpr int kHighestTupletNumber = 65535;

// A confirmed Tuplet record, converted.
struct TupletEdit {
    int numberToShow{};
    int span{};
    bool visible{};
};

// The record for the tuplet. A span never set is offered as the span the
// tuplet's notes suggest; crotchet is the ordinary note's length when its
// notes have none.
[[nodiscard]] TupletArgs FillTupletArgs(const Triplet& tuplet, Tick crotchet);
[[nodiscard]] std::expected<TupletEdit, std::string> ConvertTupletArgs(const TupletArgs& args);
// Applies into the step the caller opened: the span counts as set from now on.
void ApplyTupletEdit(Triplet& tuplet, const TupletEdit& edit);

// Edits a tuplet bracket in "Tuplet" as one undo step, also while the song plays.
class TripletEditor final : public IEditor {
public:
    explicit TripletEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

} // namespace qs::dlg
