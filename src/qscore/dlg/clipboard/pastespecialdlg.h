#pragma once

#include <QDialog>

#include <utility>
#include <vector>

#include "qscore/editors/files/pastespecialargs.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform::qt {
class QtUserInteraction;
} // namespace platform::qt

namespace qs::dlg {

// The filter sets of the operations (reading and writing files, merging,
// pasting, playing, recording): which tracks and staves an operation takes,
// which kinds of object and MIDI event it keeps and which controllers pass.
// It edits a copy of the record's sets, every type's edits kept while the
// user switches between types, and writes the copy back only on OK.
class PasteSpecialDlg : public QDialog {
    Q_OBJECT

public:
    PasteSpecialDlg(QWidget* parent, data::PasteSpecialArgs& args);

    void accept() override;

    // The type whose filter the controls show.
    [[nodiscard]] int CurrentType() const { return m_currentType; }
    [[nodiscard]] bool IsAdvanced() const { return m_advanced; }

    // Makes the interaction run this dialog for data::kPasteSpecialDialogId.
    static void Register(platform::qt::QtUserInteraction& interaction);

private:
    using FlagBox = std::pair<QAbstractButton*, Filter::Flag>;

    QCheckBox* AddCheckBox(QWidget* parent, const char* text, const char* name, Filter::Flag flag);
    QRadioButton* AddScopeButton(QWidget* parent, const char* text, const char* name, Filter::Flag flag);
    void BuildLayout();
    void Connect();

    Filter& Working() { return m_working[m_currentType]; }
    void ToggleView();
    void LoadFilter(int type);
    void StoreFilter();
    void SwitchType(int type);
    void RefreshSummary();
    void ApplySummary();
    void ApplyControlChangeRule();
    // "On" from the override when the filter has one, else from the mask.
    void ShowSelectedController();
    // "On" from the mask bit of the selected controller; off when none is selected.
    void ShowMaskBit();
    void ScopeClicked(QRadioButton* clicked, QRadioButton* other);
    void ApplyScopeEnabling();
    void AfterTouchEnabling();
    void SetControllerMask(bool on);
    void RestoreControllerMask();
    void ControllerClicked();
    [[nodiscard]] int SelectedController() const;

    data::PasteSpecialArgs& m_args;
    FilterSets m_working;
    int m_currentType;
    bool m_advanced{true};

    std::vector<FlagBox> m_flagBoxes;
    QRadioButton* m_tracks{};
    QRadioButton* m_currentTrack{};
    QRadioButton* m_staves{};
    QRadioButton* m_currentStave{};
    QCheckBox* m_midiEvents{};
    std::vector<QCheckBox*> m_staveOptions;
    std::vector<QCheckBox*> m_trackOptions;
    std::vector<QCheckBox*> m_eventBoxes;
    QCheckBox* m_noteOnOff{};
    QCheckBox* m_afterTouch{};
    QCheckBox* m_defeat{};
    std::vector<QRadioButton*> m_typeButtons;
    QPushButton* m_viewButton{};
    QGroupBox* m_eventGroup{};
    QGroupBox* m_controlGroup{};
    QListWidget* m_controllers{};
    QCheckBox* m_controllerOn{};
    QPushButton* m_allOn{};
    QPushButton* m_allOff{};
    QPushButton* m_restore{};
};

} // namespace qs::dlg
