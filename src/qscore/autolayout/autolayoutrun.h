#pragma once

#include <expected>
#include <functional>
#include <string>

#include "common/error.h"
#include "qscore/autolayout/autolayout.h"

namespace qs {

struct AutoLayoutRunInput;
struct ScoreServices;
namespace dlg {
struct AutoLayoutArgs;
} // namespace dlg

// What the "Auto Layout..." command does once its dialog is accepted: one
// undo step "Auto Layout", with the edit mode set to many objects, in which
// an engine made from the input's song and settings runs the chosen steps;
// then the page is laid out afresh.
//
// It runs on the calling (user-interface) thread. The progress slot hears
// "Initialising..." and then each step's text; a window shows the text and
// handles pending events other than user input before returning, which is
// how the program stays drawn while a big song is reworked.
//
// The command that starts it runs nothing while the song plays. An error
// when there is no song or the run could not be made.
std::expected<void, Error> RunAutoLayout(const AutoLayoutRunInput& input, const dlg::AutoLayoutArgs& options,
                                         const std::function<void(const std::string&)>& progress,
                                         const AutoLayout::BeamWarningCallback& beamWarning);

// The rests the engine writes: ornaments of the services' song with the
// rest's sign, filed in the song with their undo records.
AutoLayout::OrnamentFactory MakeRestFactory(const ScoreServices& services);

} // namespace qs
