/*
 * Keeps one pointer per thread to the outermost live scope; a nested scope neither replaces nor
 * clears it.
 */
#include "qscore/objects/refreshesheld.h"

namespace qs {

namespace {

thread_local RefreshesHeld* t_holding = nullptr;

} // namespace

RefreshesHeld::RefreshesHeld() : m_holds(t_holding == nullptr)
{
    if (m_holds) t_holding = this;
}

RefreshesHeld::~RefreshesHeld()
{
    if (m_holds) t_holding = nullptr;
}

RefreshesHeld* RefreshesHeld::Holding() { return t_holding; }

} // namespace qs
