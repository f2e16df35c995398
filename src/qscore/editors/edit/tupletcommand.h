#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class IUserInteraction;
} // namespace platform

namespace qs {
class IQSContext;
class ISong;
class Triplet;
enum class TieWarning : int;
} // namespace qs

namespace qs::dlg {

inline constexpr const char* kTupletCaption = "Tuplet";

// The bracket the Tuplet command offers over the selection: from its
// earliest to its latest object on the current track, bent the way the
// earliest object's stem points, showing one number per step of the first
// selected length from the earliest to the latest. Empty when the selection
// has no two ends or no object with a length.
[[nodiscard]] std::shared_ptr<Triplet> MakeTupletPrototype(IQSContext& context, const std::shared_ptr<ISong>& song);

// Tuplet: offers the bracket in the Tuplet dialog and, confirmed, makes the
// selection a tuplet in one undo step "Tuplet"; rules the notes break are
// told through onWarning. True when the tuplet was made.
bool RunTupletCommand(platform::IUserInteraction& ui, IQSContext& context,
                      const std::function<bool(TieWarning)>& onWarning);

} // namespace qs::dlg
