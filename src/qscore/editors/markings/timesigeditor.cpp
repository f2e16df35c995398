/*
 * Edits the numerator and denominator of a time signature. TimeSigEditor fills the record from the
 * signature or, when that has no values yet, from the one in force at its tick. The confirmed pair
 * is checked and then set in one step, with the edit mode held at Current meanwhile. The refresh
 * is announced after that block has ended.
 */
#include "qscore/editors/markings/timesigeditor.h"

#include <fmt/format.h>

#include "qscore/context/controlflags.h"
#include "qscore/context/editmode.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/editmodescope.h"
#include "qscore/editors/framework/editsession.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/timesigspacing.h"
#include "qscore/markings/itimesigedit.h"
#include "qscore/objects/imusicobjectedit.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

namespace {

constexpr const char* kEditTimeSigCaption = "Edit Time Signature";
constexpr int kLowestValue = 1;
constexpr int kHighestValue = 32;

} // namespace

TimeSigArgs FillTimeSigArgs(const ITimeSigEdit& timeSig) { return {timeSig.GetNumerator(), timeSig.GetDenominator()}; }

// Looks the signature up in the song's global list at the tick, and falls back to the default pair
// in the flags when none is found there.
TimeSigArgs TimeSigInForce(const ISong& song, Tick tick, const ControlFlags& flags)
{
    const auto timeSig = TimeSigAt(song.GetGlobalList(), tick);
    if (!timeSig) return {flags.defaultNumerator, flags.defaultDenominator};
    return {timeSig->GetNumerator(), timeSig->GetDenominator()};
}

std::expected<TimeSigEdit, std::string> ConvertTimeSigArgs(const TimeSigArgs& args)
{
    if (args.numerator < kLowestValue || args.numerator > kHighestValue) {
        return std::unexpected(fmt::format("The numerator must be from {} to {}.", kLowestValue, kHighestValue));
    }
    const int denominator = args.denominator;
    // A power of two has a single bit set, so clearing its lowest set bit leaves 0: 8 & 7 is 0 and
    // passes, while 6 & 5 is 4 and is refused. The lower limit is needed as well, because 0 would
    // also pass the bit test.
    if (denominator < kLowestValue || denominator > kHighestValue || (denominator & (denominator - 1)) != 0) {
        return std::unexpected(std::string("The denominator must be 1, 2, 4, 8, 16 or 32."));
    }
    return TimeSigEdit{args.numerator, denominator};
}

void ApplyTimeSigEdit(ITimeSigEdit& timeSig, const TimeSigEdit& edit)
{
    // The setter takes all three values at once, so the display choice, which the dialog does not
    // offer, is read back and passed on unchanged.
    timeSig.SetTimeSig(edit.numerator, edit.denominator, timeSig.IsAlternateDisplay());
}

bool TimeSigEditor::Edit(const std::shared_ptr<MusicObjectImpl>& object) const
{
    auto* timeSig = object ? KindEditOf<ITimeSigEdit>(*object) : nullptr;
    if (timeSig == nullptr) return false;
    const IMusicObjectEdit& objectEdit = EditOf(*object);
    const auto session = EditSession::Start(m_editors, objectEdit.ObjectView());
    if (!session) return false;
    // The values are copied as they are, so a signature still to be given may bring in numbers
    // below 1 that the converter would refuse.
    TimeSigArgs args = FillTimeSigArgs(*timeSig);
    // A signature still to be given, from the palette's "?", offers the one
    // it would follow: OK then leaves the bars as they are.
    if (args.numerator < kLowestValue || args.denominator < kLowestValue) {
        // Without a song the record keeps the values read above, and OK is refused until the user
        // enters a valid pair.
        if (const auto song = SongOf(*m_editors.context))
            args = TimeSigInForce(*song, objectEdit.ObjectView().GetTick(), *FlagsOf(m_editors));
    }
    const auto edit = RunEditorDialog(*m_editors.ui, kTimeSigDialogId, args, ConvertTimeSigArgs);
    if (!edit) return false;
    {
        // Edits in Current mode reach only this signature, not the selection.
        const EditModeScope current(m_editors.context->EditSettings(), EditMode::Current);
        // Apply runs while the scope above is alive; moving it out of this block would let the
        // change follow whatever mode the user has chosen.
        session->Apply(kEditTimeSigCaption, [&] { ApplyTimeSigEdit(*timeSig, *edit); });
    }
    AnnounceRefresh(m_editors, objectEdit.Persistable());
    return true;
}

} // namespace qs::dlg
