/*
 * Lets ties, slurs and triplets be read through one view that has no virtual calls. AsTie tests an
 * object's exact type and returns its ITieView part, and the view's methods then cast to the
 * shared TieImpl base and forward to it.
 */
#include "qscore/markings/itieview.h"

#include <typeinfo>

#include "qscore/markings/slur.h"
#include "qscore/markings/tie.h"
#include "qscore/markings/tieimpl.h"
#include "qscore/markings/triplet.h"

namespace qs {

namespace {

// Unchecked, so each class derived from ITieView must also be a TieImpl.
const TieImpl& Self(const ITieView& view) { return static_cast<const TieImpl&>(view); }

// Told by the exact type: the three connectors are final, and a page asks
// this of every curve it draws.
template <class Kind, class Object>
const ITieView* TieOfKind(const Object& object)
{
    // An exact match is needed: a class derived from Kind would give null here, unlike with
    // dynamic_cast.
    return typeid(object) == typeid(Kind) ? &static_cast<const Kind&>(object) : nullptr;
}

} // namespace

const IMusicObjectView& ITieView::Object() const { return Self(*this); }

// TieImpl must supply its own version of each forwarded method, since a name found only in
// ITieView would call itself.
int ITieView::GetOrientation() const { return Self(*this).GetOrientation(); }
std::shared_ptr<ITieable> ITieView::GetTieFrom() const { return Self(*this).GetTieFrom(); }
std::shared_ptr<ITieable> ITieView::GetTieTo() const { return Self(*this).GetTieTo(); }
std::optional<std::pair<Tick, Tick>> ITieView::GetEndTicks() const { return Self(*this).GetEndTicks(); }

int ITieView::GetStartGap() const { return Self(*this).GetStartGap(); }
int ITieView::GetMidOffset() const { return Self(*this).GetMidOffset(); }
int ITieView::GetEndGap() const { return Self(*this).GetEndGap(); }
int ITieView::GetStartHorizOffset() const { return Self(*this).GetStartHorizOffset(); }
int ITieView::GetEndHorizOffset() const { return Self(*this).GetEndHorizOffset(); }

DisplayObjectType ITieView::GetWholeDisplayType() const { return Self(*this).GetWholeDisplayType(); }
DisplayObjectType ITieView::GetLeftHandleType() const { return Self(*this).GetLeftHandleType(); }
DisplayObjectType ITieView::GetRightHandleType() const { return Self(*this).GetRightHandleType(); }
int ITieView::GetNumberToShow() const { return Self(*this).GetNumberToShow(); }

// The part alone decides, so no connector is needed to ask.
bool ITieView::IsStartHandle(DisplayObjectType part) { return TieImpl::IsStartHandle(part); }
bool ITieView::IsEndHandle(DisplayObjectType part) { return TieImpl::IsEndHandle(part); }

template <class Object>
const ITieView* TieOf(const Object& object)
{
    // At most one kind can match, so the order does not affect the result: a slur fails the Tie
    // test, matches the second and never reaches Triplet.
    if (const auto* tie = TieOfKind<Tie>(object)) return tie;
    if (const auto* slur = TieOfKind<Slur>(object)) return slur;
    return TieOfKind<Triplet>(object);
}

const ITieView* AsTie(const IPartOwner& object) { return TieOf(object); }
const ITieView* AsTie(const ITieable& object) { return TieOf(object); }

} // namespace qs
