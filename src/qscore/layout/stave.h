#pragma once

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <string>

#include "common/error.h"
#include "qscore/base/cleftype.h"
#include "qscore/base/scoreservices.h"
#include "qscore/layout/bracetype.h"
#include "qscore/layout/istaveview.h"
#include "qscore/objects/musicobjectimpl.h"

namespace qs {

// What a new stave is made from, in the order the stave keeps it.
struct StaveDescription {
    int spaceAbove{4};
    int spaceBelow{4};
    std::string name;
    bool joinToLast{false};
    bool braceToLast{false};
    BraceType braceType{BraceType::Curly};
    int staveNumber{0};
    bool isVisible{true};
    bool isPrintable{true};
    bool clefHidden{false};
    bool linesHidden{false};
};

// One staff of the score with the room reserved around it, the way it joins
// the stave above, its visibility and its title. It has no tick and no pitch;
// the layout of each line makes the display objects that show it. Its number
// orders the song's staves and is its key.
//
// With g the staff space, its band is g * (spaceAbove + spaceBelow + 4) high and
// its middle line lies g * (spaceAbove + 2) below the top of the band.
class Stave final : public MusicObjectImpl, public IStaveView {
public:
    // Room above or below the staff, in staff spaces, is kept within this
    // range so that a band always has height and a line of staves always ends.
    static constexpr int kMinSpace = 0;
    static constexpr int kMaxSpace = 100;

    Stave(const ScoreServices& services, const StaveDescription& description);
    // Copies everything but the save flag, which starts clear.
    Stave(const Stave& other);

    [[nodiscard]] int GetListType() const override;
    [[nodiscard]] int GetClassNumber() const override;
    [[nodiscard]] std::string GetTypeName() const override;
    [[nodiscard]] unsigned GetKey() const override;
    [[nodiscard]] bool IsStaveAttribute() const override;
    [[nodiscard]] DisplayObjectType GetDisplayObjectType() const override;

    [[nodiscard]] std::shared_ptr<IUndoable> CloneForUndo() const override;
    void BuildUndoObject() override;
    void CopyFrom(const IPersistable& other) override;
    void RestoreUndoData(const std::shared_ptr<const IUndoable>& saved) override;

    // Selects every object of the note list on this stave.
    void SelectAttached() override;

    [[nodiscard]] int GetId() const override { return MusicObjectImpl::GetId(); }
    [[nodiscard]] std::weak_ptr<ISong> GetSong() const override { return MusicObjectImpl::GetSong(); }
    [[nodiscard]] bool IsVisible() const override { return MusicObjectImpl::IsVisible(); }
    [[nodiscard]] bool IsPrintable() const override { return MusicObjectImpl::IsPrintable(); }
    // Its visible flag is the screen's: on paper it follows its printable flag.
    [[nodiscard]] bool IsShownOn(OutputDeviceType device) const override;

    [[nodiscard]] int GetNumber() const override { return m_staveNumber; }
    // A stave's number, or 0 where there is none.
    [[nodiscard]] static int NumberOr0(const std::shared_ptr<Stave>& stave) { return stave ? stave->GetNumber() : 0; }
    [[nodiscard]] const std::string& GetName() const override { return m_name; }
    [[nodiscard]] int GetSpaceAbove() const override { return m_spaceAbove; }
    [[nodiscard]] int GetSpaceBelow() const override { return m_spaceBelow; }
    [[nodiscard]] bool GetJoinToLast() const override { return m_joinToLast; }
    [[nodiscard]] bool GetBraceToLast() const override { return m_braceToLast; }
    [[nodiscard]] BraceType GetBraceType() const override { return m_braceType; }
    [[nodiscard]] bool IsClefHidden() const override { return m_clefHidden; }
    [[nodiscard]] bool AreLinesHidden() const override { return m_linesHidden; }
    [[nodiscard]] int GetScreenOffset() const override { return m_screenOffset; }
    // The stave's own visible mark, apart from the object's flag; written as "visible".
    [[nodiscard]] bool GetVisibleMark() const override { return m_visible; }
    // The song's marking of staves for saving part of it; written as "saveFlag".
    [[nodiscard]] std::uint8_t GetSelectionMark() const override { return m_saveFlag ? 1 : 0; }
    void SetSelectionMark(std::uint8_t mark) { m_saveFlag = mark != 0; }

    // Each records the stave's undo copy and announces a refresh when the
    // value changes; nothing while the stave's track is locked.
    void SetStaveNumber(int staveNumber);
    void SetName(const std::string& name);
    // 0 Curly, 1 Square; any other value is refused.
    void SetBraceType(int braceType);
    void SetSpaceAbove(int spaceAbove);
    void SetSpaceBelow(int spaceBelow);
    void SetJoinToLast(bool joinToLast);
    void SetBraceToLast(bool braceToLast);
    void SetClefHidden(bool clefHidden);
    void SetLinesHidden(bool linesHidden);
    // The steps by which middle C lies below the middle line in the clef given;
    // logs when the stave has no clef at the tick. Tick -1 gives the treble's 6.
    [[nodiscard]] int MidCOffset(ClefType clef, Tick tick) const override;
    // The same for the clef in force on this stave at the tick, so that a
    // position is read with the clef that stands there; an error when the
    // song is gone or the stave has no clef.
    [[nodiscard]] std::expected<int, Error> MidCOffsetAt(Tick tick) const override;

    // Shown on the screen and in metafiles; printed. Not refused by a locked track.
    void SetVisible(bool isVisible);
    void SetPrintable(bool isPrintable);
    // Set by the layout each time the stave's line is laid out: no undo.
    void SetScreenOffset(int screenOffset) { m_screenOffset = screenOffset; }

private:
    void CopyOwnFields(const Stave& other);
    // The song keeps an index of its staves' names and order.
    void TellSongOfChange(int numberBefore, const std::string& nameBefore) const;
    template <class T>
    void EditIgnoringLock(const T& value, T& field);

    bool m_saveFlag{false};
    int m_staveNumber;
    int m_spaceAbove;
    int m_spaceBelow;
    bool m_joinToLast;
    bool m_braceToLast;
    BraceType m_braceType;
    bool m_visible{true};
    bool m_clefHidden;
    bool m_linesHidden;
    int m_screenOffset{0};
    std::string m_name;
};

// A stave with the given name and number and the usual room around it.
[[nodiscard]] std::shared_ptr<Stave> MakeStave(const ScoreServices& services, const std::string& name, int number,
                                               MusicObjectFlags flags = {});

} // namespace qs
