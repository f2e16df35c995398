#pragma once

// Template of a score object's editor: copy to
// src/qscore/editors/<kind folder>/<kind>editor.h and replace Widget. The
// kind's entry names it (.makeEditor = &EditorOf<dlg::WidgetEditor>); the Qt
// dialog over WidgetArgs goes to src/qscore/dlg/<kind folder>/ and is
// registered by kWidgetDialogId in src/qscore/dlg/registerdialogs.cpp.

#include <expected>
#include <string>

#include "common/musictypes.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/ieditor.h"
#include "qscore/editors/markings/widgetargs.h"

namespace qs {
class ControlFlags;
class ISong;
class Widget;
} // namespace qs

namespace qs::dlg {

// A confirmed Edit Widget record, converted.
struct WidgetEdit {
    Tick tick{};
    int size{};
};

// Object -> record.
[[nodiscard]] WidgetArgs FillWidgetArgs(const Widget& widget, const ISong& song, const ControlFlags& flags);
// Record -> the values to apply, or the message of the field that cannot be applied.
[[nodiscard]] std::expected<WidgetEdit, std::string> ConvertWidgetArgs(const WidgetArgs& args, const ISong& song,
                                                                       const ControlFlags& flags);
// Applies into the undo step the session opened.
void ApplyWidgetEdit(Widget& widget, const WidgetEdit& edit);

// Edits a Widget in "Edit Widget" as one undo step; nothing while playing.
class WidgetEditor final : public IEditor {
public:
    explicit WidgetEditor(const EditorContext& editors) : m_editors(editors) {}
    bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const override;

private:
    EditorContext m_editors;
};

} // namespace qs::dlg
