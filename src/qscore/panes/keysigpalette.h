#pragma once

#include "common/keysigtype.h"
#include "qscore/panes/objectpalette.h"

namespace qs {

// The fourteen key signatures with one to seven flats or sharps (C major,
// with none, has no button); the chosen one is placed by the note tool.
class KeySigPalette final : public ObjectPalette {
    Q_OBJECT

public:
    KeySigPalette(QWidget* parent, IQSContext& context, INotifier& notifier, IPaletteHost& host);

    [[nodiscard]] KeySigType GetKeySigType() const { return m_keySigType; }

protected:
    void EvCommand(int id) override;

private:
    void BuildPrototype(HXJBitButton& button);

    KeySigType m_keySigType{KeySigType::Invalid};
};

} // namespace qs
