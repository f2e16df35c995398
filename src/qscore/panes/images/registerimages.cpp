/*
 * Passes the one registry to each group's function in turn, so they all share it.
 */
#include "qscore/panes/images/registerimages.h"

namespace qs {

void RegisterAllButtonImages(ButtonImages& images)
{
    RegisterTransportImages(images);
    RegisterBarImages(images);
    RegisterNoteImages(images);
    RegisterSignImages(images);
    RegisterListImages(images);
}

} // namespace qs
