#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "qscore/context/controlflags.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playwindowmodel.h"
#include "testsupport/memorymididevices.h"
#include "testsupport/postedcalls.h"
#include "testsupport/songkit.h"

namespace qs::test {

// A song with one track and one stave, a keyboard on input 0 and the
// synthesizer on output 0, and a play window model over them whose posted
// calls the test runs.
class RecordingFixture {
public:
    using Texts = std::vector<std::string>;

    explicit RecordingFixture(PlayWindowModel::TimerMaker makeTimer)
    {
        kit.ShowSong();
        kit.context.EditSettings().SetCrotchetDuration(240);
        kit.song->SetCurrentTrack(track);
        devices.SetInputs({{"Keyboard", platform::MidiTechnology::Port}});
        model = std::make_unique<PlayWindowModel>(
            [this](const std::variant<int, std::string>& message, const std::string& caption, int style) {
                const auto* id = std::get_if<int>(&message);
                messages.push_back(fmt::format(
                    "{} | {} | {}", id ? std::to_string(*id) : std::get<std::string>(message), caption, style));
            },
            PlayWindowModel::Services{&manager, std::move(makeTimer),
                                      [this](std::function<void()> call) { posted.Post(std::move(call)); }});
        model->SetContext(&kit.context, &kit.notifier);
    }

    void SetFlags(const std::function<void(ControlFlags&)>& change)
    {
        auto flags = std::make_shared<ControlFlags>(*kit.context.Services().GetControlFlags());
        change(*flags);
        kit.context.Services().SetControlFlags(std::move(flags));
    }
    // What the keyboard plays, at milliseconds since the input started.
    bool Play(std::uint32_t ms, std::vector<std::uint8_t> bytes)
    {
        return devices.Input(0)->Feed(ms, std::move(bytes));
    }

    // The song's notes and events in list order: "note 60 at 0 for 240 patch 65535",
    // "event B0 64 127 at 120".
    Texts Contents() const;

    SongKit kit;
    std::shared_ptr<Stave> stave = kit.AddStave("Upper", 0, ClefType::Treble);
    std::shared_ptr<Track> track = kit.AddTrack({.channel = 0, .velocity = 100});
    MemoryMidiDevices devices;
    play::MidiDeviceManager manager{devices};
    PostedCalls posted;
    Texts messages;
    std::unique_ptr<PlayWindowModel> model;
};

} // namespace qs::test
