#pragma once

#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace qs::dlg {

// The two columns Edit Note and Edit Selected Notes share: the note's boxes
// and its pitch above, its offsets and its flags below. The dialogs make the
// controls themselves (their order of making is their tab order); this lays
// them out, one way for both.
struct NoteColumns {
    struct Row {
        QString text;
        QWidget* field;
        // Shown in place of the text where the dialog hides or greys the label.
        QLabel* label = nullptr;
    };

    // The note's boxes; further rows follow Accent.
    QWidget* beat;
    QWidget* duration;
    QWidget* velocity;
    QWidget* patch;
    QWidget* track;
    QWidget* stave;
    QWidget* channel;
    QWidget* accent;
    std::vector<Row> moreNoteRows;
    // The pitch's boxes: Octave and Note, then these two.
    QWidget* octave;
    QWidget* noteLetter;
    Row midi;
    Row drum;
    std::vector<QRadioButton*> accidentals;
    // Empty: the accidentals sit under the pitch rows without a frame.
    QString accidentalsTitle;
    QString offsetsTitle;
    std::vector<Row> offsetRows;
    std::vector<QCheckBox*> flags;

    // The controls both dialogs have under the same names, the note's and
    // the pitch's boxes; the rest is the dialog's own.
    template <class Dialog>
    [[nodiscard]] static NoteColumns Shared(const Dialog& dialog)
    {
        return {.beat = dialog.m_beat,
                .duration = dialog.m_duration,
                .velocity = dialog.m_velocity,
                .patch = dialog.m_patch,
                .track = dialog.m_track,
                .stave = dialog.m_stave,
                .channel = dialog.m_channel,
                .accent = dialog.m_accent,
                .octave = dialog.m_octave,
                .noteLetter = dialog.m_noteLetter,
                .midi = {"MIDI", dialog.m_midi},
                .drum = {{}, dialog.m_drum, dialog.m_drumLabel},
                .accidentals = dialog.m_accidentals};
    }

    [[nodiscard]] QWidget* Build(QWidget* parent) const;

    [[nodiscard]] static QComboBox* DropDownList(QWidget* parent);
    // None, Sharp, Flat, Natural, Double Sharp, Double Flat: the order of
    // the accidental's index in the records.
    [[nodiscard]] static std::vector<QRadioButton*> AccidentalButtons(QWidget* parent);
    // The index of the checked accidental, 0 (none) where none is checked.
    [[nodiscard]] static int CheckedAccidental(const std::vector<QRadioButton*>& accidentals);
};

} // namespace qs::dlg
