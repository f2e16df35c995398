// The beam on the page: where its line lies and the display objects through
// which it is drawn and its ends are picked.

#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "common/rounding.h"
#include "qscore/base/stemlengths.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/display/displayobjectfactory.h"
#include "qscore/display/displaysettings.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/pagedetails.h"
#include "qscore/layout/staffy.h"
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/objects/note.h"

namespace qs {

namespace {

bool IsShownOn(const MusicObjectImpl& stave, OutputDeviceType device)
{
    switch (device) {
    case OutputDeviceType::Screen:
    case OutputDeviceType::Metafile:
        return stave.IsVisible();
    case OutputDeviceType::Printer:
        return stave.IsPrintable();
    default:
        return false;
    }
}

win::Chord Unmeasured(const Error& error)
{
    QS_LOG(error) << fmt::format("{}", error.text);
    return {};
}

bool StandTogether(const BeamGeometry::NoteExtremes& ends)
{
    return ends.first->GetTick() == ends.last->GetTick() && ends.first->GetXAdjust() == ends.last->GetXAdjust();
}

// Only a note is drawn as one; anything else a damaged file put under a beam is named in the log.
std::shared_ptr<const INoteDrawing> AsNote(const std::shared_ptr<ITieable>& object)
{
    auto note = std::dynamic_pointer_cast<const Note>(object);
    if (!note) {
        const auto persistable = std::dynamic_pointer_cast<IPersistable>(object);
        QS_LOG(warning) << "beam connected to " << (persistable ? persistable->GetTypeName() : std::string{});
    }
    return note;
}

} // namespace

BeamGeometry::NoteExtremes Beam::ScanNoteExtremes() const { return BeamGeometry::ScanNoteExtremes(m_notes); }

std::expected<int, Error> Beam::CalcNoteEnd(OutputDeviceType, const std::shared_ptr<Stave>& stave, Tick tick,
                                            int pitch) const
{
    return StaffY::NoteY(m_context, stave, tick, pitch);
}

win::Chord Beam::CalcBeamPos(OutputDeviceType device, const std::shared_ptr<ITieable>& first,
                             const std::shared_ptr<ITieable>& last) const
{
    if (!first || !last) return {};
    // Measured in this order; the first failure is logged and gives zeros.
    const auto leftX = first->FindXPos();
    if (!leftX) return Unmeasured(leftX.error());
    const auto leftY = CalcNoteEnd(device, first->GetStave(), first->GetTick(), m_leftPitch);
    if (!leftY) return Unmeasured(leftY.error());
    const auto rightX = last->FindXPos();
    if (!rightX) return Unmeasured(rightX.error());
    const auto rightY = CalcNoteEnd(device, last->GetStave(), last->GetTick(), m_rightPitch);
    if (!rightY) return Unmeasured(rightY.error());
    return {*leftX, *leftY, *rightX, *rightY};
}

std::expected<int, Error> Beam::GetBeamYAt(OutputDeviceType device, Tick tick) const
{
    const auto ends = ScanNoteExtremes();
    const win::Chord line = CalcBeamPos(device, ends.first, ends.last);
    if (line.x1 == line.x2) return m_orientation == 1 ? std::max(line.y1, line.y2) : std::min(line.y1, line.y2);
    if (tick > ends.last->GetTick()) {
        tick = ends.last->GetTick();
    } else if (tick < ends.first->GetTick()) {
        tick = ends.first->GetTick();
    }
    if (m_context->GetLayout() == nullptr) {
        return ErrorResult("expected layout, but got nullptr");
    }
    const auto found = m_context->GetLayout()->GetXPosForTick(tick, RuleMarkType::AfterSigns);
    if (!found) return std::unexpected(found.error());
    const int x = std::clamp(*found, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
    return RoundHalfAwayFromZero(line.y1 +
                                 static_cast<double>(line.y2 - line.y1) * (x - line.x1) / (line.x2 - line.x1));
}

bool Beam::IsOnOneLine() const
{
    if (m_notes.empty() || m_context->GetLayout() == nullptr) return false;
    const auto notes = GetNotes();
    const Layout& layout = *m_context->GetLayout();
    const auto line = layout.GetRulerForTick(notes.front()->GetTick());
    return line != nullptr && line == layout.GetRulerForTick(notes.back()->GetTick());
}

std::vector<std::shared_ptr<IDisplayable>> Beam::CreateDisplayObjects(OutputDeviceType device)
{
    if (!IsOnOneLine()) return {};
    const auto ends = ScanNoteExtremes();
    if (!ends.first || !ends.last || !ends.highest || !ends.lowest) return {};
    const auto stave = ends.first->GetStave();
    if (!stave || !IsShownOn(*stave, device)) return {};

    const int headWidth = m_context->GetHeadWidth();
    const int offsetSize = ends.first->GetGraceType() == 1 ? headWidth / 4 : headWidth / 2;
    const int offset = m_orientation != 0 ? offsetSize : -offsetSize;

    if (const PageDetails* pages = m_context->GetPageDetails()) {
        const PageDetails::Page page = pages->GetPage(m_context->GetCurrentPage());
        const auto onPage = [&page](Tick tick) { return tick >= page.startTick && tick <= page.endTick; };
        if (!onPage(ends.first->GetTick()) || !onPage(ends.last->GetTick())) return {};
    }
    // A part is made only where the extreme notes can be placed.
    if (!ends.lowest->FindPos(device)) return {};
    const win::Chord line = CalcBeamPos(device, ends.first, ends.last);
    if (m_orientation != 1) {
        if (const auto highestY = ends.highest->FindPos(device); !highestY) {
            QS_LOG(error) << fmt::format("{}", highestY.error().text);
            return {};
        }
    }
    const auto ruler = m_context->GetLayout()->GetRulerForTick(ends.first->GetTick());
    const auto self = std::static_pointer_cast<MusicObjectImpl>(shared_from_this());
    std::vector<std::shared_ptr<IDisplayable>> objects;
    objects.push_back(DisplayObjectFactory::Create({(line.x1 + line.x2) / 2 + offset, (line.y1 + line.y2) / 2},
                                                   DrawnBox(device, ends, line), self, DisplayObjectType::Beam, ruler,
                                                   -1));
    if (m_context->GetControlFlags()->selectBeamEnds && !StandTogether(ends)) {
        objects.push_back(DisplayObjectFactory::Create({line.x1 + offset, line.y1},
                                                       {line.x1, line.y1, line.x1, line.y1}, self,
                                                       DisplayObjectType::BeamLeft, ruler, -1));
        objects.push_back(DisplayObjectFactory::Create({line.x2 + offset, line.y2},
                                                       {line.x2, line.y2, line.x2, line.y2}, self,
                                                       DisplayObjectType::BeamRight, ruler, -1));
    }
    return objects;
}

// Taken from what the part draws, not from which notes are highest and lowest
// in pitch: a note moved past the beam, or ends a file or a drag put among
// the notes, carry stems and bars beyond the line and the extreme heads. A
// part drawn outside its box is missed by every repaint, and every band of a
// large one, that meets only the part outside.
geom::Rect<int> Beam::DrawnBox(OutputDeviceType device, const BeamGeometry::NoteExtremes& ends,
                               const win::Chord& line) const
{
    const bool oneChord = StandTogether(ends);
    const int gap = m_context->GetLineGap();
    const int headWidth = m_context->GetHeadWidth();
    const DoubleDotted doubleDotted = DisplaySettings::DoubleDottedOf(m_context);
    geom::Rect<int> box{std::min(line.x1, line.x2), std::min(line.y1, line.y2), std::max(line.x1, line.x2),
                        std::max(line.y1, line.y2)};
    const auto take = [&box](int x, int y) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    };
    // Each stem runs from its head to the line.
    int tails = 1;
    for (const auto& note : GetNotes()) {
        const auto x = note->FindXPos();
        const auto y = note->FindPos(device);
        if (!x || !y) continue;
        take(*x, *y);
        tails = std::max(tails, note->GetTailCount(doubleDotted));
    }
    // Stems stand half a head beside their heads, bars end half a head past
    // the stems, and a stub reaches up to a gap and a half beyond its stem:
    // the line is followed that far out past the outer notes, where a slope
    // carries it above or below its ends.
    const int reach = headWidth / 2 + 3 * gap / 2;
    const int sign = m_orientation == 1 ? 1 : -1;
    const int barsDepth = gap / 2 + (tails - 1) * (3 * gap / 4);
    for (const int x : {box.left - reach, box.right + reach}) {
        const int y = line.x1 == line.x2 ? line.y1
                                         : RoundHalfAwayFromZero(line.y1 + static_cast<double>(line.y2 - line.y1) *
                                                                               (x - line.x1) / (line.x2 - line.x1));
        take(x, y);
        // The bars lie on the notes' side of the line.
        if (!oneChord) take(x, y + sign * barsDepth);
    }
    // A chord alone under the beam stands on its outer note's own stem.
    const auto* stemmed = dynamic_cast<const Note*>((m_orientation == 1 ? ends.highest : ends.lowest).get());
    if (oneChord && stemmed != nullptr) {
        if (const auto y = stemmed->FindPos(device)) {
            const bool up = stemmed->GetStemOrientation() == StemOrientation::Up;
            take(box.left, *y - StemLengths::Length(std::get<NoteType>(stemmed->GetDisplayedNoteType()), up, gap));
        }
    }
    // Room for the pens and the shading of the edges.
    const int margin = gap + DisplaySettings::ThicknessToWidth(DisplaySettings::Of(m_context).stemLineThickness);
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

IBeamDrawing::Counts Beam::CountNotes() const
{
    const auto notes = GetNotes();
    const auto beamable = std::ranges::count_if(notes, [](const auto& note) { return note->CanBeam(); });
    return {notes.size(), static_cast<std::size_t>(beamable)};
}

IBeamDrawing::Ends Beam::GetEnds() const
{
    const auto ends = ScanNoteExtremes();
    if (!ends.first || !ends.last) return {};
    return {true, StandTogether(ends), ends.first->GetGraceType() == 1};
}

std::vector<std::shared_ptr<const INoteDrawing>> Beam::GetDrawnNotes() const
{
    std::vector<std::shared_ptr<const INoteDrawing>> notes;
    for (const auto& entry : GetNotes()) {
        if (auto note = std::dynamic_pointer_cast<const Note>(entry)) notes.push_back(std::move(note));
    }
    return notes;
}

IBeamDrawing::ChordNotes Beam::GetChordNotes() const
{
    const auto ends = ScanNoteExtremes();
    auto highest = AsNote(ends.highest);
    auto lowest = AsNote(ends.lowest);
    return {std::move(highest), std::move(lowest)};
}

win::Chord Beam::GetBeamLine(OutputDeviceType device) const
{
    const auto ends = ScanNoteExtremes();
    return CalcBeamPos(device, ends.first, ends.last);
}

// Measured in this order; the first failure is the error.
std::expected<IBeamDrawing::EndPoints, Error> Beam::GetEndPoints(OutputDeviceType device) const
{
    const auto ends = ScanNoteExtremes();
    if (!ends.first || !ends.last) return ErrorResult("the beam has no notes to end at");
    const auto firstX = ends.first->FindXPos();
    const auto lastX = ends.last->FindXPos();
    const auto leftY = CalcNoteEnd(device, ends.first->GetStave(), ends.first->GetTick(), m_leftPitch);
    const auto rightY = CalcNoteEnd(device, ends.last->GetStave(), ends.last->GetTick(), m_rightPitch);
    for (const auto* measured : {&firstX, &lastX, &leftY, &rightY}) {
        if (!*measured) return std::unexpected(measured->error());
    }
    return EndPoints{*firstX, *lastX, *leftY, *rightY};
}

} // namespace qs
