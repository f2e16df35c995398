/*
 * Builds one line of error text, logs it and, when a debug setting asks for it, puts it to the
 * user. The call operator takes the line from Text, which fills the program's format string with
 * the stored verb and the two arguments, so the log and the box show the same words.
 */
#include "qscore/io/fileerrorreport.h"

#include <array>

#include "common/logger.h"
#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/context/iconfig.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"

namespace qs::io {
namespace {

constexpr int kErrorFormatId = 437;

// The table's "%s" places filled in turn; a place with no text left stays empty.
std::string FillPlaces(const std::string& format, const std::array<const std::string*, 3>& texts)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Both characters of a place are skipped even when no text is left for it; a "%" before
        // another letter, or at the very end, is copied as it stands.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            if (next < texts.size()) out += *texts[next++];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

} // namespace

std::string FileErrorReport::Text(const std::string& first, const std::string& second) const
{
    return FillPlaces(LoadProgramString(kErrorFormatId), {&m_verb, &first, &second});
}

int FileErrorReport::operator()(const std::string& first, const std::string& second) const
{
    const std::string text = Text(first, second);
    QS_LOG(error) << text;
    const auto config = m_context ? m_context->Services().GetConfig() : nullptr;
    // The log line is already written, whatever this test finds. Without a context or a
    // configuration the setting counts as off.
    if (!config || !config->GetBool("Debug.ShowError", false) || m_userInteraction == nullptr) return 1;
    const auto answer = m_userInteraction->MessageBox(LoadProgramString(ProductCaptionStringId), text,
                                                      platform::MessageButtons::OkCancel, platform::MessageIcon::None);
    return answer == platform::Answer::Cancel ? 2 : 1;
}

} // namespace qs::io
