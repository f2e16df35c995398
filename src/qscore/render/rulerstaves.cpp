/*
 * Turns the lines of a page into the display objects that show their staves.
 * ComputeStavesInAllRulers walks the layout's lines, takes kept parts where there are some, and
 * otherwise runs ComputeStavesInRuler and then AddMarkingsInside. For each line
 * ComputeStavesInRuler fills one LineFrame, stacks the shown staves from the top with a StavePlace
 * for each, and passes both to the Add functions, which append to one shared vector. The title
 * widths are measured once, in the constructor, and set the left edge of the staves on the lines
 * that keep room for titles.
 */
#include "qscore/render/rulerstaves.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "common/displayobjecttype.h"
#include "common/logger.h"
#include "common/objecttype.h"
#include "qscore/base/entriesforticks.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/ipagegeometry.h"
#include "qscore/context/ipagesize.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pageobjectsscope.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/shortstavetitle.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/staveentries.h"
#include "qscore/layout/staveshown.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/render/displayobjectfactory.h"
#include "qscore/render/keptparts.h"
#include "qscore/render/objectparts.h"
#include "qscore/render/placement.h"
#include "qscore/render/renderinput.h"
#include "qscore/render/rendertable.h"
#include "qscore/song/songnumbering.h"

namespace qs {

namespace {

int LeftMargin(const IQSContext& context)
{
    const IPageSize* pageSize = context.PageGeometry().GetPageSize();
    return pageSize != nullptr ? pageSize->GetMargins().left : 0;
}

// The clefs and key signatures of the list whose ticks lie in [first, last],
// in list order. Only the entries of those ticks are looked at: the work
// grows with the line, not the song.
template <class Take>
void ForSignsInside(const ObjectList& list, const std::pair<Tick, Tick>& ticks, Take&& take)
{
    // The entries found are only narrowed down: each object's own tick is tested again below, with
    // both ends included.
    const auto [first, last] = EntriesForTicks(list, ticks.first, ticks.second);
    for (auto it = first; it != last; ++it) {
        auto* object = dynamic_cast<MusicObjectImpl*>(it->second.get());
        if (object == nullptr) continue;
        const ObjectType type = object->GetObjectType();
        const Tick tick = object->GetTick();
        if ((type == ObjectType::KeySig || type == ObjectType::Clef) && ticks.first <= tick && tick <= ticks.second)
            take(*object);
    }
}

} // namespace

// What every stave of one line shares.
struct RulerStaves::LineFrame {
    std::shared_ptr<Ruler> ruler;
    Tick start{0};
    // A bar line may stand on this tick, but a clef or key signature on it is left out by
    // AddMarkingsInside.
    Tick end{0};
    // x of the line's end, where the staff lines stop; none when the ruler cannot say.
    std::optional<int> endX;
    // x where the staves begin, past the room kept for titles at the left.
    int staveX{0};
    bool titlesShown{false};
    bool atSongStart{false};
};

// One stave as it is laid out on the line.
struct RulerStaves::StavePlace {
    std::shared_ptr<Stave> stave;
    // Page y, with the line's top and the stave's screen offset already in it.
    int middleY{0};
    // Distance between this stave's middle line and that of the shown stave
    // above it on the line; 0 for the top stave.
    int distanceAbove{0};
    bool hasStaveAbove{false};
    bool isTop{false};
};

// The members are set in the order the class declares them: MeasureTitleWidths reads the context,
// song, device and measure, so m_titleWidths must stay declared after them. Input and song are
// held by reference and must outlive this object.
RulerStaves::RulerStaves(const RenderInput& input, const ISong& song, OutputDeviceType device, TextMeasure measure)
    : m_input(input),
      m_context(input.Context()),
      m_song(song),
      m_device(device),
      m_measure(std::move(measure)),
      m_gap(m_context.PageGeometry().GetLineGap()),
      m_titleWidths(MeasureTitleWidths())
{}

// Both widths stay 0 unless titles stand at the left and there is a way to measure text, so in the
// other positions the staves are not pushed right.
RulerStaves::TitleWidths RulerStaves::MeasureTitleWidths() const
{
    TitleWidths widths;
    const IPageGeometry& geometry = m_context.PageGeometry();
    if (geometry.GetStaveTitlePosition() != StaveTitlePosition::Left || !m_measure) {
        return widths;
    }
    // Every stave counts, shown or not, so the staves start at the same x
    // whichever of them a device shows.
    const auto widest = [&](bool lineAtSongStart) {
        int width = 0;
        for (const auto& stave : m_song.GetStaves()) {
            width = std::max(width, m_measure(TitleText(*stave, lineAtSongStart)).cx);
        }
        return width;
    };
    const IFont* font = geometry.GetStaveFont();
    widths.full =
        PageObjectsScope::WidestTitle(m_song, {m_device, font, std::nullopt, false}, [&] { return widest(true); });
    // Without a limit on the letters shown on later lines, the full width serves them too.
    widths.shortened = widths.full;
    if (const auto shortened = geometry.GetShowFirstNCharsStaveTitleAfterPage1()) {
        widths.shortened =
            PageObjectsScope::WidestTitle(m_song, {m_device, font, shortened, false}, [&] { return widest(false); });
    }
    return widths;
}

// Returns a string of its own, because the shortened title is only a view of the stave's name.
std::string RulerStaves::TitleText(const Stave& stave, bool lineAtSongStart) const
{
    if (lineAtSongStart) return stave.GetName();
    return std::string{
        ShortStaveTitle(stave.GetName(), m_context.PageGeometry().GetShowFirstNCharsStaveTitleAfterPage1())};
}

bool RulerStaves::IsInLine(const Ruler& ruler, const Stave& stave) const
{
    const int number = stave.GetNumber();
    return Stave::NumberOr0(ruler.GetFirstStave()) <= number && number <= Stave::NumberOr0(ruler.GetLastStave()) &&
           IsStaveShown(stave, m_device);
}

// Works down the line's staves, carrying the running offset and the middle line of the last shown
// stave. A failed clef lookup also discards the parts made for the staves above it, while the
// screen offsets already set remain.
RulerStaves::DisplayObjects RulerStaves::ComputeStavesInRuler(const std::shared_ptr<Ruler>& ruler, bool firstOnPage)
{
    DisplayObjects out;
    if (!ruler) {
        return out;
    }
    LineFrame line;
    line.ruler = ruler;
    line.start = ruler->GetStartTick();
    line.end = ruler->GetEndTick();
    line.atSongStart = line.start == 0;
    // Only AddStaff reads endX, so when the x is not found the line loses its staff lines and
    // keeps the rest.
    if (auto endX = ruler->GetXPos(line.end, RuleMarkType::AfterSigns)) {
        line.endX = *endX;
    } else {
        QS_LOG(error) << endX.error().text;
    }
    const bool repeatTitles = m_context.PageGeometry().GetRepeatStaveTitlesEachPage();
    line.titlesShown = (firstOnPage && repeatTitles) || line.atSongStart;
    const bool roomForTitles = repeatTitles ? firstOnPage : line.atSongStart;
    const int titleWidth = line.atSongStart ? m_titleWidths.full : m_titleWidths.shortened;
    // With a margin of 50, a gap of 8 and titles 60 wide, the staves start at 50 + 16 + 60 = 126,
    // or at 66 when no room is kept.
    line.staveX = LeftMargin(m_context) + 2 * m_gap + (roomForTitles ? titleWidth : 0);

    int offset = 0;
    std::optional<int> middleAbove;
    const auto onLine = PageObjectsScope::StavesNumbered(m_song, Stave::NumberOr0(ruler->GetFirstStave()),
                                                         Stave::NumberOr0(ruler->GetLastStave()));
    for (const auto& stave : onLine) {
        // A stave hidden on this device is passed over before the offset grows, so it leaves no
        // empty space.
        if (!IsInLine(*ruler, *stave)) {
            continue;
        }
        // This writes to the stave itself, and signplacement::MiddleLineY reads it back, so the
        // staves must be stacked before signs are placed by it.
        stave->SetScreenOffset(offset);
        StavePlace place;
        place.stave = stave;
        // The 2 leads from the top staff line to the middle one. With the line's top at 100, a gap
        // of 8, 3 gaps above and offset 0, the middle is 100 + 8 * 5 = 140. MiddleLineY uses the
        // same sum, and the two must agree.
        place.middleY = ruler->GetTopY() + offset + m_gap * (stave->GetSpaceAbove() + 2);
        place.hasStaveAbove = middleAbove.has_value();
        place.distanceAbove = middleAbove ? place.middleY - *middleAbove : 0;
        place.isTop = !middleAbove;

        AddBrace(line, place, out);
        AddStaff(line, place, out);
        if (!AddCarriedClef(line, place, out)) {
            return {};
        }
        AddCarriedKeySig(line, place, out);
        AddTitle(line, place, out);
        AddBarLines(line, place, out);

        // Updated only now, since the parts above needed the middle line of the previous shown
        // stave.
        middleAbove = place.middleY;
        // The 4 is the height of the staff itself. With 3 gaps above, 4 below and a gap of 8, the
        // next stave starts 88 lower; if it too has 3 gaps above, its middle is at 228, a distance
        // of 88 from 140.
        offset += m_gap * (stave->GetSpaceAbove() + stave->GetSpaceBelow() + 4);
    }
    return out;
}

// The brace belongs to the lower stave of the pair and reaches up, so the top shown stave gets
// none even when its flag is set.
void RulerStaves::AddBrace(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const
{
    const int d = place.distanceAbove;
    if (!place.stave->GetBraceToLast() || !place.hasStaveAbove || d == 0) {
        return;
    }
    const int x = line.staveX;
    const int m = place.middleY;
    // For middles at 140 and 228 with a gap of 8, the box runs from 228 - 32 - 88 = 108 to 260: 4
    // gaps beyond each middle line. StaveDrawing::DrawBrace works out its height from this box.
    // The -1 stands in the tick's place, as the brace belongs to no tick.
    out.push_back(DisplayObjectFactory::Create(
        {x - 2 * m_gap, m + 2 * m_gap}, {x - 2 * m_gap, m - 4 * m_gap - d, x + m_gap, m + 4 * m_gap}, place.stave,
        DisplayObjectType::StaveBrace, line.ruler, -1, m_input.PainterOf(*place.stave)));
}

void RulerStaves::AddStaff(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const
{
    if (!line.endX) {
        return;
    }
    const int x = line.staveX;
    const int m = place.middleY;
    // Half a gap beyond the outer staff lines. Multiplying first keeps the precision: a gap of 7
    // gives 17, where halving first would give 15 or less.
    const int halfHeight = 5 * m_gap / 2;
    out.push_back(DisplayObjectFactory::Create({x, m}, {x, m - halfHeight, *line.endX, m + halfHeight}, place.stave,
                                               DisplayObjectType::Stave, line.ruler, -1,
                                               m_input.PainterOf(*place.stave)));
}

// False means only that the lookup failed. Finding no clef, or one that stands at the line's
// start, is a success that adds nothing.
bool RulerStaves::AddCarriedClef(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const
{
    auto clef = bl::StaveSignLookups::ClefInForce(m_song.GetKeySigList(), line.start, place.stave.get());
    if (!clef) {
        QS_LOG(error) << clef.error().text;
        return false;
    }
    // A clef that stands at the line's start shows itself.
    if (*clef && (*clef)->GetTick() != line.start) {
        const int x = line.staveX;
        const int m = place.middleY;
        out.push_back(DisplayObjectFactory::Create(
            {x + m_gap, m + 2 * m_gap}, {x, m - 4 * m_gap, x + 4 * m_gap, m + 4 * m_gap}, *clef,
            DisplayObjectType::SupRegion, line.ruler, line.start, m_input.PainterOf(**clef)));
    }
    return true;
}

// Unlike a failed clef lookup, a missing key signature or an x that cannot be found costs only
// this one sign, and the rest of the line is still made.
void RulerStaves::AddCarriedKeySig(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const
{
    auto keySig = bl::StaveSignLookups::KeySigInForce(m_song.GetKeySigList(), line.start, place.stave.get());
    if (!keySig || keySig->GetTick() == line.start) {
        return;
    }
    auto x = line.ruler->GetXPos(line.start, RuleMarkType::KeySig);
    if (!x) {
        QS_LOG(error) << x.error().text;
        return;
    }
    const int m = place.middleY;
    // The extents are relative to the sign's point, so they are shifted to where the sign stands.
    out.push_back(DisplayObjectFactory::Create({*x, m}, placement::ExtentsOf(*keySig, m_input).Offset(*x, m), keySig,
                                               DisplayObjectType::SupRegion, line.ruler, line.start,
                                               m_input.PainterOf(*keySig)));
}

void RulerStaves::AddTitle(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const
{
    const StaveTitlePosition position = m_context.PageGeometry().GetStaveTitlePosition();
    if (position == StaveTitlePosition::Disabled || !line.titlesShown) {
        return;
    }
    // The text is needed here only for its size; StaveDrawing takes the name from the stave again
    // when it draws.
    const std::string text = TitleText(*place.stave, line.atSongStart);
    // Without a measure the size is zero, and the title's box shrinks to its anchor.
    const geom::Size<int> size = m_measure ? m_measure(text) : geom::Size<int>{};
    const int m = place.middleY;
    geom::Point<int> anchor;
    switch (position) {
    case StaveTitlePosition::Left: {
        // Right-aligned in the room kept for titles, so every title ends at the same x.
        const int room = line.atSongStart ? m_titleWidths.full : m_titleWidths.shortened;
        // With a margin of 50, room for 60 and a text 40 wide, the title starts at 70 and ends at
        // 110, two gaps of 8 before staves that start at 126.
        anchor = {LeftMargin(m_context) + room - size.cx, m};
        break;
    }
    case StaveTitlePosition::Above:
        // Five gaps above the middle line is three above the top staff line; the box is centred on
        // that height.
        anchor = {line.staveX + 2 * m_gap, m - 5 * m_gap};
        break;
    default:
        anchor = {line.staveX + m_gap, m + 5 * m_gap};
        break;
    }
    // The type decides whether StaveDrawing draws the full or the shortened name, so it must
    // follow the same condition as the measured text.
    const auto type = line.atSongStart ? DisplayObjectType::StaveTitle : DisplayObjectType::StaveShortTitle;
    out.push_back(DisplayObjectFactory::Create(
        anchor, {anchor.x, anchor.y - size.cy / 2, anchor.x + size.cx, anchor.y + size.cy / 2}, place.stave, type,
        line.ruler, -1, m_input.PainterOf(*place.stave)));
}

// Walks from bar to bar along the line, adding a bar line for this stave at each bar mark and,
// over the top shown stave only, the bar numbers.
void RulerStaves::AddBarLines(const LineFrame& line, const StavePlace& place, DisplayObjects& out) const
{
    const auto flags = m_context.Services().GetControlFlags();
    const int defNum = flags->defaultNumerator;
    const int defDen = flags->defaultDenominator;
    // The song's own unit: its ticks are counted in it.
    const Tick crotchet = m_song.GetCrotchetDuration();
    const ObjectList& globalList = m_song.GetGlobalList();
    const SongNumbering& numbering = m_song.GetNumbering();

    // The line's opening bar line always reaches the stave above; the others
    // only when the stave is joined to it.
    const int join = place.stave->GetJoinToLast() ? place.distanceAbove : 0;
    const int m = place.middleY;
    // Counted from 0, hence the bar + 1 below. DrawBarNumber works the bar out again from the
    // part's tick with the same defaults, so both must count alike.
    Bar bar = TickToBar(globalList, line.start, crotchet, defNum, defDen);
    Tick t = line.start;
    // A failed lookup is the normal end of the walk, so it is not logged.
    for (auto x = line.ruler->GetXPos(t, RuleMarkType::Bar); x; x = line.ruler->GetXPos(t, RuleMarkType::Bar)) {
        const int b = *x;
        const int reach = t == line.start ? place.distanceAbove : join;
        // With a middle at 228, a gap of 8 and a reach of 88, the line starts at 228 - 16 - 88 =
        // 124, the top staff line of a stave whose middle is at 140, and ends on this stave's
        // bottom line at 244.
        out.push_back(DisplayObjectFactory::Create(
            {b, m + 2 * m_gap}, {b - m_gap / 2, m - 2 * m_gap - reach, b + m_gap / 2, m + 2 * m_gap}, place.stave,
            DisplayObjectType::StaveBar, line.ruler, t, m_input.PainterOf(*place.stave)));
        // The bar line at the end tick closes the last bar, so no number is put over it.
        if (place.isTop && t != line.end && IsBarNumbered(numbering, bar + 1, t == line.start)) {
            const int y = m - 3 * m_gap - m_gap / 2;
            out.push_back(DisplayObjectFactory::Create({b, y}, {b - 4 * m_gap, y - 4 * m_gap, b + 4 * m_gap, y},
                                                       place.stave, DisplayObjectType::BarNumber, line.ruler, t,
                                                       m_input.PainterOf(*place.stave)));
        }
        // Asked again at each bar, because the length may change along the line.
        const Tick barLength = TicksPerBarAt(globalList, t, crotchet, defNum, defDen);
        // The walk ends where the line has no more bar marks, past its end
        // only when lines are not clipped; a bar without length would never get there.
        if (barLength <= 0) {
            break;
        }
        // The bar count and the tick must advance together, or the number test would look at the
        // wrong bar.
        ++bar;
        t += barLength;
    }
}

void RulerStaves::AddMarkingsInside(const Ruler& ruler, DisplayObjects& out) const
{
    const ObjectList& list = m_song.GetKeySigList();
    // The range includes both ends, so 1 is taken off: a line from 0 to 3840 takes signs up to
    // 3839, and one at 3840 is left to a line that starts there.
    const std::pair<Tick, Tick> ticks{ruler.GetStartTick(), ruler.GetEndTick() - 1};
    const auto take = [&](MusicObjectImpl& object) {
        const auto stave = object.GetStave();
        // Tested for both ways of walking below, since a range of stave numbers says nothing of
        // whether the device shows a stave.
        if (!stave || !IsInLine(ruler, *stave)) return;
        auto objects = PartsOf(object.shared_from_this(), m_input, m_device);
        out.insert(out.end(), objects.begin(), objects.end());
    };
    // The lambda gathers the signs by the same filter as the direct walk below, which is used when
    // no entries come back.
    const auto* kept = PageObjectsScope::Entries(m_song, list, ticks, [&] {
        std::vector<MusicObjectImpl*> signs;
        ForSignsInside(list, ticks, [&](MusicObjectImpl& sign) { signs.push_back(&sign); });
        return StaveEntries(signs);
    });
    if (kept != nullptr) {
        kept->ForStaves(Stave::NumberOr0(ruler.GetFirstStave()), Stave::NumberOr0(ruler.GetLastStave()), take);
    } else {
        ForSignsInside(list, ticks, take);
    }
}

RulerStaves::DisplayObjects RulerStaves::ComputeStavesInAllRulers(const KeptParts* kept, std::vector<LineParts>* lines)
{
    DisplayObjects out;
    const Layout* layout = m_input.GetLayout();
    if (layout == nullptr) {
        return out;
    }
    bool firstOnPage = true;
    for (const auto& ruler : layout->GetRulers()) {
        // An index rather than an iterator, since the inserts below may move the vector's storage.
        const std::size_t from = out.size();
        if (const DisplayObjects* parts = kept != nullptr ? kept->StaveParts(*ruler) : nullptr) {
            out.insert(out.end(), parts->begin(), parts->end());
        } else {
            // Skipped for a kept line, so this walk sets no screen offsets for that line's staves.
            auto objects = ComputeStavesInRuler(ruler, firstOnPage);
            out.insert(out.end(), objects.begin(), objects.end());
            AddMarkingsInside(*ruler, out);
        }
        if (lines != nullptr)
            lines->push_back({ruler, DisplayObjects(out.begin() + static_cast<std::ptrdiff_t>(from), out.end())});
        // Cleared after a kept line too, so a line made anew below it is not taken for the first.
        firstOnPage = false;
    }
    return out;
}

} // namespace qs
