#include "qscore/autolayout/autolayout.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

#include "common/logger.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

std::shared_ptr<AutoLayout> AutoLayout::Create(const std::shared_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
                                               const Settings& settings, const NoteValueNames& noteValues,
                                               const dlg::AutoLayoutArgs& options, OrnamentFactory ornamentFactory,
                                               BeamWarningCallback beamWarning)
{
    return std::make_shared<AutoLayout>(song, notifier, settings, noteValues, options, std::move(ornamentFactory),
                                        std::move(beamWarning));
}

AutoLayout::AutoLayout(const std::shared_ptr<ISong>& song, gsl::not_null<INotifier*> notifier, const Settings& settings,
                       const NoteValueNames& noteValues, const dlg::AutoLayoutArgs& options,
                       OrnamentFactory ornamentFactory, BeamWarningCallback beamWarning)
    : m_song(song),
      m_notifier(notifier),
      m_noteValues(noteValues),
      m_options(options),
      m_doubleDotted(settings.doubleDotted),
      m_ornamentFactory(std::move(ornamentFactory)),
      m_beamWarning(std::move(beamWarning)),
      m_crotchet(settings.crotchet),
      m_defaultNumerator(settings.defaultNumerator),
      m_defaultDenominator(settings.defaultDenominator)
{
    // With no one to ask, a beaming rule that objects is obeyed.
    if (!m_beamWarning) m_beamWarning = [](BeamWarning) { return false; };
}

void AutoLayout::ConnectProgress(const std::function<void(const std::string&)>& slot) { m_progress.connect(slot); }

void AutoLayout::RunStep(const char* text, const std::function<void()>& step)
{
    m_progress(std::string(text));
    step();
}

std::expected<void, Error> AutoLayout::Execute()
{
    // Held for the whole run, so that no step finds the song gone half way.
    const auto song = LockSong(m_song);
    if (!song) return ErrorResult(std::string(kSongLockFailure));
    const auto& options = m_options;

    ClearUseList();
    SetUseFlagOnSelectedObjects();
    if (options.ConcatenateNotes) {
        RunStep("Concatenating tied notes...", [this] { CollapseConsecutiveNotes(m_doubleDotted); });
        ClearUseList();
        SetUseFlagOnSelectedObjects();
    }
    const SmartQuantiseProps props{options.AutoResolution, ResolutionTicks(), options.DotsOrTiesIndex,
                                   options.StaccatoIndex};
    if (options.AudioQuantise) {
        RunStep("Audio quantising...", [&] { song->AudioQuantiseSelected(&props, m_crotchet); });
    }
    if (options.VisualQuantise) {
        // Quantising replaces each note by new pieces; their ids join the use
        // list so that the later steps work on them.
        RunStep("Visual quantising...", [&] {
            const auto selected = song->GetSelectList().GetObjects();
            for (const auto& entry : selected) {
                if (auto* object = dynamic_cast<MusicObjectImpl*>(entry.get())) {
                    object->VisualQuantise(props, m_crotchet, m_useList);
                }
            }
        });
        RebuildSelectionFromUseFlag(m_useList);
        SetUseFlagOnSelectedObjects();
    }
    if (options.AutoSplit) {
        RunStep("Splitting overlapping notes...", [this] { SplitOverlaps(); });
        RebuildSelectionFromUseFlag(m_useList);
        SetUseFlagOnSelectedObjects();
    }
    if (options.AutoRest) {
        RunStep("Clearing old rests...", [this] { RemoveSelectedRests(); });
        RunStep("Generating new rests...", [this] { AddRests(); });
    }
    if (options.AutoOrient) RunStep("Setting stem orientations...", [this] { AutoOrientation(); });
    if (options.AutoFlip) RunStep("Flipping note heads...", [this] { AutoHeadFlip(); });
    if (options.AutoAccident) RunStep("Setting note accidentals...", [this] { AutoAccidentals(); });
    if (options.AutoBeam) {
        RunStep("Beaming notes...", [this] { AutoBeams(); });
        RebuildSelectionFromUseFlag(m_useList);
        ClearUseList();
        if (options.AutoOrient) RunStep("Setting beam orientations...", [this] { AutoBeamOrientation(); });
    }
    return {};
}

Tick AutoLayout::ResolutionTicks() const { return ResolutionToTick(m_noteValues, m_options.Resolution); }

void AutoLayout::SetUseFlagOnSelectedObjects()
{
    const auto song = LockSong(m_song);
    if (!song) return;
    for (const auto& object : song->GetSelectList().GetObjects()) {
        m_useList.push_back(static_cast<unsigned>(object->GetId()));
    }
}

void AutoLayout::RebuildSelectionFromUseFlag(std::vector<unsigned>& ids)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    auto& selection = song->GetSelectList();
    selection.Reset();
    for (const ObjectList* list : {&song->GetNoteList(), &song->GetExtrasList()}) {
        for (const unsigned id : ids) {
            const auto found = list->FindById(static_cast<int>(id));
            if (found == list->end()) continue;
            if (auto selectable = std::dynamic_pointer_cast<ISelectable>(found->second)) {
                selection.AddObject(selectable);
            }
        }
    }
    ids.clear();
}

void AutoLayout::ClearUseList() { std::vector<unsigned>().swap(m_useList); }

// Only the stretch of the note list that the selection spans is walked, so a
// small selection in a big song costs little.
std::vector<AutoLayout::NoteGroup> AutoLayout::SelectedNotesByStaveAndTrack(const ISong& song) const
{
    const ISelectList& selection = song.GetSelectList();
    auto lowest = std::numeric_limits<ObjectList::key_type>::max();
    ObjectList::key_type highest = 0;
    bool anyNote = false;
    for (const auto& entry : selection.GetObjects()) {
        if (const auto* note = dynamic_cast<const Note*>(entry.get())) {
            anyNote = true;
            lowest = std::min(lowest, note->GetKey());
            highest = std::max(highest, note->GetKey());
        }
    }
    if (!anyNote) return {};

    std::unordered_map<const Stave*, std::size_t> staveOrder;
    for (const auto& stave : song.GetStaves()) staveOrder.emplace(stave.get(), staveOrder.size());
    std::unordered_map<const Track*, std::size_t> trackOrder;
    for (const auto& track : song.GetTracks()) trackOrder.emplace(track.get(), trackOrder.size());

    std::map<std::pair<std::size_t, std::size_t>, NoteGroup> groups;
    const ObjectList& notes = song.GetNoteList();
    const auto last = notes.upper_bound(highest);
    for (auto it = notes.lower_bound(lowest); it != last; ++it) {
        auto note = std::dynamic_pointer_cast<Note>(it->second);
        if (!note || !selection.IsSelected(static_cast<const ISelectable*>(note.get()))) continue;
        const auto stave = staveOrder.find(note->GetStave().get());
        const auto track = trackOrder.find(note->GetTrack().get());
        if (stave == staveOrder.end() || track == trackOrder.end()) continue;
        groups[{stave->second, track->second}].push_back(std::move(note));
    }
    std::vector<NoteGroup> result;
    result.reserve(groups.size());
    for (auto& [order, group] : groups) result.push_back(std::move(group));
    return result;
}

} // namespace qs
