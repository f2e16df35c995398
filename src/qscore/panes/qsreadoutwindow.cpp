/*
 * Turns ticks into bar:beat:tick text and typed text back into ticks. Ticks come in from the
 * "Play.Tick" key or from direct ShowTick calls; typed positions go out through the PositionTyped
 * signal, and the field itself moves no marker. Both directions need the current song and the
 * control flags, and do nothing while either is absent.
 */
#include "qscore/panes/qsreadoutwindow.h"

#include <charconv>
#include <string>

#include <boost/signals2/connection.hpp>

#include "common/barbeattick.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/listkey.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/editors/framework/positiontext.h"
#include "qscore/layout/bararithmetic.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

QSReadoutWindow::QSReadoutWindow(IQSContext& context, INotifier& notifier, QWidget* parent)
    : QLineEdit(parent),
      m_context(context)
{
    setObjectName("PlayReadout");
    setFixedSize(70, 28);
    // The announcement may come from any thread: the text changes on the window's own.
    m_tickConnection.Keep(notifier.ConnectKey("Play.Tick", false, [this](const std::string& value) {
        Tick tick = 0;
        // A value that doesn't start with a number, or one too large for a Tick, is dropped and
        // the text stays.
        if (std::from_chars(value.data(), value.data() + value.size(), tick).ec != std::errc{}) return;
        QMetaObject::invokeMethod(
            this, [this, tick] { ShowTick(tick); }, Qt::AutoConnection);
    }));
    // Only a text the user changed is taken: leaving the field as shown hands nothing on.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (isModified()) TakeTypedPosition();
    });
}

void QSReadoutWindow::TakeTypedPosition()
{
    // Clearing the flag first means that a second editingFinished, such as losing focus after
    // Return, doesn't hand the same text on again.
    setModified(false);
    const auto song = SongOf(m_context);
    const auto flags = m_context.Services().GetControlFlags();
    if (!song || !flags) return;
    const auto tick = dlg::TickFromPositionText(*song, *flags, text().toStdString());
    if (tick) emit PositionTyped(KeyableTick(*tick));
}

void QSReadoutWindow::ShowTick(Tick tick)
{
    if (tick == -1) return;
    const auto song = SongOf(m_context);
    const auto flags = m_context.Services().GetControlFlags();
    if (!song || !flags) return;
    const BarBeatTick position = TickToBarBeatTick(song->GetGlobalList(), tick, song->GetCrotchetDuration(),
                                                   flags->defaultNumerator, flags->defaultDenominator);
    // setText also resets the modified flag, so a position shown here is never mistaken for a
    // typed one.
    setText(QString::fromStdString(FormatBarBeatTick(position)));
}

} // namespace qs
