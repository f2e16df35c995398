#pragma once

#include <functional>

#include "qscore/base/songsettings.h"
#include "qscore/context/ipagesize.h"

namespace qs {

// The paper and margins of the song the context shows, read and changed in
// that song's settings, so a page set up for a song is saved with it.
class SongPageSize : public IPageSize {
public:
    // Hands out the shown song's paper, made whole from the shown settings.
    using PaperSource = std::function<SongSettings::Paper&()>;

    explicit SongPageSize(PaperSource paper) : m_paper(std::move(paper)) {}

    void SetPaperSize(const geom::Size<int>& size) override { m_paper().size = size; }
    geom::Size<int> GetPaperSize() const override { return m_paper().size; }
    void SetMargins(int left, int top, int right, int bottom) override;
    Margins GetMargins() const override;

private:
    PaperSource m_paper;
};

} // namespace qs
