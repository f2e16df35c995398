/*
 * Writes the paper size and margins as text in millimetres, at 50 stored units to the millimetre,
 * so 10500 units come out as 210.
 */
#include "qscore/layout/pagesize.h"

#include <fmt/format.h>

namespace qs {

namespace {
constexpr double kUnitsPerMillimetre = 50.0;

double Millimetres(int units) { return units / kUnitsPerMillimetre; }
} // namespace

std::string PageSize::ToString() const
{
    return fmt::format("paperSizeAsUnitMM ({}, {}) MmrginsAsUnitMM ({}, {}, {}, {})", Millimetres(m_paperSize.cx),
                       Millimetres(m_paperSize.cy), Millimetres(m_margins.left), Millimetres(m_margins.top),
                       Millimetres(m_margins.right), Millimetres(m_margins.bottom));
}

} // namespace qs
