#include "qscore/autolayout/autolayout.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/logger.h"
#include "qscore/autolayout/keptsounds.h"
#include "qscore/autolayout/notecast.h"
#include "qscore/autolayout/usedentries.h"
#include "qscore/base/kindcast.h"
#include "qscore/base/listwalk.h"
#include "qscore/base/names/notevaluenames.h"
#include "qscore/context/dialogargs/autolayoutargs.h"
#include "qscore/layout/stavesignlookups.h"
#include "qscore/layout/widthmarkscope.h"
#include "qscore/objects/musicobjectimpl.h"
#include "qscore/objects/note.h"
#include "qscore/objects/objectid.h"
#include "qscore/objects/smartquantiseprops.h"
#include "qscore/song/iselectlist.h"
#include "qscore/song/isong.h"
#include "qscore/song/locksong.h"

namespace qs {

namespace {

// The object as a selection entry; null for one that cannot be selected.
std::shared_ptr<ISelectable> SelectableOf(const std::shared_ptr<IPersistable>& object,
                                          KindCast<MusicObjectImpl, IPersistable>& asScoreObject)
{
    std::shared_ptr<ISelectable> selectable = AsNote(object);
    if (!selectable) selectable = asScoreObject(object);
    if (!selectable) selectable = std::dynamic_pointer_cast<ISelectable>(object);
    return selectable;
}

} // namespace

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

AutoLayout::~AutoLayout() = default;

AutoLayout::Entries AutoLayout::TakeSpareEntries()
{
    Entries entries;
    entries.swap(m_spareEntries);
    entries.clear();
    return entries;
}

void AutoLayout::KeepSpareEntries(Entries& entries)
{
    entries.clear();
    if (entries.capacity() > m_spareEntries.capacity()) m_spareEntries.swap(entries);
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
    // The steps ask for the bar of each note; none files a time signature.
    const WidthMarkScope marks(song->GetGlobalList());
    // Nor a clef or key signature: each stave's are gathered once, and the
    // key and clef of every note are found among its own stave's by tick,
    // rather than by a walk over every key signature of the song.
    const bl::StaveSignLookups::ClefScope signs(song->GetKeySigList());

    ClearUseList();
    SetUseFlagOnSelectedObjects();
    // What the notes sound, so that every bar they are written into is spelt to sound the same.
    std::optional<KeptSounds> sounds;
    if (options.ConcatenateNotes || options.AudioQuantise || options.VisualQuantise || options.AutoSplit) {
        sounds.emplace(*song, m_defaultNumerator, m_defaultDenominator);
    }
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
    // Whether the selection stands as a rebuild from the use list leaves it:
    // each object once, the note list's before the other list's.
    bool rebuilt = false;
    if (options.VisualQuantise) {
        // Quantising replaces each note by new pieces; their ids join the use
        // list so that the later steps work on them.
        std::vector<unsigned> keptIds;
        bool named = false;
        RunStep("Visual quantising...", [&] { named = VisualQuantiseSelected(props, keptIds); });
        if (named) {
            RebuildSelectionFromKeptAndMade(keptIds);
        } else {
            RebuildSelectionFromUseFlag(m_useList);
            SetUseFlagOnSelectedObjects();
        }
        rebuilt = true;
    }
    // The steps from rests to beams move no note and select none, so they
    // share one grouping of the selected notes, made when the first needs it.
    std::optional<NoteGroups> groups;
    if (options.AutoSplit) {
        // Each cut files a new piece, whose id joins the use list.
        const std::size_t madeBefore = m_useList.size();
        RunStep("Splitting overlapping notes...", [this, &groups] { SplitOverlaps(groups); });
        const bool cut = m_useList.size() != madeBefore;
        // A split that cut no note in a rebuilt selection changed nothing:
        // the selection, the use list and the grouping it walked stand as
        // they would be rebuilt.
        if (cut || !rebuilt) {
            // Kept only when the selection is extended by what the split made.
            std::optional<NoteGroups> extended;
            if (rebuilt && groups) extended = GroupsWithPieces(std::move(*groups));
            groups.reset();
            if (rebuilt && ExtendRebuiltSelection(Naming::Selection)) {
                groups = std::move(extended);
            } else {
                RebuildSelectionFromUseFlag(m_useList);
                SetUseFlagOnSelectedObjects();
            }
        }
    }
    if (sounds) sounds->Respell(*song);
    const auto noteGroups = [&]() -> const NoteGroups& {
        if (!groups) groups = SelectedNotesByStaveAndTrack(*song);
        return *groups;
    };
    if (options.AutoRest) {
        RunStep("Clearing old rests...", [this] { RemoveSelectedRests(); });
        RunStep("Generating new rests...", [&] { AddRests(noteGroups()); });
    }
    if (options.AutoOrient) RunStep("Setting stem orientations...", [this] { AutoOrientation(); });
    if (options.AutoFlip) RunStep("Flipping note heads...", [&] { AutoHeadFlip(noteGroups()); });
    if (options.AutoAccident) RunStep("Setting note accidentals...", [&] { AutoAccidentals(noteGroups()); });
    if (options.AutoBeam) {
        RunStep("Beaming notes...", [&] { AutoBeams(noteGroups()); });
        groups.reset();
        if (!ExtendRebuiltSelection(Naming::Nothing)) RebuildSelectionFromUseFlag(m_useList);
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
    const auto& selected = song->GetSelectList().GetObjects();
    m_useList.reserve(m_useList.size() + selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i) {
        ReadAhead(selected, i);
        m_useList.push_back(static_cast<unsigned>(selected[i]->GetId()));
    }
}

void AutoLayout::RebuildSelectionFromUseFlag(std::vector<unsigned>& ids)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    // The note list's objects come first, then the other list's, each in the
    // ids' order, each once. Many ids name objects a step has taken out (each
    // quantised note), so room is made for the objects found, not for every
    // id: a selection table sized by the ids was twice as big as it needed to
    // be, and every probe into it the slower.
    if (!m_used) m_used = std::make_unique<UsedEntries>();
    UsedEntries& used = *m_used;
    used.Find(song->GetNoteList(), song->GetExtrasList(), ids);
    ids.clear();

    // Rebuilt without a notice per object: the page is laid out and drawn
    // afresh when the run ends, and drawing shows what is selected. The
    // entries name each object once, so none is asked after first.
    Entries selecting = TakeSpareEntries();
    selecting.reserve(used.Notes().size() + used.Extras().size());
    KindCast<MusicObjectImpl, IPersistable> asScoreObject;
    const auto select = [&](const std::shared_ptr<IPersistable>& object) {
        if (auto selectable = SelectableOf(object, asScoreObject)) selecting.push_back(std::move(selectable));
    };
    // Each entry lies in its list's node and names an object elsewhere: the
    // node is read into the cache further ahead than its object, which can
    // only be found once the node is there.
    const auto selectAll = [&](const std::vector<UsedEntries::Entry>& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i + 2 * kReadAhead < entries.size()) __builtin_prefetch(entries[i + 2 * kReadAhead]);
            if (i + kReadAhead < entries.size()) ReadObjectAhead(entries[i + kReadAhead]->get());
            select(*entries[i]);
        }
    };
    selectAll(used.Notes());
    const std::size_t notes = selecting.size();
    selectAll(used.Extras());
    KeepRebuilt(selecting.size(), notes);
    // The selection's former entries come back in the vector and are let go
    // with the selection already whole.
    song->GetSelectList().ReplaceObjects(selecting);
    KeepSpareEntries(selecting);
}

