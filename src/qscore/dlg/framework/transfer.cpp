/*
 * Moves single values between dialog controls and record fields, with one routine per kind of
 * control and the direction choosing the branch. Set fills the control and Get reads it back into
 * the same variable. The number routines also leave dynamic properties on the edit during Set,
 * which IsNumberField and HoldsNumber read later, so a field counts as a number field only after a
 * Set.
 */
#include "qscore/dlg/framework/transfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVariant>

#include "qscore/editors/framework/numbertext.h"

namespace qs::dlg {
namespace {

QString ToQ(const std::string& text) { return QString::fromStdString(text); }

// Property names shared by the routines that mark a field and those that query it; both sides must
// use the same ones.
constexpr const char* kNumberField = "numberField";
constexpr const char* kNoneText = "noneText";

} // namespace

void TransferText(QLineEdit* edit, std::string& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        edit->setText(ToQ(value));
    } else {
        value = edit->text().toStdString();
    }
}

void TransferText(QLabel* label, std::string& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) label->setText(ToQ(value));
}

void TransferCheckBox(QCheckBox* box, bool& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        box->setChecked(value);
    } else {
        value = box->isChecked();
    }
}

void TransferOptionalCheckBox(QCheckBox* box, std::optional<bool>& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        box->setTristate(true);
        box->setCheckState(!value ? Qt::PartiallyChecked : (*value ? Qt::Checked : Qt::Unchecked));
        return;
    }
    switch (box->checkState()) {
    case Qt::Unchecked:
        value = false;
        break;
    case Qt::Checked:
        value = true;
        break;
    default:
        value.reset();
        break;
    }
}

void TransferRadio(const std::vector<QRadioButton*>& group, int& index, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        for (std::size_t i = 0; i < group.size(); ++i) group[i]->setChecked(static_cast<int>(i) == index);
        return;
    }
    // Stays -1 when no button is checked.
    index = -1;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (group[i]->isChecked()) {
            index = static_cast<int>(i);
            break;
        }
    }
}

void TransferComboBox(QComboBox* box, ComboBoxData& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        // Filling the list is not the user's choice: listeners see only what the user does.
        const QSignalBlocker blocker(box);
        box->clear();
        for (std::size_t i = 0; i < value.strings.size(); ++i) {
            // Items beyond the end of itemData get 0: with three strings and one data value, the
            // second and third items carry 0.
            const std::uint32_t data = i < value.itemData.size() ? value.itemData[i] : 0;
            box->addItem(ToQ(value.strings[i]), QVariant::fromValue(data));
        }
        // Needed even for -1, since adding the first item to an empty box that is not editable
        // selects it.
        box->setCurrentIndex(value.selIndex);
        // A selection index of -1 shows the free text from the record; otherwise the text comes
        // from the list, so the index must lie within strings.
        if (box->isEditable())
            box->setEditText(
                ToQ(value.selIndex >= 0 ? value.strings[static_cast<std::size_t>(value.selIndex)] : value.selection));
        return;
    }
    value.selection = box->currentText().toStdString();
    // Text typed into an editable box need not match its current index, so the index is looked up
    // from the text. Case counts, the first of several equal items wins, and a text not in the
    // list gives -1. The list itself is not read back.
    value.selIndex = box->isEditable() ? box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive)
                                       : box->currentIndex();
}

void TransferNumber(QLineEdit* edit, int& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        edit->setText(ToQ(NumberText(value)));
        edit->setProperty(kNumberField, true);
        return;
    }
    // A text that is no number is refused before the transfer; none is read as 0.
    value = NumberFieldValue(edit->text().toStdString()).value_or(0);
}

void TransferNumberOrNone(QLineEdit* edit, std::optional<int>& value, const std::string& noneText,
                          TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        edit->setText(ToQ(value ? NumberText(*value) : noneText));
        edit->setProperty(kNumberField, true);
        // Kept on the edit so that HoldsNumber can accept the word without being passed it.
        edit->setProperty(kNoneText, ToQ(noneText));
        return;
    }
    const QString typed = edit->text().trimmed();
    // Spaces around the word and its case do not matter: with the word "None", " none " also reads
    // as no value.
    if (typed.compare(ToQ(noneText), Qt::CaseInsensitive) == 0) {
        value.reset();
        return;
    }
    value = NumberFieldValue(edit->text().toStdString()).value_or(0);
}

// An edit without the property yields an invalid QVariant, which reads as false.
bool IsNumberField(const QLineEdit* edit) { return edit->property(kNumberField).toBool(); }

bool HoldsNumber(const QLineEdit* edit)
{
    const QString none = edit->property(kNoneText).toString();
    // A plain number field has no such word. Without the isEmpty test its blank text would equal
    // the missing word and pass as a number.
    if (!none.isEmpty() && edit->text().trimmed().compare(none, Qt::CaseInsensitive) == 0) return true;
    return NumberFieldValue(edit->text().toStdString()).has_value();
}

} // namespace qs::dlg
