/*
 * Edits a TransposeArgs and keeps the semitone number, the target key and the accidentals in step.
 * Choosing a key goes through OnKeyChosen, which computes the semitones; editing the semitones or
 * clicking Sharp or Flat goes through ShowTargetKey, which looks up the key. Both set m_updating
 * while they write, so that one does not set off the other.
 */
#include "qscore/dlg/edit/transposedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>
#include <string>

#include "qscore/base/names/keysignames.h"
#include "qscore/dlg/framework/radiogroup.h"
#include "qscore/editors/edit/transposecommand.h"
#include "qscore/editors/framework/numbertext.h"

namespace qs::dlg {
namespace {

// These are indexes into m_scaleType and m_accidentals and must match the order of the labels
// given in the constructor.
constexpr int kChromatic = 0;
constexpr int kSharp = 0;
constexpr int kFlat = 1;

// Writes a text only when it differs, so no change signal fires for nothing.
void ShowText(QLabel* label, const QString& text)
{
    if (label->text() != text) label->setText(text);
}

} // namespace

TransposeDlg::TransposeDlg(QWidget* parent, TransposeArgs& args, platform::IUserInteraction& ui)
    : TransferDialog(parent, ui, "Transpose"),
      m_args(args),
      m_octaves(new QLineEdit(this)),
      m_semitones(new QLineEdit(this)),
      m_semitonesLabel(new QLabel("Semitones", this)),
      m_scaleType(MakeRadioGroup(this, "Scale", {"Chromatic", "Scalar/Diatonic"}, true).buttons),
      m_key(new QComboBox(this)),
      m_currentKey(new QLabel(this)),
      m_accidentalCount(new QLabel(this)),
      m_transposeKeySignatures(new QCheckBox("Transpose Key Signatures", this)),
      m_accidentals(MakeRadioGroup(this, "Accidentals", {"Sharp", "Flat"}, true).buttons)
{
    m_octaves->setObjectName("octaves");
    m_semitones->setObjectName("semitones");
    m_key->setObjectName("keySignature");
    m_currentKey->setObjectName("currentKey");
    m_accidentalCount->setObjectName("accidentalCount");
    Form()->addRow("Octaves", m_octaves);
    Form()->addRow(m_semitonesLabel, m_semitones);
    Form()->addRow(m_scaleType.front()->parentWidget());
    Form()->addRow("Key Signature", m_currentKey);
    Form()->addRow("Transpose to", m_key);
    Form()->addRow("Number of Accidentals", m_accidentalCount);
    Form()->addRow(m_accidentals.front()->parentWidget());
    Form()->addRow(m_transposeKeySignatures);

    // toggled also fires when code changes a button, so the label follows a transfer as well. One
    // switch fires it for both buttons, which does no harm because the handler just reads the
    // current state.
    for (auto* button : m_scaleType) connect(button, &QRadioButton::toggled, this, [this] { OnScaleTypeChanged(); });
    connect(m_key, &QComboBox::currentIndexChanged, this, [this](int index) { OnKeyChosen(index); });
    connect(m_semitones, &QLineEdit::editingFinished, this, [this] { ShowTargetKey(); });
    for (auto* button : m_accidentals) connect(button, &QRadioButton::clicked, this, [this] { ShowTargetKey(); });
}

void TransposeDlg::DoTransferData(TransferDirection direction)
{
    // Filling the list emits currentIndexChanged; the flag keeps OnKeyChosen from replacing the
    // semitones just transferred.
    m_updating = true;
    TransferText(m_octaves, m_args.octaves, direction);
    TransferText(m_semitones, m_args.semitones, direction);
    TransferRadio(m_scaleType, m_args.scaleType, direction);
    TransferComboBox(m_key, m_args.keySignature, direction);
    TransferCheckBox(m_transposeKeySignatures, m_args.transposeKeySignatures, direction);
    TransferRadio(m_accidentals, m_args.accidentals, direction);
    m_updating = false;
    if (direction != TransferDirection::Set) return;
    ShowText(m_currentKey, QString::fromStdString(KeySigNameFromType(m_args.currentKey)));
    // Called directly, as toggled does not fire when the transfer leaves the buttons as they were.
    // ShowTargetKey needs m_updating cleared, and where the semitones are a number it replaces the
    // transferred key with the one they lead to.
    OnScaleTypeChanged();
    ShowTargetKey();
    FocusFirstField(m_octaves);
}

void TransposeDlg::OnScaleTypeChanged()
{
    const bool chromatic = m_scaleType[kChromatic]->isChecked();
    ShowText(m_semitonesLabel, chromatic ? "Semitones" : "Steps");
    m_key->setEnabled(chromatic);
}

// Ignores changes made by code, an empty selection (-1) and the entry past the keys, for which no
// distance can be computed.
void TransposeDlg::OnKeyChosen(int index)
{
    const auto keys = TransposeKeyOrder();
    if (m_updating || index < 0 || index >= static_cast<int>(keys.size())) return;
    const KeySigType chosen = keys[static_cast<std::size_t>(index)];
    const QString semitones = QString::number(SemitonesToKey(m_args.currentKey, chosen));
    m_updating = true;
    if (m_semitones->text() != semitones) m_semitones->setText(semitones);
    ShowAccidentals(SharpsFromKeySigType(chosen));
    m_updating = false;
}

// Text that is not a whole number leaves key and accidentals as they were.
void TransposeDlg::ShowTargetKey()
{
    if (m_updating) return;
    const auto semitones = WholeNumber(m_semitones->text().toStdString());
    if (!semitones) return;
    // Whole octaves do not change the key, so only the remainder counts: 14 semitones look up the
    // same key as 2, and 12 the same as 0.
    const auto key = KeyAfterSemitones(m_args.currentKey, static_cast<int>(*semitones % 12), SharpsChosen());
    const auto keys = TransposeKeyOrder();
    // Past the keys stands "[unknown]".
    int index = 0;
    while (index < static_cast<int>(keys.size()) && keys[static_cast<std::size_t>(index)] != key) ++index;
    // An empty key equals no entry, so the search has then run to keys.size(). The flag must be
    // set before the index changes, or OnKeyChosen would overwrite the number the user typed.
    m_updating = true;
    m_key->setCurrentIndex(index);
    if (key) {
        ShowAccidentals(SharpsFromKeySigType(*key));
    } else {
        ShowText(m_accidentalCount, QString());
    }
    m_updating = false;
}

// Takes flats as negative sharps: -3 shows "3" and checks Flat, while 0 shows "0" and checks
// Sharp. setChecked emits no clicked signal, so ShowTargetKey is not started from here.
void TransposeDlg::ShowAccidentals(int sharps)
{
    ShowText(m_accidentalCount, QString::number(std::abs(sharps)));
    m_accidentals[sharps >= 0 ? kSharp : kFlat]->setChecked(true);
}

bool TransposeDlg::SharpsChosen() const { return m_accidentals[kSharp]->isChecked(); }

} // namespace qs::dlg
