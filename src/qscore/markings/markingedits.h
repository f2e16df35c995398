#pragma once

#include <memory>
#include <string_view>

namespace qs {

class IQSContext;
class ISong;

// Steps that the signatures, tempo marks and clefs share when the mouse or a
// dialog changes them.
namespace markingedits {

// True while the player plays: mouse edits of markings are refused then.
[[nodiscard]] bool IsPlaying(const IQSContext* context);

// Opens the undoable operation of a mouse move ("Move Clef"...). When the song
// is gone it logs that and opens nothing.
void OpenMoveOperation(const std::weak_ptr<ISong>& song, std::string_view caption);

// A stave attribute changed: the next paint lays the whole page out again.
void RebuildPage(const IQSContext* context);

} // namespace markingedits

} // namespace qs
