/*
 * Keeps the note properties the next entered note will use and steps them through fixed cycles. A
 * setter stores a changed value and announces it through the notifier. Connect subscribes the
 * object to its own note-type and dot announcements, so a change comes back as
 * UpdateTicksPerDivision, and to the tool name, which goes to RememberToolVariant. Durations scale
 * the context's crotchet, and time signatures are converted to and from text.
 */
#include "qscore/context/currenttoolproperties.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <boost/signals2/connection.hpp>
#include <fmt/format.h>

#include "common/numbertext.h"
#include "qscleancore/inotifier.h"
#include "qscore/base/names/accidentalnames.h"
#include "qscore/context/ieditsettings.h"
#include "qscore/context/musictooltype.h"

namespace qs {
namespace {

// Ticks in a crotchet as long as no context has been connected.
constexpr Tick kDefaultCrotchet = 240;

// Lengths relative to a crotchet of 64.
int RelativeLength(NoteType type)
{
    const int value = static_cast<int>(type);
    // Each step up doubles the length: 0 gives 4, 4 gives 64 (the crotchet) and 7 gives 512. A
    // number outside 0 to 7 gives 0, and so a duration of zero.
    return value >= 0 && value < 8 ? 4 << value : 0;
}

// The value after the given one in a cycle; the first for a value not in it.
template <typename T, std::size_t N>
T NextInCycle(const std::array<T, N>& cycle, T value)
{
    const auto* found = std::find(cycle.begin(), cycle.end(), value);
    if (found == cycle.end() || std::next(found) == cycle.end()) return cycle.front();
    return *std::next(found);
}

std::string SharpOrFlatName(SharpOrFlat value)
{
    // Every number without an accidental of its own reads "None".
    const int n = static_cast<int>(value);
    return n >= 2 && n <= 6 ? AccidentalName(value) : "None";
}

} // namespace

CurrentToolProperties::~CurrentToolProperties() = default;

void CurrentToolProperties::Connect(IEditSettings* context, INotifier* notifier)
{
    // Dropping the old connections first keeps a second Connect from running each handler twice,
    // and lets a null notifier act as a disconnect. Both pointers are held without ownership, so
    // they must stay valid until replaced. The context is stored even without a notifier, since
    // GetDuration needs it.
    m_connections.DisconnectAll();
    m_context = context;
    m_notifier = notifier;
    if (!notifier) return;
    const auto update = [this](const std::string&) { UpdateTicksPerDivision(); };
    m_connections.Keep(notifier->ConnectKey("CurrentToolProperties.Dot", true, update));
    m_connections.Keep(notifier->ConnectKey("CurrentToolProperties.NoteType", true, update));
    m_connections.Keep(notifier->ConnectKey("Context.MusicTool", true,
                                            [this](const std::string& name) { RememberToolVariant(name); }));
}

void CurrentToolProperties::Announce(const std::string& name, const std::string& value) const
{
    if (m_notifier) m_notifier->Notify("CurrentToolProperties." + name, value);
}

void CurrentToolProperties::SetNoteType(NoteType value)
{
    if (noteType == value) return;
    // The field must be set before the announcement: UpdateTicksPerDivision ignores the announced
    // text and reads noteType itself. Setting an equal value returns early and announces nothing.
    noteType = value;
    Announce("NoteType", ToString(value));
}

void CurrentToolProperties::SetDot(Dot value)
{
    if (dot == value) return;
    dot = value;
    Announce("Dot", ToString(value));
}

void CurrentToolProperties::SetAccent(Accent value)
{
    if (accent == value) return;
    accent = value;
    Announce("Accent", ToString(value));
}

void CurrentToolProperties::SetSharpOrFlat(SharpOrFlat value)
{
    if (sharpOrFlat == value) return;
    sharpOrFlat = value;
    Announce("SharpOrFlat", SharpOrFlatName(value));
}

void CurrentToolProperties::SetHeadType(HeadType value)
{
    if (headType == value) return;
    headType = value;
    Announce("HeadType", ToString(value));
}

void CurrentToolProperties::NextNoteType()
{
    static constexpr std::array kCycle{
        NoteType::Breve,  NoteType::Semibreve,  NoteType::Minim,          NoteType::Crotchet,
        NoteType::Quaver, NoteType::SemiQuaver, NoteType::DemiSemiQuaver, NoteType::HemiDemiSemiQuaver};
    // Going through SetNoteType announces the step. Invalid is not in the cycle, so the first call
    // from there gives Breve.
    SetNoteType(NextInCycle(kCycle, noteType));
}

// Only works out the successor and changes no state; the caller passes the result to SetDot to
// store and announce it. The accidental and head versions work the same way.
Dot CurrentToolProperties::NextDot(Dot value)
{
    static constexpr std::array kCycle{Dot::None, Dot::Single, Dot::Double};
    return NextInCycle(kCycle, value);
}

SharpOrFlat CurrentToolProperties::NextSharpOrFlat(SharpOrFlat value)
{
    static constexpr std::array kCycle{SharpOrFlat::None, SharpOrFlat::Sharp,      SharpOrFlat::DoubleSharp,
                                       SharpOrFlat::Flat, SharpOrFlat::DoubleFlat, SharpOrFlat::Natural};
    return NextInCycle(kCycle, value);
}

HeadType CurrentToolProperties::NextHeadType(HeadType value)
{
    static constexpr std::array kCycle{HeadType::Normal, HeadType::Drum};
    return NextInCycle(kCycle, value);
}

Tick CurrentToolProperties::CrotchetDuration() const
{
    return m_context ? m_context->GetCrotchetDuration() : kDefaultCrotchet;
}

Tick CurrentToolProperties::GetDuration() const
{
    // With a crotchet of 240 and a relative length of 64 this is 240 * 64 / 64 = 240; a single dot
    // makes it 360 and a double dot 420.
    const Tick length = CrotchetDuration() * RelativeLength(noteType) / 64;
    switch (dot) {
    case Dot::Single:
        return length * 3 / 2;
    case Dot::Double:
        return length * 7 / 4;
    default:
        return length;
    }
}

void CurrentToolProperties::UpdateTicksPerDivision()
{
    // The grid follows the note only while the context asks for it.
    if (!m_context || !m_context->GetDivisionsMatchNote()) return;
    // The undotted length is used: a crotchet of 240 and a relative length of 32 give 120 ticks,
    // whatever the dot.
    const Tick ticks = CrotchetDuration() * RelativeLength(noteType) / 64;
    // No note value chosen yet (or a very short one on a coarse crotchet)
    // gives no division; the grid keeps the one it has.
    if (ticks < 1) return;
    m_context->SetTicksPerDivision(ticks);
}

void CurrentToolProperties::RememberToolVariant(const std::string& toolName)
{
    const auto has = [&toolName](const char* word) { return toolName.find(word) != std::string::npos; };
    const int type = MusicToolTypeFromName(toolName);
    // The first matching word wins, and the match is case-sensitive. A name with none of the words
    // leaves all four remembered tools as they were.
    if (has("Slur")) {
        lastSlurTool = type;
    } else if (has("Tuplet")) {
        lastTupletTool = type;
    } else if (has("Tie")) {
        lastTieTool = type;
    } else if (has("Beam")) {
        lastBeamTool = type;
    }
}

std::string CurrentToolProperties::TimeSigToString(int numerator, int denominator, int third)
{
    return fmt::format("{}/{};{}", numerator, denominator, third);
}

std::string CurrentToolProperties::TimeSigToString(const TimeSig& timeSig)
{
    return TimeSigToString(timeSig.numerator, timeSig.denominator, timeSig.isAlternateDisplay ? 1 : 0);
}

CurrentToolProperties::TimeSig CurrentToolProperties::ParseTimeSig(const std::string& text)
{
    TimeSig result;
    const auto slash = text.find('/');
    // For "3/4;1" the slash is at 1 and the semicolon at 3, so the numerator is "3", the
    // denominator is the one character from 2, "4", and the flag is "1". Without a slash the whole
    // text goes to ParseInt.
    result.numerator = ParseInt(text.substr(0, slash));
    const auto semicolon = text.find(';');
    // Without a "/" the denominator is read from the start of the text too.
    const auto denominatorStart = slash == std::string::npos ? 0 : slash + 1;
    // A semicolon before the denominator's start would make the unsigned subtraction wrap round,
    // so the rest of the text is taken instead.
    const auto denominatorLength = semicolon == std::string::npos || semicolon < denominatorStart
                                       ? std::string::npos
                                       : semicolon - denominatorStart;
    result.denominator = ParseInt(std::string_view(text).substr(denominatorStart, denominatorLength));
    if (semicolon != std::string::npos) {
        const std::string flag = text.substr(semicolon + 1);
        // Any other flag text counts as false, as does a missing semicolon.
        result.isAlternateDisplay = flag == "true" || flag == "1";
    }
    return result;
}

} // namespace qs
