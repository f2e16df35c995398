#include "qscore/editors/settings/midifilepreferenceseditor.h"

#include "platform/iuserinteraction.h"
#include "qscore/context/filter.h"
#include "qscore/context/filtersets.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/transferrequest.h"

namespace qs::dlg {
namespace {

constexpr int kMultipleStaves = 1;
constexpr int kBassByName = 2;
constexpr int kBassByPitch = 4;
constexpr int kByName = 0;
constexpr int kByPitch = 1;
constexpr int kLeaveAlone = 2;

} // namespace

MidiFilePreferencesArgs FillMidiFilePreferencesArgs(const IConfig& config, const Filter& defaults)
{
    const int fixStaves = config.GetInt("MidiFile.FixStaves", 1);
    MidiFilePreferencesArgs args;
    args.createMultipleStaves = (fixStaves & kMultipleStaves) != 0;
    args.bassSelection = (fixStaves & kBassByName) != 0    ? kByName
                         : (fixStaves & kBassByPitch) != 0 ? kByPitch
                                                           : kLeaveAlone;
    args.patchesFromText = defaults.Has(Filter::PatchesFromText);
    return args;
}

void ApplyMidiFilePreferencesArgs(const MidiFilePreferencesArgs& args, IConfig& config, Filter& defaults)
{
    defaults.Set(Filter::PatchesFromText, args.patchesFromText);
    const int bass = args.bassSelection == kByName ? kBassByName : args.bassSelection == kByPitch ? kBassByPitch : 0;
    config.SetInt("MidiFile.FixStaves", bass + (args.createMultipleStaves ? kMultipleStaves : 0));
}

bool RunMidiFilePreferences(IQSContext& context, platform::IUserInteraction& ui)
{
    Filter& defaults = context.GetFilters()[FilterList::Default];
    MidiFilePreferencesArgs args = FillMidiFilePreferencesArgs(*context.GetConfig(), defaults);
    if (RunTransferDialog(ui, kMidiFilePreferencesDialogId, args) != platform::Answer::Ok) return false;
    ApplyMidiFilePreferencesArgs(args, *context.GetConfig(), defaults);
    context.SaveFilters();
    return true;
}

} // namespace qs::dlg
