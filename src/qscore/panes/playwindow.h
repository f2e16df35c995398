#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "common/musictypes.h"
#include "qscleancore/keptconnections.h"

namespace qs {

class HXJBitButton;
class INotifier;
class IPlayWindowModel;
class IQSContext;
class PlayBar;
class QSReadoutWindow;
class RecordWindow;

// The player bar under the tool bar: rewind, play, pause, stop and record
// buttons, the play bar over the song, the record strip under it and the
// position read-out. The buttons drive the play window model; their
// states follow the model's, on the window's own thread.
class PlayWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtonWidth = 36;
    static constexpr int kButtonHeight = 26;
    static constexpr int kReadoutWidth = 70;
    static constexpr int kHeight = 28;

    PlayWindow(IQSContext& context, INotifier& notifier, QWidget* parent);
    ~PlayWindow() override;

    // The model the buttons drive; the owner keeps it alive while it is set.
    void SetModel(IPlayWindowModel* model);
    [[nodiscard]] IPlayWindowModel* GetModel() const { return m_model; }

    // Stops the model and waits, a few seconds at most, for it to say it
    // has stopped, handling window events meanwhile; always true.
    bool CanClose();
    // Re-reads the song's length, the markers and the read-out.
    void UpdateFromSong(Tick end);
    void UpdateFromCurrentSong();
    // A button's command: 322 play, 326 pause, 325 stop, 327 rewind, 323 record.
    void OnCommand(int id);

    [[nodiscard]] HXJBitButton& GetButton(int id) const;
    [[nodiscard]] PlayBar& GetPlayBar() const { return *m_playBar; }
    [[nodiscard]] RecordWindow& GetRecordWindow() const { return *m_recordWindow; }
    [[nodiscard]] QSReadoutWindow& GetReadout() const { return *m_readout; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] bool IsBusy() const;
    void UpdateButtons();
    void LayOut();

    IQSContext& m_context;
    INotifier& m_notifier;
    IPlayWindowModel* m_model{nullptr};
    std::array<HXJBitButton*, 5> m_buttons{};
    QSReadoutWindow* m_readout;
    RecordWindow* m_recordWindow;
    PlayBar* m_playBar;
    int m_nextX{0};
    KeptConnections m_connections;
};

} // namespace qs
