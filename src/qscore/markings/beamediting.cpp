// The beam's rules for a drag of its ends, and its part in the selection.
#include <algorithm>

#include <fmt/format.h>

#include "common/logger.h"
#include "qscore/layout/ruler.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/ibeamgauge.h"
#include "qscore/objects/scoreobjectbehind.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

// Callers that return nothing cast the false away, so that logging and leaving fit in one
// statement.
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
    // Notes at one tick but with different x adjustments still count as two ends.
    if (first->GetTick() == last->GetTick() && first->GetXAdjust() == last->GetXAdjust()) return std::nullopt;
    return std::pair{std::move(first), std::move(last)};
}

void Beam::MoveEnds(int steps, bool left, bool right, const Ruler* ruler, int minStem, const IBeamGauge& gauge)
{
    const auto ends = DraggableEnds();
    if (!ends) return;
    // The halving rounds down, so a minimum of 7 becomes 3.
    if (ends->first->GetGraceType() == 1) minStem /= 2;
    if (left) SetLeftPitch(m_leftPitch + steps);
    if (right) SetRightPitch(m_rightPitch + steps);
    if (ruler == nullptr) return;
    // The ends move first and the stems are checked afterwards, note by note. A push only ever
    // moves an end away from the notes.
    for (const auto& note : GetNotes()) PushClearOf(*ruler, *note, minStem, gauge);
    UpdateBeam(this);
    NotifyRefresh();
}

// Ends held at the edge of the pitch range cannot move further: the stem then
// stays short.
void Beam::PushClearOf(const Ruler& ruler, const ITieable& note, int minStem, const IBeamGauge& gauge)
{
    const bool above = m_orientation == 1;
    // Each pass moves the ends by at most one step and then measures again, so the gauge has to
    // answer from the beam's present ends. The loop finishes because the ends move one way within
    // a bounded range. A failed measurement leaves the steps already made in place.
    for (;;) {
        const auto pitch = ruler.GetStavePitchY(note.GetStave(), note.GetTick(), note.GetPitch());
        if (!pitch) return (void)LogFailure(pitch.error());
        const auto beamY = gauge.YAt(note.GetTick());
        if (!beamY) return (void)LogFailure(beamY.error());
        const auto beamPitch = ruler.YToNotePitch(note.GetStave(), *beamY, note.GetTick());
        if (!beamPitch) return (void)LogFailure(beamPitch.error());
        // Positive when the beam lies on its proper side: above, a beam at 70 over a note at 66
        // gives 4. A note past the beam gives a negative length and is pushed clear too.
        const int stem = above ? *beamPitch - *pitch : *pitch - *beamPitch;
        if (stem >= minStem) return;
        const int step = above ? 1 : -1;
        const auto [left, right] = gauge.EndsNear(note.GetTick());
        bool moved = false;
        if (left) moved = SetLeftPitch(m_leftPitch + step);
        if (right) moved = SetRightPitch(m_rightPitch + step) || moved;
        // Neither end moved, so another pass would measure the same stem and never finish.
        if (!moved) return;
    }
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
    // The beam joins only when at least one of its notes is already selected.
    if (std::ranges::none_of(notes, [&selection](const auto& note) { return selection.IsSelected(note); })) return;
    const auto owner = weak_from_this().lock();
    // The pointer shares ownership with the existing owner while pointing at the ISelectable base.
    // Building one from this alone would start a second count and destroy the beam twice.
    if (owner) selection.AddObject(std::shared_ptr<ISelectable>(owner, static_cast<ISelectable*>(this)));
}

void Beam::SelectAttachedNotes()
{
    const auto song = LockSong();
    if (!song) return;
    for (const auto& note : SelectableNotes()) song->GetSelectList().AddObject(note);
}

// Asked again as each note of a cleared beam leaves: read in place, without
// gathering the notes into lists first.
bool Beam::CheckIfAllNotesSelected(bool) const
{
    const auto song = LockSong();
    if (!song) return false;
    const auto& selection = song->GetSelectList();
    return std::ranges::all_of(m_notes, [&selection](const std::weak_ptr<ITieable>& entry) {
        const auto note = entry.lock();
        const auto* selectable = note ? SideAs<const ISelectable>(note.get()) : nullptr;
        // Vanished notes, and those that give no selectable side, do not count against the beam. A
        // beam with no entries therefore passes, which RemoveNote guards against.
        return selectable == nullptr || selection.IsSelected(selectable);
    });
}

} // namespace qs
