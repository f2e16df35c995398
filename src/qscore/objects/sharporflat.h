#pragma once

// The accidental kind is shared beyond the score objects.
#include "common/sharporflat.h"
