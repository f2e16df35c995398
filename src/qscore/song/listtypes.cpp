/*
 * Fixed lists and names for the song's list kinds; each vector is built anew per call, so a caller
 * may change its copy.
 */
#include "qscore/song/listtypes.h"

#include "qscore/base/ipersistable.h"

namespace qs {

std::vector<int> AllListTypes() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }

const char* ListName(int listType)
{
    switch (listType) {
    case kNoteList:
        return "notelist";
    case kExtrasList:
        return "extraslist";
    case kKeySigList:
        return "keySiglist";
    case kGlobalList:
        return "globalslist";
    case kTextList:
        return "textlist";
    // Never null, so the result can be streamed without a check.
    default:
        return "";
    }
}

std::vector<int> EditSelectedArgsHelper() { return {1, 2, 3, 4, 5, 6}; }

} // namespace qs
