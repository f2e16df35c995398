/*
 * Checks the chosen options and starts the automatic layout with what the context supplies. The
 * two functions are separate steps: RunAutoLayoutCommand does not call AutoLayoutRefusal, so a
 * caller that wants the check asks for it first.
 */
#include "qscore/editors/edit/autolayoutcommand.h"

#include "common/playerstatus.h"
#include "qscore/autolayout/autolayoutrun.h"
#include "qscore/autolayout/autolayoutruninput.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/song/icurrentsong.h"

namespace qs::dlg {

std::optional<std::string> AutoLayoutRefusal(const AutoLayoutArgs& options)
{
    // Without a quantise no resolution is needed, so the list's selection does not matter.
    if (!options.AudioQuantise && !options.VisualQuantise) return std::nullopt;
    if (options.AutoResolution) return std::nullopt;
    const int chosen = options.resolutions.selected;
    // With three names, 0 to 2 pass, while -1 (below the list) and 3 (past its end) get the
    // refusal.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < options.resolutions.names.size()) return std::nullopt;
    return "Choose a resolution to quantise to, or tick Automatic.";
}

std::expected<void, Error> RunAutoLayoutCommand(IQSContext& context, const AutoLayoutArgs& options,
                                                const std::function<void(const std::string&)>& progress,
                                                const AutoLayout::BeamWarningCallback& beamWarning)
{
    IProgramServices& services = context.Services();
    // Playing counts as success with nothing done, so the caller gets no error to show.
    if (services.GetPlayerStatus() == PlayerStatus::Playing) return {};
    // The song is passed on without a check here; RunAutoLayout's result goes back to the caller
    // unchanged.
    const AutoLayoutRunInput input{ScoreServices{SongOf(context), services.GetNotifier(), UndoManagerOf(context),
                                                 &services.GetControlFlagsStore(), services.GetScoreSettings()},
                                   &context.EditSettings(), DisplaySettings::DoubleDottedOf(&context.ViewSettings()),
                                   context.SupportLists().GetNoteNames()};
    return RunAutoLayout(input, options, progress, beamWarning);
}

} // namespace qs::dlg
