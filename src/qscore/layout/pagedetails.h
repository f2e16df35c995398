#pragma once

#include <string>
#include <vector>

#include "common/musictypes.h"

namespace qs {

class IQSContext;
class INotifier;

// The tick range of every page laid out so far. Pages count from 1; entry 0
// is never laid out. A page's range is [start, end); start >= end is empty.
class PageDetails {
public:
    struct Page {
        Tick startTick{};
        Tick endTick{};
        bool isDirty{};

        friend bool operator==(const Page&, const Page&) = default;
    };

    // Entries for pages 0 to pageLimit.
    PageDetails(IQSContext* context, INotifier* notifier, int pageLimit);

    [[nodiscard]] int GetPageLimit() const { return static_cast<int>(m_pages.size()) - 1; }
    // {0, 0} for a page outside the table.
    [[nodiscard]] Page GetPage(int page) const;
    // Pages outside the table are laid out but not recorded.
    void SetPageRange(int page, Tick startTick, Tick endTick);

    // Forgets the ranges of every page.
    void Clear();
    // Each entry as FormatPageDetails writes it, joined with ", ".
    [[nodiscard]] std::string ToString() const;

private:
    [[nodiscard]] bool InTable(int page) const { return page >= 0 && page <= GetPageLimit(); }

    std::vector<Page> m_pages;
    IQSContext* m_context;
    INotifier* m_notifier;
};

// "startTick <n> endTick <n> isDirty <false|true>"
[[nodiscard]] std::string FormatPageDetails(const PageDetails::Page& page);

} // namespace qs
