#pragma once

namespace qs {

class IQSContext;

// Steps that the signatures, tempo marks and clefs share when the mouse or a
// dialog changes them.
namespace markingedits {

// A stave attribute changed: the next paint lays the whole page out again.
void RebuildPage(const IQSContext* context);

} // namespace markingedits

} // namespace qs
