#pragma once

#include <optional>

namespace qs {
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

struct EditorContext;

// Ornaments, rest signs, free symbols and end-of-song marks open dialogs of
// their own rather than an object editor: runs the object's dialog and
// answers whether it was confirmed, or nothing for any other object.
[[nodiscard]] std::optional<bool> EditWithOwnDialog(const EditorContext& editors, MusicObjectImpl& object);

} // namespace qs::dlg
