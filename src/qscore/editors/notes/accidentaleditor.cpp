/*
 * Lets the user change how far a note's accidental is shifted and whether it shows. Edit keeps the
 * record as first filled beside the one the dialog changes, and ConvertAccidentArgs compares the
 * two to find out whether the offset was touched. Lengths are in the active units in the record
 * and in page units in the note, so filling divides by the factor and converting multiplies by it.
 */
#include "qscore/editors/notes/accidentaleditor.h"

#include <fmt/format.h>

#include "common/playerstatus.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/transferrequest.h"
#include "qscore/editors/framework/unitlength.h"
#include "qscore/editors/notes/offsetlimit.h"
#include "qscore/objects/note.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

AccidentArgs FillAccidentArgs(const Note& note, const IQSContext& context)
{
    // A factor of 0 would make the division meaningless, so the stored offset is then shown as it
    // is.
    const double factor = context.PageGeometry().GetActiveUnitsToQsUnits();
    return AccidentArgs{factor != 0 ? note.GetAccidentalOffset() / factor : note.GetAccidentalOffset(),
                        note.GetShowAccidental(), context.PageGeometry().GetActiveUnitName(),
                        LargestStoredLength(UnitFactor(context.PageGeometry()), kOffsetLimit)};
}

std::expected<AccidentalChange, std::string> ConvertAccidentArgs(const AccidentArgs& confirmed,
                                                                 const AccidentArgs& filled, const IQSContext& context)
{
    const double widest = LargestStoredLength(UnitFactor(context.PageGeometry()), kOffsetLimit);
    // The range test is negated on purpose: a NaN fails both comparisons and is refused, where
    // testing for "less than" or "greater than" would let it pass.
    if (!(confirmed.offset >= -widest && confirmed.offset <= widest))
        return std::unexpected(fmt::format("The offset must lie from {} to {}.", -widest, widest));
    AccidentalChange change{std::nullopt, confirmed.showAccidental};
    // The cast drops the fraction towards zero: with a factor of 10, a typed 1.29 becomes 12 and
    // -1.29 becomes -12. An equal offset leaves the change empty.
    if (confirmed.offset != filled.offset)
        change.offset = static_cast<int>(context.PageGeometry().GetActiveUnitsToQsUnits() * confirmed.offset);
    return change;
}

void ApplyAccidentalChange(Note& note, const AccidentalChange& change, IQSContext& context)
{
    const auto song = SongOf(context);
    if (!song) return;
    // The operation is started before the first setter, so that both values belong to the same
    // undo step.
    song->StartNewOperation("Edit Accidental", ISong::kOpenOperation);
    if (change.offset) note.SetAccidentalOffset(*change.offset);
    note.SetShowAccidental(change.showAccidental);
    note.NotifyRefresh();
}

bool AccidentalEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    const auto note = std::dynamic_pointer_cast<Note>(object);
    if (!note || m_editors.context == nullptr || m_editors.ui == nullptr) return false;
    IQSContext& context = *m_editors.context;
    if (context.Services().GetPlayerStatus() == PlayerStatus::Playing) return false;
    const AccidentArgs filled = FillAccidentArgs(*note, context);
    // The dialog works on this copy; filled must stay unchanged, as it is what an untouched offset
    // is recognised by.
    AccidentArgs args = filled;
    const auto check = [&](const AccidentArgs& confirmed) -> std::optional<std::string> {
        const auto change = ConvertAccidentArgs(confirmed, filled, context);
        if (change) return std::nullopt;
        return change.error();
    };
    if (RunTransferDialog<AccidentArgs>(*m_editors.ui, kAccidentDialogId, args, check) != platform::Answer::Ok)
        return false;
    // The check above hands back only the reason for a refusal, so the change itself is worked out
    // again from the final record.
    const auto change = ConvertAccidentArgs(args, filled, context);
    if (!change) return false;
    ApplyAccidentalChange(*note, *change, context);
    return true;
}

} // namespace qs::dlg
