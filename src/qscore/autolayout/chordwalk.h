#pragma once

namespace qs {

// Walks the notes of one stave and track in order, gathering them into the
// group, and calls the function with the group, the last note gathered and
// the next note each time the tick moves on. The function decides what stays
// in the group; what is gathered after the last call is left in it for the
// caller.
template <class Group, class Function>
void WalkChords(const Group& notes, Group& group, Function onNextTick)
{
    const typename Group::value_type::element_type* previous = nullptr;
    for (const auto& note : notes) {
        if (previous && previous->GetTick() < note->GetTick()) onNextTick(group, *previous, *note);
        group.push_back(note);
        previous = note.get();
    }
}

} // namespace qs
