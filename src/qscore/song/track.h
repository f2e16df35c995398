#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/outputdevicetype.h"
#include "common/sharporflat.h"
#include "qscore/base/ipersistable.h"
#include "qscore/base/scoreservices.h"
#include "qscore/objects/iselectable.h"
#include "qscore/objects/iundoable.h"

namespace qs {

class IDisplayable;
class INotifier;
class ISong;
class IUndoManager;

// A track: the MIDI channel, patch and velocity a set of score objects plays
// with, the colour they are drawn in, and whether they may be shown, printed
// and edited. A track that is not editable refuses every change.
class Track final : public std::enable_shared_from_this<Track>,
                    public IUndoable,
                    public IPersistable,
                    public ISelectable {
public:
    Track(const ScoreServices& services, std::string name, int channel, int patch, std::string instrumentName,
          int colour, std::uint8_t status, int velocity, SharpOrFlat accidental, bool isVisible, bool isPrintable,
          bool isEditable, std::int16_t pitchOffset);
    Track(const Track& other);
    Track& operator=(const Track&) = delete;
    ~Track() override = default;

    // IUndoable, IPersistable and ISelectable share these.
    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] unsigned GetKey() const override;
    [[nodiscard]] bool IsSameObject(const IPersistable& other) const override;
    [[nodiscard]] int GetId() const override { return m_id; }
    void SetId(int id) override { m_id = id; }
    [[nodiscard]] int GetLastOpCount() const override { return m_lastOpCount; }
    void NotifyRemoved() const override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;
    [[nodiscard]] bool IsLastOpCount(int opCount) const override { return opCount == m_lastOpCount; }
    void CopyFrom(const IPersistable& other) override;
    // Its place among the song's tracks, where Undo puts it back.
    [[nodiscard]] int PlaceInSong() const override;
    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] ObjectType GetObjectType() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    void AddToSelectText(SelectionSummary& summary) const override;
    [[nodiscard]] bool IsTuplet() const override;

    // Saves the undo copy before the first change of an operation.
    void BuildUndoObject();
    // Selects (deselects) every score object of the song that is on this track.
    void SelectAttached();
    void DeselectNote();

    // Black on paper and in metafiles when the settings ask for it.
    [[nodiscard]] int GetColour(OutputDeviceType output) const;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::string& GetInstrumentName() const { return m_instrumentName; }
    [[nodiscard]] int GetChannel() const { return m_channel; }
    [[nodiscard]] int GetPatch() const { return m_patch; }
    [[nodiscard]] int GetColour() const { return m_colour; }
    [[nodiscard]] std::uint8_t GetStatus() const { return m_status; }
    [[nodiscard]] int GetVelocity() const { return m_velocity; }
    [[nodiscard]] int GetVelocityToPlay() const { return m_velocityToPlay; }
    [[nodiscard]] SharpOrFlat GetAccidental() const { return m_accidental; }
    [[nodiscard]] std::int16_t GetPitchOffset() const { return m_pitchOffset; }
    [[nodiscard]] bool IsVisible() const { return m_isVisible; }
    [[nodiscard]] bool IsPrintable() const { return m_isPrintable; }
    [[nodiscard]] bool IsEditable() const { return m_isEditable; }
    [[nodiscard]] std::uint16_t GetUseFlag() const { return m_useFlag; }
    [[nodiscard]] std::uint8_t IsExtendedMidi() const { return m_isExtendedMidi; }
    [[nodiscard]] bool GetSaveFlag() const { return m_saveFlag; }
    [[nodiscard]] std::shared_ptr<ISong> GetSong() const { return m_song.lock(); }
    // Song merge moves a track of a freshly read song into another one
    // before it files it there.
    void MoveIntoSong(const std::weak_ptr<ISong>& song) { m_song = song; }

    static constexpr int kChannelCount = 16;

    // Each setter records undo and announces a refresh; none acts on a locked
    // track or an unchanged value, but whether it is shown and printed may
    // change while it is locked.
    void SetName(const std::string& name);
    void SetInstrumentName(const std::string& name);
    // From 0 to kChannelCount - 1; any other channel is refused.
    void SetChannel(int channel);
    void SetPatch(int patch);
    void SetColour(int colour);
    void SetVelocity(int velocity);
    void SetVelocityToPlay(int velocity);
    void SetPitchOffset(std::int16_t offset);
    void SetVisible(bool visible);
    void SetPrintable(bool printable);
    // Locking is allowed on a locked track: it is how the lock is lifted.
    void SetEditable(bool editable);
    // The selection mark, set and cleared by the song without undo.
    void SetSaveFlag(bool mark) { m_saveFlag = mark; }

private:
    template <typename T>
    void Change(T& member, const T& value);
    void ChangeIgnoringLock(bool& member, bool value);
    void NotifyRefresh() const;
    void SelectOrDeselectAttached(bool select);

    const ControlFlagsStore* m_controlFlags;
    std::weak_ptr<ISong> m_song;
    INotifier* m_notifier;
    IUndoManager* m_undoManager;
    int m_id{0};
    int m_lastOpCount{-1};
    SharpOrFlat m_accidental;
    bool m_isVisible;
    bool m_isPrintable;
    bool m_isEditable;
    std::uint16_t m_useFlag{0};
    int m_channel;
    int m_patch;
    std::int16_t m_pitchOffset;
    int m_colour;
    std::uint8_t m_status;
    int m_velocity;
    int m_velocityToPlay;
    std::string m_name;
    std::string m_instrumentName;
    std::uint8_t m_isExtendedMidi{0};
    bool m_saveFlag{false};
};

[[nodiscard]] std::shared_ptr<Track> MakeTrack(const ScoreServices& services, const std::string& name, int channel,
                                               int patch, const std::string& instrumentName, int colour,
                                               std::uint8_t status, int velocity, SharpOrFlat accidental,
                                               bool isVisible, bool isPrintable, bool isEditable,
                                               std::int16_t pitchOffset);

} // namespace qs
