#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>
#include <gsl/gsl>

#include "common/musictypes.h"
#include "qscleancore/symbolindex.h"
#include "qscore/autolayout/iautolayout.h"
#include "qscore/autolayout/notereadingtable.h"
#include "qscore/base/doubledotted.h"

namespace qs {

class INotifier;
class ISelectable;
class ISong;
class MusicObjectImpl;
class Note;
class NoteValueNames;
class Ornament;
struct SmartQuantiseProps;
class Stave;
class Track;
class UsedEntries;
enum class BeamWarning : int;
namespace dlg {
struct AutoLayoutArgs;
} // namespace dlg

// Reworks the notation of the selected music in one run: joins tied notes,
// quantises, cuts overlapping notes, writes rests into gaps, points stems and
// ties, flips heads in seconds, decides which accidentals show, and beams beat
// groups. Every change goes through the objects' own setters, so the whole
// run lands in the undo step its caller opened.
//
// The steps hand the selection on through a list of object ids (the use
// list): the selection recorded before a step plus what the steps make.
class AutoLayout final : public IAutoLayout {
public:
    // Makes a rest sign and files it in the song with its undo record.
    using OrnamentFactory = std::function<std::shared_ptr<Ornament>(
        const std::shared_ptr<Track>&, const std::shared_ptr<Stave>&, Tick, NotePitch, SymbolIndex)>;
    using BeamWarningCallback = std::function<bool(BeamWarning)>;
    using NoteGroup = std::vector<std::shared_ptr<Note>>;
    // The selected notes, one group per stave and track (staves in the song's
    // order, tracks in the song's order within each), each group in the note
    // list's order.
    using NoteGroups = std::vector<NoteGroup>;

    struct Settings {
        Tick crotchet{240};
        int defaultNumerator{4};
        int defaultDenominator{4};
        DoubleDotted doubleDotted{DoubleDotted::No};
    };

    // The options and the note-value table are not owned: they must outlive the run.
    static std::shared_ptr<AutoLayout> Create(const std::shared_ptr<ISong>& song, gsl::not_null<INotifier*> notifier,
                                              const Settings& settings, const NoteValueNames& noteValues,
                                              const dlg::AutoLayoutArgs& options, OrnamentFactory ornamentFactory,
                                              BeamWarningCallback beamWarning);

    AutoLayout(const std::shared_ptr<ISong>& song, gsl::not_null<INotifier*> notifier, const Settings& settings,
               const NoteValueNames& noteValues, const dlg::AutoLayoutArgs& options, OrnamentFactory ornamentFactory,
               BeamWarningCallback beamWarning);
    ~AutoLayout() override;
    AutoLayout(const AutoLayout&) = delete;
    AutoLayout& operator=(const AutoLayout&) = delete;

    std::expected<void, Error> Execute() override;
    void ConnectProgress(const std::function<void(const std::string&)>& slot) override;

    // --- the use list ---
    void SetUseFlagOnSelectedObjects();
    // The selection becomes the objects with these ids that still exist; the list is emptied.
    void RebuildSelectionFromUseFlag(std::vector<unsigned>& ids);
    void ClearUseList();
    [[nodiscard]] const std::vector<unsigned>& GetUseList() const { return m_useList; }

    // --- joining, quantising and cutting notes ---
    void CollapseConsecutiveNotes(DoubleDotted doubleDotted);
    // Writes each selected note again as pieces on a grid; the ids of the
    // pieces and their ties join the use list. True when the use list named
    // the selection entry for entry before the step: the ids of the objects
    // the step left in place are then in `keptIds`.
    bool VisualQuantiseSelected(const SmartQuantiseProps& props, std::vector<unsigned>& keptIds);
    // Cuts overlapping selected notes; each cut's new piece joins the use
    // list. The grouping of the selected notes it walked is left in `groups`.
    void SplitOverlaps(std::optional<NoteGroups>& groups);
    // Cuts the notes of a group that start together at the end of the
    // shortest, over and over, up to the limit; the pieces that still reach
    // past it stay in the group.
    void SplitGroupAt(NoteGroup& group, Tick limit);

    // --- rests ---
    void RemoveSelectedRests();
    void AddRests(const NoteGroups& groups);
    void FillGapAfterChord(NoteGroup& chord, const Note& previous, const Note& next);
    void FillGapWithRests(Tick from, Tick to, const std::shared_ptr<Track>& track, const std::shared_ptr<Stave>& stave);

