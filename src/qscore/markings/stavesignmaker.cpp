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
    StaveSignMaker(IQSContext* context, std::shared_ptr<ISong> song, gsl::not_null<INotifier*> notifier,
                   gsl::not_null<IUndoManager*> undoManager)
        : m_context(context),
          m_song(std::move(song)),
          m_notifier(notifier),
          m_undoManager(undoManager)
    {}

    void MakeFirstSigns(NewStave& made, ClefType clef) const override
    {
        made.clef = MakeClef(made.stave, clef);
        made.keySig = std::make_shared<KeySig>(m_context, m_song, m_notifier, m_undoManager, made.stave, 0,
                                               KeySigDetails{KeySigType::CMajor, 0}, 0);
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
        return std::make_shared<Clef>(m_context, m_song, m_notifier, m_undoManager, stave, 0, type, kFullScale);
    }

    IQSContext* m_context;
    std::shared_ptr<ISong> m_song;
    gsl::not_null<INotifier*> m_notifier;
    gsl::not_null<IUndoManager*> m_undoManager;
};

} // namespace

std::shared_ptr<const IStaveSignMaker> MakeStaveSignMaker(IQSContext* context, std::shared_ptr<ISong> song,
                                                          gsl::not_null<INotifier*> notifier,
                                                          gsl::not_null<IUndoManager*> undoManager)
{
    return std::make_shared<StaveSignMaker>(context, std::move(song), notifier, undoManager);
}

} // namespace qs
