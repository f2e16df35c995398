#pragma once

#include <memory>

#include "qscore/base/songsettings.h"

namespace qs {

class IQSContext;
class ISong;
class IUndoManager;
struct SongDefinitions;

// The song the program shows and edits now, and the undo manager that keeps
// its edits. The program's context keeps them beside its roles; the role is
// declared here, with the song, so that the context's own interfaces name
// nothing above the context. A caller asks a context for it through SongOf,
// UndoManagerOf and CurrentSongOf.
class ICurrentSong {
public:
    virtual ~ICurrentSong() = default;

    [[nodiscard]] virtual std::shared_ptr<ISong> GetSong() const = 0;
    // The song becomes the current one quietly, showing what was shown: any
    // setting it holds none of it takes from those shown until now.
    virtual void SetSong(const std::shared_ptr<ISong>& song) = 0;
    // A song read from a file becomes the current song with the settings it
    // holds (any it holds none of, as a file that does not say them, it takes
    // from those shown until now); a changed staff space or division is
    // announced so the page is drawn again, and the definitions the file
    // brought join the lists. Nothing of the song is copied into the program.
    virtual void TakeSong(const std::shared_ptr<ISong>& song, const SongDefinitions& definitions) = 0;
    // An opened song is taken so and shown from the page given (page 1 for
    // one below 2): the steps recorded on the song before are forgotten, its
    // first track becomes current, the page's lines and pages are laid out
    // afresh for it and the note heads fit its staff space. All of it is done
    // before anything paints, so the page is built once, at the right page.
    virtual void OpenSong(const std::shared_ptr<ISong>& song, const SongDefinitions& definitions, int page) = 0;
    // The song settings shown now: every one of the current song's, or the
    // program's own while there is no song.
    [[nodiscard]] virtual SongSettings GetSongSettings() const = 0;
    // The definitions a song merged into the current one brings join the
    // symbol and guitar-tab lists, where a name already listed keeps its
    // definition; each one added is announced.
    virtual void AddSongDefinitions(const SongDefinitions& definitions) = 0;
    // The settings a merged or pasted file holds replace those of the current
    // song (its texts only where the load's filter let them be read); what
    // the file does not say stays, and so does the crotchet length the song
    // is counted in. A changed staff space or division is announced.
    virtual void TakeSongSettings(SongSettings read) = 0;
    // Replaces the song by an empty one and resets the per-song state.
    virtual void InitNewSong() = 0;
    [[nodiscard]] virtual IUndoManager* GetUndoManager() const = 0;
};

// The context's current song or undo manager; null without a context, for a
// context that keeps no song, or before it has one.
[[nodiscard]] std::shared_ptr<ISong> SongOf(const IQSContext* context);
[[nodiscard]] std::shared_ptr<ISong> SongOf(const IQSContext& context);
[[nodiscard]] IUndoManager* UndoManagerOf(const IQSContext* context);
[[nodiscard]] IUndoManager* UndoManagerOf(const IQSContext& context);
// The role itself, to change the current song; raises std::logic_error for a
// context that keeps no song.
[[nodiscard]] ICurrentSong& CurrentSongOf(IQSContext& context);
[[nodiscard]] const ICurrentSong& CurrentSongOf(const IQSContext& context);

} // namespace qs
