#pragma once

#include <cstddef>

#include "qscore/panes/objectpalette.h"

namespace qs {

// The ornament signs. Besides a click, the main window's "next ornament"
// command steps through them, even while the palette is hidden.
class OrnamentPalette final : public ObjectPalette {
    Q_OBJECT

public:
    static constexpr int kNextOrnamentCommand = 2317;

    OrnamentPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    // Chooses the ornament after the current one, the first after the last.
    void NextOrnament() { EvCommand(kNextOrnamentCommand); }
    [[nodiscard]] std::size_t GetCurrentIndex() const { return m_currentIndex; }

protected:
    void EvCommand(int id) override;

private:
    std::size_t m_currentIndex{0};
};

} // namespace qs
