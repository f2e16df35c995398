#pragma once

#include <string>
#include <vector>

#include "common/musictypes.h"

namespace qs {

// The tick range of every page of the score.
class PageDetails {
public:
    struct Page {
        Tick startTick{};
        Tick endTick{};
        bool isDirty{};
    };

    // Entries for pages 0 to maxPages.
    explicit PageDetails(int maxPages);

    int GetPageCount() const { return m_pageCount; }
    void SetPageCount(int count);
    const Page& GetPage(int page) const { return m_pages.at(static_cast<std::size_t>(page)); }
    Page& GetPage(int page) { return m_pages.at(static_cast<std::size_t>(page)); }

    // Forgets the ranges of pages 1 to the page count.
    void Clear();
    // Each page as "startTick <n> endTick <n> isDirty <bool>", joined with ", ".
    std::string ToString() const;

private:
    std::vector<Page> m_pages;
    int m_pageCount{0};
};

} // namespace qs
