// The beam's rules for a drag of its ends, and its part in the selection.
#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/context/displayini.h"
#include "qscore/context/iqscontext.h"
#include "qscore/context/iviewsettings.h"
#include "qscore/layout/ipagelayout.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/beam.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

bool LogFailure(const Error& error)
{
    QS_LOG(error) << fmt::format("{}", error.text);
    return false;
}

} // namespace

std::optional<std::pair<std::shared_ptr<ITieable>, std::shared_ptr<ITieable>>> Beam::DraggableEnds() const
{
    if (m_notes.empty()) return std::nullopt;
    auto first = m_notes.front().lock();
    auto last = m_notes.back().lock();
    if (!first || !last) return std::nullopt;
    if (first->GetTick() == last->GetTick() && first->GetXAdjust() == last->GetXAdjust()) return std::nullopt;
    return std::pair{std::move(first), std::move(last)};
}

void Beam::MoveEnds(OutputDeviceType device, int steps, bool left, bool right)
{
    const auto ends = DraggableEnds();
    if (!ends) return;
    const auto* display = m_context->ViewSettings().GetDisplayIni();
    int minStem = display ? display->minBeamExtension : 6;
    if (ends->first->GetGraceType() == 1) minStem /= 2;
    if (left) SetLeftPitch(m_leftPitch + steps);
    if (right) SetRightPitch(m_rightPitch + steps);

    const Layout* layout = LayoutOf(*m_context);
    const auto ruler = layout ? layout->GetRulerForTick(ends->first->GetTick()) : nullptr;
    if (!ruler) return;
    for (const auto& note : GetNotes()) PushClearOf(device, *ruler, *note, minStem);
    UpdateBeam(this);
    NotifyRefresh();
}

// Ends held at the edge of the pitch range cannot move further: the stem then
// stays short.
void Beam::PushClearOf(OutputDeviceType device, const Ruler& ruler, const ITieable& note, int minStem)
{
    const bool above = m_orientation == 1;
    for (;;) {
        const auto pitch = ruler.GetStavePitchY(note.GetStave(), note.GetTick(), note.GetPitch());
        if (!pitch) return (void)LogFailure(pitch.error());
        const auto beamY = GetBeamYAt(device, note.GetTick());
        if (!beamY) return (void)LogFailure(beamY.error());
        const auto beamPitch = ruler.YToNotePitch(note.GetStave(), *beamY, note.GetTick());
        if (!beamPitch) return (void)LogFailure(beamPitch.error());
        const int stem = above ? *beamPitch - *pitch : *pitch - *beamPitch;
        if (stem >= minStem) return;
        const int step = above ? 1 : -1;
        const auto [left, right] = EndsNear(device, note);
        bool moved = false;
        if (left) moved = SetLeftPitch(m_leftPitch + step);
        if (right) moved = SetRightPitch(m_rightPitch + step) || moved;
        if (!moved) return;
    }
}

// A quarter of the beam's width at each side belongs to that end alone.
std::pair<bool, bool> Beam::EndsNear(OutputDeviceType device, const ITieable& note) const
{
    const auto ends = ScanNoteExtremes();
    const win::Chord line = CalcBeamPos(device, ends.first, ends.last);
    if (line.x1 == line.x2 || !ends.first || !ends.last) return {true, true};
    const Tick tick =
        std::clamp(note.GetTick(), ends.first->GetTick(), std::max(ends.first->GetTick(), ends.last->GetTick()));
    const Layout* layout = LayoutOf(*m_context);
    if (!layout) return {true, true};
    const auto found = layout->GetXPosForTick(tick, RuleMarkType::AfterSigns);
    if (!found) return {true, true};
    const int x = std::clamp(*found, std::min(line.x1, line.x2), std::max(line.x1, line.x2));
    const int quarter = (line.x2 - line.x1) / 4;
    if (x <= line.x1 + quarter) return {true, false};
    if (x >= line.x2 - quarter) return {false, true};
    return {true, true};
}

std::vector<std::shared_ptr<ISelectable>> Beam::SelectableNotes() const
{
    std::vector<std::shared_ptr<ISelectable>> notes;
    for (const auto& note : GetNotes()) {
        if (auto selectable = std::dynamic_pointer_cast<ISelectable>(note)) notes.push_back(std::move(selectable));
    }
    return notes;
}

void Beam::SelectSpecial(const SelectFilter&)
{
    const auto song = LockSong();
    if (!song) return;
    auto& selection = song->GetSelectList();
    const auto notes = SelectableNotes();
    if (std::ranges::none_of(notes, [&selection](const auto& note) { return selection.IsSelected(note); })) return;
    const auto owner = weak_from_this().lock();
    if (owner) selection.AddObject(std::shared_ptr<ISelectable>(owner, static_cast<ISelectable*>(this)));
}

void Beam::SelectAttachedNotes()
{
    const auto song = LockSong();
    if (!song) return;
    for (const auto& note : SelectableNotes()) song->GetSelectList().AddObject(note);
}

bool Beam::CheckIfAllNotesSelected(bool) const
{
    const auto song = LockSong();
    if (!song) return false;
    const auto& selection = song->GetSelectList();
    const auto notes = SelectableNotes();
    return std::ranges::all_of(notes, [&selection](const auto& note) { return selection.IsSelected(note); });
}

} // namespace qs
