#include "qscore/render/lyricrenderer.h"

#include <optional>

#include "platform/dctypes.h"
#include "qscore/markings/lyric.h"
#include "qscore/render/markingparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/locksong.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

constexpr int kCentred = 1;
constexpr int kRight = 2;

unsigned AlignmentFlags(int alignment)
{
    using namespace platform::textalign;
    switch (alignment) {
    case kCentred:
        return Center | Baseline;
    case kRight:
        return Right | Baseline;
    default:
        return Left | Baseline;
    }
}

} // namespace

DisplayObjects LyricRenderer::CreateParts(const std::shared_ptr<MusicObjectImpl>& object, const RenderInput& input,
                                          OutputDeviceType device) const
{
    return markingparts::SinglePart(*object, input, placement::XPosOf(*object, input),
                                    placement::PosOf(*object, input, device), DisplayObjectType::Lyric, __FILE__,
                                    __LINE__, input.PainterOf(*this));
}

void LyricRenderer::Draw(MusicObjectImpl& object, const RenderInput&, platform::Dc& dc, geom::Point<int> point,
                         const std::shared_ptr<IDisplayable>&, Tick) const
{
    const auto& lyric = static_cast<const Lyric&>(object);
    if (!LockSong(lyric.SongLink())) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(lyric.GetDrawingFont());
    scope.SetBkMode(platform::BkMode::Transparent);
    const bool metafile = dc.GetTechnology() == platform::Technology::Metafile;
    scope.SetTextAlign(AlignmentFlags(lyric.GetAlignment()),
                       metafile ? std::optional<unsigned>(platform::textalign::Baseline) : std::nullopt);
    win::DrawText(dc, {point.x + lyric.GetXAdjust(), point.y}, lyric.GetText());
}

std::vector<RuleMarkType> LyricRenderer::HitParts() const
{
    using enum RuleMarkType;
    return {AfterSigns, Division, Pad};
}

} // namespace qs
