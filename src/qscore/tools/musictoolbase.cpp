#include "qscore/tools/musictoolbase.h"

#include <utility>

#include "qscore/context/ipagewindow.h"
#include "qscore/context/iqscontext.h"

namespace qs {

MusicToolBase::MusicToolBase(IQSContext* context, INotifier* notifier, WarningFunction warning)
    : m_context(context),
      m_notifier(notifier),
      m_warning(std::move(warning))
{}

// The note player closes with the tool; the user's choice of sounding dragged
// notes stays as it was, so the next tool sounds them again.
MusicToolBase::~MusicToolBase() = default;

bool MusicToolBase::LButtonDown(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::LButtonUpAt(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::LButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::LButtonDblClk(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::RButtonDown(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::RButtonUp(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::RButtonDblClk(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

bool MusicToolBase::MouseMove(platform::Dc& /*dc*/, geom::Point<int> /*point*/, unsigned /*keys*/) { return false; }

void MusicToolBase::MakeCursor() { m_cursor = CursorKind(); }

void MusicToolBase::SetMidiOutHandle(std::shared_ptr<platform::IMidiOutput> output)
{
    m_midiOutHandle = std::move(output);
}

void MusicToolBase::CloseMidiOutHandle() { m_midiOutHandle.reset(); }

void MusicToolBase::OnPageScroll(const std::string& text)
{
    // The image would be left behind where the page scrolls away; the next
    // mouse move draws it again.
    if (text != "start" || !m_context) return;
    if (auto* page = m_context->GetPageWindow()) page->DrawOnPage([this](platform::Dc& dc) { HideUserCursor(dc); });
}

} // namespace qs
