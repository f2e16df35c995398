/*
 * Keeps settings as text in one map, so a value written by a setter is read back by parsing its
 * text. Every setter ends in Set, which stores the text and logs the key; the integer getters end
 * in GetNumber, which falls back on the default when the key is missing or its text is not a
 * number in range. Rectangles and points have no entry of their own but are spread over keys such
 * as key.left and key.x. A test may also fill the map directly, and then nothing is logged.
 */
#pragma once

#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qscore/context/iconfig.h"

namespace qs::test {

// A settings store over a flat map of texts, converting values as the real
// store does; it also records the order of the writes.
class FakeConfig : public IConfig {
public:
    std::map<std::string, std::string> values;
    // One key per write, repeats included: a rectangle adds four entries and a point two.
    std::vector<std::string> writes;

    void Load(std::istream&) override {}
    void Load2(std::istream&) override {}
    void Save(std::ostream&, char, int) override {}

    std::optional<bool> GetTriBool(const std::string& key, std::optional<bool> def) const override
    {
        // The default is passed as text too, so a missing key comes back as def. Stored text other
        // than the two words, even "1", reads as no value and not as def.
        const std::string text = GetString(key, TriText(def));
        if (text == "true") return true;
        if (text == "false") return false;
        return std::nullopt;
    }
    geom::Rect<int> GetRect(const std::string& key, const geom::Rect<int>& def) const override
    {
        // Each side falls back by itself: a store holding only key.left gives that value with the
        // other three sides of def.
        return {GetInt(key + ".left", def.left), GetInt(key + ".top", def.top), GetInt(key + ".right", def.right),
                GetInt(key + ".bottom", def.bottom)};
    }
    geom::Point<int> GetPoint(const std::string& key, const geom::Point<int>& def) const override
    {
        return {GetInt(key + ".x", def.x), GetInt(key + ".y", def.y)};
    }
    std::string GetString(const std::string& key, const std::string& def) const override
    {
        const auto it = values.find(key);
        return it == values.end() ? def : it->second;
    }
    std::string GetString(const std::string& key, const char* def) const override
    {
        // def must not be null, since a string is built from it even when the key is found.
        return GetString(key, std::string(def));
    }
    unsigned char GetUChar(const std::string& key, unsigned char def) const override
    {
        // Read as an int and checked before the cast, so "256" gives def instead of wrapping round
        // to 0.
        return static_cast<unsigned char>(GetNumber<int>(key, def, 0, 255));
    }
    short GetShort(const std::string& key, short def) const override
    {
        return static_cast<short>(GetNumber<int>(key, def, -32768, 32767));
    }
    unsigned int GetUInt(const std::string& key, unsigned int def) const override
    {
        return GetNumber<unsigned int>(key, def, 0, ~0u);
    }
    double GetDouble(const std::string& key, double def) const override
    {
        const auto it = values.find(key);
        if (it == values.end()) return def;
        try {
            // stod reads a leading number and ignores the rest, so "1.5mm" gives 1.5, where the
            // integer getters would give def. Text without a number, or with one out of range,
            // throws and gives def.
            return std::stod(it->second);
        } catch (...) {
            return def;
        }
    }
    int GetInt(const std::string& key, int def) const override { return GetNumber<int>(key, def, INT_MIN, INT_MAX); }
    bool GetBool(const std::string& key, bool def) const override
    {
        const auto it = values.find(key);
        if (it == values.end()) return def;
        if (it->second == "true" || it->second == "1") return true;
        if (it->second == "false" || it->second == "0") return false;
        return def;
    }

    void SetTriBool(const std::string& key, std::optional<bool> value) override { Set(key, TriText(value)); }
    void SetRect(const std::string& key, const geom::Rect<int>& value) override
    {
        SetInt(key + ".left", value.left);
        SetInt(key + ".top", value.top);
        SetInt(key + ".right", value.right);
        SetInt(key + ".bottom", value.bottom);
    }
    void SetPoint(const std::string& key, const geom::Point<int>& value) override
    {
        SetInt(key + ".x", value.x);
        SetInt(key + ".y", value.y);
    }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void SetString(const std::string& key, const char* value) override { Set(key, value); }
    void SetUChar(const std::string& key, unsigned char value) override { Set(key, std::to_string(value)); }
    void SetShort(const std::string& key, short value) override { Set(key, std::to_string(value)); }
    void SetUInt(const std::string& key, unsigned int value) override { Set(key, std::to_string(value)); }
    void SetInt(const std::string& key, int value) override { Set(key, std::to_string(value)); }
    void SetBool(const std::string& key, bool value) override { Set(key, value ? "true" : "false"); }
    void SetStringDroppingKeysUnder(const std::string& key, const std::string& value) override
    {
        // The dot spares keys that merely begin alike: for "a" this drops "a.b" but keeps "ab".
        // The dropped keys are not logged, only the write of key itself.
        std::erase_if(values, [&](const auto& entry) { return entry.first.starts_with(key + "."); });
        Set(key, value);
    }

    bool IsValid(int) const override { return true; }
    bool IsValid2(int) const override { return true; }

private:
    static std::string TriText(std::optional<bool> v) { return v ? (*v ? "true" : "false") : "indeterminate"; }

    void Set(const std::string& key, std::string text)
    {
        values[key] = std::move(text);
        writes.push_back(key);
    }

    // Whole text must convert; trailing blanks are allowed.
    template <typename T, typename D>
    T GetNumber(const std::string& key, D def, long long lo, long long hi) const
    {
        const auto it = values.find(key);
        if (it == values.end()) return static_cast<T>(def);
        const std::string& text = it->second;
        // Wide enough for the whole range of unsigned int, so the limits are compared with the
        // true value before the cast narrows it.
        long long v{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // Conversion stops at the first character that fits no number, and only spaces may follow
        // it: "12  " gives 12, "12x" gives def. Empty text, a leading blank or a plus sign fails
        // to convert.
        if (ec != std::errc{} ||
            text.find_first_not_of(' ', static_cast<std::size_t>(end - text.data())) != std::string::npos) {
            return static_cast<T>(def);
        }
        if (v < lo || v > hi) return static_cast<T>(def);
        return static_cast<T>(v);
    }
};

} // namespace qs::test
