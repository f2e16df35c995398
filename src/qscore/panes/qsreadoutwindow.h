#pragma once

#include <QLineEdit>

#include "common/musictypes.h"
#include "qscleancore/keptconnections.h"

namespace qs {

class INotifier;
class IQSContext;

// The player bar's read-out: a position of the song as bar:beat:tick,
// following the player's "Play.Tick". A position the user types in the same
// form is handed on when the field is left or Return is pressed.
class QSReadoutWindow : public QLineEdit {
    Q_OBJECT

public:
    QSReadoutWindow(IQSContext& context, INotifier& notifier, QWidget* parent);

    // -1 leaves the text as it is.
    void ShowTick(Tick tick);

signals:
    // The tick of a typed position; a text that names none is not handed on.
    void PositionTyped(Tick tick);

private:
    void TakeTypedPosition();

    IQSContext& m_context;
    KeptConnections m_tickConnection;
};

} // namespace qs
