/*
 * Builds the rows of lists that only show facts, each helper appending to the end of the list so
 * that the order of calls is the order shown.
 */
#include "qscore/editors/settings/listboxargs.h"

#include <system_error>

namespace qs::dlg {

void AddTextEntry(ListBoxArgs& list, const std::string& label, const std::string& value)
{
    list.rows.push_back(label);
    list.rows.push_back(value);
    list.rows.emplace_back();
}

void AddFileEntry(ListBoxArgs& list, const std::string& label, const std::filesystem::path& path)
{
    list.rows.push_back(label);
    list.rows.push_back(path.string());
    std::error_code error;
    // The error code overload reports a failed check as false instead of throwing, so such a path
    // is also shown as not found.
    if (!std::filesystem::exists(path, error)) list.rows.emplace_back("<file not found>");
    list.rows.emplace_back();
}

void AddCountLine(ListBoxArgs& list, const std::string& label, long long number)
{
    list.rows.push_back(label + "\t" + std::to_string(number));
}

} // namespace qs::dlg