void AutoLayout::RebuildSelectionFromKeptAndMade(const std::vector<unsigned>& keptIds)
{
    const auto song = LockSong(m_song);
    if (!song) return;
    const ObjectList& notes = song->GetNoteList();
    const ObjectList& extras = song->GetExtrasList();
    Entries selecting = TakeSpareEntries();
    Entries extraEntries;
    selecting.reserve(keptIds.size() + m_made.size());
    // The ids of the entries, in their order: the use list that names the selection.
    std::vector<unsigned> noteIds;
    std::vector<unsigned> extraIds;
    noteIds.reserve(keptIds.size() + m_made.size());
    KindCast<MusicObjectImpl, IPersistable> asScoreObject;
    const auto select = [&](const std::shared_ptr<IPersistable>& object, unsigned id, Entries& into,
                            std::vector<unsigned>& ids) {
        if (auto selectable = SelectableOf(object, asScoreObject)) {
            into.push_back(std::move(selectable));
            ids.push_back(id);
        }
    };
    // The kept ids are found as a rebuild finds them, each once: in the note
    // list first, else in the other list.
    std::vector<unsigned> sorted(keptIds);
    std::ranges::sort(sorted);
    const bool repeats = std::ranges::adjacent_find(sorted) != sorted.end();
    std::unordered_set<unsigned> seen;
    for (const unsigned id : keptIds) {
        if (repeats && !seen.insert(id).second) continue;
        const int key = static_cast<int>(id);
        if (const auto inNotes = notes.FindById(key); inNotes != notes.end()) {
            select(inNotes->second, id, selecting, noteIds);
        } else if (const auto inExtras = extras.FindById(key); inExtras != extras.end()) {
            select(inExtras->second, id, extraEntries, extraIds);
        }
    }
    // Each made object was filed in its own list and is still there.
    for (auto& made : m_made) {
        const int list = made->GetListType();
        const auto id = static_cast<unsigned>(made->GetId());
        if (list == kNoteList) {
            selecting.push_back(std::move(made));
            noteIds.push_back(id);
        } else if (list == kExtrasList) {
            extraEntries.push_back(std::move(made));
            extraIds.push_back(id);
        }
    }
    const std::size_t notePart = selecting.size();
    selecting.insert(selecting.end(), std::make_move_iterator(extraEntries.begin()),
                     std::make_move_iterator(extraEntries.end()));
    KeepRebuilt(selecting.size(), notePart);
    song->GetSelectList().ReplaceObjects(selecting);
    KeepSpareEntries(selecting);
    noteIds.insert(noteIds.end(), extraIds.begin(), extraIds.end());
    m_useList.swap(noteIds);
}

