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

} // namespace qs
