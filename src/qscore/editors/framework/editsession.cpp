/*
 * Starts an edit of a song and applies it as one undo step. Each way of starting checks that an
 * edit may begin and then gathers the song, flags and undo manager into a session, which the
 * caller later asks to apply its changes.
 */
#include "qscore/editors/framework/editsession.h"

#include <utility>

#include "qscore/context/controlflags.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"
#include "qscore/song/undostepwatch.h"

namespace qs::dlg {

// The session shares ownership of the song and flags but holds the undo manager as a plain
// pointer, so the manager must outlive it.
EditSession::EditSession(std::shared_ptr<ISong> song, std::shared_ptr<const ControlFlags> flags,
                         IUndoManager* undoManager)
    : m_song(std::move(song)),
      m_flags(std::move(flags)),
      m_undoManager(undoManager)
{}

std::optional<EditSession> EditSession::Start(const EditorContext& editors, const IPartOwner& object,
                                              bool evenWhilePlaying)
{
    auto song = SongToEdit(editors, object, evenWhilePlaying);
    if (!song) return std::nullopt;
    return EditSession(std::move(song), FlagsOf(editors), UndoManagerOf(editors.context));
}

std::optional<EditSession> EditSession::Start(const EditorContext& editors, std::shared_ptr<ISong> song)
{
    if (!song || !MayEditNow(editors)) return std::nullopt;
    return EditSession(std::move(song), FlagsOf(editors), UndoManagerOf(editors.context));
}

void EditSession::Apply(const std::string& caption, const std::function<void()>& apply) const
{
    // The watch is created before the step opens and questioned after apply has run, so its span
    // covers the whole edit.
    const UndoStepWatch watch(m_undoManager);
    OpenEditStep(*m_song, caption);
    apply();
    // OK on a dialog whose values were left as they were changes nothing.
    (void)watch.DropIfEmpty();
}

} // namespace qs::dlg
