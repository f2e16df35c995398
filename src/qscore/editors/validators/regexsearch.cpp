// g++ 12 warns falsely inside <regex> (and the std::function it uses) once it
// is inlined into optimised code; the warning is off for this file only.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "qscore/editors/validators/regexsearch.h"

#include <regex>

namespace qs::dlg {

bool RegexSearch(const std::string& pattern, const std::string& text)
{
    try {
        return std::regex_search(text, std::regex(pattern));
    } catch (const std::regex_error&) {
        return false;
    }
}

} // namespace qs::dlg
