#include "qscore/markings/multibarrestregion.h"

#include <string>

#include "platform/dctypes.h"
#include "qscore/layout/stavelist.h"
#include "qscore/markings/regionstroke.h"
#include "qscore/song/isong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

MultiBarRestRegion::MultiBarRestRegion(const ScoreServices& services, const std::weak_ptr<Track>& track,
                                       const std::weak_ptr<Stave>& stave, Tick tick, Tick endTick, NotePitch pitch,
                                       int numberToShow)
    : NumberedRegion(services, track, stave, tick, endTick, pitch, ObjectType::MultiBarRestRegion, numberToShow)
{}

int MultiBarRestRegion::GetClassNumber() const { return 294; }

std::string MultiBarRestRegion::GetTypeName() const { return "MultiBarRestRegion"; }

std::shared_ptr<IUndoable> MultiBarRestRegion::CloneForUndo() const
{
    return std::make_shared<MultiBarRestRegion>(*this);
}

namespace {

// The rest's bar is as thick as a beam, whatever the settings.
constexpr int kBarWidth = 20;
constexpr int kBold = 700;

LogFont NumberFont(int gap)
{
    LogFont font;
    font.height = 2 * gap;
    font.weight = kBold;
    font.italic = 1;
    font.SetFaceName("Times New Roman");
    return font;
}

} // namespace

// On paper the rest stands only in the part of its own stave, printed alone.
bool MultiBarRestRegion::IsPrintedOn(const platform::Dc& dc) const
{
    if (dc.GetTechnology() != platform::Technology::RasterPrinter) return true;
    const auto song = SongLink().lock();
    if (!song) return false;
    const auto alone = SingleShownStave(song->GetStaves(), OutputDeviceType::Printer);
    return alone && alone == GetStave();
}

// The number of bars over the middle of a thick bar with a stroke at each end.
void MultiBarRestRegion::Draw(platform::Dc& dc, geom::Point<int> point,
                              const std::shared_ptr<IDisplayable>& displayObject, Tick)
{
    if (!IsPrintedOn(dc)) return;
    const auto stroke = RegionStroke::Begin(dc, *this, displayObject, kBarWidth);
    if (!stroke) return;
    const int g = stroke->gap;
    const int y = point.y;
    const int left = stroke->left;
    const int right = stroke->right;
    if (stroke->IsFirstPart()) {
        win::BaseDeviceContext scope(&dc);
        scope.SelectFont(NumberFont(g));
        scope.SetBkMode(platform::BkMode::Transparent);
        const bool metafile = dc.GetTechnology() == platform::Technology::Metafile;
        scope.SetTextAlign(platform::textalign::Center | platform::textalign::Baseline,
                           metafile ? std::optional<unsigned>(platform::textalign::Baseline) : std::nullopt);
        win::DrawText(dc, {(right - left) / 2 + left, y - g / 3}, std::to_string(GetNumberToShow()));
    }
    if (left >= right) return;
    stroke->Line({left, y}, {right, y});
    if (stroke->IsFirstPart()) dc.Rectangle({left - 3, y - g / 2, left + 3, y + g / 2});
    if (stroke->IsLastPart()) dc.Rectangle({right - 3, y - g / 2, right + 3, y + g / 2});
}

} // namespace qs
