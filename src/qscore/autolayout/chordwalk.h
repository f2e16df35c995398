#pragma once

#include <cstddef>

#include "qscore/base/listwalk.h"

namespace qs {

// Walks the notes of one stave and track in order, gathering them into the
// group, and calls the function with the group, the last note gathered and
// the next note each time the tick moves on. The function decides what stays
// in the group; what is gathered after the last call is left in it for the
// caller. The notes of a group lie apart in memory: each is read into the
// cache a few notes ahead.
template <class Group, class Function>
void WalkChords(const Group& notes, Group& group, Function onNextTick)
{
    const typename Group::value_type::element_type* previous = nullptr;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        ReadAhead(notes, i);
        const auto& note = notes[i];
        if (previous && previous->GetTick() < note->GetTick()) onNextTick(group, *previous, *note);
        group.push_back(note);
        previous = note.get();
    }
}

} // namespace qs
