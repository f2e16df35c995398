#pragma once

namespace qs {

class IQSContext;
class Layout;
class PageDetails;

// The page's layout engine and its pages, kept by the program's context
// beside its roles. It is declared here, with the classes it hands out, so
// that the context's own interfaces name nothing above the context; a caller
// asks a context for it through LayoutOf and PageDetailsOf.
class IPageLayout {
public:
    virtual ~IPageLayout() = default;

    [[nodiscard]] virtual Layout* GetLayout() const = 0;
    [[nodiscard]] virtual PageDetails* GetPageDetails() const = 0;
};

// The context's layout or pages; null without a context, or for a context
// that lays out no page.
[[nodiscard]] Layout* LayoutOf(const IQSContext* context);
[[nodiscard]] Layout* LayoutOf(const IQSContext& context);
[[nodiscard]] PageDetails* PageDetailsOf(const IQSContext* context);
[[nodiscard]] PageDetails* PageDetailsOf(const IQSContext& context);

} // namespace qs
