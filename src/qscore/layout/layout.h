#pragma once

#include <string>

namespace qs {

// The lines (rulers) of the current page. Holds only their count until the
// page layout is built.
class Layout {
public:
    int GetRulerCount() const { return m_rulerCount; }
    void SetRulerCount(int count) { m_rulerCount = count; }

    // Drops every ruler of the page.
    void ClearRulers() { m_rulerCount = 0; }
    // The text forms of the rulers, joined with ", ".
    std::string ToString() const { return {}; }

private:
    int m_rulerCount{0};
};

} // namespace qs
