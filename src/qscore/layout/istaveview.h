#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "common/error.h"
#include "common/musictypes.h"
#include "qscore/base/cleftype.h"
#include "qscore/layout/bracetype.h"

namespace qs {

class IPartOwner;
class IPersistable;
class MusicObjectImpl;
class ISong;
class Stave;

// What the page, the panes, play and the tools read of a stave, so that they
// compile without the score objects' implementation. A stave answers it.
class IStaveView {
public:
    virtual ~IStaveView() = default;

    [[nodiscard]] virtual int GetId() const = 0;
    [[nodiscard]] virtual std::weak_ptr<ISong> GetSong() const = 0;
    [[nodiscard]] virtual int GetNumber() const = 0;
    [[nodiscard]] virtual const std::string& GetName() const = 0;
    [[nodiscard]] virtual int GetSpaceAbove() const = 0;
    [[nodiscard]] virtual int GetSpaceBelow() const = 0;
    [[nodiscard]] virtual bool GetJoinToLast() const = 0;
    [[nodiscard]] virtual bool GetBraceToLast() const = 0;
    [[nodiscard]] virtual BraceType GetBraceType() const = 0;
    [[nodiscard]] virtual bool IsClefHidden() const = 0;
    [[nodiscard]] virtual bool AreLinesHidden() const = 0;
    [[nodiscard]] virtual int GetScreenOffset() const = 0;
    [[nodiscard]] virtual bool GetVisibleMark() const = 0;
    [[nodiscard]] virtual std::uint8_t GetSelectionMark() const = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    [[nodiscard]] virtual bool IsPrintable() const = 0;
    [[nodiscard]] virtual int MidCOffset(ClefType clef, Tick tick) const = 0;
    [[nodiscard]] virtual std::expected<int, Error> MidCOffsetAt(Tick tick) const = 0;
};

// The stave as its view, for a caller that holds the stave but not its class.
[[nodiscard]] const IStaveView& ViewOf(const Stave& stave);
// Empty for no stave; shares the stave's ownership.
[[nodiscard]] std::shared_ptr<const IStaveView> ViewOf(const std::shared_ptr<Stave>& stave);
// The stave as a song's entry, for a caller that writes it out; null for no stave.
[[nodiscard]] const IPersistable* AsPersistable(const Stave* stave);
// The stave as a score object, for a caller that hands it to an editor.
[[nodiscard]] MusicObjectImpl& ScoreObjectOf(Stave& stave);
// The owner when it is a stave, else empty.
[[nodiscard]] std::shared_ptr<Stave> AsStave(const std::shared_ptr<IPartOwner>& owner);

} // namespace qs
