// Template of an editor's source: copy beside widgeteditor.h. Test it headless
// in tests/editors with the scripted user interaction playing kWidgetDialogId.

#include "qscore/editors/markings/widgeteditor.h"

#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/objects/widget.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

// The undo step's name in the Edit menu.
constexpr const char* kEditWidgetCaption = "Edit Widget";

} // namespace

WidgetArgs FillWidgetArgs(const Widget& widget, const ISong& song, const ControlFlags& flags)
{
    return {PositionText(song, flags, widget.GetTick()), widget.GetSize()};
}

// Check every field before anything changes: the dialog stays open on an error.
std::expected<WidgetEdit, std::string> ConvertWidgetArgs(const WidgetArgs& args, const ISong& song,
                                                         const ControlFlags& flags)
{
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    if (!Widget::IsValidSize(args.size)) return std::unexpected(std::string("The size must be positive."));
    return WidgetEdit{*tick, args.size};
}

void ApplyWidgetEdit(Widget& widget, const WidgetEdit& edit)
{
    widget.SetTick(edit.tick);
    widget.SetSize(edit.size);
}

bool WidgetEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto widget = std::dynamic_pointer_cast<Widget>(object);
    if (!widget) return false;
    const auto session = EditSession::Start(m_editors, *widget);
    if (!session) return false;
    WidgetArgs args = FillWidgetArgs(*widget, session->Song(), session->Flags());
    const auto edit = RunEditorDialog(*m_editors.ui, kWidgetDialogId, args, [&](const WidgetArgs& confirmed) {
        return ConvertWidgetArgs(confirmed, session->Song(), session->Flags());
    });
    if (!edit) return false;
    session->Apply(kEditWidgetCaption, [&] { ApplyWidgetEdit(*widget, *edit); });
    return true;
}

} // namespace qs::dlg
