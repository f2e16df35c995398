/*
 * Builds the Edit Track form and moves its values between the widgets and the caller's
 * EditTrackArgs. Besides the plain transfer it keeps the instrument list and the patch field in
 * step: choosing an instrument rewrites the patch number, and leaving the patch field moves the
 * list. Both ways convert with PatchShift, since list rows count from 0 while patches may be shown
 * from 1. Colour and patch changes stay in the widgets until DoTransferData writes them back.
 */
#include "qscore/dlg/staves/edittrackdlg.h"
#include "qscore/dlg/framework/refusetitle.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "qscore/dlg/framework/tcolourcontrol.h"
#include "qscore/editors/framework/numbertext.h"
#include "qscore/editors/staves/trackeditor.h"

namespace qs::dlg {

EditTrackDlg::EditTrackDlg(QWidget* parent, EditTrackArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Edit Track"),
      m_args(args),
      m_title(new QLineEdit(this)),
      m_instrument(new QComboBox(this)),
      m_visible(new QCheckBox("Visible", this)),
      m_editable(new QCheckBox("Editable", this)),
      m_printable(new QCheckBox("Printable", this)),
      m_selected(new QCheckBox("Selected", this)),
      m_selectNotes(new QCheckBox("Select all notes on track", this)),
      m_channel(new QLineEdit(this)),
      m_patch(new QLineEdit(this)),
      m_pitchOffset(new QLineEdit(this)),
      m_velocity(new QLineEdit(this)),
      m_colour(new TColourControl(this)),
      m_notes(new QLabel(this)),
      m_beams(new QLabel(this)),
      m_ties(new QLabel(this)),
      m_slurs(new QLabel(this))
{
    m_title->setObjectName("title");
    m_instrument->setObjectName("instrument");
    m_channel->setObjectName("channel");
    m_patch->setObjectName("patch");
    m_pitchOffset->setObjectName("pitchOffset");
    m_velocity->setObjectName("velocity");
    m_notes->setObjectName("notes");
    // A third state is needed for a track with only some of its notes selected;
    // TransferOptionalCheckBox carries it to and from the record.
    m_selectNotes->setTristate(true);
    Form()->addRow("Track Title", m_title);
    Form()->addRow("Inst. Name", m_instrument);
    auto* flags = new QHBoxLayout;
    for (QCheckBox* box : {m_visible, m_editable, m_printable, m_selected}) flags->addWidget(box);
    Form()->addRow(flags);

    auto* numbers = new QGridLayout;
    numbers->addWidget(new QLabel("Channel", this), 0, 0, Qt::AlignRight);
    numbers->addWidget(m_channel, 0, 1);
    numbers->addWidget(new QLabel("Patch", this), 0, 2, Qt::AlignRight);
    numbers->addWidget(m_patch, 0, 3);
    numbers->addWidget(new QLabel("Pitch offset", this), 1, 0, Qt::AlignRight);
    numbers->addWidget(m_pitchOffset, 1, 1);
    numbers->addWidget(new QLabel("Velocity", this), 1, 2, Qt::AlignRight);
    numbers->addWidget(m_velocity, 1, 3);
    Form()->addRow(numbers);

    auto* colour = new QHBoxLayout;
    colour->addWidget(m_colour);
    auto* choose = new QPushButton("Color...", this);
    choose->setObjectName("chooseColour");
    colour->addWidget(choose);
    colour->addStretch();
    Form()->addRow(colour);

    auto* selection = new QGroupBox(this);
    (new QVBoxLayout(selection))->addWidget(m_selectNotes);
    Form()->addRow(selection);
    auto* statistics = new QGroupBox("Statistics", this);
    auto* counts = new QGridLayout(statistics);
    counts->addWidget(new QLabel("Notes", this), 0, 0);
    counts->addWidget(m_notes, 0, 1);
    counts->addWidget(new QLabel("Ties", this), 0, 2);
    counts->addWidget(m_ties, 0, 3);
    counts->addWidget(new QLabel("Slurs", this), 1, 0);
    counts->addWidget(m_slurs, 1, 1);
    counts->addWidget(new QLabel("Beams", this), 1, 2);
    counts->addWidget(m_beams, 1, 3);
    Form()->addRow(statistics);

    connect(choose, &QPushButton::clicked, this, [this] { ChooseColour(); });
    // The activated signal comes from the user's choice and not from setCurrentIndex.
    // DoTransferData and PatchEdited can therefore move the list without InstrumentChosen
    // overwriting the patch field in return.
    connect(m_instrument, &QComboBox::activated, this, [this](int index) { InstrumentChosen(index); });
    // Sent when the field loses focus or Return is pressed, not on each keystroke, so the list
    // does not jump about while a number is half typed. The setText in InstrumentChosen does not
    // raise it either.
    connect(m_patch, &QLineEdit::editingFinished, this, [this] { PatchEdited(); });
}

void EditTrackDlg::DoTransferData(TransferDirection direction)
{
    TransferText(m_title, m_args.title, direction);
    TransferComboBox(m_instrument, m_args.instrument, direction);
    TransferCheckBox(m_visible, m_args.visible, direction);
    TransferCheckBox(m_editable, m_args.editable, direction);
    TransferCheckBox(m_printable, m_args.printable, direction);
    TransferCheckBox(m_selected, m_args.selected, direction);
    TransferOptionalCheckBox(m_selectNotes, m_args.selectNotes, direction);
    // The channel field can hold kNoChannelText in place of a number, hence a different transfer
    // from the three number fields below.
    TransferNumberOrNone(m_channel, m_args.channel, kNoChannelText, direction);
    TransferNumber(m_patch, m_args.patch, direction);
    TransferNumber(m_pitchOffset, m_args.pitchOffset, direction);
    TransferNumber(m_velocity, m_args.velocity, direction);
    if (direction == TransferDirection::Set) {
        m_notes->setText(QString::fromStdString(m_args.notes));
        m_beams->setText(QString::fromStdString(m_args.beams));
        m_ties->setText(QString::fromStdString(m_args.ties));
        m_slurs->setText(QString::fromStdString(m_args.slurs));
        m_colour->SetColour(m_args.colour);
        // The list shows the instrument of the patch the track plays.
        const int index = m_args.patch - PatchShift();
        // This must come after TransferComboBox, because it replaces the row set there. With
        // one-based patches, patch 1 gives row 0 and patch 41 gives row 40. A patch with no row in
        // the list gives -1, which leaves nothing selected.
        m_instrument->setCurrentIndex(index >= 0 && index < m_instrument->count() ? index : -1);
    } else {
        m_args.colour = m_colour->GetColour();
    }
}

void EditTrackDlg::InstrumentChosen(int index)
{
    // The reverse of the shift used on Set: row 40 is written as 41 with one-based patches and as
    // 40 otherwise. A negative row means no instrument, and the patch is left alone.
    if (index >= 0) m_patch->setText(QString::number(index + PatchShift()));
}

void EditTrackDlg::PatchEdited()
{
    // A text that is no whole number leaves the list as it is; OK refuses it.
    const auto typed = WholeNumber(m_patch->text().toStdString());
    if (!typed) return;
    // Kept as long long, the wider type, so a very large typed number is compared before anything
    // is narrowed to int.
    const long long index = *typed - PatchShift();
    if (index > kHighestPatch) {
        // The signal can arrive while focus is still moving to another widget, so focus is taken
        // back once control returns to the event loop. Passing the field as context drops the call
        // if the field is destroyed first. The list keeps its old row.
        QTimer::singleShot(0, m_patch, [patch = m_patch] { patch->setFocus(); });
        return;
    }
    // The cast is in range here, as the index has just been checked against the row count. A
    // negative index, such as patch 0 with one-based patches, clears the selection.
    m_instrument->setCurrentIndex(index >= 0 && index < m_instrument->count() ? static_cast<int>(index) : -1);
}

void EditTrackDlg::ChooseColour()
{
    const Colour now = m_colour->GetColour();
    const QColor chosen = QColorDialog::getColor(QColor(now.Red(), now.Green(), now.Blue()), this);
    // Cancelling the colour dialog gives an invalid colour, and the current one stays.
    if (!chosen.isValid()) return;
    m_colour->SetColour(Colour::FromRgb(static_cast<std::uint8_t>(chosen.red()),
                                        static_cast<std::uint8_t>(chosen.green()),
                                        static_cast<std::uint8_t>(chosen.blue())));
}

bool EditTrackDlg::CanClose() { return !RefuseTitle(UserInteraction(), m_args.titleRefusal, m_title); }

} // namespace qs::dlg
