#include "qscore/layout/pagedetails.h"

#include <algorithm>

#include <fmt/format.h>

namespace qs {

PageDetails::PageDetails(int maxPages) : m_pages(static_cast<std::size_t>(std::max(maxPages, 0)) + 1) {}

void PageDetails::SetPageCount(int count)
{
    m_pageCount = std::clamp(count, 0, static_cast<int>(m_pages.size()) - 1);
}

void PageDetails::Clear()
{
    for (int page = 1; page <= m_pageCount; ++page) {
        m_pages[static_cast<std::size_t>(page)] = Page{};
    }
}

std::string PageDetails::ToString() const
{
    std::string text;
    for (const Page& page : m_pages) {
        if (!text.empty()) text += ", ";
        text += fmt::format("startTick {} endTick {} isDirty {}", page.startTick, page.endTick, page.isDirty);
    }
    return text;
}

} // namespace qs
