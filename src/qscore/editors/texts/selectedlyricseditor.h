#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qscore/editors/framework/editorcontext.h"
#include "qscore/editors/framework/icollectioneditor.h"
#include "qscore/editors/texts/selectedlyricsargs.h"
#include "qscore/song/lyriceditdata.h"

namespace qs {
class ISelectList;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

// The alignment choice that leaves each lyric's own.
inline constexpr int kLeaveAlignment = 3;

// Edits every selected lyric at once in the Edit Selected Lyrics dialog; OK
// applies what the user set as one undo step "Edit Selected Lyrics".
class SelectedLyricsEditor : public ICollectionEditor {
public:
    explicit SelectedLyricsEditor(const EditorContext& editors) : m_editors(editors) {}

    // "no lyrics are selected" when there are none.
    bool Edit() const override;

private:
    EditorContext m_editors;
};

// Whether every selected object is a lyric; true for an empty selection too.
[[nodiscard]] bool OnlyLyricsSelected(const ISelectList& selection);
// The lyrics of the selection, in selection order.
[[nodiscard]] std::vector<std::shared_ptr<MusicObjectImpl>> SelectedLyrics(const ISelectList& selection);
// The record for the lyrics (none when there are none): the track and stave
// lists with the shared name selected or an added "[multiple]", and each
// value the lyrics share as it is shown, else "[multiple]".
[[nodiscard]] std::optional<SelectedLyricsArgs> MakeSelectedLyricsArgs(const std::vector<std::string>& tracks,
                                                                       const std::vector<std::string>& staves,
                                                                       const ISelectList& selection, double unitFactor,
                                                                       const std::string& units);
// What every lyric takes from the confirmed record. A number field must be a
// number or "[multiple]"; an offset still showing what it was filled with,
// and a font left at "[multiple]", change nothing.
[[nodiscard]] std::expected<LyricEditData, std::string> GetEditData(const SelectedLyricsArgs& args,
                                                                    const SelectedLyricsArgs& filled);

} // namespace qs::dlg
