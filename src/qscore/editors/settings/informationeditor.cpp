#include "qscore/editors/settings/informationeditor.h"

#include "platform/iuserinteraction.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songnumbering.h"

namespace qs::dlg {

InformationArgs FillInformationArgs(const IQSContext& context)
{
    InformationArgs args{context.GetSongTitle(),   context.GetComposer(),    context.GetUserString1(),
                         context.GetUserString2(), context.GetUserString3(), context.GetCopyright()};
    if (const auto song = context.GetSong()) args.startPageNumber = song->GetNumbering().startPageNumber;
    return args;
}

bool ApplyInformationArgs(const InformationArgs& args, IQSContext& context)
{
    if (args == FillInformationArgs(context)) return false;
    context.SetSongTitle(args.songTitle);
    context.SetComposer(args.composer);
    context.SetUserString1(args.userString1);
    context.SetUserString2(args.userString2);
    context.SetUserString3(args.userString3);
    context.SetCopyright(args.copyright);
    if (const auto song = context.GetSong()) song->GetNumbering().startPageNumber = args.startPageNumber;
    // The texts are saved with the song: changing them is a change to save.
    if (IUndoManager* undo = context.GetUndoManager()) undo->BeginOperation();
    return true;
}

bool RunInformation(IQSContext& context, platform::IUserInteraction& ui)
{
    InformationArgs args = FillInformationArgs(context);
    if (RunTransferDialog(ui, kInformationDialogId, args) != platform::Answer::Ok) return false;
    return ApplyInformationArgs(args, context);
}

} // namespace qs::dlg
