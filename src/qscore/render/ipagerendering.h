#pragma once

namespace qs {

class IQSContext;
class RenderInput;

// What the page's parts are made and painted with, kept by the program's
// context beside its roles. It is declared here, with the input, so that the
// context's own interfaces name nothing above the context; a caller asks a
// context for it through RenderInputOf.
class IPageRendering {
public:
    virtual ~IPageRendering() = default;

    [[nodiscard]] virtual const RenderInput& GetRenderInput() const = 0;
};

// The context's render input; null for no context or one that draws no page.
[[nodiscard]] const RenderInput* RenderInputOf(const IQSContext* context);
[[nodiscard]] const RenderInput* RenderInputOf(const IQSContext& context);

} // namespace qs
