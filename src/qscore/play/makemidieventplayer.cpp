/*
 * Chooses a run's event player from the settings: the device player goes out bare by default, and
 * the composite and trace player are made only when Debug.SavePlayerToFile is on.
 */
#include "qscore/play/makemidieventplayer.h"

#include "qscore/context/iconfig.h"
#include "qscore/play/compositemidieventplayer.h"
#include "qscore/play/filemidieventplayer.h"
#include "qscore/play/windowsmidieventplayer.h"

namespace qs {

std::shared_ptr<IMidiEventPlayer> MakeMidiEventPlayer(const IConfig& config, INotifier* notifier)
{
    auto devices = std::make_shared<WindowsMidiEventPlayer>(notifier);
    if (!config.GetBool("Debug.SavePlayerToFile", false)) {
        return devices;
    }
    // The fallback name is a relative path, so where it leads depends on the process's working
    // directory.
    auto trace = std::make_shared<FileMidiEventPlayer>(config.GetString("Debug.SavePlayerToFileName", "playerlog.txt"));
    return std::make_shared<CompositeMidiEventPlayer>(std::move(devices), std::move(trace));
}

} // namespace qs
