#include "qscore/markings/iornamentview.h"

#include <typeinfo>

#include "qscore/markings/ornament.h"

namespace qs {

namespace {

const Ornament& Self(const IOrnamentView& view) { return static_cast<const Ornament&>(view); }

} // namespace

const IMusicObjectView& IOrnamentView::Object() const { return Self(*this); }

int IOrnamentView::GetCharacterCode() const { return Self(*this).GetCharacterCode(); }

bool IOrnamentView::IsRest() const { return Self(*this).IsRest(); }

// Told by the exact type: the ornament is final, and a page asks this of
// every rest it draws.
const IOrnamentView* AsOrnament(const IPartOwner& object)
{
    return typeid(object) == typeid(Ornament) ? &static_cast<const Ornament&>(object) : nullptr;
}

} // namespace qs
