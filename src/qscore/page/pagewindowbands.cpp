// The page window's large repaints, painted as horizontal bands on several threads at once.
#include <QImage>
#include <QPaintEngine>
#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gsl/gsl>

#include "platform/bandpool.h"
#include "platform/qt/imagedc.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/ipageparts.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/page/pagewindow.h"

namespace qs {
namespace {

// Below this many rows a band costs more to hand out than it saves.
constexpr int kLeastBandRows = 48;
// A repaint of less than half the window is painted in bands only when this
// many parts meet it.
constexpr std::size_t kManyParts = 2000;
// How far (device pixels) a band looks past its own rows for parts whose
// drawing may reach into them.
constexpr int kBandOverlapPixels = 3;

// What every band paints under the parts: the window outside the page in
// white, the margins and the page in their colours.
struct Ground {
    QRect deviceRect;
    geom::Rect<int> logical;
    geom::Size<int> paper;
    Colour margin;
    std::optional<Colour> page;
    std::optional<geom::Rect<int>> pageRect;
};

// The buffer's pixels as an image of their own for one band, which paints
// only its own rows of it. Each band draws in the window's own coordinates:
// the same mapping on the same device as on one thread, so that every line
// and sign comes out on the same pixels, to the last shade of its edges. (A
// band image of its rows alone, mapped shifted by the band's top, puts the
// shapes that cross its top at negative device coordinates, which the
// rasteriser rounds otherwise.) The system clip keeps a band off the others'
// rows whatever clip the drawing sets.
struct BandBuffer {
    uchar* bits;
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    int dotsPerMetreX;
    int dotsPerMetreY;

    [[nodiscard]] QImage Image() const
    {
        QImage image(bits, width, height, bytesPerLine, format);
        image.setDotsPerMeterX(dotsPerMetreX);
        image.setDotsPerMeterY(dotsPerMetreY);
        return image;
    }
};

} // namespace

void PageWindow::SetPaintThreads(int threads)
{
    m_paintThreads = std::clamp(threads, 1, platform::BandPool::kMostThreads);
    m_bandPool.reset();
}

int PageWindow::BandCount(const QRect& deviceRect) const
{
    return std::min(m_paintThreads, deviceRect.height() / kLeastBandRows);
}

bool PageWindow::PaintInBands(const QRect& deviceRect)
{
    auto* list = DisplayListOf(m_context);
    const int count = BandCount(deviceRect);
    if (count < 2 || list == nullptr || m_buffer.isNull()) return false;
    // A page about to be built is painted by the thread that builds it: its
    // parts are then fresh in that thread's caches, and other threads reading
    // them cold took longer than the bands saved (opening a big song).
    if (list->GetRebuild()) return false;
    const QSize window = viewport()->size();
    const bool most = 2LL * deviceRect.width() * deviceRect.height() >= 1LL * window.width() * window.height();

    Ground ground{deviceRect, {}, PaperSize(), m_context.ViewSettings().GetMarginColour(), std::nullopt, std::nullopt};
    std::vector<int> tops;
    std::optional<PartBands> bands;
    geom::Rect<int> reach;
    auto* layout = LayoutOf(m_context);
    const auto ruler = layout != nullptr ? layout->GetCurrentRuler() : nullptr;
    {
        platform::qt::ImageDc dc(m_buffer, {Resolution(), Resolution()});
        if (!dc.IsValid()) return false;
        dc.KeepDrawnBounds(false);
        SetupDC(dc);
        const auto a = dc.DPtoLP({deviceRect.left(), deviceRect.top()});
        const auto b = dc.DPtoLP({deviceRect.right() + 1, deviceRect.bottom() + 1});
        const auto o0 = dc.DPtoLP({0, 0});
        const auto o1 = dc.DPtoLP({0, kBandOverlapPixels});
        if (!a || !b || !o0 || !o1 || ground.paper.cx <= 0 || ground.paper.cy <= 0) return false;
        ground.logical = {a->x, a->y, b->x, b->y};
        std::vector<geom::Rect<int>> rows;
        for (int i = 0; i <= count; ++i) tops.push_back(deviceRect.top() + deviceRect.height() * i / count);
        for (int i = 0; i < count; ++i) {
            const auto from = dc.DPtoLP({deviceRect.left(), tops[i]});
            const auto to = dc.DPtoLP({deviceRect.right() + 1, tops[i + 1]});
            if (!from || !to) return false;
            rows.push_back({from->x, from->y, to->x, to->y});
        }
        reach = PartsReach(dc, deviceRect).value_or(ground.logical);
        bands = list->PrepareBands(reach, rows, std::abs(o1->y - o0->y) + 1);
    }
    if (!m_bandPool) m_bandPool = std::make_unique<platform::BandPool>(m_paintThreads - 1);
    m_bandPool->Run(count, [&](int band) { list->SurveyBand(*bands, static_cast<std::size_t>(band)); });
    if (!bands->TakeSurveys() || (!most && bands->parts < kManyParts)) return false;
    if (const auto* page = m_context.PageGeometry().GetPageSize()) {
        const auto m = page->GetMargins();
        ground.page = m_context.ViewSettings().GetPageColour();
        ground.pageRect = geom::Rect<int>{m.left, m.top, ground.paper.cx - m.right, ground.paper.cy - m.bottom};
    }
    const auto mapping = CurrentScreenMapping();
    if (!mapping) return false;
    // Taken here: asking the buffer for its pixels makes it their only
    // owner, which must not happen while the bands draw on them.
    const BandBuffer buffer{m_buffer.bits(),         m_buffer.width(),  m_buffer.height(),
                            m_buffer.bytesPerLine(), m_buffer.format(), m_buffer.dotsPerMeterX(),
                            m_buffer.dotsPerMeterY()};
    const int resolution = Resolution();
    m_bandPool->Run(count, [&](int band) {
        const int top = tops[static_cast<std::size_t>(band)];
        const int bottom = tops[static_cast<std::size_t>(band) + 1];
        QImage image = buffer.Image();
        // Set before painting begins, as the engine takes it then.
        if (auto* engine = image.paintEngine()) engine->setSystemClip(QRegion(0, top, image.width(), bottom - top));
        platform::qt::ImageDc dc(image, {resolution, resolution});
        if (!dc.IsValid()) return;
        dc.KeepDrawnBounds(false);
        dc.FillRect({ground.deviceRect.left(), top, ground.deviceRect.right() + 1, bottom}, platform::Brush::White());
        ApplyScreenMapping(dc, *mapping);
        dc.SelectClipRect(ground.logical);
        const auto oldPen = dc.SelectPen(platform::Pen::Null());
        dc.FillRect({0, 0, ground.paper.cx, ground.paper.cy}, platform::Brush::Solid(ground.margin));
        if (ground.pageRect) dc.FillRect(*ground.pageRect, platform::Brush::Solid(*ground.page));
        dc.SelectPen(oldPen);
        list->ShowBand(dc, *bands, static_cast<std::size_t>(band));
    });
    {
        platform::qt::ImageDc dc(m_buffer, {resolution, resolution});
        if (dc.IsValid()) {
            dc.KeepDrawnBounds(false);
            SetupDC(dc);
            dc.SelectClipRect(ground.logical);
            list->ShowOverlays(dc, reach);
        }
    }
    if (layout != nullptr) layout->SetCurrentRuler(ruler);
    m_lastPaintBands = count;
    return true;
}

} // namespace qs
