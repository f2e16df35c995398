/*
 * Turns flags into the two fixed spellings the writers share.
 */
#include "qscore/io/jsontext.h"

namespace qs {

std::string FlagText(bool flag) { return flag ? "1" : "0"; }

std::string TrueFalseText(bool value) { return value ? "true" : "false"; }

} // namespace qs
