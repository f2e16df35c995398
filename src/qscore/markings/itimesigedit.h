#pragma once

namespace qs {

// What the time signature's editor reads and changes, so that it compiles
// without the markings. The time signature answers it.
class ITimeSigEdit {
public:
    virtual ~ITimeSigEdit() = default;

    [[nodiscard]] virtual int GetNumerator() const = 0;
    [[nodiscard]] virtual int GetDenominator() const = 0;
    [[nodiscard]] virtual bool IsAlternateDisplay() const = 0;
    // False, changing nothing, for values that cannot be filed.
    virtual bool SetTimeSig(int numerator, int denominator, bool isAlternateDisplay) = 0;
};

} // namespace qs
