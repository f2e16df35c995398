#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "qscore/dlg/framework/transferdialog.h"
#include "qscore/editors/settings/metronomeargs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qs::dlg {

struct MetronomeNote;

// Metronome Configuration: the device, the count-in, when it clicks, and the
// sound of the down beat and the other beats, with buttons that play one
// note of each and a running click. While a test note sounds the dialog
// stays open; a running click stops when the dialog closes.
class MetronomeDlg : public TransferDialog {
    Q_OBJECT

public:
    MetronomeDlg(QWidget* parent, MetronomeArgs& args, platform::IUserInteraction& ui);
    ~MetronomeDlg() override;

    void PlayDn();
    void PlayUp();
    // Starts the click, or stops the one running.
    void PlayOrStop();
    [[nodiscard]] bool IsNoteSounding() const { return *m_noteSounding; }
    [[nodiscard]] bool IsClickRunning() const { return m_clickRunning; }

    void reject() override;

protected:
    void DoTransferData(TransferDirection direction) override;
    // Every beat's field as the test buttons read it, so OK stores no number read from junk.
    bool CanClose() override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Beat {
        QLineEdit* patch;
        QLineEdit* channel;
        QLineEdit* pitch;
        QLineEdit* velocity;
        QLineEdit* duration;
    };

    [[nodiscard]] Beat MakeBeat(const char* name);
    // The note the beat's fields give; a field that gives none is reported.
    [[nodiscard]] std::optional<MetronomeNote> ReadBeat(const Beat& beat, const char* name);
    void PlayNote(const Beat& beat, const char* name);
    void StopClick();
    void UpdateButtons();

    MetronomeArgs& m_args;
    Beat m_down;
    Beat m_up;
    QLineEdit* m_countIn;
    QCheckBox* m_onRecord;
    QCheckBox* m_onPlay;
    QComboBox* m_device;
    QPushButton* m_playDown;
    QPushButton* m_playUp;
    QPushButton* m_click;
    // Set here, cleared by the note's own thread when it has ended; shared
    // so that a late clearing never reaches a dialog that has gone.
    std::shared_ptr<std::atomic<bool>> m_noteSounding{std::make_shared<std::atomic<bool>>(false)};
    bool m_clickRunning{false};
};

} // namespace qs::dlg
