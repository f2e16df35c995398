#pragma once

#include <memory>
#include <span>
#include <vector>

#include <gsl/gsl>

#include "qscore/base/cleftype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/dialogargs/addstaveargs.h"
#include "qscore/layout/istavesignmaker.h"

namespace qs {

class Clef;
class IEditSettings;
class INotifier;
class ISong;
class IUndoManager;
class KeySig;
class Layout;
class Stave;
struct PageViewState;
struct StaveDescription;

// A new stave with the clef and key signature every stave starts with, and
// the later keys it was asked for, not yet filed in the song. The markings
// make the signs (IStaveSignMaker); the layout only hands them on.
struct NewStave {
    std::shared_ptr<Stave> stave;
    std::shared_ptr<Clef> clef;
    std::shared_ptr<KeySig> keySig;
    std::vector<std::shared_ptr<KeySig>> laterKeySigs;
};

// Making, deleting and editing a stave as the user asks. Made for one call
// and dropped: it keeps nothing between calls. Deleting and editing record
// every change in the undo operation the caller opened.
class StaveOperations {
public:
    // With the page's view, a stave that goes or hides takes the page's
    // current position and marker off it, to the stave the page's layout
    // shows next; the window that shows them hands both over.
    explicit StaveOperations(const ScoreServices& services, PageViewState* view = nullptr,
                             const Layout* layout = nullptr);

    // The stave with a clef of the type given and C major, both at tick 0,
    // and a key signature for each later key. Nothing is filed, numbered or
    // announced.
    [[nodiscard]] NewStave CreateStave(ClefType clef, const StaveDescription& description,
                                       std::span<const IStaveSignMaker::LaterKey> laterKeys = {}) const;
    // Files a new stave after the others with its clef and key signature, each
    // recorded so that one undo takes all three away.
    void FileNewStave(const NewStave& made) const;
    // Removes the stave with its clefs, key signatures and notes, and moves
    // the current position and the insertion marker off it; the edit mode is
    // many objects while the notes go. False, with nothing changed, for a
    // stave that is not in the song.
    bool DeleteStave(const std::shared_ptr<ISong>& song, const std::shared_ptr<Stave>& stave,
                     IEditSettings& editSettings) const;
    // Applies the Edit Stave record; a field refused by a locked track is skipped.
    bool ApplyStaveEdit(const std::shared_ptr<ISong>& song, const data::AddStaveArgs& args,
                        const std::shared_ptr<Stave>& stave) const;

private:
    // The stave that takes over positions on a stave that goes: the first
    // shown on the current line, or the next one when that is the stave itself.
    [[nodiscard]] std::shared_ptr<Stave> StaveAfterDeleting(const ISong& song,
                                                            const std::shared_ptr<Stave>& stave) const;
    void MovePositionsOff(const ISong& song, const std::shared_ptr<Stave>& stave) const;
    void DetachStaveMarkings(ISong& song, const std::shared_ptr<Stave>& stave) const;
    static void DeleteStaveAndNotes(ISong& song, const std::shared_ptr<Stave>& stave, IEditSettings& editSettings);
    void ApplyFirstClef(ISong& song, int clefTypeIndex, const std::shared_ptr<Stave>& stave) const;
    void ApplyVisibility(bool visible, const std::shared_ptr<Stave>& stave) const;
    void RedrawWholePage() const;

    std::shared_ptr<ISong> m_song;
    gsl::not_null<INotifier*> m_notifier;
    gsl::not_null<IUndoManager*> m_undoManager;
    const ControlFlagsStore* m_controlFlags;
    const IScoreSettings* m_settings;
    std::shared_ptr<const IStaveSignMaker> m_signs;
    PageViewState* m_view;
    const Layout* m_layout;
};

} // namespace qs
