/*
 * Builds the lists for the note dialogs' combo boxes and turns a pitch in scale steps into its
 * octave and letter texts. Each list is gathered as plain strings and passed through ListOf, which
 * picks the selected entry, so the selection rules are the same for all of them.
 */
#include "qscore/editors/notes/notecombolists.h"

#include <array>

#include "qscore/base/accent.h"
#include "qscore/objects/basenoteimpl.h"
#include "qscore/song/listtypes.h"

namespace qs::dlg {
namespace {

constexpr std::array<const char*, 7> kLetters{"C", "D", "E", "F", "G", "A", "B"};
constexpr int kLowestOctave = -1;
constexpr int kHighestOctave = 9;

ComboBoxData ListOf(const std::vector<std::string>& items, const std::string& selected)
{
    ComboBoxData data;
    // Once an entry is selected, later ones with the same text are not, so of two patches with one
    // name the first is chosen.
    for (const auto& item : items) data.AddString(item, !selected.empty() && item == selected && data.selIndex < 0);
    return data;
}

// Floor division, so that the steps below C of octave -1 count as octave -2.
int FloorDiv7(int value) { return value >= 0 ? value / 7 : -((-value + 6) / 7); }

} // namespace

ComboBoxData OctaveComboData(const std::string& selected)
{
    std::vector<std::string> items;
    for (int octave = kLowestOctave; octave <= kHighestOctave; ++octave) items.push_back(std::to_string(octave));
    return ListOf(items, selected);
}

ComboBoxData NoteLetterComboData(const std::string& selected)
{
    return ListOf(std::vector<std::string>(kLetters.begin(), kLetters.end()), selected);
}

ComboBoxData ChannelComboData(const std::string& selected, bool oneBased)
{
    std::vector<std::string> items;
    for (int channel = 0; channel <= BaseNoteImpl::kHighestChannel; ++channel)
        items.push_back(BaseNoteImpl::ChannelText(static_cast<std::uint8_t>(channel), oneBased));
    // The special entry comes last, so that the index of each channel entry before it equals its
    // channel number.
    items.emplace_back(kUseChannelEntry);
    return ListOf(items, selected);
}

ComboBoxData AccentComboData(const std::string& selected)
{
    std::vector<std::string> items;
    for (const int value : EditSelectedArgsHelper()) items.push_back(ToString(static_cast<Accent>(value)));
    return ListOf(items, selected);
}

ComboBoxData PatchComboData(const std::vector<std::string>& patches, const std::string& selected)
{
    std::vector<std::string> items = patches;
    // Added after the names, so a patch's place in the box stays its place in the patch list.
    items.emplace_back(kUsePatchEntry);
    return ListOf(items, selected);
}

// Octaves start at -1, hence the subtraction: pitch 0 gives "-1", pitch 37 gives 5 - 1 = "4" and
// pitch -1 gives "-2".
std::string OctaveText(int pitch) { return std::to_string(FloorDiv7(pitch) - 1); }

// The remainder is taken from the floor, so it stays from 0 to 6 for negative pitches too: 37 - 35
// = 2 gives "E", and -1 + 7 = 6 gives "B".
std::string NoteLetterText(int pitch) { return kLetters[static_cast<std::size_t>(pitch - 7 * FloorDiv7(pitch))]; }

} // namespace qs::dlg
