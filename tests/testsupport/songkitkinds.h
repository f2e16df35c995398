#pragma once

// The kit together with the kinds its makers hand out, for the tests and
// fixtures that read or edit what they make; a test that only needs a song,
// its tracks and staves by name includes the kit alone.
#include "qscore/layout/stave.h"
#include "qscore/markings/beam.h"
#include "qscore/markings/clef.h"
#include "qscore/objects/note.h"
#include "testsupport/songkit.h"
#include "testsupport/testscoreobject.h"
