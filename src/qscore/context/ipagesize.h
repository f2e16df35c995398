#pragma once

#include "common/geom/size.h"

namespace qs {

// The paper size and margins of the page, in page units of 1/50 mm.
class IPageSize {
public:
    struct Margins {
        int left{};
        int top{};
        int right{};
        int bottom{};
    };

    virtual ~IPageSize() = default;
    virtual void SetPaperSize(const geom::Size<int>& size) = 0;
    virtual geom::Size<int> GetPaperSize() const = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual Margins GetMargins() const = 0;
};

// Where the printable area of the page ends on the right: lines and curves
// running off a line stop here. 0 without a page.
inline int PageRightEdge(const IPageSize* page)
{
    return page ? page->GetPaperSize().cx - page->GetMargins().right : 0;
}

} // namespace qs
