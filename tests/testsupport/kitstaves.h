#pragma once

#include <memory>
#include <string>

namespace qs {
class Stave;
} // namespace qs

namespace qs::test {

// A kit stave changed as its own setters change it, for a test that sets
// staves up before a window, a palette or a printout shows them, without
// building against the staves' class.
void SetStaveName(const std::shared_ptr<Stave>& stave, const std::string& name);
void SetStaveVisible(const std::shared_ptr<Stave>& stave, bool isVisible);
void SetStavePrintable(const std::shared_ptr<Stave>& stave, bool isPrintable);
void SetBraceToLast(const std::shared_ptr<Stave>& stave, bool braceToLast);

} // namespace qs::test
