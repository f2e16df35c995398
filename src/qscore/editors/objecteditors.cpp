/*
 * Chooses and runs the dialog for a score object or for one part of it. EditPart tries the parts
 * with special dialogs first, then the object's own dialog, then the editor made for its kind.
 * Results are optional throughout: true for confirmed, false for cancelled, empty when no dialog
 * was found, and only an empty result lets the search go on. EditObject, EditObjectPart and Edit
 * run the search inside WithoutEmptyStep, which takes back an undo step that changed nothing.
 */
#include "qscore/editors/objecteditors.h"

#include <functional>

#include "qscore/base/objectkinds.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/editors/staves/staveeditor.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/objects/inoteview.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/undostepwatch.h"

namespace qs::dlg {

namespace {

// A stave's lines open Edit Stave and its titles their own dialog; its other
// parts (bar lines, brace, clef at the start) open nothing.
std::optional<bool> EditStavePart(const EditorContext& editors, const std::shared_ptr<Stave>& stave,
                                  DisplayObjectType part)
{
    switch (part) {
    case DisplayObjectType::Stave:
        return EditStave(editors, stave);
    case DisplayObjectType::StaveTitle:
    case DisplayObjectType::StaveShortTitle:
        return EditStaveTitles(editors, stave);
    default:
        // Empty rather than false, as no dialog was opened that could have been cancelled.
        return std::nullopt;
    }
}

// Makes an editor for this one call and lets it go afterwards; the object is passed as a shared
// pointer, which keeps it alive during the dialog.
std::optional<bool> EditWithEditorOfKind(const EditorContext& editors, MusicObjectImpl& object)
{
    IMusicObjectEdit& edit = EditOf(object);
    const auto editor = editors.MakeEditor(edit.ObjectView().GetObjectType());
    if (!editor) return std::nullopt;
    return editor->Edit(edit.Shared());
}

// OK on a dialog whose values were left as they were changes nothing: the
// step it opened is taken back, and the song stays as it was saved.
std::optional<bool> WithoutEmptyStep(const EditorContext& editors, const std::function<std::optional<bool>()>& edit)
{
    // Must be made before edit runs, so that it can tell which step the dialog opened.
    const UndoStepWatch watch(UndoManagerOf(editors.context));
    const auto edited = edit();
    (void)watch.DropIfEmpty();
    return edited;
}

std::optional<bool> EditPart(const EditorContext& editors, MusicObjectImpl& object, DisplayObjectType part)
{
    IMusicObjectEdit& edit = EditOf(object);
    // Both tests are needed: the part alone does not prove that the object is a note, which
    // AccidentalEditor is meant for.
    if (part == DisplayObjectType::NoteAccident && AsNote(edit.ObjectView()) != nullptr)
        return AccidentalEditor(editors).Edit(edit.Shared());
    if (dynamic_cast<const IStaveView*>(&edit.ObjectView()) != nullptr) {
        // The stave as a part's owner, sharing its ownership.
        if (const auto stave = AsStave(std::shared_ptr<IPartOwner>(edit.Shared(), &edit.ObjectView())))
            return EditStavePart(editors, stave, part);
    }
    // Tests whether there is an answer, not whether it is true: a cancelled dialog gives false and
    // is returned here, so no second dialog opens after it.
    if (const auto edited = EditWithOwnDialog(editors, object)) return edited;
    return EditWithEditorOfKind(editors, object);
}

} // namespace

// Null when the type has no record or its record makes no editor; callers must test for it.
std::unique_ptr<IEditor> EditorContext::MakeEditor(ObjectType type) const
{
    const ObjectKind* kind = ObjectKinds::ByType(type);
    return kind != nullptr && kind->makeEditor != nullptr ? kind->makeEditor(*this) : nullptr;
}

// Looks the kind up by class number, where MakeEditor goes by object type. It does not take back
// an empty undo step itself; EditObjectPart does that around it.
std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object)
{
    const ObjectKind* kind = ObjectKinds::ByClassNumber(EditOf(object).ObjectView().GetClassNumber());
    if (kind == nullptr || kind->editWithOwnDialog == nullptr) return std::nullopt;
    return kind->editWithOwnDialog(editors, object);
}

bool EditObject(const EditorContext& editors, MusicObjectImpl& object)
{
    // Passes the object's own display type as the part, so a whole object takes the same path as a
    // part of it. No dialog and a cancelled one both become false.
    return EditObjectPart(editors, object, EditOf(object).ObjectView().GetDisplayObjectType()).value_or(false);
}

std::optional<bool> EditObjectPart(const EditorContext& editors, MusicObjectImpl& object, DisplayObjectType part)
{
    return WithoutEmptyStep(editors, [&] { return EditPart(editors, object, part); });
}

std::optional<bool> Edit(const EditorContext& editors, MusicObjectImpl& object, std::optional<DisplayObjectType> part)
{
    if (part) return EditObjectPart(editors, object, *part);
    // Goes straight to the editor of the kind and skips EditPart, so that the object's own dialog
    // does not open.
    return WithoutEmptyStep(editors, [&] { return EditWithEditorOfKind(editors, object); });
}

} // namespace qs::dlg
