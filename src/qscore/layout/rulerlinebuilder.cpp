/*
 * Lays out one line of music by walking its ticks and giving each event an x. Build jumps from one
 * due tick to the next, moves x on by the ticks passed, then places bar line, region, signs,
 * division and pad in that order. The placing methods share the running x, the spacing and a
 * look-ahead entry for each kind of event; whoever places an event must move its entry on, or the
 * walk would stay on that tick. Bar lines decide where the line ends, and Finish then trims and
 * stretches the marks.
 */
#include "qscore/layout/rulerlinebuilder.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/rounding.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/layout/layoutpass.h"
#include "qscore/layout/ruler.h"
#include "qscore/layout/rulerconstructor.h"
#include "qscore/objects/imusicobjectview.h"
#include "qscore/song/isong.h"
#include "qscore/song/songqueries.h"

namespace qs {

namespace {

constexpr Tick kLastTick = std::numeric_limits<Tick>::max();
constexpr int kOpeningClefSpace = bl::StaveSignLookups::kClefSpaces;

// Ticks only ever move on; a huge bar near the end of the tick range stops
// there instead of wrapping round.
Tick Later(Tick tick, Tick step)
{
    // Adding in 64 bits keeps the sum from overflowing before it is capped.
    return static_cast<Tick>(std::min<std::int64_t>(kLastTick, static_cast<std::int64_t>(tick) + step));
}

const ObjectList kNoList;

const ObjectList& GlobalListOf(const std::shared_ptr<const ISong>& song)
{
    return song ? song->GetGlobalList() : kNoList;
}

const ObjectList& KeySigListOf(const std::shared_ptr<const ISong>& song)
{
    return song ? song->GetKeySigList() : kNoList;
}

} // namespace

RulerLineBuilder::RulerLineBuilder(const LayoutPass& pass, OutputDeviceType device, Ruler& ruler,
                                   const std::shared_ptr<Stave>& singleShownStave)
    : m_device(device),
      m_ruler(ruler),
      m_single(singleShownStave),
      m_song(pass.song),
      m_globalList(GlobalListOf(m_song)),
      m_keySigList(KeySigListOf(m_song)),
      m_gap(pass.settings.lineGap),
      m_headWidth(pass.settings.headWidth),
      m_widthFactor(pass.settings.widthFactor),
      m_crotchet(std::max<Tick>(pass.settings.crotchet, 1)),
      m_ticksPerDivision(pass.settings.ticksPerDivision),
      m_divisionFactor(pass.settings.divisionFactor),
      m_useTriplets(pass.settings.useTriplets),
      m_cancelKeys(pass.settings.cancelKeySignatures),
      m_spaceBeforeBarPercent(pass.settings.spaceBeforeBarLine),
      m_spaceAfterBarPercent(pass.settings.spaceAfterBarLine),
      m_defNum(pass.settings.defaultNumerator),
      m_defDen(pass.settings.defaultDenominator),
      m_clip(pass.settings.clipRulers),
      m_resize(pass.settings.resizeRulers),
      m_justifyLast(pass.settings.justifyLastSystem)
{
    // A region tied to a stave counts only if that is the single shown stave; when m_single is
    // null, only regions without a stave pass. The filter captures this, so a copied or moved
    // builder would still read the old object.
    m_regionFilter = [this](const IMusicObjectView& region) {
        const auto stave = region.GetStave();
        return !stave || stave == m_single;
    };
}

// The width given to m_unit ticks: a factor of 100 with a head width of 10 gives 30.
double RulerLineBuilder::BeatBase(int factor) const { return factor * static_cast<double>(m_headWidth) * 3 / 100; }

int RulerLineBuilder::SlicedDivisionWidth() const
{
    // Scales the unit's width to one division: a base of 30 for a unit of 96 ticks makes a
    // division of 48 ticks 15 wide. The minimum of 1 keeps a division from having no width at a
    // factor of 0.
    return std::max(1, TruncateToInt(m_base / (static_cast<double>(m_unit) / m_divisionLength)));
}

void RulerLineBuilder::SetBarAndDivision(Tick tick)
{
    m_barLength = TicksPerBarAt(m_globalList, tick, m_crotchet, m_defNum, m_defDen);
    // Beats longer than a crotchet are spaced by the crotchet: a beat of 192 ticks with a crotchet
    // of 96 gives a unit of 96.
    m_unit = std::min(TicksPerBeatAt(m_globalList, tick, m_crotchet, m_defDen), m_crotchet);
    m_divisionLength = RulerConstructor::DivisionLength(m_barLength, m_ticksPerDivision, m_crotchet);
    m_divisionWidth = SlicedDivisionWidth();
}

void RulerLineBuilder::Add(RuleMarkType type, Tick tick) { m_ruler.AddRuleMark({type, m_x, tick}); }

Tick RulerLineBuilder::Build(Tick start, int leftX, int rightX)
{
    m_ruler.SetStartTick(start);
    m_endOfSong = EndOfSongTick(m_globalList);
    if (m_endOfSong != -1 && m_endOfSong < start) {
        return -1;
    }
    m_rightX = rightX;
    m_x = leftX;
    StartLine(start);
    while (!m_done) {
        const Tick tick = NextTick();
        bool onDivision = tick == m_nextDivision;
        // A bar line restarts the divisions, wherever the next one would have fallen.
        if (tick == m_nextBar) {
            onDivision = true;
            m_nextDivision = tick;
        }
        // Taken before anything is placed, since placing an event moves its look-ahead entry on.
        const Due due = DueAt(tick);
        // The ticks since the last stop are measured with the old spacing, so a region or time
        // signature here changes only what follows. At 15 per 48 ticks, 24 ticks add 7, the
        // fraction being cut off.
        m_x += TruncateToInt(m_divisionWidth * static_cast<double>(tick - m_previousTick) / m_divisionLength);
        if (tick == m_nextBar) {
            PlaceBarLine(tick, due);
        }
        if (due.region) {
            ApplyRegion();
        }
        PlaceSigns(tick, due);
        // The bar line that ends the line gets no division mark.
        if (!m_done && onDivision) {
            PlaceDivision(tick);
        }
        if (due.pad) {
            PlacePad(tick, onDivision);
        }
        const Tick step = m_useTriplets ? std::min(std::max<Tick>(m_divisionLength * 2 / 3, 1), m_barLength)
                                        : std::min(m_divisionLength, m_barLength);
        m_defaultCandidate = Later(tick, step);
        m_previousTick = tick;
        // Nothing can follow the last tick there is.
        if (tick == kLastTick) {
            m_done = true;
        }
    }
    Finish();
    return m_lineEnd;
}

void RulerLineBuilder::StartLine(Tick start)
{
    m_ruler.ClearRuleMarks();
    m_barLength = TicksPerBarAt(m_globalList, start, m_crotchet, m_defNum, m_defDen);
    m_unit = std::min(TicksPerBeatAt(m_globalList, start, m_crotchet, m_defDen), m_crotchet);
    m_base = BeatBase(m_widthFactor);
    // The spaces around bar lines are set once per line from the plain width factor, so scale
    // regions leave them alone: 50 percent of a base of 30 is 15.
    m_spaceBeforeBar = RoundHalfAwayFromZero(m_spaceBeforeBarPercent / 100.0 * m_base);
    m_spaceAfterBar = RoundHalfAwayFromZero(m_spaceAfterBarPercent / 100.0 * m_base);

    // Only a region meant for the rest of the song carries over from an earlier line.
    const ScaleRegionSpace inForce = ScaleRegionAt(m_globalList, start, m_widthFactor, m_regionFilter);
    m_mode = inForce.appliesTo == ScaleRegionAppliesTo::EndOfSong ? ScaleRegionAppliesTo::EndOfSong
                                                                  : ScaleRegionAppliesTo::EndOfBar;
    m_scale = inForce.spaceFactor;

    m_nextBar = start;
    m_nextDivision = start;
    // These searches look past the tick they are given, so start - 1 lets an event on the start
    // tick count.
    m_nextRegion = NextScaleRegionAfter(m_globalList, start - 1, m_widthFactor, m_regionFilter);
    m_nextPad = NextPadAfter(m_globalList, start - 1, m_gap);
    m_nextTimeSig = NextTimeSigAfter(m_globalList, start - 1, m_gap);
    m_divisionLength = RulerConstructor::DivisionLength(m_barLength, m_ticksPerDivision, m_crotchet);
    m_divisionWidth = SlicedDivisionWidth();
    m_nextEndOfSong = NextEndOfSongAfter(m_globalList, start - 1);
    // Every line opens with the clef and the key signature in force.
    m_nextClef = {start, kOpeningClefSpace};
    m_clefFound = true;
    if (auto key = bl::StaveSignLookups::GetSizeOfKeySigForTick(m_keySigList, start, m_cancelKeys, m_device)) {
        m_nextKeySig = {start, key->space};
        m_keySigFound = true;
    } else {
        const auto next =
            bl::StaveSignLookups::GetSizeOfNextKeySigForTick(m_keySigList, Later(start, 1), m_cancelKeys, m_device);
        m_keySigFound = next.has_value();
        if (next) m_nextKeySig = *next;
    }
    m_defaultCandidate = start;
    m_previousTick = start;
    m_lineEnd = start;
    // -1 means the opening bar line is still to come. Placing it brings the count to 0, and from
    // then on the count is that of the bars closed.
    m_barsOnLine = -1;
    m_lastBarX = m_x;
}

Tick RulerLineBuilder::NextTick() const
{
    // The end-of-song entry is no candidate: it takes effect at the first bar line at or after it,
    // which is why DueAt compares it with >=.
    Tick tick = std::min({m_defaultCandidate, m_nextBar, m_nextDivision});
    if (m_clefFound) tick = std::min(tick, m_nextClef.tick);
    if (m_nextRegion.found) tick = std::min(tick, m_nextRegion.tick);
    if (m_nextPad.found) tick = std::min(tick, m_nextPad.tick);
    if (m_nextTimeSig.present) tick = std::min(tick, m_nextTimeSig.tick);
    if (m_keySigFound) tick = std::min(tick, m_nextKeySig.tick);
    return tick;
}

RulerLineBuilder::Due RulerLineBuilder::DueAt(Tick tick) const
{
    Due due;
    due.clef = m_clefFound && m_nextClef.tick == tick;
    due.region = m_nextRegion.found && m_nextRegion.tick == tick;
    due.pad = m_nextPad.found && m_nextPad.tick == tick;
    due.timeSig = m_nextTimeSig.present && m_nextTimeSig.tick == tick;
    due.keySig = m_keySigFound && m_nextKeySig.tick == tick;
    due.endOfSong = m_nextEndOfSong.found && tick >= m_nextEndOfSong.tick;
    return due;
}

void RulerLineBuilder::PlaceBarLine(Tick tick, const Due& due)
{
    // A region meant for its bar lapses here and the spacing returns to the width factor, while
    // one for the line or the song keeps its scale. A region starting on this tick still takes
    // over afterwards in ApplyRegion.
    const bool regionForLine = m_mode == ScaleRegionAppliesTo::EndOfLine || m_mode == ScaleRegionAppliesTo::EndOfSong;
    m_base = BeatBase(regionForLine ? m_scale : m_widthFactor);
    m_divisionWidth = std::max(1, RoundHalfAwayFromZero(m_divisionLength * m_base / static_cast<double>(m_unit)));
    if (m_barsOnLine == -1) {
        Add(RuleMarkType::Bar, tick);
        m_x += m_gap / 2;
        if (due.pad) Add(RuleMarkType::Pad, tick);
    } else {
        // With no room per beat (a width or factor of 0) bars would pile up
        // at one x and the line would never fill; each bar line moves on.
        m_x = std::max(m_x, m_lastBarX + 1);
        // Keeps the x where the bar's music ends, so GetXPos with AtTick finds the place before
        // the space and not the bar line itself.
        Add(RuleMarkType::Pad, tick);
        m_x += m_spaceBeforeBar;
        Add(RuleMarkType::Bar, tick);
        m_lastBarX = m_x;
        const bool noSpaceAfter =
            m_nextRegion.spaceFactor <= 0 && ((m_nextRegion.found && m_nextRegion.tick == tick) || due.AnySign());
        if (!noSpaceAfter) m_x += m_spaceAfterBar;
    }
    TestFit(tick, due);
    // The bar starting here already has the new length; PlaceSigns runs too late, as the next bar
    // line is set just below.
    if (due.timeSig) {
        m_barLength = TicksPerBarAt(m_globalList, tick, m_crotchet, m_defNum, m_defDen);
    }
    m_nextBar = Later(m_nextBar, m_barLength);
    ++m_barsOnLine;
}

void RulerLineBuilder::TestFit(Tick tick, const Due& due)
{
    // Half a unit of overhang is allowed: with rightX 700 and a base of 30, x 715 still fits and
    // 716 does not.
    if (m_x > m_base * 0.5 + m_rightX) {
        // The bar line falls beyond the right edge; a line always keeps its first whole bar.
        m_done = true;
        // With more bars on the line m_lineEnd stays at the last bar line that fitted, so the next
        // line starts with the bar that did not.
        if (m_barsOnLine == 0) m_lineEnd = tick;
        return;
    }
    if (due.endOfSong) {
        // At the opening bar line the count is still -1, so an end there is passed over. Where it
        // does end the line, its own justify flag replaces the setting.
        if (m_nextEndOfSong.isEnd && m_barsOnLine >= 0) {
            m_done = true;
            m_lastLine = true;
            m_justifyLast = m_nextEndOfSong.justify;
        }
        m_nextEndOfSong = NextEndOfSongAfter(m_globalList, m_nextEndOfSong.tick);
    }
    if (m_endOfSong != -1 && m_endOfSong <= tick) {
        m_done = true;
        m_lastLine = true;
    }
    m_lineEnd = tick;
}

void RulerLineBuilder::ApplyRegion()
{
    m_scale = m_nextRegion.spaceFactor;
    m_base = BeatBase(m_scale);
    m_divisionWidth = SlicedDivisionWidth();
    m_mode = m_nextRegion.appliesTo;
    m_nextRegion = NextScaleRegionAfter(m_globalList, m_nextRegion.tick, m_widthFactor, m_regionFilter);
}

void RulerLineBuilder::PlaceSigns(Tick tick, const Due& due)
{
    if (due.clef) {
        m_x += m_gap / 2;
        Add(RuleMarkType::Clef, tick);
        // ClefRoom reads the current clef entry, so this must come before the entry is replaced.
        m_x += m_gap * ClefRoom(tick, due);
        const auto next = bl::StaveSignLookups::GetSizeOfNextClefForTick(m_keySigList, Later(tick, 1), m_device);
        m_clefFound = next.has_value();
        if (next) m_nextClef = *next;
    }
    if (due.keySig) {
        m_x += m_gap / 2;
        Add(RuleMarkType::KeySig, tick);
        m_x += m_gap * m_nextKeySig.space;
        const auto next = bl::StaveSignLookups::GetSizeOfNextKeySigForTick(m_keySigList, Later(m_nextKeySig.tick, 1),
                                                                           m_cancelKeys, m_device);
        m_keySigFound = next.has_value();
        if (next) m_nextKeySig = *next;
    }
    if (due.timeSig) {
        SetBarAndDivision(tick);
        // The mark stands at the middle of the sign: a width of 20 and a gap of 8 put it 10
        // further on, with 10 + 32 after it.
        m_x += m_nextTimeSig.width / 2;
        Add(RuleMarkType::TimeSig, tick);
        m_x += m_nextTimeSig.width / 2 + 4 * m_gap;
        m_nextTimeSig = NextTimeSigAfter(m_globalList, m_nextTimeSig.tick, m_gap);
    }
    // A time signature brings four gaps of room of its own; without one, the signs get one and a
    // half, 12 for a gap of 8.
    if ((due.clef || due.keySig) && !due.timeSig) {
        m_x += 3 * m_gap / 2;
    }
}

// A clef change takes one sign position, but a key signature at the same
// tick must start past the whole clef as drawn, never over it.
int RulerLineBuilder::ClefRoom(Tick tick, const Due& due) const
{
    if (!due.keySig) return m_nextClef.space;
    return std::max(m_nextClef.space, bl::StaveSignLookups::GetWidthOfClefsAtTick(m_keySigList, tick, m_device));
}

void RulerLineBuilder::PlaceDivision(Tick tick)
{
    // With a crotchet and division of 96, a bar of 384 and a factor of 1, triplets step by 64:
    // from tick 0, ticks 64 and 128 are triplets and 192 is a division again.
    const bool triplet = m_useTriplets && tick % m_divisionLength != 0;
    Add(triplet ? RuleMarkType::Triplet : RuleMarkType::Division, tick);
    m_nextDivision = RulerConstructor::NextDivisionTick(tick, m_barLength, m_divisionLength, m_crotchet, m_useTriplets,
                                                        m_divisionFactor);
}

void RulerLineBuilder::PlacePad(Tick tick, bool onDivision)
{
    // On a division, a mark already placed at this tick serves as the left edge of the space, so
    // only the right edge needs a pad.
    if (!onDivision) Add(RuleMarkType::Pad, tick);
    m_x += m_nextPad.space;
    Add(RuleMarkType::Pad, tick);
    m_nextPad = NextPadAfter(m_globalList, m_nextPad.tick, m_gap);
}

void RulerLineBuilder::Finish()
{
    // Drops the marks of a bar that did not fit. At a count of 1 the line has only its first bar,
    // which stays even if it overruns the edge.
    if (m_barsOnLine > 1 && m_clip) {
        m_ruler.TruncateAfterBar(m_lineEnd);
    }
    // Must follow the trimming, since Stretch scales by the last mark left. The song's last line
    // keeps its natural width unless it is to be justified.
    if (m_resize && (!m_lastLine || m_justifyLast)) {
        m_ruler.Stretch(m_rightX);
    }
    m_ruler.SetEndTick(m_lineEnd);
}

} // namespace qs
