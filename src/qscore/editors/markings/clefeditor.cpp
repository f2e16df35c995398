#include "qscore/editors/markings/clefeditor.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/markings/clef.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

ClefArgs FillClefArgs(const Clef& clef) { return {fmt::format("{}", clef.GetScalePercent())}; }

std::expected<int, std::string> ConvertClefArgs(const ClefArgs& args)
{
    const auto value = WholeNumber(args.displaySize);
    if (!value)
        return std::unexpected(
            fmt::format("The display size \"{}\" must be a whole number of percent.", args.displaySize));
    return static_cast<int>(std::clamp<long long>(*value, Clef::kMinScalePercent, Clef::kMaxScalePercent));
}

void ApplyClefEdit(Clef& clef, int scalePercent)
{
    if (const auto song = clef.GetSong().lock()) OpenEditStep(*song, kEditClefCaption);
    clef.SetScalePercent(scalePercent);
}

bool EditClef(const EditorContext& editors, Clef& clef)
{
    // Only its display size is edited here, which changes nothing the player reads: it opens while playing too.
    if (!SongToEdit(editors, clef, true)) return false;
    ClefArgs args = FillClefArgs(clef);
    const auto edit = RunEditorDialog(*editors.ui, kClefDialogId, args,
                                      [](const ClefArgs& confirmed) { return ConvertClefArgs(confirmed); });
    if (!edit) return false;
    ApplyClefEdit(clef, *edit);
    // The clef's size changes the spacing of its line.
    if (INotifier* notifier = clef.GetNotifier()) notifier->Notify(SignalType::RebuildPage);
    return true;
}

} // namespace qs::dlg
