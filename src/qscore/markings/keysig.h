#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/keysigtype.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/pitchconversion.h"
#include "qscore/base/scoreservices.h"
#include "qscore/layout/keysigspacing.h"
#include "qscore/markings/ikeysigedit.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// A key signature on one stave from its tick on: one of the fifteen keys from
// seven flats to seven sharps, major or minor. It has a stave and never a
// track, and files with the clefs.
class KeySig final : public MusicObjectImpl, public KeySigSpacing, public IKeySigEdit {
public:
    KeySig(const ScoreServices& services, const std::weak_ptr<Stave>& stave, Tick tick, const KeySigDetails& key,
           int playTickOffset);
    // The form the song's readers use; a key signature keeps no track, so the
    // track given is not kept.
    KeySig(const ScoreServices& services, const std::weak_ptr<Track>& track, const std::weak_ptr<Stave>& stave,
           Tick tick, KeySigType keySigType, int keySigMode);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] PitchType GetGroup() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] RuleMarkType GetRuleMarkType() const override;

    [[nodiscard]] std::shared_ptr<Track> GetTrack() const override;
    void SetTrack(const std::shared_ptr<Track>& track) override;
    void SetPitch(NotePitch pitch) override;

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    [[nodiscard]] bool HoldsSameValues(const MusicObjectImpl& other) const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    void TransposeKeySig(const DeltaKeySig* delta, bool transposeKeySigs, TransposeType type) override;
    void EditSelectedKeySig(const data::EditSelectedArgs& args) override;

    [[nodiscard]] KeySigType GetKeySigType() const { return m_key.type; }
    [[nodiscard]] int GetKeySigMode() const { return m_key.mode; }
    [[nodiscard]] KeySigDetails GetKeySig() const override { return m_key; }
    // Records an undo copy and announces the change; a type outside 1 to 15 is stored as C major.
    void SetKeySig(const KeySigDetails& key) override;

    [[nodiscard]] std::shared_ptr<const IKeySigView> KeySigBefore(const ISong& song) const override;
    [[nodiscard]] ClefType ClefForDrawing(const ISong& song, Tick drawingTick) const override;

private:
    // The key, with the room the layout keeps for it.
    void Keep(const KeySigDetails& key);

    KeySigDetails m_key;
};

} // namespace qs
