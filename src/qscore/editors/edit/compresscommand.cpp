/*
 * Runs the Compress/Expand dialog and applies the confirmed percentages to the selection. The undo
 * step comes first, then the Selected edit mode, then the change itself.
 */
#include "qscore/editors/edit/compresscommand.h"

#include <fmt/format.h>

#include "qscore/context/iqscontext.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
std::expected<data::CompressArgs, std::string> ConvertCompressArgs(const data::CompressArgs& args)
{
    // Only the beat scale is checked: 0 and -5 are refused, 1 passes.
    if (args.beatPercent < kLowestCompressPercent)
        return std::unexpected(fmt::format("value must be at least {}", kLowestCompressPercent));
    return args;
}

bool RunCompressCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song || IsPlaying(context)) return false;
    data::CompressArgs args;
    const auto edit = RunEditorDialog(ui, data::kCompressDialogId, args, [](const data::CompressArgs& confirmed) {
        return ConvertCompressArgs(confirmed);
    });
    if (!edit) return false;
    // The step is opened here, and only after OK: the song's Compress opens none.
    song->StartNewOperation("", ISong::kOpenOperation);
    // False leaves out the page rebuild at the end. The object must stay alive across Compress,
    // since its end sets the edit mode back to Null.
    const SelectedEdit bulk(context, false);
    song->Compress(*edit, DoubleDottedAllowed(context));
    return true;
}

} // namespace qs::dlg
