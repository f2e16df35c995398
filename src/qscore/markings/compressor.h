#pragma once

#include <memory>
#include <optional>

#include <gsl/gsl>

#include "common/keysigtype.h"
#include "common/musictypes.h"
#include "qscore/base/doubledotted.h"
#include "qscore/base/scoreservices.h"
#include "qscore/context/dialogargs/compressargs.h"
#include "qscore/markings/icompressor.h"

namespace qs {

class INotifier;
class ISong;
class IUndoManager;
class MusicObjectImpl;
class Note;

// The Compress/Expand command on the selection: starts move closer together
// or further apart, lengths scale and pitches squeeze or stretch, each by a
// percentage measured from the first selected note. Ornaments move in time
// with the notes; other objects stay. Made for one run.
class Compressor final : public ICompressor {
public:
    Compressor(const ScoreServices& services, const data::CompressArgs& args, DoubleDotted allowDoubleDotted,
               KeySigType defaultKeySig);

    int Execute() override;

private:
    void CompressNote(ISong& song, Note& note);
    void MoveInTime(MusicObjectImpl& object) const;
    [[nodiscard]] bool ScalesTime() const { return m_timeFactor != 1.0; }

    std::weak_ptr<ISong> m_song;
    gsl::not_null<INotifier*> m_notifier;
    gsl::not_null<IUndoManager*> m_undoManager;
    data::CompressArgs m_args;
    DoubleDotted m_allowDoubleDotted;
    KeySigType m_defaultKeySig;
    double m_timeFactor{1.0};
    double m_pitchFactor{1.0};
    std::optional<Tick> m_referenceTick;
    std::optional<MidiPitch> m_referenceSemitone;
};

} // namespace qs
