#include "qscore/layout/pagedetails.h"

#include <algorithm>

#include <fmt/format.h>

namespace qs {

PageDetails::PageDetails(IQSContext* context, INotifier* notifier, int pageLimit)
    : m_pages(static_cast<std::size_t>(std::max(pageLimit, 0)) + 1), m_context(context), m_notifier(notifier)
{
}

PageDetails::Page PageDetails::GetPage(int page) const
{
    return InTable(page) ? m_pages[static_cast<std::size_t>(page)] : Page{};
}

void PageDetails::SetPageRange(int page, Tick startTick, Tick endTick)
{
    if (!InTable(page)) {
        return;
    }
    auto& entry = m_pages[static_cast<std::size_t>(page)];
    entry.startTick = startTick;
    entry.endTick = endTick;
}

void PageDetails::Clear()
{
    for (std::size_t page = 1; page < m_pages.size(); ++page) {
        m_pages[page].startTick = 0;
        m_pages[page].endTick = 0;
    }
}

std::string PageDetails::ToString() const
{
    std::string text;
    for (const Page& page : m_pages) {
        if (!text.empty()) text += ", ";
        text += FormatPageDetails(page);
    }
    return text;
}

std::string FormatPageDetails(const PageDetails::Page& page)
{
    return fmt::format("startTick {} endTick {} isDirty {}", page.startTick, page.endTick, page.isDirty);
}

} // namespace qs
