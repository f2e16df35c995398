/*
 * Turns a lyric into a single display part, paints its text and measures its boxes for hits and
 * for a drag's outline. Draw and LetterBox both take the font from DrawingFont and the alignment
 * from the lyric, so a change to one must be matched in the other or the box no longer fits the
 * painted letters. The renderer keeps no state between calls.
 */
#include "qscore/render/lyricrenderer.h"

#include <optional>

#include "platform/dctypes.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/hitparts.h"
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

// A value other than the two constants falls to left alignment, as it does in LetterBox.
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

DisplayObjects LyricRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                          OutputDeviceType device) const
{
    return markingparts::SinglePart(object, input, placement::XPosOf(*object, input),
                                    placement::PosOf(*object, input, device), DisplayObjectType::Lyric, __FILE__,
                                    __LINE__, input.PainterOf(*this));
}

void LyricRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                         geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    const ILyricView* lyric = AsLyric(object);
    if (lyric == nullptr || !LockSong(object.SongLink())) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(DrawingFont(*lyric, input));
    // An opaque background would fill a box behind the letters, over what is already drawn.
    scope.SetBkMode(platform::BkMode::Transparent);
    const bool metafile = dc.GetTechnology() == platform::Technology::Metafile;
    scope.SetTextAlign(AlignmentFlags(lyric->GetAlignment()),
                       metafile ? std::optional<unsigned>(platform::textalign::Baseline) : std::nullopt);
    // The point is the lyric's own, its x offset already in it.
    win::DrawText(dc, point, lyric->GetText());
}

std::vector<RuleMarkType> LyricRenderer::HitParts() const { return hitparts::DivisionPlaces(); }

geom::Rect<int> LyricRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const int gap = input.Geometry().GetLineGap();
    return LetterBox(object, input).Inflated(gap, gap);
}

// Around the point of its tick, where a drag's outline stands: the x offset is in it.
geom::Rect<int> LyricRenderer::TextBox(const IMusicObjectView& object, const RenderInput& input) const
{
    return LetterBox(object, input).Offset(object.GetXAdjust(), 0);
}

geom::Rect<int> LyricRenderer::LetterBox(const IMusicObjectView& object, const RenderInput& input)
{
    const ILyricView* lyric = AsLyric(object);
    if (lyric == nullptr) return {};
    // A text that cannot be measured gives an empty box at the point instead of an error;
    // GetExtents still grows it by the line gap.
    const geom::Rect<int> box =
        devicemeasure::MeasureTextBox(input, DrawingFont(*lyric, input), lyric->GetText()).value_or(geom::Rect<int>{});
    const int width = box.right - box.left;
    // The box is shifted to match the alignment used in Draw. For a width of 41, centred runs from
    // -20 to 21, since the division drops the half, right from -41 to 0 and left from 0 to 41.
    const int left = lyric->GetAlignment() == kCentred ? -width / 2 : lyric->GetAlignment() == kRight ? -width : 0;
    return {left, box.top, left + width, box.bottom};
}

LogFont LyricRenderer::DrawingFont(const ILyricView& lyric, const RenderInput& input)
{
    LogFont font =
        lyric.GetFont().HasFont() ? lyric.GetFont().GetLogFont() : input.Context().DialogMemory().GetDefaultFont();
    // The height is converted on a copy, so the stored font keeps its own height and is not
    // converted again at the next call.
    font.height = FontUtils::HeightConversion(font.height);
    return font;
}

bool LyricRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
