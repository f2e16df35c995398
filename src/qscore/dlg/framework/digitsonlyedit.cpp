/*
 * Creates a line edit with a validator that admits the ten digits, so a sign or decimal point, as
 * in "-5" or "1.5", is not accepted while typing.
 */
#include "qscore/dlg/framework/digitsonlyedit.h"

#include <QLineEdit>

#include <memory>

#include "qscore/dlg/framework/validatoradaptor.h"
#include "qscore/editors/validators/filtervalidator.h"

namespace qs::dlg {

QLineEdit* MakeDigitsOnlyEdit(QWidget* parent, const char* name, platform::IUserInteraction& ui)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    ValidatorAdaptor::Install(edit, std::make_shared<FilterValidator>("0123456789"), ui);
    return edit;
}

} // namespace qs::dlg
