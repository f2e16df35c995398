/*
 * Edits the display size of a clef through its dialog. EditClef fills the record, lets the dialog
 * run with ConvertClefArgs as its check, hands the resulting percent to ApplyClefEdit and then
 * asks for the page to be rebuilt. Until the dialog is confirmed with a usable size, the clef is
 * not touched.
 */
#include "qscore/editors/markings/clefeditor.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/clefscale.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/iclefedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

ClefArgs FillClefArgs(const IClefEdit& clef) { return {fmt::format("{}", clef.GetScalePercent())}; }

std::expected<int, std::string> ConvertClefArgs(const ClefArgs& args)
{
    const auto value = WholeNumber(args.displaySize);
    if (!value)
        return std::unexpected(
            fmt::format("The display size \"{}\" must be a whole number of percent.", args.displaySize));
    // Clamped while still a long long, since narrowing first could turn a huge number into one
    // inside the range. With bounds of 10 and 200, a typed 5000 gives 200 and -3 gives 10.
    return static_cast<int>(std::clamp<long long>(*value, kMinClefScalePercent, kMaxClefScalePercent));
}

void ApplyClefEdit(MusicObjectImpl& object, int scalePercent)
{
    auto* clef = KindEditOf<IClefEdit>(object);
    if (clef == nullptr) return;
    // The step has to be open before the size is set, so that the change falls into it.
    if (const auto song = EditOf(object).ObjectView().GetSong().lock()) OpenEditStep(*song, kEditClefCaption);
    clef->SetScalePercent(scalePercent);
}

bool EditClef(const EditorContext& editors, MusicObjectImpl& object)
{
    const auto* clef = KindEditOf<IClefEdit>(object);
    const IMusicObjectEdit& edit = EditOf(object);
    // Only its display size is edited here, which changes nothing the player reads: it opens while playing too.
    if (clef == nullptr || !SongToEdit(editors, edit.ObjectView(), true)) return false;
    ClefArgs args = FillClefArgs(*clef);
    const auto scale = RunEditorDialog(*editors.ui, kClefDialogId, args,
                                       [](const ClefArgs& confirmed) { return ConvertClefArgs(confirmed); });
    if (!scale) return false;
    ApplyClefEdit(object, *scale);
    // The clef's size changes the spacing of its line.
    if (INotifier* notifier = edit.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
    return true;
}

} // namespace qs::dlg
