#include "qscore/editors/edit/autolayoutcommand.h"

#include "common/playerstatus.h"
#include "qscore/autolayout/autolayoutrun.h"
#include "qscore/autolayout/autolayoutruninput.h"
#include "qscore/context/displaysettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isupportlists.h"
#include "qscore/song/icurrentsong.h"

namespace qs::dlg {

std::expected<void, Error> RunAutoLayoutCommand(IQSContext& context, const AutoLayoutArgs& options,
                                                const std::function<void(const std::string&)>& progress,
                                                const AutoLayout::BeamWarningCallback& beamWarning)
{
    IProgramServices& services = context.Services();
    if (services.GetPlayerStatus() == PlayerStatus::Playing) return {};
    const AutoLayoutRunInput input{ScoreServices{SongOf(context), services.GetNotifier(), UndoManagerOf(context),
                                                 &services.GetControlFlagsStore(), services.GetScoreSettings()},
                                   &context.EditSettings(), DisplaySettings::DoubleDottedOf(&context.ViewSettings()),
                                   context.SupportLists().GetNoteNames()};
    return RunAutoLayout(input, options, progress, beamWarning);
}

} // namespace qs::dlg
