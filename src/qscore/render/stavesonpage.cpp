/*
 * Reads the range of stave numbers from the layout's current line once, then tests objects against
 * that range and the device.
 */
#include "qscore/render/stavesonpage.h"

#include "qscore/base/ipartowner.h"
#include "qscore/layout/istaveview.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/staveshown.h"

namespace qs {

StavesOnPage::StavesOnPage(const Layout* layout, OutputDeviceType device) : m_device(device)
{
    // Without a layout or a line the range stays 0 to -1, which no number can satisfy, so only
    // objects that stand on no stave pass Shows.
    const auto line = layout != nullptr && layout->GetRulerCount() > 0 ? layout->GetCurrentRuler() : nullptr;
    const auto first = line ? line->GetFirstStave() : nullptr;
    const auto last = line ? line->GetLastStave() : nullptr;
    if (first && last) {
        m_first = ViewOf(*first).GetNumber();
        m_last = ViewOf(*last).GetNumber();
    }
}

bool StavesOnPage::Shows(const IPartOwner& object) const
{
    const auto stave = object.GetStave();
    if (!stave) return true;
    const IStaveView& view = ViewOf(*stave);
    const int number = view.GetNumber();
    return m_first <= number && number <= m_last && IsStaveShown(view, m_device);
}

} // namespace qs
