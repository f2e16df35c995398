#pragma once

#include "qscore/panes/objectpalette.h"

namespace qs {

// The marks where playing and recording start and stop. A placed mark moves
// the song's own marker of its kind.
class PlayerPalette final : public ObjectPalette {
    Q_OBJECT

public:
    PlayerPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

protected:
    void EvCommand(int id) override;
};

} // namespace qs