bool AutoLayout::ExtendRebuiltSelection(Naming naming)
{
    const auto song = LockSong(m_song);
    if (!song || !m_rebuilt) return false;
    // Whatever left a list, or was filed besides what was made, would change
    // what a rebuild finds. An object named as made that is not new (a beam
    // notes already had) may stand in the selection already, and one of
    // neither list is not one a rebuild would find.
    const auto madeHere = [this](const std::shared_ptr<MusicObjectImpl>& made) {
        const int list = made->GetListType();
        return made->GetId() >= m_rebuilt->firstNewId && (list == kNoteList || list == kExtrasList);
    };
    if (FiledEntries() != m_rebuilt->filed + m_made.size() || !std::ranges::all_of(m_made, madeHere)) return false;
    // The selection itself must stand as rebuilt.
    auto& selection = song->GetSelectList();
    const std::size_t count = m_rebuilt->count;
    if (static_cast<std::size_t>(selection.GetCount()) != count || m_rebuilt->notes > count) return false;
    Entries notes;
    Entries extras;
    std::vector<unsigned> noteIds;
    std::vector<unsigned> extraIds;
    for (auto& made : m_made) {
        const bool inNotes = made->GetListType() == kNoteList;
        (inNotes ? noteIds : extraIds).push_back(static_cast<unsigned>(made->GetId()));
        (inNotes ? notes : extras).push_back(std::move(made));
    }
    const std::size_t selectedBefore = m_rebuilt->notes;
    const std::size_t notePart = selectedBefore + notes.size();
    const std::size_t madeCount = notes.size() + extras.size();
    selection.InsertObjects(selectedBefore, notes, extras);
    // The use list names the selection as rebuilt, then what was made;
    // unless an entry left the selection since, its names are taken as they
    // stand rather than asked of every object again.
    std::vector<unsigned> named;
    if (naming == Naming::Selection && m_useList.size() == count + madeCount) {
        named.reserve(m_useList.size());
        const auto head = m_useList.begin();
        named.insert(named.end(), head, head + static_cast<std::ptrdiff_t>(selectedBefore));
        named.insert(named.end(), noteIds.begin(), noteIds.end());
        named.insert(named.end(), head + static_cast<std::ptrdiff_t>(selectedBefore),
                     head + static_cast<std::ptrdiff_t>(count));
        named.insert(named.end(), extraIds.begin(), extraIds.end());
    }
    KeepRebuilt(count + madeCount, notePart);
    if (naming == Naming::Selection) {
        if (named.empty() && count + madeCount > 0) {
            SetUseFlagOnSelectedObjects();
        } else {
            m_useList.swap(named);
        }
    }
    return true;
}

