/*
 * Implements the settings store on a Boost property tree, in which values are kept as text and
 * dotted keys name nested nodes. The typed getters go through Get, which falls back to the
 * caller's default, and most typed setters through Set; both convert in the classic locale.
 * Rectangles and points are split into integer sub-keys. A notifier, if given, pushes a few
 * context values into the same tree through callbacks that live as long as the store.
 */
#include "qscore/context/config.h"

#include <boost/property_tree/info_parser.hpp>
#include <boost/property_tree/stream_translator.hpp>

#include <algorithm>
#include <locale>
#include <sstream>

#include "qscleancore/inotifier.h"
#include "qscore/context/infotext.h"

namespace qs {

namespace pt = boost::property_tree;

namespace {

// Numbers in the file must read and write the same whatever locale the user runs.
template <typename T>
pt::stream_translator<char, std::char_traits<char>, std::allocator<char>, T> ClassicTranslator()
{
    return pt::stream_translator<char, std::char_traits<char>, std::allocator<char>, T>(std::locale::classic());
}

// The tree's own stream conversion, in the classic locale: the whole text must
// convert, trailing blanks allowed.
template <typename T>
std::optional<T> ParseValue(const std::string& text)
{
    // A decimal comma in the user's locale would otherwise make "0.5" unreadable.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    // Boost's conversion treats an unsigned char as a number, not a character, and accepts both 1
    // and "true" for a bool.
    pt::customize_stream<char, std::char_traits<char>, T>::extract(in, value);
    // "12 " gives 12, while "12px" is refused because the p is left over. The failure flags are
    // tested before get(), which sets them itself at the end of the text.
    if (in.fail() || in.bad() || in.get() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return value;
}

// "Play.Device" names the node Device inside the node Play.
pt::ptree::path_type Path(const std::string& key) { return pt::ptree::path_type(key, '.'); }

const char* TriBoolText(std::optional<bool> value)
{
    if (!value) {
        return "indeterminate";
    }
    return *value ? "true" : "false";
}

std::string SubKey(const std::string& key, const char* part) { return key + "." + part; }

} // namespace

Config::Config(INotifier* notifier) : m_notifier(notifier) { ConnectContextKeys(); }

Config::~Config()
{
    // A Boost connection does not end when its object is destroyed, and the callbacks hold this;
    // left connected, they would write into a dead store.
    for (auto& connection : m_connections) {
        connection.disconnect();
    }
}

void Config::Load(std::istream& in) { ReadInfoText(in, m_tree); }

void Config::Load2(std::istream& in) { Load(in); }

void Config::Save(std::ostream& out, char indentChar, int indentCount)
{
    // A negative count must become 0 before the cast, which would turn -1 into a huge indent.
    WriteInfoText(out, m_tree, indentChar, static_cast<unsigned>(std::max(indentCount, 0)));
    if (!out) {
        // Derives from ptree_error, so SaveConfigFile reports it like any other failure of the
        // tree.
        throw pt::info_parser_error("write error", "", 0);
    }
}

template <typename T>
T Config::Get(const std::string& key, T def) const
{
    const auto node = m_tree.get_child_optional(Path(key));
    if (!node) {
        return def;
    }
    // A value that is present but does not convert also yields the default.
    return ParseValue<T>(node->data()).value_or(def);
}

template <typename T>
void Config::Set(const std::string& key, const T& value)
{
    m_tree.put(Path(key), value, ClassicTranslator<T>());
}

std::optional<bool> Config::GetTriBool(const std::string& key, std::optional<bool> def) const
{
    // The default travels as text, so a missing key passes through the same comparisons. Stored
    // text other than "true" or "false" gives no value, even when the default is true.
    const auto text = GetString(key, TriBoolText(def));
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

geom::Rect<int> Config::GetRect(const std::string& key, const geom::Rect<int>& def) const
{
    // The sides fall back one by one: a rectangle stored without "right" takes only that side from
    // the default.
    return {GetInt(SubKey(key, "left"), def.left), GetInt(SubKey(key, "top"), def.top),
            GetInt(SubKey(key, "right"), def.right), GetInt(SubKey(key, "bottom"), def.bottom)};
}

geom::Point<int> Config::GetPoint(const std::string& key, const geom::Point<int>& def) const
{
    return {GetInt(SubKey(key, "x"), def.x), GetInt(SubKey(key, "y"), def.y)};
}

std::string Config::GetString(const std::string& key, const std::string& def) const
{
    const auto node = m_tree.get_child_optional(Path(key));
    // A node that exists answers with its own text, even an empty one; the default is for a
    // missing node only.
    return node ? node->data() : def;
}

std::string Config::GetString(const std::string& key, const char* def) const
{
    // A null default counts as empty text; building a std::string from null would be undefined.
    return GetString(key, std::string{def ? def : ""});
}

unsigned char Config::GetUChar(const std::string& key, unsigned char def) const { return Get(key, def); }

short Config::GetShort(const std::string& key, short def) const { return Get(key, def); }

unsigned int Config::GetUInt(const std::string& key, unsigned int def) const { return Get(key, def); }

double Config::GetDouble(const std::string& key, double def) const { return Get(key, def); }

int Config::GetInt(const std::string& key, int def) const { return Get(key, def); }

bool Config::GetBool(const std::string& key, bool def) const { return Get(key, def); }

void Config::SetTriBool(const std::string& key, std::optional<bool> value) { SetString(key, TriBoolText(value)); }

void Config::SetRect(const std::string& key, const geom::Rect<int>& value)
{
    SetInt(SubKey(key, "left"), value.left);
    SetInt(SubKey(key, "top"), value.top);
    SetInt(SubKey(key, "right"), value.right);
    SetInt(SubKey(key, "bottom"), value.bottom);
}

void Config::SetPoint(const std::string& key, const geom::Point<int>& value)
{
    SetInt(SubKey(key, "x"), value.x);
    SetInt(SubKey(key, "y"), value.y);
}

void Config::SetString(const std::string& key, const std::string& value) { m_tree.put(Path(key), value); }

// The explicit std::string selects the other overload; passing the pointer on would call this one
// without end.
void Config::SetString(const std::string& key, const char* value) { SetString(key, std::string{value ? value : ""}); }

void Config::SetUChar(const std::string& key, unsigned char value) { Set(key, value); }

void Config::SetShort(const std::string& key, short value) { Set(key, value); }

void Config::SetUInt(const std::string& key, unsigned int value) { Set(key, value); }

void Config::SetInt(const std::string& key, int value) { Set(key, value); }

void Config::SetBool(const std::string& key, bool value) { Set(key, value); }

void Config::SetStringDroppingKeysUnder(const std::string& key, const std::string& value)
{
    // Replaces the whole node, so the keys below it go. The put used by the other setters changes
    // the text and keeps them.
    m_tree.put_child(Path(key), pt::ptree(value));
}

bool Config::IsValid(int /*what*/) const { return true; }

bool Config::IsValid2(int /*what*/) const { return true; }

// The context announces these as it changes them; keeping them here means they
// reach the file at the next save without the context knowing the store's keys.
void Config::ConnectContextKeys()
{
    // Without a notifier the store works the same, only without these updates.
    if (m_notifier == nullptr) {
        return;
    }
    ConnectFlag("Context.Snap", "Modes.Snap");
    ConnectFlag("Context.ShowHandles", "Preferences.ShowHandles");
    ConnectFlag("Context.DivisionsMatchNote", "Preferences.DivisionsMatchNote");
    m_connections.push_back(m_notifier->ConnectKey(
        "Context.DivisionFactor", true, [this](std::string value) { SetString("Preferences.DivisionFactor", value); }));
}

void Config::ConnectFlag(const std::string& notifierKey, const std::string& configKey)
{
    m_connections.push_back(m_notifier->ConnectKey(
        notifierKey, true, [this, configKey](std::string value) { SetBool(configKey, value == "true"); }));
}

} // namespace qs
