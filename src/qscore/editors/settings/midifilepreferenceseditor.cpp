/*
 * Moves the MIDI import choices between the dialog and the two places that hold them: the import
 * switches in the configuration and the text patches choice in the default filter set. A run fills
 * one record from both, shows it, and only on OK writes both back and then saves the filters.
 */
#include "qscore/editors/settings/midifilepreferenceseditor.h"

#include "platform/iuserinteraction.h"
#include "qscore/context/filter.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/midiimportswitches.h"
#include "qscore/editors/framework/transferrequest.h"

namespace qs::dlg {
namespace {

constexpr int kByName = 0;
constexpr int kByPitch = 1;
constexpr int kLeaveAlone = 2;

} // namespace

MidiFilePreferencesArgs FillMidiFilePreferencesArgs(const IConfig& config, const Filter& defaults)
{
    // The dialog shows what the next import will do.
    const auto switches = MidiImportSwitches::Read(config);
    MidiFilePreferencesArgs args;
    args.createMultipleStaves = switches.createStavePerTrack;
    // Two stored switches become one radio index, the name switch winning: both on gives 0, the
    // pitch switch alone 1, neither 2.
    args.bassSelection = switches.changeClefIfBassInTrackName        ? kByName
                         : switches.changeClefIfMoreLowNotesThanHigh ? kByPitch
                                                                     : kLeaveAlone;
    args.patchesFromText = defaults.Has(Filter::PatchesFromText);
    return args;
}

void ApplyMidiFilePreferencesArgs(const MidiFilePreferencesArgs& args, IConfig& config, Filter& defaults)
{
    defaults.Set(Filter::PatchesFromText, args.patchesFromText);
    MidiImportSwitches switches;
    switches.createStavePerTrack = args.createMultipleStaves;
    // At most one of these two ends up on, so a configuration with both on holds only the name
    // switch after OK; index 2 clears both.
    switches.changeClefIfBassInTrackName = args.bassSelection == kByName;
    switches.changeClefIfMoreLowNotesThanHigh = args.bassSelection == kByPitch;
    switches.Write(config);
}

bool RunMidiFilePreferences(IQSContext& context, platform::IUserInteraction& ui)
{
    // A reference, not a copy, because applying writes through it before SaveFilters is called.
    Filter& defaults = context.Services().GetFilters()[FilterList::Default];
    MidiFilePreferencesArgs args = FillMidiFilePreferencesArgs(*context.Services().GetConfig(), defaults);
    if (RunTransferDialog(ui, kMidiFilePreferencesDialogId, args) != platform::Answer::Ok) return false;
    ApplyMidiFilePreferencesArgs(args, *context.Services().GetConfig(), defaults);
    context.Services().SaveFilters();
    return true;
}

} // namespace qs::dlg
