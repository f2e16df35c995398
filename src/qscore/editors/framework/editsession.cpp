#include "qscore/editors/framework/editsession.h"

#include <utility>

#include "qscore/context/controlflags.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/markings/markingeditorsteps.h"
#include "qscore/song/isong.h"

namespace qs::dlg {

EditSession::EditSession(std::shared_ptr<ISong> song, std::shared_ptr<const ControlFlags> flags)
    : m_song(std::move(song)),
      m_flags(std::move(flags))
{}

std::optional<EditSession> EditSession::Start(const EditorContext& editors, const IPartOwner& object,
                                              bool evenWhilePlaying)
{
    auto song = SongToEdit(editors, object, evenWhilePlaying);
    if (!song) return std::nullopt;
    return EditSession(std::move(song), FlagsOf(editors));
}

std::optional<EditSession> EditSession::Start(const EditorContext& editors, std::shared_ptr<ISong> song)
{
    if (!song || !MayEditNow(editors)) return std::nullopt;
    return EditSession(std::move(song), FlagsOf(editors));
}

void EditSession::Apply(const std::string& caption, const std::function<void()>& apply) const
{
    OpenEditStep(*m_song, caption);
    apply();
}

} // namespace qs::dlg
