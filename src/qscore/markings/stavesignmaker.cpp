#include <utility>

#include "common/keysigtype.h"
#include "qscore/layout/istavesignmaker.h"
#include "qscore/layout/staveoperations.h"
#include "qscore/markings/clef.h"
#include "qscore/markings/keysig.h"
#include "qscore/song/isong.h"
#include "qscore/song/listutils.h"

namespace qs {

namespace {

constexpr int kFullScale = 100;

// The clefs and key signatures the stave operations make, with the services
// of the operations.
class StaveSignMaker final : public IStaveSignMaker {
public:
    explicit StaveSignMaker(const ScoreServices& services)
        : m_context(services.context),
          m_song(services.song.lock()),
          m_notifier(services.notifier),
          m_undoManager(services.undoManager),
          m_controlFlags(services.controlFlags)
    {}

    void MakeFirstSigns(NewStave& made, ClefType clef) const override
    {
        made.clef = MakeClef(made.stave, clef);
        made.keySig =
            std::make_shared<KeySig>(ScoreServices{m_context, m_song, m_notifier, m_undoManager, m_controlFlags},
                                     made.stave, 0, KeySigDetails{KeySigType::CMajor, 0}, 0);
    }

    void FileFirstSigns(const NewStave& made) const override
    {
        m_song->AddToList(made.clef);
        m_song->AddToList(made.keySig);
    }

    void SetFirstClef(ISong& song, const std::shared_ptr<Stave>& stave, ClefType type) const override
    {
        auto clef = FindClefOnStave(song.GetKeySigList(), *stave);
        if (!clef) {
            bl::ListUtils::Add(song.GetKeySigList(), MakeClef(stave, type), ShouldDelete::No);
        } else if (clef->GetClefType() != type) {
            clef->SetClefType(type);
        }
    }

private:
    [[nodiscard]] std::shared_ptr<Clef> MakeClef(const std::shared_ptr<Stave>& stave, ClefType type) const
    {
        return std::make_shared<Clef>(ScoreServices{m_context, m_song, m_notifier, m_undoManager, m_controlFlags},
                                      stave, 0, type, kFullScale);
    }

    IQSContext* m_context;
    std::shared_ptr<ISong> m_song;
    gsl::not_null<INotifier*> m_notifier;
    gsl::not_null<IUndoManager*> m_undoManager;
    const ControlFlagsStore* m_controlFlags;
};

} // namespace

std::shared_ptr<const IStaveSignMaker> MakeStaveSignMaker(const ScoreServices& services)
{
    return std::make_shared<StaveSignMaker>(services);
}

} // namespace qs
