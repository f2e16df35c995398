#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qs {
class ControlFlags;
class IPartOwner;
class ISong;
class IUndoManager;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// One edit of the song through a dialog: started before the record is
// filled, so that no dialog opens for an edit that could not be applied,
// and applied in an undo step of its own once the user confirmed. An editor
// converts the record before it applies, so a cancelled or refused dialog
// leaves the song as it was, with no step to roll back.
class EditSession {
public:
    // The session over the object's song: none while the song plays (unless
    // the editor works while playing), when the editor has no user
    // interaction to ask, or when the song is gone.
    [[nodiscard]] static std::optional<EditSession> Start(const EditorContext& editors, const IPartOwner& object,
                                                          bool evenWhilePlaying = false);
    // The same over a song that no object holds (a track's, the selection's).
    [[nodiscard]] static std::optional<EditSession> Start(const EditorContext& editors, std::shared_ptr<ISong> song);

    [[nodiscard]] ISong& Song() const { return *m_song; }
    [[nodiscard]] const std::shared_ptr<ISong>& SharedSong() const { return m_song; }
    // The settings that decide how positions read, as they were at the start.
    [[nodiscard]] const ControlFlags& Flags() const { return *m_flags; }

    // Opens the undo step named caption and applies the confirmed edit in
    // it: everything apply changes is undone at once. An edit that changed
    // nothing (OK on the values as they were) leaves no step.
    void Apply(const std::string& caption, const std::function<void()>& apply) const;

private:
    EditSession(std::shared_ptr<ISong> song, std::shared_ptr<const ControlFlags> flags, IUndoManager* undoManager);

    std::shared_ptr<ISong> m_song;
    std::shared_ptr<const ControlFlags> m_flags;
    IUndoManager* m_undoManager;
};

} // namespace qs::dlg
