/*
 * Lets the user edit a song's descriptive texts and first page number. RunInformation fills a
 * record from the context, has the dialog edit it in place with CheckInformationArgs as the test
 * on confirmation, then applies it. The texts come from the context, while the page number belongs
 * to the song, which may be absent.
 */
#include "qscore/editors/settings/informationeditor.h"

#include <fmt/format.h>

#include "platform/iuserinteraction.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/songnumbering.h"

namespace qs::dlg {

InformationArgs FillInformationArgs(const IQSContext& context)
{
    InformationArgs args{context.SongTexts().GetSongTitle(),   context.SongTexts().GetComposer(),
                         context.SongTexts().GetUserString1(), context.SongTexts().GetUserString2(),
                         context.SongTexts().GetUserString3(), context.SongTexts().GetCopyright()};
    // With no song open the record keeps its default start page of 1.
    if (const auto song = SongOf(context)) args.startPageNumber = song->GetNumbering().startPageNumber;
    return args;
}

std::expected<InformationArgs, std::string> CheckInformationArgs(const InformationArgs& args)
{
    // 0 is accepted as a first page number; negative ones are not.
    if (args.startPageNumber < 0 || args.startPageNumber > kLargestStoredNumber)
        return std::unexpected(fmt::format("The start page number \"{}\" must lie from 0 to {}.", args.startPageNumber,
                                           kLargestStoredNumber));
    return args;
}

bool ApplyInformationArgs(const InformationArgs& args, IQSContext& context)
{
    // Compares with a fresh reading of the context, so confirming an unedited dialog neither
    // writes anything nor marks the song as changed.
    if (args == FillInformationArgs(context)) return false;
    context.SongTexts().SetSongTitle(args.songTitle);
    context.SongTexts().SetComposer(args.composer);
    context.SongTexts().SetUserString1(args.userString1);
    context.SongTexts().SetUserString2(args.userString2);
    context.SongTexts().SetUserString3(args.userString3);
    context.SongTexts().SetCopyright(args.copyright);
    if (const auto song = SongOf(context)) song->GetNumbering().startPageNumber = args.startPageNumber;
    // The texts are saved with the song: changing them is a change to save.
    if (IUndoManager* undo = UndoManagerOf(context)) undo->MarkChanged();
    return true;
}

bool RunInformation(IQSContext& context, platform::IUserInteraction& ui)
{
    InformationArgs args = FillInformationArgs(context);
    // The returned value serves only as a yes or no; the edited record is in args itself.
    if (!RunEditorDialog(ui, kInformationDialogId, args, CheckInformationArgs)) return false;
    return ApplyInformationArgs(args, context);
}

} // namespace qs::dlg
