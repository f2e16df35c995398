#include "qscore/editors/objecteditors.h"

#include "qscore/base/objectkinds.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/notes/accidentaleditor.h"
#include "qscore/editors/staves/staveeditor.h"
#include "qscore/editors/staves/stavetitleeditor.h"
#include "qscore/layout/stave.h"
#include "qscore/objects/note.h"

namespace qs::dlg {

namespace {

// A stave's lines open Edit Stave and its titles their own dialog; its other
// parts (bar lines, brace, clef at the start) open nothing.
std::optional<bool> EditStavePart(const EditorContext& editors, Stave& stave, DisplayObjectType part)
{
    const auto shared = std::static_pointer_cast<Stave>(stave.shared_from_this());
    switch (part) {
    case DisplayObjectType::Stave:
        return EditStave(editors, shared);
    case DisplayObjectType::StaveTitle:
    case DisplayObjectType::StaveShortTitle:
        return EditStaveTitles(editors, shared);
    default:
        return std::nullopt;
    }
}

std::optional<bool> EditWithEditorOfKind(const EditorContext& editors, MusicObjectImpl& object)
{
    const auto editor = editors.MakeEditor(object.GetObjectType());
    if (!editor) return std::nullopt;
    return editor->Edit(object.shared_from_this());
}

} // namespace

std::unique_ptr<IEditor> EditorContext::MakeEditor(ObjectType type) const
{
    const ObjectKind* kind = ObjectKinds::ByType(type);
    return kind != nullptr && kind->makeEditor != nullptr ? kind->makeEditor(*this) : nullptr;
}

std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object)
{
    const ObjectKind* kind = ObjectKinds::ByClassNumber(object.GetClassNumber());
    if (kind == nullptr || kind->editWithOwnDialog == nullptr) return std::nullopt;
    return kind->editWithOwnDialog(editors, object);
}

bool EditObject(const EditorContext& editors, MusicObjectImpl& object)
{
    return EditObjectPart(editors, object, object.GetDisplayObjectType()).value_or(false);
}

std::optional<bool> EditObjectPart(const EditorContext& editors, MusicObjectImpl& object, DisplayObjectType part)
{
    if (part == DisplayObjectType::NoteAccident && dynamic_cast<Note*>(&object) != nullptr)
        return AccidentalEditor(editors).Edit(object.shared_from_this());
    if (auto* stave = dynamic_cast<Stave*>(&object)) return EditStavePart(editors, *stave, part);
    if (const auto edited = EditWithOwnDialog(editors, object)) return edited;
    return EditWithEditorOfKind(editors, object);
}

std::optional<bool> Edit(const EditorContext& editors, MusicObjectImpl& object, std::optional<DisplayObjectType> part)
{
    return part ? EditObjectPart(editors, object, *part) : EditWithEditorOfKind(editors, object);
}

} // namespace qs::dlg
