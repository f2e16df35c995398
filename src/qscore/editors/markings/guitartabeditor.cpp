#include "qscore/editors/markings/guitartabeditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/placefields.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/songcombolists.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
TabArgs FillTabArgs(const IMusicObjectView& tab, const ISong& song, const IQSContext& context,
                    const ControlFlags& flags)
{
    TabArgs args;
    const auto* chord = dynamic_cast<const IGuitarTabView*>(&tab);
    if (chord == nullptr) return args;
    args.track = TrackComboData(song, tab.GetTrack().get());
    std::vector<std::string> names;
    for (const auto& definition : context.SupportLists().GetGuitarTabs()) {
        if (definition) names.push_back(definition->name);
    }
    std::ranges::sort(names);
    for (const auto& name : names) args.chord.AddString(name, name == chord->GetTabName());
    args.beat = PositionText(song, flags, tab.GetTick());
    args.position = tab.GetPitch() - kMiddleLinePitch;
    args.showName = chord->GetShowName();
    args.showMatrix = chord->GetShowMatrix();
    args.font = context.DialogMemory().GetTabFont();
    return args;
}

std::expected<TabEdit, std::string> ConvertTabArgs(const TabArgs& args, const ISong& song, const ControlFlags& flags)
{
    const std::string& chord = args.chord.GetSelection();
    if (std::ranges::find(args.chord.strings, chord) == args.chord.strings.end())
        return std::unexpected("Choose a chord from the list.");
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    if (args.position < -kTabHighestPosition || args.position > kTabHighestPosition) {
        return std::unexpected(
            fmt::format("Position must be between values {} and {}.", -kTabHighestPosition, kTabHighestPosition));
    }
    return TabEdit{{chord, *tick, args.position, args.track.GetSelection(), args.showName, args.showMatrix}, args.font};
}

bool EditGuitarTab(const EditorContext& editors, MusicObjectImpl& object)
{
    auto* tab = KindEditOf<IGuitarTabEdit>(object);
    const IMusicObjectEdit& objectEdit = EditOf(object);
    const auto song = tab != nullptr ? SongToEdit(editors, objectEdit.ObjectView()) : nullptr;
    if (!song) return false;
    IQSContext& context = *editors.context;
    const auto flags = FlagsOf(editors);
    TabArgs args = FillTabArgs(objectEdit.ObjectView(), *song, context, *flags);
    const auto edit = RunEditorDialog(*editors.ui, kTabDialogId, args, [&](const TabArgs& confirmed) {
        return ConvertTabArgs(confirmed, *song, *flags);
    });
    if (!edit) return false;
    tab->ApplyEdit(edit->chord);
    context.DialogMemory().SetTabFont(edit->font);
    if (INotifier* notifier = objectEdit.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
    return true;
}

} // namespace qs::dlg