    // --- stems, heads and accidentals ---
    void AutoOrientation();
    void AutoHeadFlip(const NoteGroups& groups);
    void FlipSecondsInChord(NoteGroup& chord);
    void AutoAccidentals(const NoteGroups& groups);

    // --- beams ---
    void AutoBeams(const NoteGroups& groups);
    void BeamNoteGroup(const NoteGroup& group);
    void AutoBeamOrientation();

private:
    using Entries = std::vector<std::shared_ptr<ISelectable>>;
    // The objects a step filed, in the order their ids joined the use list.
    using Made = std::vector<std::shared_ptr<MusicObjectImpl>>;
    // The selection as the last rebuild left it, less the rests taken out
    // since: how many entries, the first `notes` of them the note list's, how
    // many entries the two lists then held, and the first id an object made
    // since can have. Empty when no rebuild made it.
    struct Rebuilt {
        std::size_t count{0};
        std::size_t notes{0};
        std::size_t filed{0};
        int firstNewId{0};
    };

    // The selection becomes, as a rebuild from the use list would make it,
    // the objects filed under the kept ids (the use list's ids of objects the
    // step left in place, in their order), then the objects the step made;
    // the use list then names it. Looking up only the kept ids, rather than
    // walking both lists for a whole song's ids, is most of what a rebuild
    // cost after quantising.
    void RebuildSelectionFromKeptAndMade(const std::vector<unsigned>& keptIds);
    // Whether an extended selection is named in the use list for the next
    // step, or nothing is.
    enum class Naming : bool { Nothing, Selection };
    // After steps that filed only what they made and took out nothing but
    // the selected rests, the rebuilt selection stands as it was, with the
    // made objects of each list after those of its list: nothing needs
    // finding. False, changing nothing, when the selection may no longer be
    // as rebuilt.
    bool ExtendRebuiltSelection(Naming naming);
    // Notes the rebuilt selection as it now stands.
    void KeepRebuilt(std::size_t count, std::size_t notes);
    // The grouping the split walked with the notes it cut off filed in, each
    // group's in the note list's order: the grouping of the selection once
    // the made objects join it. Empty when the split did not record them.
    [[nodiscard]] std::optional<NoteGroups> GroupsWithPieces(NoteGroups groups) const;
    [[nodiscard]] std::size_t FiledEntries() const;
    // An object a step filed joins the use list, and what the step made.
    void UseMade(std::shared_ptr<MusicObjectImpl> made);

    // An empty list of selection entries with the room the last one
    // handed back had: the steps walk and rebuild a whole song's selection
    // several times, and fresh room for each cost a page fault per page.
    [[nodiscard]] Entries TakeSpareEntries();
    // Lets go of the entries and keeps their room for the next step.
    void KeepSpareEntries(Entries& entries);
    // Announces the step's text, then runs it.
    void RunStep(const char* text, const std::function<void()>& step);
    [[nodiscard]] NoteGroups SelectedNotesByStaveAndTrack(const ISong& song) const;
    // Where and how long each selected note is written, read with its stave
    // and track; empty without automatic resolution.
    [[nodiscard]] NoteReadingTable ReadSelectedNotes(const ISong& song, const SmartQuantiseProps& props) const;
    [[nodiscard]] Tick ResolutionTicks() const;
    // The pitch on the stave's middle line at the tick, by the clef in force
    // there; empty, and the lookup's error logged, when the stave has no clef.
    [[nodiscard]] static std::optional<NotePitch> MiddleLinePitch(const ISong& song,
                                                                  const std::shared_ptr<Stave>& stave, Tick tick);

    std::weak_ptr<ISong> m_song;
    gsl::not_null<INotifier*> m_notifier;
    const NoteValueNames& m_noteValues;
    const dlg::AutoLayoutArgs& m_options;
    DoubleDotted m_doubleDotted;
    OrnamentFactory m_ornamentFactory;
    BeamWarningCallback m_beamWarning;
    boost::signals2::signal<void(const std::string&)> m_progress;
    Tick m_crotchet;
    int m_defaultNumerator;
    int m_defaultDenominator;
    std::vector<unsigned> m_useList;
    Entries m_spareEntries;
    // Kept from one rebuild of the selection to the next, for its room.
    std::unique_ptr<UsedEntries> m_used;
    Made m_made;
    // Where the objects made for each group of the last split end in m_made.
    std::vector<std::size_t> m_madeByGroup;
    std::optional<Rebuilt> m_rebuilt;
};

} // namespace qs
