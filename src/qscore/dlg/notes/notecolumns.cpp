/*
 * Lays out the shared body of the two note dialogs as a two by two grid of group boxes. The dialog
 * makes its controls first and hands over pointers to them; Build then puts them into layouts,
 * which gives them new parent widgets but leaves their values alone. The small helpers fill forms
 * and the accidental grid, and the static functions make and read controls whose order carries
 * meaning.
 */
#include "qscore/dlg/notes/notecolumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qs::dlg {
namespace {

// A row with a label of its own ignores its text, as the drum row from Shared does with an empty
// text. Otherwise Qt makes the label from the text.
void AddRows(QFormLayout* form, const std::vector<NoteColumns::Row>& rows)
{
    for (const auto& row : rows) {
        if (row.label != nullptr)
            form->addRow(row.label, row.field);
        else
            form->addRow(row.text, row.field);
    }
}

QGroupBox* FormGroup(QWidget* parent, const QString& title, const std::vector<NoteColumns::Row>& rows)
{
    auto* group = title.isEmpty() ? new QGroupBox(parent) : new QGroupBox(title, parent);
    AddRows(new QFormLayout(group), rows);
    return group;
}

// Fills column by column, three to a column: index 4, Double Sharp, lands in row 1, column 1. The
// buttons end up under one parent widget, which is what makes Qt's radio buttons exclude each
// other.
void AddAccidentals(QGridLayout* grid, const std::vector<QRadioButton*>& accidentals)
{
    for (std::size_t i = 0; i < accidentals.size(); ++i)
        grid->addWidget(accidentals[i], static_cast<int>(i % 3), static_cast<int>(i / 3));
}

} // namespace

QWidget* NoteColumns::Build(QWidget* parent) const
{
    auto* columns = new QWidget(parent);
    auto* grid = new QGridLayout(columns);
    grid->setContentsMargins(0, 0, 0, 0);
    std::vector<Row> noteRows{{"Beat", beat},   {"Duration", duration}, {"Velocity", velocity}, {"Patch", patch},
                              {"Track", track}, {"Stave", stave},       {"Channel", channel},   {"Accent", accent}};
    noteRows.insert(noteRows.end(), moreNoteRows.begin(), moreNoteRows.end());
    grid->addWidget(FormGroup(parent, {}, noteRows), 0, 0);

    auto* pitch = new QGroupBox("Pitch", parent);
    auto* pitchLayout = new QVBoxLayout(pitch);
    // Made without a parent; its widgets get theirs when addLayout below hands the form to the
    // pitch box.
    auto* pitchForm = new QFormLayout;
    AddRows(pitchForm, {{"Octave", octave}, {"Note", noteLetter}, midi, drum});
    pitchLayout->addLayout(pitchForm);
    if (accidentalsTitle.isEmpty()) {
        auto* accidentalGrid = new QGridLayout;
        AddAccidentals(accidentalGrid, accidentals);
        pitchLayout->addLayout(accidentalGrid);
    } else {
        auto* frame = new QGroupBox(accidentalsTitle, parent);
        AddAccidentals(new QGridLayout(frame), accidentals);
        pitchLayout->addWidget(frame);
    }
    grid->addWidget(pitch, 0, 1);

    grid->addWidget(FormGroup(parent, offsetsTitle, offsetRows), 1, 0);

    auto* flagGroup = new QGroupBox(parent);
    auto* flagGrid = new QGridLayout(flagGroup);
    int row = 0;
    // Here row counts flags, not grid rows: the third flag has 2 and goes to row 1, column 0.
    for (QCheckBox* box : flags) {
        flagGrid->addWidget(box, row / 2, row % 2);
        ++row;
    }
    grid->addWidget(flagGroup, 1, 1);
    return columns;
}

QComboBox* NoteColumns::DropDownList(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // The width follows the minimum length of 14 characters, not the longest item, so a long patch
    // or track name does not stretch the column.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(14);
    return box;
}

std::vector<QRadioButton*> NoteColumns::AccidentalButtons(QWidget* parent)
{
    std::vector<QRadioButton*> buttons;
    for (const char* text : {"None", "Sharp", "Flat", "Natural", "Double Sharp", "Double Flat"})
        buttons.push_back(new QRadioButton(text, parent));
    return buttons;
}

int NoteColumns::CheckedAccidental(const std::vector<QRadioButton*>& accidentals)
{
    for (std::size_t i = 0; i < accidentals.size(); ++i) {
        if (accidentals[i]->isChecked()) return static_cast<int>(i);
    }
    return 0;
}

} // namespace qs::dlg
