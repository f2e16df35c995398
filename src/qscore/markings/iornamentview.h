#pragma once

namespace qs {

class IMusicObjectView;
class IPartOwner;

// What the page reads of an ornament, a rest or a dynamics mark: the sign of
// the music font it shows, so that drawing it compiles without the score
// objects' implementation. AsOrnament finds it on anything that may be one.
//
// The ornament answers through its own class, as a note answers INoteView:
// automatic layout writes every rest as an ornament, so a song holds them in
// numbers, and a second table pointer would make each of them bigger.
class IOrnamentView {
public:
    // The ornament as every score object answers, for what reads any kind.
    [[nodiscard]] const IMusicObjectView& Object() const;

    [[nodiscard]] int GetCharacterCode() const;
    // Whether its sign is one of the rests.
    [[nodiscard]] bool IsRest() const;

protected:
    // Only an ornament is one.
    IOrnamentView() = default;
    IOrnamentView(const IOrnamentView&) = default;
    IOrnamentView& operator=(const IOrnamentView&) = default;
    ~IOrnamentView() = default;
};

// The object as an ornament, or null when it is of another kind.
[[nodiscard]] const IOrnamentView* AsOrnament(const IPartOwner& object);

} // namespace qs
