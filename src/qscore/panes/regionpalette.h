#pragma once

#include "qscore/panes/objectpalette.h"

namespace qs {

// The marks that span or divide the music: pedal lines, hairpins, octave
// lines, repeat endings, bar marks, blank and custom space and the
// multi-bar rest.
class RegionPalette final : public ObjectPalette {
    Q_OBJECT

public:
    RegionPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

protected:
    void EvCommand(int id) override;
};

} // namespace qs
