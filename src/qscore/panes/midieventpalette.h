#pragma once

#include "qscore/panes/objectpalette.h"

namespace qs {

// The MIDI events the note tool places (control change, pitch wheel,
// channel pressure, system exclusive) and the tempo mark.
class MidiEventPalette final : public ObjectPalette {
    Q_OBJECT

public:
    MidiEventPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

protected:
    void EvCommand(int id) override;
};

} // namespace qs
