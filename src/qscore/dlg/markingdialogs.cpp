#include "qscore/dlg/markingdialogs.h"

#include "qscore/dlg/endofsongedit.h"
#include "qscore/dlg/ornamentedit.h"
#include "qscore/markings/endofsong.h"
#include "qscore/markings/ornament.h"
#include "qscore/objects/symbol.h"

namespace qs::dlg {

std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object)
{
    // A rest sign's dialog says "Edit Rest", but its step is an ornament's.
    if (auto* ornament = dynamic_cast<Ornament*>(&object))
        return EditOrnament(editors, *ornament, ornament->EditCaption(), "Edit Ornament");
    if (dynamic_cast<Symbol*>(&object) != nullptr) return EditOrnament(editors, object, "Edit Symbol", "Edit Symbol");
    if (auto* mark = dynamic_cast<EndOfSong*>(&object)) return EditEndOfSong(editors, *mark);
    return std::nullopt;
}

} // namespace qs::dlg
