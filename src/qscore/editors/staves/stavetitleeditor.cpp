/*
 * Runs the Stave Titles dialog, which mixes one stave's name with the title settings shared
 * through the context's page geometry. FillStaveTitleArgs reads both, ConvertStaveTitleArgs checks
 * what was confirmed, and ApplyStaveTitleEdit writes both back before a repaint is signalled.
 * EditStaveTitles ties these together.
 */
#include "qscore/editors/staves/stavetitleeditor.h"

#include <fmt/format.h>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/stavetitleposition.h"
#include "qscore/context/font.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/editors/staves/stavetitlecheck.h"
#include "qscore/layout/stave.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

constexpr const char* kStaveTitlesCaption = "Edit Stave Titles";
constexpr int kLastPosition = static_cast<int>(StaveTitlePosition::Disabled);

} // namespace

StaveTitleArgs FillStaveTitleArgs(const Stave& stave, const IQSContext& context)
{
    StaveTitleArgs args;
    args.title = stave.GetName();
    const int position = static_cast<int>(context.PageGeometry().GetStaveTitlePosition());
    // A stored position outside the enumeration is shown as Disabled, the last one, so the dialog
    // starts from a valid choice; the same value coming back from the dialog would be refused.
    args.position = position >= 0 && position <= kLastPosition ? position : kLastPosition;
    // When the stored font is missing or of another class, the record keeps its default font.
    if (const auto* font = dynamic_cast<const Font*>(context.PageGeometry().GetStaveFont()))
        args.font = font->GetRecord();
    // An unset count reads as 0, the whole title, and after OK it is the number 0 that is handed
    // to the setter.
    args.charsAfterFirstPage = context.PageGeometry().GetShowFirstNCharsStaveTitleAfterPage1().value_or(0);
    args.repeatOnAllPages = context.PageGeometry().GetRepeatStaveTitlesEachPage();
    return args;
}

std::expected<StaveTitleArgs, std::string> ConvertStaveTitleArgs(const StaveTitleArgs& args, const ISong& song,
                                                                 const Stave& stave)
{
    if (auto refusal = StaveTitleRefusal(song, stave, args.title)) return std::unexpected(std::move(*refusal));
    // Both ends are allowed: 0 and 50 pass, -1 and 51 are refused.
    if (args.charsAfterFirstPage < 0 || args.charsAfterFirstPage > kMostTitleCharacters) {
        return std::unexpected(fmt::format("The number of characters must be from 0 to {}.", kMostTitleCharacters));
    }
    if (args.position < 0 || args.position > kLastPosition) return std::unexpected("Choose where titles stand.");
    return args;
}

void ApplyStaveTitleEdit(IQSContext& context, ISong& song, Stave& stave, const StaveTitleArgs& edit)
{
    // The step has to be open before the rename, or the rename would not belong to it.
    OpenEditStep(song, kStaveTitlesCaption);
    stave.SetName(edit.title);
    context.PageGeometry().SetStaveTitlePosition(static_cast<StaveTitlePosition>(edit.position));
    context.PageGeometry().SetShowFirstNCharsStaveTitleAfterPage1(edit.charsAfterFirstPage);
    context.PageGeometry().SetRepeatStaveTitlesEachPage(edit.repeatOnAllPages);
    context.PageGeometry().SetStaveFont(Font(edit.font));
}

bool EditStaveTitles(const EditorContext& editors, const std::shared_ptr<Stave>& stave)
{
    if (!stave) return false;
    const auto song = SongToEdit(editors, *stave);
    if (!song) return false;
    IQSContext& context = *editors.context;
    StaveTitleArgs args = FillStaveTitleArgs(*stave, context);
    // The same check runs again in ConvertStaveTitleArgs, so a title is tested even if the dialog
    // never calls this.
    args.titleRefusal = [&song, &stave](const std::string& title) { return StaveTitleRefusal(*song, *stave, title); };
    const auto edit = RunEditorDialog(*editors.ui, kStaveTitleDialogId, args, [&](const StaveTitleArgs& confirmed) {
        return ConvertStaveTitleArgs(confirmed, *song, *stave);
    });
    if (!edit) return false;
    ApplyStaveTitleEdit(context, *song, *stave, *edit);
    // Sent after both the name and the settings are in place, so a repaint shows them together;
    // with no notifier the edit still stands.
    if (auto* notifier = editors.notifier != nullptr ? editors.notifier : context.Services().GetNotifier())
        notifier->Notify(SignalType::Repaint);
    return true;
}

} // namespace qs::dlg
