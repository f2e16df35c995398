#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/notes/accidentargs.h"

namespace qs {
class IQSContext;
class Note;
} // namespace qs

namespace qs::dlg {

// Edits a note's accidental sign in the Edit Accidental dialog; OK applies
// as one undo step "Edit Accidental".
class AccidentalEditor : public IEditor {
public:
    explicit AccidentalEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

// What a confirmed record changes: the new offset in page units (none when
// the offset was left as shown) and whether the accidental shows.
struct AccidentalChange {
    std::optional<int> offset;
    bool showAccidental{};
};

[[nodiscard]] AccidentArgs FillAccidentArgs(const Note& note, const IQSContext& context);
// The shown offset is written back only when the user changed it: the
// conversion to page units truncates, so writing back an untouched value
// could move the sign.
[[nodiscard]] std::expected<AccidentalChange, std::string>
ConvertAccidentArgs(const AccidentArgs& confirmed, const AccidentArgs& filled, const IQSContext& context);
void ApplyAccidentalChange(Note& note, const AccidentalChange& change, IQSContext& context);

} // namespace qs::dlg
