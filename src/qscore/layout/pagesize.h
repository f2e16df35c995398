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
    void SetValue4(int value) override { m_setup.value4 = value; }
    void SetValue5(int value) override { m_setup.value5 = value; }
    void SetValue6(std::uint8_t value) override { m_setup.value6 = value; }
    [[nodiscard]] const PrintSetupValues& GetPrintSetupValues() const { return m_setup; }

    // The sizes in millimetres, as the state report shows them.
    std::string ToString() const;

private:
    PrintSetupValues m_setup{};
    geom::Size<int> m_paperSize{};
    Margins m_margins{};
};

} // namespace qs
