#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/iuserinteraction.h"
#include "qscore/dlg/editorcontext.h"
#include "qscore/dlg/transferrequest.h"
#include "qscore/dlg/validator.h"

namespace qs {
class ControlFlags;
class ISong;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

// The steps the editors of tempo marks, time signatures, tuplets and regions
// share around their own fill, convert and apply functions.

// The song the object is filed in when an editor may change it now: empty
// while the song plays (unless the editor works while playing), when the
// editor has no user interaction to ask, or when the song is gone.
[[nodiscard]] std::shared_ptr<ISong> SongToEdit(const EditorContext& editors, const MusicObjectImpl& object,
                                                bool evenWhilePlaying = false);

// The settings that decide how positions read; the defaults when the context has none.
[[nodiscard]] std::shared_ptr<const ControlFlags> FlagsOf(const EditorContext& editors);

// Opens the editor's own undo step; everything it applies next is undone at once.
void OpenEditStep(ISong& song, const std::string& caption);

// Tells the page that the object changed, through the editor's notifier.
void AnnounceRefresh(const EditorContext& editors, const MusicObjectImpl& object);

// Runs the editor's dialog over the record. Convert turns a confirmed record
// into the values to apply, or gives the message of the field that cannot be
// applied; it runs before the dialog closes, so a bad field keeps it open with
// its message. The converted values on OK; nothing on Cancel or when a
// confirmed field is still bad (its message is shown then, as the dialog
// shows it).
template <class Args, class Convert>
auto RunEditorDialog(platform::IUserInteraction& ui, int dialogId, Args& args, const Convert& convert)
    -> std::optional<typename std::invoke_result_t<const Convert&, const Args&>::value_type>
{
    const auto check = [&convert](const Args& confirmed) -> std::optional<std::string> {
        auto converted = convert(confirmed);
        if (!converted) return converted.error();
        return std::nullopt;
    };
    if (RunTransferDialog<Args>(ui, dialogId, args, check) != platform::Answer::Ok) return std::nullopt;
    auto converted = convert(args);
    if (!converted) {
        ShowValidatorMessage(ui, converted.error());
        return std::nullopt;
    }
    return std::move(*converted);
}

} // namespace qs::dlg
