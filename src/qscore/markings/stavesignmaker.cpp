#include <span>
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
    explicit StaveSignMaker(const ScoreServices& services) : m_services(services), m_song(services.song.lock()) {}

    void MakeFirstSigns(NewStave& made, ClefType clef, std::span<const LaterKey> laterKeys) const override
    {
        made.clef = MakeClef(made.stave, clef);
        made.keySig = MakeKeySig(made.stave, 0, KeySigDetails{KeySigType::CMajor, 0});
        made.laterKeySigs.reserve(laterKeys.size());
        for (const auto& [tick, key] : laterKeys) made.laterKeySigs.push_back(MakeKeySig(made.stave, tick, key));
    }

    void FileFirstSigns(const NewStave& made) const override
    {
        m_song->AddToList(made.clef);
        m_song->AddToList(made.keySig);
        // A later key at a tick takes the place of the one there, as a key read from a file does.
        for (const auto& keySig : made.laterKeySigs) m_song->AddToList(keySig, ShouldDelete::Yes);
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
        return std::make_shared<Clef>(m_services, stave, 0, type, kFullScale);
    }

    [[nodiscard]] std::shared_ptr<KeySig> MakeKeySig(const std::shared_ptr<Stave>& stave, Tick tick,
                                                     const KeySigDetails& key) const
    {
        return std::make_shared<KeySig>(m_services, stave, tick, key, 0);
    }

    ScoreServices m_services;
    // Held for as long as the operations make signs for it.
    std::shared_ptr<ISong> m_song;
};

} // namespace

std::shared_ptr<const IStaveSignMaker> MakeStaveSignMaker(const ScoreServices& services)
{
    return std::make_shared<StaveSignMaker>(services);
}

} // namespace qs
