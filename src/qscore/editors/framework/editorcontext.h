#pragma once

#include <memory>

#include "common/objecttype.h"

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class INotifier;
class IQSContext;
} // namespace qs

namespace qs::dlg {

class IEditor;

// What every object editor needs: where its dialog runs (the user
// interaction, owned by the main window), the context, and the notifier
// through which it announces the edited object's refresh.
struct EditorContext {
    platform::IUserInteraction* ui{nullptr};
    IQSContext* context{nullptr};
    INotifier* notifier{nullptr};

    // The editor for objects of that kind, or none for a kind without one
    // (the list is in objecteditors.cpp, beside the objects with dialogs of their own).
    [[nodiscard]] std::unique_ptr<IEditor> MakeEditor(ObjectType type) const;
};

} // namespace qs::dlg
