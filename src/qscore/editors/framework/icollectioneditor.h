#pragma once

namespace qs::dlg {

// Edits the song's current selection as a whole.
class ICollectionEditor {
public:
    virtual ~ICollectionEditor() = default;
    // True when anything changed.
    virtual bool Edit() const = 0;
};

} // namespace qs::dlg
