/*
 * Reads and writes the four margins through the paper source, which is asked again on each call,
 * so no reference to a song's paper is kept.
 */
#include "qscore/program/songpagesize.h"

namespace qs {

void SongPageSize::SetMargins(int left, int top, int right, int bottom)
{
    SongSettings::Paper& paper = m_paper();
    paper.left = left;
    paper.top = top;
    paper.right = right;
    paper.bottom = bottom;
}

IPageSize::Margins SongPageSize::GetMargins() const
{
    const SongSettings::Paper& paper = m_paper();
    return {paper.left, paper.top, paper.right, paper.bottom};
}

} // namespace qs
