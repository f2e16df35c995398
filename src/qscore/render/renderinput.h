#pragma once

#include <memory>
#include <vector>

namespace qs {

class IDisplayRequests;
class IMusicObjectView;
class IPageGeometry;
class IPartPainter;
class IProgramServices;
class IQSContext;
class IViewSettings;
class KindRenderer;
class Layout;
class PartPainter;

// What making and painting a page's parts reads beyond the score objects
// themselves: the layout, the page geometry with the settings of the song
// being drawn, the view settings, the control flags and whether the pointer
// drags. Whoever has render make or paint parts hands it in, so that render
// never asks a score object for the program's context. The parts keep it
// through their painters, so it lives as long as the parts it made: the
// program's context keeps the one its display list's parts are made with.
class RenderInput {
public:
    explicit RenderInput(IQSContext& context);
    ~RenderInput();
    RenderInput(const RenderInput&) = delete;
    RenderInput& operator=(const RenderInput&) = delete;

    // The whole context, for the drawing helpers that read several of its
    // roles at once (the page's fonts, sign scopes, the grace-note scope).
    [[nodiscard]] IQSContext& Context() const { return m_context; }
    // Null for a context that lays out no page.
    [[nodiscard]] Layout* GetLayout() const;
    [[nodiscard]] IPageGeometry& Geometry() const;
    [[nodiscard]] IViewSettings& View() const;
    [[nodiscard]] const IProgramServices& Services() const;
    [[nodiscard]] const IDisplayRequests& Requests() const;

    // The painter of the renderer's parts made with this input; it lives as
    // long as the input.
    [[nodiscard]] const IPartPainter* PainterOf(const KindRenderer& renderer) const;
    // The painter of the object's kind's renderer; null for a kind without one.
    [[nodiscard]] const IPartPainter* PainterOf(const IMusicObjectView& object) const;

private:
    IQSContext& m_context;
    // By the renderers' numbers; made the first time a renderer's part is.
    mutable std::vector<std::unique_ptr<PartPainter>> m_painters;
};

} // namespace qs
