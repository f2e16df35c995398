/*
 * Finds a palette's button by its command id and passes a chosen object to the note tool.
 */
#include "qscore/panes/objectpalette.h"

#include <algorithm>
#include <utility>

#include "qscore/panes/hxjbitbutton.h"

namespace qs {

void ObjectPalette::ClearButtons()
{
    for (auto* button : Buttons()) button->SetState(0);
}

HXJBitButton* ObjectPalette::ButtonById(int id) const
{
    const auto found = std::ranges::find(Buttons(), id, &HXJBitButton::GetId);
    return found != Buttons().end() ? *found : nullptr;
}

void ObjectPalette::Offer(HXJBitButton* button, std::shared_ptr<MusicObjectImpl> prototype)
{
    // The argument is empty after the move, so the member is passed on.
    m_prototype = std::move(prototype);
    ChooseObject(button, m_prototype);
}

} // namespace qs
