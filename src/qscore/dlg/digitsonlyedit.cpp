/*
 * Builds a named line edit, owned by its parent, whose filter lists just the ten digits, so a sign
 * or decimal point is not among them.
 */
#include "qscore/dlg/digitsonlyedit.h"

#include <QLineEdit>

#include <memory>

#include "qscore/dlg/filtervalidator.h"
#include "qscore/dlg/validatoradaptor.h"

namespace qs::dlg {

QLineEdit* MakeDigitsOnlyEdit(QWidget* parent, const char* name, platform::IUserInteraction& ui)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    ValidatorAdaptor::Install(edit, std::make_shared<FilterValidator>("0123456789"), ui);
    return edit;
}

} // namespace qs::dlg
