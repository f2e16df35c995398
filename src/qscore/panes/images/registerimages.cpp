#include "qscore/panes/images/registerimages.h"

namespace qs {

void RegisterAllButtonImages(ButtonImages& images)
{
    RegisterTransportImages(images);
    RegisterListImages(images);
}

} // namespace qs