// The use list, and what the steps made, are used up.
void AutoLayout::KeepRebuilt(std::size_t count, std::size_t notes)
{
    m_rebuilt = Rebuilt{count, notes, FiledEntries(), g_nextObjectId.load()};
    m_made.clear();
    m_useList.clear();
}

void AutoLayout::UseMade(std::shared_ptr<MusicObjectImpl> made)
{
    m_useList.push_back(static_cast<unsigned>(made->GetId()));
    m_made.push_back(std::move(made));
}

std::size_t AutoLayout::FiledEntries() const
{
    const auto song = LockSong(m_song);
    return song ? song->GetNoteList().size() + song->GetExtrasList().size() : 0;
}

// The list keeps its room: the next step names as many objects again.
void AutoLayout::ClearUseList()
{
    m_useList.clear();
    m_made.clear();
}

namespace {

// A selection at least a quarter as big as the note list is looked for in
// the whole list: finding the stretch it spans would read every selected
// object once more, for a stretch that is most of the list.
constexpr std::size_t kWholeListShare = 4;

// The stretch of the note list that holds the selected notes; empty when none is selected.
std::pair<ObjectList::const_iterator, ObjectList::const_iterator> SelectedStretch(const ISelectList& selection,
                                                                                  const ObjectList& notes)
{
    if (static_cast<std::size_t>(selection.GetCount()) * kWholeListShare >= notes.size()) {
        return {notes.begin(), notes.end()};
    }
    auto lowest = std::numeric_limits<ObjectList::key_type>::max();
    ObjectList::key_type highest = 0;
    bool anyNote = false;
    for (const auto& entry : selection.GetObjects()) {
        if (const auto* note = AsNote(entry.get())) {
            anyNote = true;
            lowest = std::min(lowest, note->GetKey());
            highest = std::max(highest, note->GetKey());
        }
    }
    if (!anyNote) return {notes.end(), notes.end()};
    return {notes.lower_bound(lowest), notes.upper_bound(highest)};
}

} // namespace

// Only the stretch of the note list that the selection spans is walked, so a
// small selection in a big song costs little.
AutoLayout::NoteGroups AutoLayout::SelectedNotesByStaveAndTrack(const ISong& song) const
{
    const ISelectList& selection = song.GetSelectList();
    const ObjectList& notes = song.GetNoteList();
    const auto [first, last] = SelectedStretch(selection, notes);
    if (first == last) return {};

    std::unordered_map<const Stave*, std::size_t> staveOrder;
    for (const auto& stave : song.GetStaves()) staveOrder.emplace(stave.get(), staveOrder.size());
    std::unordered_map<const Track*, std::size_t> trackOrder;
    for (const auto& track : song.GetTracks()) trackOrder.emplace(track.get(), trackOrder.size());

    std::map<std::pair<std::size_t, std::size_t>, NoteGroup> groups;
    // Neighbouring notes mostly share a stave and track: their group is kept at hand.
    std::pair<const Stave*, const Track*> lastOwners{nullptr, nullptr};
    NoteGroup* lastGroup = nullptr;
    // Whether a note is selected is read from a table apart from the notes.
    const auto readSelectionAhead = [&selection](const ObjectList::value_type& entry) {
        if (const Note* note = AsNote(static_cast<const IPersistable*>(entry.second.get())))
            selection.ReadAheadOf(static_cast<const ISelectable*>(note));
    };
    WalkReadingAheadTwice(first, last, readSelectionAhead, [&](const ObjectList::value_type& entry) {
        const Note* note = AsNote(static_cast<const IPersistable*>(entry.second.get()));
        if (!note || !selection.IsSelected(static_cast<const ISelectable*>(note))) return;
        const std::pair<const Stave*, const Track*> owners{note->GetStave().get(), note->GetTrack().get()};
        if (!lastGroup || owners != lastOwners) {
            const auto stave = staveOrder.find(owners.first);
            const auto track = trackOrder.find(owners.second);
            if (stave == staveOrder.end() || track == trackOrder.end()) return;
            lastGroup = &groups[{stave->second, track->second}];
            lastOwners = owners;
        }
        lastGroup->push_back(std::static_pointer_cast<Note>(entry.second));
    });
    NoteGroups result;
    result.reserve(groups.size());
    for (auto& [order, group] : groups) result.push_back(std::move(group));
    return result;
}

} // namespace qs
