#pragma once

#include <expected>
#include <functional>
#include <string>
#include <vector>

#include "qscore/base/doubledotted.h"
#include "qscore/context/dialogargs/editselectedargs.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/icollectioneditor.h"
#include "qscore/editors/notes/editselectedargs.h"
#include "qscore/objects/noteeditterms.h"

namespace qs {
class IQSContext;
class NoteValueNames;
struct SelectionSummary;
} // namespace qs

namespace qs::dlg {

// Edits every selected note at once in the Edit Selected Notes dialog; OK
// applies as one undo step "Edit Selected".
class SelectedNotesEditor : public ICollectionEditor {
public:
    explicit SelectedNotesEditor(const EditorContext& editors) : m_editors(editors) {}

    bool Edit() const override;

private:
    EditorContext m_editors;
};

// The lists the dialog offers, as the song and the settings give them.
struct EditSelectedLists {
    const NoteValueNames* noteNames{nullptr};
    std::vector<std::string> drums;
    std::vector<std::string> patches;
    std::vector<std::string> tracks;
    std::vector<std::string> staves;
    bool oneBasedChannels{true};
    double activeUnitsToQsUnits{1.0};
};

// Each box shows the value the notes share, or "[multiple]" where they differ.
void BuildEditSelectedArgs(const SelectionSummary& summary, EditSelectedArgs& args, const EditSelectedLists& lists);
// The notes' edit request from a confirmed record, every text checked; the
// reason when one cannot be applied. A horizontal offset left as shown
// leaves each note's own offset.
[[nodiscard]] std::expected<data::EditSelectedArgs, std::string> ConvertEditSelectedArgs(const EditSelectedArgs& args,
                                                                                         const IQSContext& context);
// Whether the display settings let an edit write double-dotted values.
[[nodiscard]] DoubleDotted AllowsDoubleDotted(const IQSContext& context);
// What applying the note dialogs' texts reads of the program's settings and lists.
[[nodiscard]] NoteEditTerms EditTermsOf(const IQSContext& context);
// Applies the request to every selected object as one undo step.
void ApplyEditSelected(const data::EditSelectedArgs& request, IQSContext& context,
                       const std::function<bool(const std::string&)>& confirmDetach);

} // namespace qs::dlg
