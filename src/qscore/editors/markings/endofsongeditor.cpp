#include "qscore/editors/markings/endofsongeditor.h"

#include "qscore/editors/framework/conversioncheck.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/validators/validator.h"
#include "qscore/markings/iendofsongedit.h"
#include "qscore/objects/imusicobjectedit.h"

namespace qs::dlg {

std::expected<EndOfSongArgs, std::string> ConvertEndOfSongArgs(const EndOfSongArgs& args)
{
    if (args.choice < 0 || args.choice > 2) return std::unexpected("Choose Ignore, End of Part or End of Song.");
    return args;
}

bool EditEndOfSong(const EditorContext& editors, MusicObjectImpl& object)
{
    auto* mark = KindEditOf<IEndOfSongEdit>(object);
    // The mark's flags steer the layout, not the run under way: it is edited while the song plays too.
    if (mark == nullptr) return false;
    EndOfSongArgs args = mark->GetDialogArgs();
    const auto confirmed = RunEditorDialog(*editors.ui, kEndOfSongDialogId, args, ConvertEndOfSongArgs);
    if (!confirmed) return false;
    mark->ApplyDialogArgs(*confirmed);
    return true;
}

} // namespace qs::dlg
