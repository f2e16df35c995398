#pragma once

namespace qs {

class ButtonImages;

// Each group of buttons registers its pictures in a file of its own under
// images/; RegisterAllButtonImages calls every one of them once, when the
// registry is first used.
void RegisterAllButtonImages(ButtonImages& images);

void RegisterTransportImages(ButtonImages& images);
void RegisterBarImages(ButtonImages& images);
void RegisterNoteImages(ButtonImages& images);
void RegisterSignImages(ButtonImages& images);
void RegisterListImages(ButtonImages& images);

} // namespace qs
