/*
 * Supplies the default behaviour of a validator and the warning box that the concrete ones share.
 * A subclass that overrides nothing accepts every text, changes none and shows no message.
 */
#include "qscore/editors/validators/validator.h"

#include "common/stringtable.h"
#include "platform/iuserinteraction.h"

namespace qs::dlg {

void Validator::Error(platform::IUserInteraction& /*ui*/) {}

bool Validator::IsValidInput(std::string& /*text*/, bool /*suppressFill*/) { return true; }

bool Validator::IsValid(const std::string& /*text*/) { return true; }

// Zero reports that the text was not stepped.
int Validator::Adjust(std::string& /*text*/, int /*amount*/) { return 0; }

void ShowValidatorMessage(platform::IUserInteraction& ui, const std::string& text)
{
    ui.MessageBox(LoadProgramString(ProductCaptionStringId), text, platform::MessageButtons::Ok,
                  platform::MessageIcon::Warning);
}

} // namespace qs::dlg
