/*
 * Places free text on the page, fills in its codes and paints it. CreateParts makes a part only on
 * pages the text belongs to, at the place stored in the text itself, not at a tick or on a line.
 * Draw and TextBox both take the font from PageFont and the words from ExpandText, so the box is
 * measured from the same expanded text that is painted. AlignmentFlags and the offset in TextBox
 * are two forms of one rule and have to change together.
 */
#include "qscore/render/textrenderer.h"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "common/utf8cut.h"
#include "platform/dctypes.h"
#include "qscore/context/fontutils.h"
#include "qscore/context/idialogmemory.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/isongtexts.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/markings/ilyricview.h"
#include "qscore/markings/itextview.h"
#include "qscore/markings/sharedfont.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/render/devicemeasure.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"
#include "qscore/song/songnumbering.h"
#include "qswindows/basedevicecontext.h"
#include "qswindows/drawprimitives.h"

namespace qs {

namespace {

unsigned AlignmentFlags(int alignment)
{
    using namespace platform::textalign;
    // A value other than 0 or 1 means right-aligned, here as in TextBox.
    switch (alignment) {
    case 0:
        return Baseline | Left;
    case 1:
        return Baseline | Center;
    default:
        return Baseline | Right;
    }
}

// Every occurrence of the code, searched on after each inserted value.
void ReplaceCode(std::string& text, std::string_view code, const std::string& value)
{
    // Searching on from the end of the inserted value keeps a value that contains its own code,
    // such as a title with "&t" in it, from being replaced again without end.
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + value.size())) {
        text.replace(at, code.size(), value);
    }
}

// The render table hands this renderer texts only.
const ITextView& PlaceOf(const IMusicObjectView& object) { return dynamic_cast<const ITextView&>(object); }

} // namespace

DisplayObjects TextRenderer::CreateParts(const std::shared_ptr<IMusicObjectView>& object, const RenderInput& input,
                                         OutputDeviceType) const
{
    const ITextView& text = PlaceOf(*object);
    if (!text.IsOnPage(input.View().GetCurrentPage())) return {};
    const geom::Point<int> where = text.GetWhere();
    // A negative coordinate gives the text no part.
    if (where.x < 0 || where.y < 0) return {};
    return {DisplayObjectFactory::Create(where, placement::ExtentsOf(*object, input).Offset(where.x, where.y), object,
                                         DisplayObjectType::Text, nullptr, -1, input.PainterOf(*this))};
}

void TextRenderer::Draw(const IMusicObjectView& object, const RenderInput& input, platform::Dc& dc,
                        geom::Point<int> point, const std::shared_ptr<IDisplayable>&, Tick) const
{
    const ILyricView* text = AsLyric(object);
    if (text == nullptr || !LockSong(object.SongLink())) return;
    if (text->GetText().empty()) return;
    win::BaseDeviceContext scope(&dc);
    scope.SelectFont(PageFont(*text, input));
    scope.SetBkMode(platform::BkMode::Transparent);
    scope.SetTextAlign(AlignmentFlags(text->GetAlignment()));
    win::DrawText(dc, {point.x + object.GetXAdjust(), point.y}, ExpandText(object, input, text->GetText()));
}

std::expected<int, Error> TextRenderer::FindXPos(const IMusicObjectView& object, const RenderInput&) const
{
    // The horizontal adjustment is left out, because Draw and TextBox add it themselves; adding it
    // here as well would count it twice.
    return PlaceOf(object).GetWhere().x;
}

std::expected<int, Error> TextRenderer::FindPos(const IMusicObjectView& object, const RenderInput&,
                                                OutputDeviceType) const
{
    return PlaceOf(object).GetWhere().y;
}

geom::Rect<int> TextRenderer::GetExtents(const IMusicObjectView& object, const RenderInput& input) const
{
    const int gap = input.Geometry().GetLineGap();
    return TextBox(object, input).Inflated(gap, gap);
}

geom::Rect<int> TextRenderer::TextBox(const IMusicObjectView& object, const RenderInput& input) const
{
    const ILyricView* text = AsLyric(object);
    if (text == nullptr) return {};
    const auto measured =
        devicemeasure::MeasureText(input, PageFont(*text, input), ExpandText(object, input, text->GetText()));
    const int w = measured.size.cx;
    const int h = measured.size.cy;
    // Finds the left edge from the anchor: text 40 wide starts at 0 when left-aligned, at -20 when
    // centred and at -40 when right-aligned.
    const int o = text->GetAlignment() == 0 ? 0 : text->GetAlignment() == 1 ? -w / 2 : -w;
    const int left = o + object.GetXAdjust();
    // The anchor lies on the baseline, so the box hangs below it by the descent only: a height of
    // 16 with a descent of 4 runs from -12 to 4.
    return {left, measured.descent - h, left + w, measured.descent};
}

std::string TextRenderer::ExpandText(const IMusicObjectView& text, const RenderInput& input, const std::string& body)
{
    // A code takes two characters, so a shorter body cannot hold one.
    if (body.size() < 2) return body;
    const auto song = text.SongLink().lock();
    const int page = input.View().GetCurrentPage();
    // Page 1 shows the song's start number: with a start of 5, page 3 shows 7. When the song is
    // gone, the plain page number is used.
    const int pageNumber = song ? page + song->GetNumbering().startPageNumber - 1 : page;
    const ISongTexts& texts = input.Context().SongTexts();
    const std::string title = texts.GetSongTitle();
    const std::string composer = texts.GetComposer();
    const std::string file = texts.GetSongFileName().string();
    const std::string pageText = fmt::format("{}", pageNumber);
    const std::string copyright = texts.GetCopyright();
    const std::array<std::pair<std::string_view, std::string>, 13> codes{{
        {"&1", texts.GetUserString1()},
        {"&2", texts.GetUserString2()},
        {"&3", texts.GetUserString3()},
        {"&t", title},
        {"&T", title},
        {"&c", composer},
        {"&C", composer},
        {"&f", file},
        {"&F", file},
        {"&p", pageText},
        {"&P", pageText},
        {"&y", copyright},
        {"&Y", copyright},
    }};
    std::string expanded = body;
    // The order of the table matters, since each code is replaced in the result of those before
    // it. A "&t" inside a user string becomes the title, while a "&1" inside the title stays as it
    // is. Codes not in the table are left in the text.
    for (const auto& [code, value] : codes) ReplaceCode(expanded, code, value);
    // The limit applies after the codes are filled in, so long inserted values count towards it,
    // and the cut is made in whole UTF-8 characters.
    return std::string(FirstUtf8Characters(expanded, ITextView::kMaxExpandedCharacters));
}

LogFont TextRenderer::PageFont(const ILyricView& text, const RenderInput& input)
{
    LogFont font =
        text.GetFont().HasFont() ? text.GetFont().GetLogFont() : input.Context().DialogMemory().GetDefaultFont();
    // Converts the height in a local copy, so the stored font keeps its own height and is not
    // converted again at the next painting.
    font.height = FontUtils::HeightConversion(font.height);
    return font;
}

bool TextRenderer::AnswersOnDrawnBox(const IDisplayable& part) const { return OwnerShown(part); }

} // namespace qs
