#pragma once

#include <expected>
#include <optional>
#include <string>

#include "common/logfont.h"
#include "qscore/editors/texts/lyricargs.h"

namespace qs {
class IQSContext;
class Lyric;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// The limits of the Edit Lyric fields.
inline constexpr int kLyricHighestY = 100;

// The words that refuse a value of one of the lyric's fields outside its range.
[[nodiscard]] std::string LyricRangeMessage(const char* field, double lowest, double highest);

// A confirmed Edit Lyric record, converted. The offset is in page units and
// given only when the user changed its text.
struct LyricEdit {
    std::string stave;
    std::string track;
    std::string text;
    int pitch{0};
    int alignment{0};
    std::optional<int> xAdjust;
    LogFont font;
    bool applyToLine{false};
};

[[nodiscard]] LyricArgs FillLyricArgs(const Lyric& lyric, const IQSContext& context);
// The height must be from -100 to 100 and the offset from -500 to 500 in
// the user's units, and no wider than a song file keeps; filledOffset is the offset text the record was filled with.
[[nodiscard]] std::expected<LyricEdit, std::string>
ConvertLyricArgs(const LyricArgs& args, const std::string& filledOffset, const IQSContext& context);
// As one undoable step, "Edit Lyric", or "Delete Lyric" when the text was
// emptied: the syllable, or with applyToLine every lyric on its stave at its
// height, takes the stave, track, height, alignment, offset and font; the
// edited syllable also takes the text. An empty text deletes them.
void ApplyLyricEdit(Lyric& lyric, const LyricEdit& edit);
// Runs Edit Lyric over the syllable and applies it. Nothing while the song
// plays; true on OK.
bool EditLyric(const EditorContext& editors, Lyric& lyric);

} // namespace qs::dlg
