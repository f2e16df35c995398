#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>

#include "platform/iuserinteraction.h"
#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/runeditordialog.h"

namespace qs {
class ControlFlags;
class IPartOwner;
class IPersistable;
class ISong;
} // namespace qs

namespace qs::dlg {

// The steps the editors of tempo marks, time signatures, tuplets and regions
// share around their own fill, convert and apply functions.

// Whether an editor may change the song now: not while the song plays
// (unless the editor works while playing), nor with no user interaction to ask.
[[nodiscard]] bool MayEditNow(const EditorContext& editors, bool evenWhilePlaying = false);

// The song the object is filed in when an editor may change it now: empty
// while the song plays (unless the editor works while playing), when the
// editor has no user interaction to ask, or when the song is gone.
[[nodiscard]] std::shared_ptr<ISong> SongToEdit(const EditorContext& editors, const IPartOwner& object,
                                                bool evenWhilePlaying = false);

// The settings that decide how positions read; the defaults when the context has none.
[[nodiscard]] std::shared_ptr<const ControlFlags> FlagsOf(const EditorContext& editors);

// Opens the editor's own undo step; everything it applies next is undone at once.
void OpenEditStep(ISong& song, const std::string& caption);

// Tells the page that the object changed, through the editor's notifier.
void AnnounceRefresh(const EditorContext& editors, const IPersistable& object);

} // namespace qs::dlg
