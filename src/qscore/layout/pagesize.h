#pragma once

#include <string>

#include "qscore/context/ipagesize.h"

namespace qs {

// The page's paper size and margins, stored as given.
class PageSize : public IPageSize {
public:
    void SetPaperSize(const geom::Size<int>& size) override { m_paperSize = size; }
    geom::Size<int> GetPaperSize() const override { return m_paperSize; }
    void SetMargins(int left, int top, int right, int bottom) override { m_margins = {left, top, right, bottom}; }
    Margins GetMargins() const override { return m_margins; }

    // The sizes in millimetres, as the state report shows them.
    std::string ToString() const;

private:
    geom::Size<int> m_paperSize{};
    Margins m_margins{};
};

} // namespace qs
