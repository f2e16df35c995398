#pragma once

#include <string>
#include <vector>

#include "common/musictypes.h"
#include "common/sharporflat.h"
#include "qscleancore/keptconnections.h"
#include "qscore/base/accent.h"
#include "qscore/base/dot.h"
#include "qscore/base/headtype.h"
#include "qscore/base/notetype.h"

namespace qs {

class INotifier;
class IEditSettings;

// The properties of the next note to be entered, the time signature chosen
// on the palette, and which of each pair of connector tools was used last.
// Every change of a note property is announced under
// "CurrentToolProperties.<Name>" with the new value's name.
class CurrentToolProperties {
public:
    struct TimeSig {
        int numerator{-1};
        int denominator{-1};
        bool isAlternateDisplay{false};
        friend bool operator==(const TimeSig&, const TimeSig&) = default;
    };

    CurrentToolProperties() = default;
    CurrentToolProperties(const CurrentToolProperties&) = delete;
    CurrentToolProperties& operator=(const CurrentToolProperties&) = delete;
    ~CurrentToolProperties();

    // Listens for note-value and dot changes (ticks per division follow the
    // note value) and for the current tool (the connector variant used last).
    void Connect(IEditSettings* context, INotifier* notifier);

    void SetNoteType(NoteType value);
    void SetDot(Dot value);
    void SetAccent(Accent value);
    void SetSharpOrFlat(SharpOrFlat value);
    void SetHeadType(HeadType value);

    // Breve down to HemiDemiSemiQuaver and round again; sets the note type.
    void NextNoteType();
    [[nodiscard]] static Dot NextDot(Dot value);
    [[nodiscard]] static SharpOrFlat NextSharpOrFlat(SharpOrFlat value);
    [[nodiscard]] static HeadType NextHeadType(HeadType value);

    // The length of a note of the stored value and dot.
    [[nodiscard]] Tick GetDuration() const;
    void UpdateTicksPerDivision();
    void RememberToolVariant(const std::string& toolName);

    // "numerator/denominator;third", each in decimal.
    static std::string TimeSigToString(int numerator, int denominator, int third);
    static std::string TimeSigToString(const TimeSig& timeSig);
    // Reads "n/d;flag"; throws std::invalid_argument or std::out_of_range
    // when a number is missing or too big.
    [[nodiscard]] static TimeSig ParseTimeSig(const std::string& text);

    NoteType noteType{NoteType::Invalid};
    Dot dot{Dot::None};
    // 1 up, 0 down.
    int orientation{1};
    Accent accent{Accent::None};
    SharpOrFlat sharpOrFlat{SharpOrFlat::None};
    HeadType headType{HeadType::Normal};
    TimeSig timeSig{};
    int lastSlurTool{6};
    int lastTupletTool{8};
    int lastTieTool{4};
    int lastBeamTool{10};

private:
    void Announce(const std::string& name, const std::string& value) const;
    [[nodiscard]] Tick CrotchetDuration() const;

    IEditSettings* m_context{nullptr};
    INotifier* m_notifier{nullptr};
    KeptConnections m_connections;
};

} // namespace qs
