/*
 * Edits the metronome settings and lets the user hear them before pressing OK. Both test notes and
 * the running click are built by ReadBeat from what the fields show now, not from the stored
 * arguments, and go to the device currently chosen in the list. A test note and the click exclude
 * each other: m_noteSounding and m_clickRunning record which is active, and UpdateButtons must
 * follow a change of either. A note ends through a callback that clears its flag and queues
 * UpdateButtons, while the click runs until StopClick.
 */
#include "qscore/dlg/settings/metronomedlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"
#include "qscore/editors/settings/imetronometester.h"
#include "qscore/editors/settings/metronomeeditor.h"

namespace qs::dlg {
namespace {

QLineEdit* NumberEdit(QWidget* parent, const std::string& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromStdString(name));
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

// MakeBeat and NumberEdit run in the initialiser list, which works because they need only the
// dialog as a parent, and the base class is already built by then.
MetronomeDlg::MetronomeDlg(QWidget* parent, MetronomeArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Metronome Configuration"),
      m_args(args),
      m_down(MakeBeat("down")),
      m_up(MakeBeat("up")),
      m_countIn(NumberEdit(this, "countIn")),
      m_onRecord(new QCheckBox("Record", this)),
      m_onPlay(new QCheckBox("Play", this)),
      m_device(new QComboBox(this)),
      m_playDown(new QPushButton("Note", this)),
      m_playUp(new QPushButton("Note", this)),
      m_click(new QPushButton("Play", this))
{
    m_device->setObjectName("device");
    m_playDown->setObjectName("playDown");
    m_playUp->setObjectName("playUp");
    m_click->setObjectName("click");
    Form()->addRow(m_device);

    auto* box = new QGroupBox("Metronome", this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Down", box), 0, 1);
    grid->addWidget(new QLabel("Up", box), 0, 2);
    const char* rows[] = {"Patch", "Channel", "Pitch", "Velocity", "Duration"};
    const Beat beats[] = {m_down, m_up};
    // Column 0 and row 0 of the grid hold the labels, so both indexes are shifted by one:
    // velocity, at index 3, lands in grid row 4, in column 1 for the down beat and 2 for the up
    // beat. The order of the fields must match the captions in rows.
    for (int column = 0; column < 2; ++column) {
        const Beat& beat = beats[column];
        QLineEdit* fields[] = {beat.patch, beat.channel, beat.pitch, beat.velocity, beat.duration};
        for (int row = 0; row < 5; ++row) grid->addWidget(fields[row], row + 1, column + 1);
    }
    for (int row = 0; row < 5; ++row) grid->addWidget(new QLabel(rows[row], box), row + 1, 0);
    grid->addWidget(m_playDown, 6, 1);
    grid->addWidget(m_playUp, 6, 2);
    Form()->addRow(box);

    auto* on = new QGroupBox("On", this);
    auto* onRow = new QHBoxLayout(on);
    onRow->addWidget(m_onRecord);
    onRow->addWidget(m_onPlay);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Count in (bars)", this));
    row->addWidget(m_countIn);
    row->addWidget(on);
    row->addWidget(m_click);
    Form()->addRow(row);

    Buttons()->button(QDialogButtonBox::Ok)->setText("Ok");
    connect(m_playDown, &QPushButton::clicked, this, [this] { PlayDn(); });
    connect(m_playUp, &QPushButton::clicked, this, [this] { PlayUp(); });
    connect(m_click, &QPushButton::clicked, this, [this] { PlayOrStop(); });
    // Needs every button to exist, so it comes last; without a tester it greys the three test
    // buttons from the start.
    UpdateButtons();
}

// Covers an end of the dialog that went through neither reject nor closeEvent; after either of
// them StopClick finds nothing running and returns. While a click runs, the arguments and their
// tester must therefore outlive the dialog.
MetronomeDlg::~MetronomeDlg() { StopClick(); }

// Object names are the prefix plus the field, so "down" gives "downPatch", "downChannel" and so
// on. The values fill Beat by position and must keep the order of its members.
MetronomeDlg::Beat MetronomeDlg::MakeBeat(const char* name)
{
    const std::string prefix(name);
    return {NumberEdit(this, prefix + "Patch"), NumberEdit(this, prefix + "Channel"),
            NumberEdit(this, prefix + "Pitch"), NumberEdit(this, prefix + "Velocity"),
            NumberEdit(this, prefix + "Duration")};
}

void MetronomeDlg::DoTransferData(TransferDirection direction)
{
    TransferCheckBox(m_onRecord, m_args.metronomeOnRecord, direction);
    TransferCheckBox(m_onPlay, m_args.metronomeOnPlay, direction);
    TransferNumber(m_down.pitch, m_args.downPitch, direction);
    TransferNumber(m_down.velocity, m_args.downVelocity, direction);
    TransferNumber(m_down.duration, m_args.downDuration, direction);
    TransferNumber(m_down.channel, m_args.downChannel, direction);
    TransferNumber(m_down.patch, m_args.downPatch, direction);
    TransferNumber(m_up.pitch, m_args.upPitch, direction);
    TransferNumber(m_up.velocity, m_args.upVelocity, direction);
    TransferNumber(m_up.duration, m_args.upDuration, direction);
    TransferNumber(m_up.channel, m_args.upChannel, direction);
    TransferNumber(m_up.patch, m_args.upPatch, direction);
    TransferNumber(m_countIn, m_args.countIn, direction);
    TransferComboBox(m_device, m_args.metronomeDevice, direction);
}

// Turns the five texts into a note, with the one-based flags telling how the typed channel and
// patch are to be read. On failure the user sees the error and the caller gets nullopt, so callers
// stop without a message of their own.
std::optional<MetronomeNote> MetronomeDlg::ReadBeat(const Beat& beat, const char* name)
{
    // The channel comes before the patch here, the other way round from Beat.
    const MetronomeNoteTexts texts{beat.channel->text().toStdString(), beat.patch->text().toStdString(),
                                   beat.pitch->text().toStdString(), beat.velocity->text().toStdString(),
                                   beat.duration->text().toStdString()};
    const auto note = ReadMetronomeNote(texts, name, m_args.oneBasedChannels, m_args.oneBasedPatches);
    if (note) return *note;
    UserInteraction().MessageBox(LoadProgramString(ProductCaptionStringId), note.error(), platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
    return std::nullopt;
}

bool MetronomeDlg::CanClose()
{
    // The beats first, each refusal naming its field as the test buttons do.
    return ReadBeat(m_down, "down") && ReadBeat(m_up, "up") && TransferDialog::CanClose();
}

void MetronomeDlg::PlayDn() { PlayNote(m_down, "down"); }

void MetronomeDlg::PlayUp() { PlayNote(m_up, "up"); }

void MetronomeDlg::PlayNote(const Beat& beat, const char* name)
{
    // The disabled buttons normally prevent this, but PlayDn and PlayUp are public and can be
    // called without them.
    if (m_args.tester == nullptr || *m_noteSounding || m_clickRunning) return;
    const auto note = ReadBeat(beat, name);
    if (!note) return;
    *m_noteSounding = true;
    // The flag is already set before the tester starts: the note may end on another thread at
    // once, and setting the flag afterwards would overwrite that clearing and leave the buttons
    // grey.
    UpdateButtons();
    const auto sounding = m_noteSounding;
    m_args.tester->PlayNote(TestDevice(m_args, m_device->currentIndex()), *note, [this, sounding] {
        *sounding = false;
        QMetaObject::invokeMethod(
            this, [this] { UpdateButtons(); }, Qt::QueuedConnection);
    });
}

void MetronomeDlg::PlayOrStop()
{
    if (m_args.tester == nullptr || *m_noteSounding) return;
    if (m_clickRunning) {
        StopClick();
    } else {
        const auto down = ReadBeat(m_down, "down");
        // The up beat is read only if the down beat was good, so one press reports at most one
        // wrong field.
        const auto up = down ? ReadBeat(m_up, "up") : std::nullopt;
        if (!up) return;
        // The tester's answer becomes the state: if the click does not start, the flag stays false
        // and the button still says "Play".
        m_clickRunning = m_args.tester->StartClick(TestDevice(m_args, m_device->currentIndex()), *down, *up);
    }
    UpdateButtons();
}

// May be called at any time and more than once, since it does nothing unless a click is running.
void MetronomeDlg::StopClick()
{
    if (!m_clickRunning || m_args.tester == nullptr) return;
    m_args.tester->StopClick();
    m_clickRunning = false;
    UpdateButtons();
}

// A sounding note makes Cancel and Escape do nothing; a running click is stopped first instead of
// holding the dialog open.
void MetronomeDlg::reject()
{
    if (*m_noteSounding) return;
    StopClick();
    TransferDialog::reject();
}

void MetronomeDlg::closeEvent(QCloseEvent* event)
{
    if (*m_noteSounding) {
        // A close event counts as accepted unless ignored, so returning without this call would
        // let the window close during the note.
        event->ignore();
        return;
    }
    StopClick();
    TransferDialog::closeEvent(event);
}

// Derives the whole button state from the tester and the two flags. A running click greys the note
// buttons but not m_click, which is then the way to stop it; a sounding note greys everything, OK
// and Cancel included.
void MetronomeDlg::UpdateButtons()
{
    const bool canTest = m_args.tester != nullptr;
    const bool sounding = *m_noteSounding;
    m_playDown->setEnabled(canTest && !sounding && !m_clickRunning);
    m_playUp->setEnabled(canTest && !sounding && !m_clickRunning);
    m_click->setEnabled(canTest && !sounding);
    m_click->setText(m_clickRunning ? "Stop" : "Play");
    for (QAbstractButton* button : Buttons()->buttons()) button->setEnabled(!sounding);
}

} // namespace qs::dlg
