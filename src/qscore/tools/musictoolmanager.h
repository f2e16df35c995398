#pragma once

#include <memory>
#include <utility>

namespace qs {

class IMusicTool;

// Keeps the current editing tool. Tools are chosen by their type number
// (1 is the pointer).
class MusicToolManager {
public:
    int GetCurrentToolType() const { return m_toolType; }
    std::shared_ptr<IMusicTool> GetCurrentTool() const { return m_currentTool; }
    void SetCurrentTool(int toolType) { m_toolType = toolType; }
    void SetCurrentTool(std::shared_ptr<IMusicTool> tool) { m_currentTool = std::move(tool); }

private:
    int m_toolType{0};
    std::shared_ptr<IMusicTool> m_currentTool;
};

} // namespace qs
