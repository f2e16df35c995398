/*
 * Turns the note list of the fixture's song into lines of text, so that a test can compare what a
 * recording filed with plain strings.
 */
#include "recordingfixture.h"

#include "qscore/objects/eventimpl.h"
#include "qscore/objects/note.h"

namespace qs::test {

RecordingFixture::Texts RecordingFixture::Contents() const
{
    Texts texts;
    for (const auto& [key, object] : kit.song->GetNoteList()) {
        if (const auto* note = dynamic_cast<const Note*>(object.get())) {
            texts.push_back(fmt::format("note {} at {} for {} patch {}", note->GetMidiPitch(), note->GetTick(),
                                        note->GetDuration(), note->GetPatch()));
        } else if (const auto* event = dynamic_cast<const EventImpl*>(object.get())) {
            // The status prints in hex but the data in decimal: 0xE0 with 0 and 64 at tick 240
            // gives "event E0 0 64 at 240".
            std::string text = fmt::format("event {:X}", event->GetStatus());
            for (const auto byte : event->GetData()) text += fmt::format(" {}", byte);
            texts.push_back(text + fmt::format(" at {}", event->GetTick()));
        }
    }
    return texts;
}

} // namespace qs::test
