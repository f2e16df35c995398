#pragma once

namespace qs {

class DisplayList;
class IQSContext;

// The list of the page's parts, kept by the program's context beside its
// roles. It is declared here, with the list, so that the context's own
// interfaces name nothing above the context; a caller asks a context for it
// through DisplayListOf.
class IPageParts {
public:
    virtual ~IPageParts() = default;

    [[nodiscard]] virtual DisplayList* GetDisplayList() const = 0;
};

// The context's display list; null without a context, or for a context that
// shows no page.
[[nodiscard]] DisplayList* DisplayListOf(const IQSContext* context);
[[nodiscard]] DisplayList* DisplayListOf(const IQSContext& context);

} // namespace qs
