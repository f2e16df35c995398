// The display list's large repaints in bands painted at once on several threads.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/drawingbatch.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/display/displaylist.h"
#include "qscore/display/idisplayable.h"
#include "qswindows/basedevicecontext.h"

namespace qs {

std::unique_lock<std::mutex> DisplayList::LockSharedPart(const IDisplayable& part) const
{
    const auto place = reinterpret_cast<std::uintptr_t>(&part) / alignof(std::max_align_t);
    return std::unique_lock(m_sharedPartLocks[place % m_sharedPartLocks.size()]);
}

PartBands DisplayList::PrepareBands(const geom::Rect<int>& rect, const std::vector<geom::Rect<int>>& bands,
                                    int overlap) const
{
    PartBands prepared;
    prepared.region = rect.Normalized();
    const geom::Rect<int>& region = prepared.region;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const geom::Rect<int> rows = bands[b].Normalized();
        // The first and last bands end where the region does; the others
        // reach into their neighbours, so that no part falls between two.
        const int top = b == 0 ? region.top : std::max(region.top, rows.top - overlap);
        const int bottom = b + 1 == bands.size() ? region.bottom : std::min(region.bottom, rows.bottom + overlap);
        prepared.bands.push_back({region.left, top, region.right, bottom});
    }
    prepared.surveys.resize(bands.size());
    // Brought up to date here, with the order they are drawn in: the bands only read them.
    prepared.sequence = DrawSequence(&prepared.region);
    prepared.settings = ReadPageSettings();
    prepared.extents = ShowObjectExtentsFlags();
    return prepared;
}

void DisplayList::SurveyBand(PartBands& bands, std::size_t band) const
{
    PartBands::Survey& survey = bands.surveys[band];
    survey = {};
    const geom::Rect<int>& area = bands.bands[band];
    const IPartOwner* last = nullptr;
    for (const std::size_t i : bands.sequence) {
        const auto& part = m_displayObjects[i];
        if (!m_rects[i].Intersects(area)) continue;
        // Counted by the first band it meets.
        if (band == 0 || !m_rects[i].Intersects(bands.bands[band - 1])) ++survey.parts;
        // An object's parts lie together and answer alike: each owner's
        // first part is asked, once.
        const IPartOwner* owner = part->GetOwner();
        if (owner == nullptr) continue;
        if (owner != last) {
            last = owner;
            if (part->ChangesStateWhileDrawing()) {
                survey.changesState = true;
                return;
            }
        }
    }
}

void DisplayList::ShowBand(platform::Dc& dc, const PartBands& bands, std::size_t band) const
{
    const platform::DrawingBatch batch(dc);
    const int save = dc.SaveDc();
    const win::BaseDeviceContext music = MusicScope(dc);
    DrawPartsMeeting(dc, bands.sequence, bands.region, bands.settings, bands.extents, &bands, band);
    dc.RestoreDc(save);
}

void DisplayList::ShowOverlays(platform::Dc& dc, const geom::Rect<int>& rect)
{
    const geom::Rect<int> region = rect.Normalized();
    const platform::DrawingBatch batch(dc);
    const int save = dc.SaveDc();
    const win::BaseDeviceContext music = MusicScope(dc);
    // The parts' boxes were brought up to date before the bands.
    DrawOverParts(dc, region);
    dc.RestoreDc(save);
    if (m_context != nullptr) m_context->ViewSettings().SetIsRedrawing(false);
}

} // namespace qs
