#include "qscore/song/listtypes.h"

namespace qs {

std::vector<int> AllListTypes() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

std::vector<int> EditSelectedArgsHelper() { return {1, 2, 3, 4, 5, 6}; }

} // namespace qs
