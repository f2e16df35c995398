#include "qscore/io/fileerrorreport.h"

#include <fmt/format.h>

#include "common/logger.h"
#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iqscontext.h"

namespace qs {

int FileErrorReport::Report(const IQSContext* context, platform::IUserInteraction* ui, const std::string& action,
                            const std::string& first, const std::string& second)
{
    const std::string text = fmt::format("Error {} {} {}", action, first, second);
    QS_LOG(error) << text;
    const auto config = context != nullptr ? context->GetConfig() : nullptr;
    if (ui == nullptr || !config || !config->GetBool("Debug.ShowError", false)) {
        return 1;
    }
    return static_cast<int>(ui->MessageBox(LoadProgramString(ProductCaptionStringId), text,
                                           platform::MessageButtons::OkCancel, platform::MessageIcon::Error));
}

} // namespace qs
