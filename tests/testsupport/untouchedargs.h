#pragma once

#include "qscore/context/dialogargs/editselectedargs.h"

namespace qs::test {

// An Edit Selected Notes record that leaves everything alone: every text
// "[multiple]", every choice unset; a test sets only what it is about.
inline data::EditSelectedArgs UntouchedEditSelectedArgs()
{
    data::EditSelectedArgs args;
    for (auto* text :
         {&args.beatValue, &args.velocity, &args.channel, &args.octave, &args.track, &args.stave, &args.patch,
          &args.pitch, &args.type, &args.accent, &args.xAdjust, &args.playStartOffset, &args.playLengthOffset}) {
        *text = "[multiple]";
    }
    return args;
}

} // namespace qs::test
