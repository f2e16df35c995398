#pragma once

#include <memory>

namespace qs {

class IMusicObjectView;
class IPersistable;
class ISelectable;
class MusicObjectImpl;

// A score object's pointer as the interfaces it answers, and back, for a
// caller that files, finds or reads objects without building against their
// class: the conversions need the class, which only the definitions see.
// Each is empty (null) for an empty pointer or an object that is not one.
[[nodiscard]] std::shared_ptr<IPersistable> AsPersistable(const std::shared_ptr<MusicObjectImpl>& object);
[[nodiscard]] const IPersistable* AsPersistable(const MusicObjectImpl* object);
[[nodiscard]] std::shared_ptr<IMusicObjectView> AsObjectView(const std::shared_ptr<MusicObjectImpl>& object);
[[nodiscard]] const IMusicObjectView& ViewOf(const MusicObjectImpl& object);
[[nodiscard]] std::shared_ptr<ISelectable> AsSelectable(const std::shared_ptr<MusicObjectImpl>& object);
[[nodiscard]] std::shared_ptr<MusicObjectImpl> AsScoreObject(const std::shared_ptr<IPersistable>& entry);
// The object that answers the view, held weakly, for a caller that keeps it
// past the call; empty for a view that no score object answers.
[[nodiscard]] std::weak_ptr<const IMusicObjectView> WeakViewOf(const IMusicObjectView& view);

} // namespace qs
