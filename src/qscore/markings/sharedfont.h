#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <span>

#include "common/error.h"
#include "common/logfont.h"

namespace qs {

// A font that many text objects share: copies of a holder share one record,
// which lives while any holder refers to it.
class SharedFont {
public:
    static constexpr std::size_t kWordCount = 45;

    SharedFont() = default;
    explicit SharedFont(const LogFont& font);
    virtual ~SharedFont() = default;
    SharedFont(const SharedFont&) = default;
    SharedFont& operator=(const SharedFont&) = default;

    [[nodiscard]] bool HasFont() const { return m_data != nullptr; }
    // Only valid when HasFont().
    [[nodiscard]] const LogFont& GetLogFont() const { return *m_data; }
    // How many holders share the record; 0 without one.
    [[nodiscard]] long ShareCount() const { return m_data.use_count(); }
    [[nodiscard]] bool SharesRecordWith(const SharedFont& other) const { return m_data == other.m_data; }
    // The same record, or records that differ at most in the face name's case.
    [[nodiscard]] bool IsEquivalent(const SharedFont& other) const;

    // The 45 words of the song format: five numbers, eight bytes and the 32
    // bytes of the face name, each in a 16-bit word. Answers how many words
    // were written: all of them, or none without a record.
    std::size_t WriteWords(std::span<std::uint16_t, kWordCount> words) const;
    // Reads 45 words and advances past them; a buffer too short is an error.
    [[nodiscard]] static std::expected<SharedFont, Error> ReadWords(std::span<const std::uint16_t>& words);

private:
    std::shared_ptr<const LogFont> m_data;
};

} // namespace qs
