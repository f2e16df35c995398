/*
 * Goes from the context through its ports to the state factory and hands out the address of the
 * factory's state, not a copy.
 */
#include "qscore/context/viewstateof.h"

#include "qscore/context/iqscontext.h"
#include "qscore/context/istatefactory.h"
#include "qscore/context/iwindowports.h"
#include "qscore/context/pageviewstate.h"

namespace qs {

PageViewState* ViewStateOf(const IQSContext* context)
{
    IStateFactory* states = context != nullptr ? context->Ports().GetStateFactory() : nullptr;
    return states != nullptr ? &states->GetState() : nullptr;
}

} // namespace qs
