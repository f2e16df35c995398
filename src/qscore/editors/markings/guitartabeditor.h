#pragma once

#include <expected>
#include <string>

#include "common/logfont.h"
#include "qscore/editors/markings/tabargs.h"
#include "qscore/markings/iguitartabedit.h"

namespace qs {
class ControlFlags;
class IMusicObjectView;
class IQSContext;
class ISong;
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// How far from the stave's middle line a chord may stand, in staff steps.
inline constexpr int kTabHighestPosition = 100;

// A confirmed Edit Guitar Tab record: the chord's edit and the chords' font.
struct TabEdit {
    IGuitarTabEdit::Edit chord;
    LogFont font;
};

// The record for the chord: the tracks with its own selected, the known
// chords by name with its own selected, its place and height, its flags and
// the context's chord font.
[[nodiscard]] TabArgs FillTabArgs(const IMusicObjectView& tab, const ISong& song, const IQSContext& context,
                                  const ControlFlags& flags);
// The chord must be one of the list, the place a bar:beat:tick of the song
// and the height within kTabHighestPosition.
[[nodiscard]] std::expected<TabEdit, std::string> ConvertTabArgs(const TabArgs& args, const ISong& song,
                                                                 const ControlFlags& flags);
// Runs Edit Guitar Tab over the chord and applies it as one step "Edit
// Tab"; the font becomes every chord's. Nothing while the song plays; true on OK.
bool EditGuitarTab(const EditorContext& editors, MusicObjectImpl& tab);

} // namespace qs::dlg
