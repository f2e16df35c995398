#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qscore/editors/framework/comboboxdata.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qs::dlg {

// Which way a dialog moves its record: into the controls when it opens, back
// into the record when the user confirms.
enum class TransferDirection { Set, Get };

// One routine per kind of field; each moves the value in the direction given.
void TransferText(QLineEdit* edit, std::string& value, TransferDirection direction);
// Static texts only show their field.
void TransferText(QLabel* label, std::string& value, TransferDirection direction);
void TransferCheckBox(QCheckBox* box, bool& value, TransferDirection direction);
// A three-state box: no value shows as partly checked and reads back as no value.
void TransferOptionalCheckBox(QCheckBox* box, std::optional<bool>& value, TransferDirection direction);
// The 0-based index of the checked button of the group, -1 for none.
void TransferRadio(const std::vector<QRadioButton*>& group, int& index, TransferDirection direction);
// The list, its selected item and the text shown (typed, for an editable box).
void TransferComboBox(QComboBox* box, ComboBoxData& value, TransferDirection direction);
// A whole number in an edit field, read by the rule for typed numbers (see
// NumberFieldValue). The field is marked as a number field, which the
// dialog checks before it reads it back.
void TransferNumber(QLineEdit* edit, int& value, TransferDirection direction);
// The same for a value that may be none, shown and typed as the given word.
void TransferNumberOrNone(QLineEdit* edit, std::optional<int>& value, const std::string& noneText,
                          TransferDirection direction);
[[nodiscard]] bool IsNumberField(const QLineEdit* edit);
// Whether a number field holds what it can be read as: a whole number, or its word for none.
[[nodiscard]] bool HoldsNumber(const QLineEdit* edit);

} // namespace qs::dlg
