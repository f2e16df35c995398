/*
 * Translates between a LogFont record and a QFont and runs Qt's font dialog over the result.
 * ChooseFont converts the record, asks the user and writes back only after confirmation;
 * RegisterFontChooser puts that behind a dialog id.
 */
#include "qscore/dlg/framework/fontchooser.h"

#include <QFontDialog>

#include <any>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/qtuserinteraction.h"

namespace qs::dlg {
namespace {

// A record's height is in pixels of a 96-dot screen; the chooser speaks points.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultPoints = 10.0;

} // namespace

QFont ChooserFont(const LogFont& font)
{
    QFont shown(QString::fromStdString(font.FaceName()));
    // The sign of the height is dropped: -16 and 16 both give 16 / (96 / 72) = 12 points. A height
    // of 0 takes the default of 10 points.
    shown.setPointSizeF(font.height != 0 ? std::abs(font.height) / kPixelsPerPoint : kDefaultPoints);
    // A weight of 0 or less keeps QFont's own default; others are clamped to 100..900.
    if (font.weight > 0) shown.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight, 100, 900)));
    shown.setItalic(font.italic != 0);
    shown.setUnderline(font.underline != 0);
    shown.setStrikeOut(font.strikeOut != 0);
    return shown;
}

void TakeChosenFont(const QFont& chosen, LogFont& font)
{
    font.SetFaceName(chosen.family().toStdString());
    // Written as a negative height, rounded to whole pixels: 12 points become -16, 10 points
    // become -13.
    font.height = -static_cast<std::int32_t>(std::lround(chosen.pointSizeF() * kPixelsPerPoint));
    font.weight = static_cast<std::int32_t>(chosen.weight());
    font.italic = chosen.italic() ? 1 : 0;
    font.underline = chosen.underline() ? 1 : 0;
    font.strikeOut = chosen.strikeOut() ? 1 : 0;
}

bool ChooseFont(QWidget* parent, LogFont& font)
{
    bool confirmed = false;
    const QFont chosen = QFontDialog::getFont(&confirmed, ChooserFont(font), parent);
    if (confirmed) TakeChosenFont(chosen, font);
    return confirmed;
}

void RegisterFontChooser(platform::qt::QtUserInteraction& interaction, int dialogId)
{
    interaction.RegisterDialog(dialogId, [](QWidget* owner, std::any& record) {
        // any_cast gives null unless the record holds exactly a LogFont*; that case and a null
        // font both answer Cancel.
        auto** font = std::any_cast<LogFont*>(&record);
        if (!font || !*font) return platform::Answer::Cancel;
        return ChooseFont(owner, **font) ? platform::Answer::Ok : platform::Answer::Cancel;
    });
}

} // namespace qs::dlg
