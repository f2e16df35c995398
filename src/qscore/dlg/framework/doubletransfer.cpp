/*
 * Converts doubles to and from edit-field text, independent of the locale.
 */
#include "qscore/dlg/framework/doubletransfer.h"

#include <QLineEdit>

#include <fmt/format.h>

#include <charconv>

namespace qs::dlg {

std::string DoubleNumberText(double value) { return fmt::format("{}", value); }

double ParseDoubleNumberText(std::string_view text)
{
    // from_chars takes a leading minus but no plus, so "+1.5" is cut to "1.5" first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text is ignored, so "2.5x" gives 2.5; an out-of-range number gives 0.
    return error == std::errc{} && end != text.data() ? value : 0.0;
}

void TransferDouble(QLineEdit* edit, double& value, TransferDirection direction)
{
    if (direction == TransferDirection::Set) {
        edit->setText(QString::fromStdString(DoubleNumberText(value)));
    } else {
        value = ParseDoubleNumberText(edit->text().toStdString());
    }
}

} // namespace qs::dlg
