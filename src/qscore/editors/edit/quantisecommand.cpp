/*
 * Turns the Quantise dialog's record into settings the song can apply. RunQuantiseCommand fills
 * the list from the context's note names, has the confirmed record converted with the same names,
 * and then quantises in Selected edit mode. The names may be null throughout: the list is then
 * empty and a typed value is refused.
 */
#include "qscore/editors/edit/quantisecommand.h"

#include <fmt/format.h>

#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/editors/edit/selectededit.h"
#include "qscore/editors/framework/runeditordialog.h"
#include "qscore/objects/quantisesettings.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::dlg {
namespace {

// Taken from the enum so that the range check below follows its last mode.
constexpr int kLastLengthMode = static_cast<int>(NoteLengthMode::UseQuantiseValue);

} // namespace

QuantiseArgs MakeQuantiseArgs(const NoteValueNames* names)
{
    QuantiseArgs args;
    if (names != nullptr) {
        for (const auto& [name, ticks] : *names) args.quantiseValue.AddString(name);
    }
    return args;
}

std::expected<QuantiseEdit, std::string> ConvertQuantiseArgs(const QuantiseArgs& args, const NoteValueNames* names)
{
    const std::string& text = args.quantiseValue.GetSelection();
    Tick value = 0;
    if (!text.empty()) {
        // Zero stands for failure here, whether the names are missing or the text is unknown; an
        // empty text skips this block and keeps 0 as a valid value.
        value = names != nullptr ? ResolutionToTick(*names, text) : 0;
        if (value <= 0) return std::unexpected(fmt::format("\"{}\" is not a note value.", text));
    }
    // Any index but the two that name a rule leaves lengths alone.
    const int mode = args.noteLengths >= 1 && args.noteLengths <= kLastLengthMode ? args.noteLengths : 0;
    return QuantiseEdit{value, args.adjustPosition, static_cast<NoteLengthMode>(mode)};
}

bool RunQuantiseCommand(platform::IUserInteraction& ui, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song || IsPlaying(context)) return false;
    const NoteValueNames* names = context.SupportLists().GetNoteNames();
    QuantiseArgs args = MakeQuantiseArgs(names);
    const auto edit = RunEditorDialog(ui, kQuantiseDialogId, args, [names](const QuantiseArgs& confirmed) {
        return ConvertQuantiseArgs(confirmed, names);
    });
    if (!edit) return false;
    // Made after OK, so a cancelled dialog neither changes the edit mode nor rebuilds the page. It
    // lives until the return, after Quantise is done.
    const SelectedEdit bulk(context);
    const QuantiseSettings settings{edit->value, edit->adjustPosition, edit->noteLengths,
                                    CrotchetOf(names, song->GetCrotchetDuration())};
    song->Quantise(settings, DoubleDottedAllowed(context));
    return true;
}

} // namespace qs::dlg
