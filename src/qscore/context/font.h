#pragma once

#include "common/logfont.h"
#include "qscore/context/ifont.h"

namespace qs {

// A font that owns its whole record, so it can be copied from any other.
class Font : public IFont {
public:
    Font() = default;
    explicit Font(const LogFont& record) : m_record(record) {}

    std::int32_t GetHeight() const override { return m_record.height; }
    void SetHeight(std::int32_t height) override { m_record.height = height; }

    const LogFont& GetRecord() const { return m_record; }
    void SetRecord(const LogFont& record) { m_record = record; }

private:
    LogFont m_record{};
};

} // namespace qs
