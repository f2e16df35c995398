#pragma once

namespace qs {

// The one control flag that is switched through an interface rather than read
// from the record: repeat playback at the end of the song.
class IControlFlags {
public:
    virtual ~IControlFlags() = default;

    virtual bool GetFlag() const = 0;
    virtual void SetFlag(bool autoRepeat) = 0;

protected:
    IControlFlags() = default;
    IControlFlags(const IControlFlags&) = default;
    IControlFlags& operator=(const IControlFlags&) = default;
};

} // namespace qs
