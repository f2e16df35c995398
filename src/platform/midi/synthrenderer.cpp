/*
 * The length of m_samples serves as the clock: each call renders just the frames still lacking,
 * appended at the end, so a message dated earlier than that end takes effect there.
 */
#include "platform/midi/synthrenderer.h"

#include <span>
#include <utility>

#include "platform/midi/wavwriter.h"

namespace platform {

namespace {

constexpr int kChannels = 2;

} // namespace

SynthRenderer::SynthRenderer(std::shared_ptr<FluidSynthEngine> engine)
    : m_engine(std::move(engine)),
      m_sampleRate(m_engine->SampleRate())
{}

void SynthRenderer::SendShort(std::int64_t timeMs, std::uint32_t packed)
{
    RenderUntil(timeMs);
    m_engine->SendShort(packed);
}

void SynthRenderer::RenderUntil(std::int64_t timeMs)
{
    const std::size_t rendered = m_samples.size() / kChannels;
    const std::size_t until = FrameAt(timeMs);
    if (until <= rendered) return;
    m_samples.resize(until * kChannels);
    m_engine->Render(std::span(m_samples).subspan(rendered * kChannels));
}

std::size_t SynthRenderer::FrameAt(std::int64_t timeMs) const
{
    if (timeMs <= 0) return 0;
    // Adding 999 rounds a part of a frame up: at 44100 Hz, 1 ms is 44.1 frames and gives 45.
    return static_cast<std::size_t>((timeMs * m_sampleRate + 999) / 1000);
}

std::expected<void, qs::Error> SynthRenderer::WriteWav(const std::filesystem::path& path) const
{
    return WavWriter::Write(path, m_samples, kChannels, m_sampleRate);
}

} // namespace platform
