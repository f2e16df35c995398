#pragma once

#include <expected>
#include <memory>
#include <string>

#include "qscore/editors/staves/stavetitleargs.h"

namespace qs {
class IQSContext;
class ISong;
class Stave;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// The most characters of a title that can be kept for the pages after the first.
inline constexpr int kMostTitleCharacters = 50;

// The stave's name with the context's stave-title settings.
[[nodiscard]] StaveTitleArgs FillStaveTitleArgs(const Stave& stave, const IQSContext& context);
// As in Edit Stave, a title is required and must be the stave's own; the
// count of characters must be from 0 to kMostTitleCharacters.
[[nodiscard]] std::expected<StaveTitleArgs, std::string> ConvertStaveTitleArgs(const StaveTitleArgs& args,
                                                                               const ISong& song, const Stave& stave);
// Renames the stave in an undoable step of its own, "Edit Stave Titles";
// the title settings are the program's and are not undone.
void ApplyStaveTitleEdit(IQSContext& context, ISong& song, Stave& stave, const StaveTitleArgs& edit);
// Runs Stave Titles over the stave and applies it. Nothing while the song
// plays; true on OK.
bool EditStaveTitles(const EditorContext& editors, const std::shared_ptr<Stave>& stave);

} // namespace qs::dlg
