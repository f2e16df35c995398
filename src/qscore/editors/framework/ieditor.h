#pragma once

#include <memory>

namespace qs {
class MusicObjectImpl;
} // namespace qs

namespace qs::dlg {

// Edits one score object in its own dialog.
class IEditor {
public:
    virtual ~IEditor() = default;
    // True when the user confirmed (the object may have changed), false when nothing was done.
    virtual bool Edit(const std::shared_ptr<MusicObjectImpl>& object) const = 0;
};

} // namespace qs::dlg
