/*
 * Carries out what the user asks of a stave: creating, filing, deleting and editing it. Creating
 * only builds objects; filing is a separate call that puts the stave in the song before its signs.
 * Deleting moves the page's positions away, detaches the stave's entries in the key signature
 * list, deletes it with its notes, renumbers the rest and repaints. An edit writes its fields one
 * after another and repaints at the end. Without a page view no position is moved.
 */
#include "qscore/layout/staveoperations.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/signaltype.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/scorecoord.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/pageviewstate.h"
#include "qscore/layout/layout.h"
#include "qscore/layout/stave.h"
#include "qscore/layout/stavelist.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/iundomanager.h"
#include "qscore/song/listutils.h"

namespace qs {

namespace {

constexpr int kFirstClefType = 1;
constexpr int kLastClefType = 6;

// Compares by identity, not by number or name. An object that is not a MusicObjectImpl counts as
// being on no stave.
bool IsOnStave(const IPersistable& object, const Stave& stave)
{
    const auto* marking = dynamic_cast<const MusicObjectImpl*>(&object);
    return marking != nullptr && marking->GetStave().get() == &stave;
}

// An index outside 1 to 6 falls back to treble, so 0 or 7 never reaches the cast.
ClefType ClefTypeOfIndex(int index)
{
    return index >= kFirstClefType && index <= kLastClefType ? static_cast<ClefType>(index) : ClefType::Treble;
}

// The position with its stave replaced.
ScoreCoord OnStave(const ScoreCoord& position, const std::shared_ptr<Stave>& stave)
{
    return ScoreCoord{position.tick, position.ruler, stave, position.pitch};
}

} // namespace

// Shares ownership of the song for as long as this object lives. The pointer is null if the song
// was already gone, and FileNewStave needs it to be there.
StaveOperations::StaveOperations(const ScoreServices& services, PageViewState* view, const Layout* layout)
    : m_song(services.song.lock()),
      m_notifier(services.notifier),
      m_undoManager(services.undoManager),
      m_controlFlags(services.controlFlags),
      m_settings(services.settings),
      m_signs(MakeStaveSignMaker(services)),
      m_view(view),
      m_layout(layout)
{}

NewStave StaveOperations::CreateStave(ClefType clef, const StaveDescription& description,
                                      std::span<const IStaveSignMaker::LaterKey> laterKeys) const
{
    NewStave made;
    made.stave = std::make_shared<Stave>(ScoreServices{m_song, m_notifier, m_undoManager, m_controlFlags, m_settings},
                                         description);
    m_signs->MakeFirstSigns(made, clef, laterKeys);
    return made;
}

void StaveOperations::FileNewStave(const NewStave& made) const
{
    // Numbered while still outside the list, so the staves it is numbered after are only the
    // others.
    StaveList::NumberAfterLast(m_song->GetStaves(), *made.stave);
    // Through the song, so each leaves its record in the open operation.
    m_song->AddToList(made.stave);
    m_signs->FileFirstSigns(made);
}

std::shared_ptr<Stave> StaveOperations::StaveAfterDeleting(const ISong& song, const std::shared_ptr<Stave>& stave) const
{
    std::shared_ptr<Stave> target;
    if (const Layout* layout = m_layout) {
        target = layout->GetNextStaveInRuler(OutputDeviceType::Screen, nullptr);
        // The first stave shown may be the very one that goes; then the one after it is asked for.
        // With A and B on the line, deleting A gives B and deleting B gives A.
        if (target == stave) {
            target = layout->GetNextStaveInRuler(OutputDeviceType::Screen, stave);
        }
    }
    if (target) {
        return target;
    }
    // Without a line to ask (nothing laid out yet, or no other stave shown
    // on it) any remaining stave is better than a position on none.
    const auto& staves = song.GetStaves();
    // Null entries are passed over, and null comes back when the song holds no other stave.
    auto other = std::ranges::find_if(staves, [&](const auto& s) { return s && s != stave; });
    return other != staves.end() ? *other : nullptr;
}

void StaveOperations::MovePositionsOff(const ISong& song, const std::shared_ptr<Stave>& stave) const
{
    PageViewState* state = m_view;
    if (state == nullptr) {
        return;
    }
    // An expired stave locks to null and so never matches, since DeleteStave has already refused a
    // null stave.
    const bool markerOnIt = state->marker.stave.lock() == stave;
    const bool currentOnIt = state->current.stave.lock() == stave;
    if (!markerOnIt && !currentOnIt) {
        return;
    }
    const auto target = StaveAfterDeleting(song, stave);
    if (markerOnIt) {
        // The current position follows the marker, as a click on it would.
        const ScoreCoord moved = OnStave(state->marker, target);
        state->marker.stave = target;
        if (moved != state->current) {
            state->current = moved;
        }
    } else {
        state->current.stave = target;
    }
}

void StaveOperations::DetachStaveMarkings(ISong& song, const std::shared_ptr<Stave>& stave) const
{
    ObjectList& keySigList = song.GetKeySigList();
    // Gathered first and detached afterwards, because detaching takes entries out of the list and
    // would upset a walk still going over it.
    std::vector<std::shared_ptr<IPersistable>> markings;
    for (const auto& [key, entry] : keySigList) {
        if (entry && IsOnStave(*entry, *stave)) {
            markings.push_back(entry);
        }
    }
    for (const auto& marking : markings) {
        bl::ListUtils::Detach(keySigList, *m_notifier, *m_undoManager, marking, ShouldDelete::Yes);
    }
}

// Deletes by way of the selection, which is emptied first so that nothing selected before goes
// along with the stave. Whatever the edit mode was, it ends as Null.
void StaveOperations::DeleteStaveAndNotes(ISong& song, const std::shared_ptr<Stave>& stave, IEditSettings& editSettings)
{
    ISelectList& selection = song.GetSelectList();
    selection.Clear();
    selection.AddObject(stave);
    song.SelectStave(stave);
    editSettings.SetEditMode(EditMode::Selected);
    selection.ClearObjects();
    editSettings.SetEditMode(EditMode::Null);
}

void StaveOperations::RedrawWholePage() const { m_notifier->Notify(SignalType::Repaint); }

bool StaveOperations::DeleteStave(const std::shared_ptr<ISong>& song, const std::shared_ptr<Stave>& stave,
                                  IEditSettings& editSettings) const
{
    if (!song || !stave || std::ranges::find(song->GetStaves(), stave) == song->GetStaves().end()) {
        return false;
    }
    // The positions move while the stave is still in the song, since the layout may be asked for
    // the stave that follows it.
    MovePositionsOff(*song, stave);
    DetachStaveMarkings(*song, stave);
    DeleteStaveAndNotes(*song, stave, editSettings);
    StaveList::Renumber(song->GetStaves());
    RedrawWholePage();
    return true;
}

void StaveOperations::ApplyFirstClef(ISong& song, int clefTypeIndex, const std::shared_ptr<Stave>& stave) const
{
    m_signs->SetFirstClef(song, stave, ClefTypeOfIndex(clefTypeIndex));
}

void StaveOperations::ApplyVisibility(bool visible, const std::shared_ptr<Stave>& stave) const
{
    stave->SetVisible(visible);
    PageViewState* state = m_view;
    const Layout* layout = m_layout;
    if (visible || state == nullptr || layout == nullptr || state->marker.stave.lock() != stave) {
        return;
    }
    // With no other stave shown on the line the marker stays where it is.
    if (auto target = layout->GetNextStaveInRuler(OutputDeviceType::Screen, nullptr)) {
        const ScoreCoord moved = OnStave(state->marker, target);
        if (moved != state->marker) {
            state->marker = moved;
        }
    }
}

// Null arguments are the only failure reported. No setter's outcome is looked at, so one refused
// field does not hold back those after it.
bool StaveOperations::ApplyStaveEdit(const std::shared_ptr<ISong>& song, const data::AddStaveArgs& args,
                                     const std::shared_ptr<Stave>& stave) const
{
    if (!song || !stave) {
        return false;
    }
    ApplyFirstClef(*song, args.clefTypeIndex, stave);
    stave->SetBraceType(args.braceTypeIndex);
    if (args.selected) {
        song->GetSelectList().AddObject(stave);
    } else {
        song->GetSelectList().RemoveObject(stave.get());
    }
    ApplyVisibility(args.visible, stave);
    stave->SetPrintable(args.printable);
    stave->SetClefHidden(args.hideClef);
    stave->SetLinesHidden(args.hideLines);
    // Three cases: unset leaves the selection of the notes alone, true selects them and false
    // deselects them.
    if (args.selectNotes) {
        if (*args.selectNotes) {
            song->SelectStave(stave);
        } else {
            song->DeselectStave(stave);
        }
    }
    stave->SetSpaceAbove(args.spaceAbove);
    stave->SetSpaceBelow(args.spaceBelow);
    stave->SetName(args.staveTitle);
    stave->SetJoinToLast(args.join);
    stave->SetBraceToLast(args.brace);
    m_notifier->Notify(SignalType::Repaint);
    return true;
}

} // namespace qs
