#pragma once

#include <memory>

namespace qs {

class IFrameWindow;
class IMusicTool;
class IPageWindow;
class IQSBaseWindow;
class IStateFactory;

// The windows and the editing tool the core reaches through the context: the
// main window, its warning service, the page window, the current tool and
// the factory of the program's state report. Each is null until it is handed over.
class IWindowPorts {
public:
    virtual ~IWindowPorts() = default;

    virtual IFrameWindow* GetFrameWindow() const = 0;
    virtual void SetFrameWindow(IFrameWindow* frame) = 0;

    // The main window's warning service; null until the main window is handed over.
    virtual IQSBaseWindow* GetBaseWindow() const = 0;
    virtual IPageWindow* GetPageWindow() const = 0;
    virtual void SetPageWindow(IPageWindow* page) = 0;

    virtual std::shared_ptr<IMusicTool> GetCurrentTool() const = 0;
    virtual void SetCurrentTool(int toolType) = 0;

    virtual IStateFactory* GetStateFactory() const = 0;
};

} // namespace qs
