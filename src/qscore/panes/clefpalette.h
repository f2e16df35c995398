#pragma once

#include "qscore/base/cleftype.h"
#include "qscore/panes/objectpalette.h"

namespace qs {

// The clef changes: treble, bass, alto, tenor and the two clefs with an
// octave mark (the drum clef belongs to a stave, not to a change).
class ClefPalette final : public ObjectPalette {
    Q_OBJECT

public:
    ClefPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    [[nodiscard]] ClefType GetClefType() const { return m_clefType; }

protected:
    void EvCommand(int id) override;

private:
    void BuildPrototype(HXJBitButton& button);

    ClefType m_clefType{ClefType::Treble};
};

} // namespace qs
