#pragma once

#include <expected>
#include <string>

#include "qscore/editors/texts/textargs.h"
#include "qscore/markings/itextedit.h"

namespace qs {
class IMusicObjectView;
class IQSContext;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// The placement choice and page number of a text's pages code, and back.
struct TextPlacement {
    int placement{1};
    int page{1};
};
[[nodiscard]] TextPlacement PlacementOfPages(int onPages);
[[nodiscard]] int PagesOfPlacement(const TextPlacement& placement);

[[nodiscard]] TextArgs FillTextArgs(const IMusicObjectView& text, const IQSContext& context);
// The place must be within kTextLargestPosition of the page's corner, and
// within what a song file keeps, and a single page must be numbered from 1.
// A place whose text still shows what the record was filled with keeps the
// text's own.
[[nodiscard]] std::expected<ITextEdit::Edit, std::string>
ConvertTextArgs(const TextArgs& args, const TextArgs& filled, const IMusicObjectView& text, const IQSContext& context);
// "Edit Text" applies the edit; an empty text is deleted as one step "Delete Text".
void ApplyTextEdit(MusicObjectImpl& text, const ITextEdit::Edit& edit);
// Runs Edit Text over the text and applies it. Nothing while the song plays; true on OK.
bool EditText(const EditorContext& editors, MusicObjectImpl& text);

} // namespace qs::dlg
