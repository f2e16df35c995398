/*
 * Edits a guitar chord: its name, place, height, track, display flags and font. EditGuitarTab
 * fills a TabArgs from the object, song and context, runs the dialog over it, and applies the
 * TabEdit that ConvertTabArgs makes of the confirmed record. The chord's own values go to the
 * object, while the font goes to the dialog memory, from which the next fill reads it.
 */
#include "qscore/editors/markings/guitartabeditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/signaltype.h"
#include "common/textcase.h"
#include "qscleancore/inotifier.h"
#include "qscore/context/guitartabdefinition.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/framework/comboboxdata.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/placefields.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"
#include "qscore/song/track.h"

namespace qs::dlg {
namespace {

// The dialog's track and chord lists are sorted lists: in alphabetical order,
// letter case aside, with the given name selected (none for null).
ComboBoxData SortedList(std::vector<std::string> names, const std::string* selected)
{
    // The stable sort keeps names that differ only in letter case in the order they came in.
    std::ranges::stable_sort(names, LessIgnoreCase);
    ComboBoxData data;
    // Sorting ignores case but selecting does not. The test of selIndex lets just the first of
    // several equal names be selected.
    for (const auto& name : names) data.AddString(name, selected != nullptr && data.selIndex < 0 && name == *selected);
    return data;
}

} // namespace

TabArgs FillTabArgs(const IMusicObjectView& tab, const ISong& song, const IQSContext& context,
                    const ControlFlags& flags)
{
    TabArgs args;
    const auto* chord = dynamic_cast<const IGuitarTabView*>(&tab);
    // An object of another kind gives the default record, with both lists empty.
    if (chord == nullptr) return args;
    std::vector<std::string> tracks;
    for (const auto& track : song.GetTracks()) tracks.push_back(track->GetName());
    const auto track = tab.GetTrack();
    args.track = SortedList(std::move(tracks), track ? &track->GetName() : nullptr);
    std::vector<std::string> chords;
    for (const auto& definition : context.SupportLists().GetGuitarTabs()) {
        // The list of definitions may hold null entries, which have no name to offer.
        if (definition) chords.push_back(definition->name);
    }
    args.chord = SortedList(std::move(chords), &chord->GetTabName());
    args.beat = PositionText(song, flags, tab.GetTick());
    // Shown as an offset from the middle line, so a chord on the line reads 0 and one three steps
    // above it 3. ConvertTabArgs passes the offset on as it is, without adding the middle line
    // back.
    args.position = tab.GetPitch() - kMiddleLinePitch;
    args.showName = chord->GetShowName();
    args.showMatrix = chord->GetShowMatrix();
    args.font = context.DialogMemory().GetTabFont();
    return args;
}

std::expected<TabEdit, std::string> ConvertTabArgs(const TabArgs& args, const ISong& song, const ControlFlags& flags)
{
    const std::string& chord = args.chord.GetSelection();
    // Checked against the strings the record itself carries, so they must still be there at
    // confirmation. The match is exact, letter case included.
    if (std::ranges::find(args.chord.strings, chord) == args.chord.strings.end())
        return std::unexpected("Choose a chord from the list.");
    const auto tick = TickFromPositionText(song, flags, args.beat);
    if (!tick) return std::unexpected(tick.error());
    // Both ends are allowed: 100 and -100 pass, 101 is refused.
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
    // SongToEdit also makes sure that the user interaction and the context exist; the dereferences
    // of both further down rely on this check coming first.
    const auto song = tab != nullptr ? SongToEdit(editors, objectEdit.ObjectView()) : nullptr;
    if (!song) return false;
    IQSContext& context = *editors.context;
    const auto flags = FlagsOf(editors);
    TabArgs args = FillTabArgs(objectEdit.ObjectView(), *song, context, *flags);
    // Filling and converting share one set of flags, so the beat text is read by the same default
    // signature that wrote it.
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
