// The play window model's MIDI outputs: the play device, the metronome and its device.
#include "platform/imidiinput.h"
#include "platform/imidioutput.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iprogramservices.h"
#include "qscore/context/iqscontext.h"
#include "qscore/play/metronome.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/passthroughecho.h"
#include "qscore/play/patchcache.h"
#include "qscore/play/playwindowmodel.h"
#include "qscore/song/icurrentsong.h"
#include "qscore/song/isong.h"

namespace qs {

namespace {

constexpr int kCacheMelodicPatches = 1;
constexpr int kCacheDrumPatches = 2;

} // namespace

std::shared_ptr<platform::IMidiOutput> PlayWindowModel::OpenPlayOutput()
{
    if (!m_playOutput && m_services.devices != nullptr && m_context != nullptr) {
        m_playOutput = m_services.devices->OpenOutputDevice(m_context->Services().GetControlFlags()->playerDevice);
    }
    return m_playOutput;
}

void PlayWindowModel::OpenMetronome(bool countIn)
{
    if (m_metronomeOutput || m_context == nullptr) return;
    m_metronome = std::make_unique<play::Metronome>(m_context);
    m_metronome->Setup(countIn);
    // With the clicks kept off the play device the metronome has no device of its own.
    if (m_context->Services().GetControlFlags()->allMidiOutput && m_services.devices != nullptr) {
        m_metronomeOutput = m_services.devices->OpenOutputDevice(m_context->Services().GetControlFlags()->playerDevice);
    }
}

void PlayWindowModel::CachePatches()
{
    if (m_context == nullptr) return;
    const auto flags = m_context->Services().GetControlFlags();
    const auto song = SongOf(*m_context);
    const auto output = PlayDeviceOutput();
    if ((flags->usePatchCaches & kCacheMelodicPatches) == 0 || !song || !output) return;
    const auto melodic = MelodicPatchCache(song->GetTracks(), flags->drumPatch, *m_context->Services().GetConfig());
    // A device that keeps no patches is asked for nothing more.
    if (!output->CachePatches(flags->patchBank, melodic, false)) return;
    if ((flags->usePatchCaches & kCacheDrumPatches) != 0) {
        output->CachePatches(flags->drumPatchBank, DrumPatchCache(flags->drumPatch), true);
    }
}

std::shared_ptr<platform::IMidiOutput> PlayWindowModel::PlayDeviceOutput() const
{
    if (m_playOutput) return m_playOutput;
    // With all output on the play device the metronome's output is that device.
    const auto flags = m_context != nullptr ? m_context->Services().GetControlFlags() : nullptr;
    return flags && flags->allMidiOutput ? m_metronomeOutput : nullptr;
}

void PlayWindowModel::ReleaseMetronome()
{
    if (m_metronomeOutput && m_metronome) {
        m_metronome->Reset();
        m_metronome.reset();
    }
    m_metronomeOutput.reset();
}

void PlayWindowModel::ResetMidiInput()
{
    for (auto* output : {&m_playOutput, &m_metronomeOutput, &m_passThroughOutput}) {
        if (*output) {
            (*output)->Reset();
            output->reset();
        }
    }
    // The echo holds the pass-through device too: it must let go for the device to close.
    m_echo->SetOutput(nullptr);
    // A reset is the user's retry: an output nobody heard is opened afresh next time.
    if (m_services.devices != nullptr) m_services.devices->ForgetUnheardOutputs();
    if (!m_midiInput) return;
    // Stopped, the input sends nothing more; closing it lands what it received.
    m_midiInput->Stop();
    CloseMidiInput();
}

} // namespace qs
