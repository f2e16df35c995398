#pragma once

#include "qscore/panes/objectpalette.h"

namespace qs {

// The dynamic marks, from the softest down to the loudest, then the sudden
// changes; each is placed as an ornament sign.
class DynamicPalette final : public ObjectPalette {
    Q_OBJECT

public:
    DynamicPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

protected:
    void EvCommand(int id) override;
};

} // namespace qs
