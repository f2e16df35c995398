/*
 * Passes each edit straight to the stave's own setter, so whatever the setter does happens here
 * too. The stave is dereferenced unchecked and must not be null.
 */
#include "testsupport/kitstaves.h"

#include "qscore/layout/stave.h"

namespace qs::test {

void SetStaveName(const std::shared_ptr<Stave>& stave, const std::string& name) { stave->SetName(name); }

void SetStaveVisible(const std::shared_ptr<Stave>& stave, bool isVisible) { stave->SetVisible(isVisible); }

void SetStavePrintable(const std::shared_ptr<Stave>& stave, bool isPrintable) { stave->SetPrintable(isPrintable); }

void SetBraceToLast(const std::shared_ptr<Stave>& stave, bool braceToLast) { stave->SetBraceToLast(braceToLast); }

} // namespace qs::test
