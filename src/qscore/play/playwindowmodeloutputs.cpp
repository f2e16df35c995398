// The play window model's MIDI outputs: the play device, the metronome and its device.
#include "platform/imidioutput.h"
#include "qscore/context/controlflags.h"
#include "qscore/context/iqscontext.h"
#include "qscore/play/metronome.h"
#include "qscore/play/mididevicemanager.h"
#include "qscore/play/playwindowmodel.h"

namespace qs {

std::shared_ptr<platform::IMidiOutput> PlayWindowModel::OpenPlayOutput()
{
    if (!m_playOutput && m_services.devices != nullptr && m_context != nullptr) {
        m_playOutput = m_services.devices->OpenOutputDevice(m_context->GetControlFlags()->playerDevice);
    }
    return m_playOutput;
}

void PlayWindowModel::OpenMetronome(bool countIn)
{
    if (m_metronomeOutput || m_context == nullptr) return;
    m_metronome = std::make_unique<play::Metronome>(m_context);
    m_metronome->Setup(countIn);
    // With the clicks kept off the play device the metronome has no device of its own.
    if (m_context->GetControlFlags()->allMidiOutput && m_services.devices != nullptr) {
        m_metronomeOutput = m_services.devices->OpenOutputDevice(m_context->GetControlFlags()->playerDevice);
    }
}

void PlayWindowModel::CachePatches()
{
    // No output here keeps a patch cache: there is nothing to ask for.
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
    for (auto* output : {&m_playOutput, &m_metronomeOutput}) {
        if (*output) {
            (*output)->Reset();
            output->reset();
        }
    }
}

} // namespace qs
