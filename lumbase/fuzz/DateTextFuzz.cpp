// Fuzzes every text-to-date reader of Cy_DateTime over arbitrary bytes: the
// fixed-position setters (SetDateTime, SetDate, SetTime), format texts given
// to ToString and ToLocaleString, and the letters of cy_datepattern. Hunts for
// reads past the text (it sits in an allocation of exactly its length plus
// the terminator), undefined behaviour such as signed overflow on extreme
// fields, and leaks. Checks the invariants that must hold: parts stay in
// their ranges, a date text lands between years 0 and 9999, the 17-digit form
// reads back to the same value, and no formatted text exceeds 127 UTF-16 units.
#include "lumbase/value/Cy_DateTime.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckParts(const Cy_DateTime& t)
{
    Check(std::isfinite(t.ToDouble()));
    Check(t.GetMonth() >= 0 && t.GetMonth() <= 11);
    Check(t.GetDay() >= 1 && t.GetDay() <= Cy_DateTime::GetMonthDay(t.GetYear(), t.GetMonth()));
    Check(t.GetHour() >= 0 && t.GetHour() <= 23);
    Check(t.GetMinute() >= 0 && t.GetMinute() <= 59);
    Check(t.GetSecond() >= 0 && t.GetSecond() <= 59);
    Check(t.GetMilliSeconds() >= 0 && t.GetMilliSeconds() <= 999);
    Check(t.GetDayOfWeek() >= 0 && t.GetDayOfWeek() <= 6);
    Check(t.GetDayOfYear() >= 0 && t.GetDayOfYear() <= 365);
}

// The 17-digit form of a formattable value reads back to that value.
void CheckRoundTrip(const Cy_DateTime& t)
{
    if (!(t.ToDouble() >= Cy_DateTime::kYearZeroValue && t.ToDouble() <= Cy_DateTime::kMaxValue))
        return;
    const Cy_XString digits = t.ToString(nullptr);
    Check(digits.GetLength() == 17);
    Cy_DateTime back;
    back.SetDateTime(digits.GetString());
    Check(back.ToDouble() == t.ToDouble());
}

void CheckFormatted(const Cy_XString& text)
{
    Check(text.GetLengthW() <= 127);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    const char* p = text.get();

    Cy_DateTime dateTime;
    dateTime.SetDateTime(p);
    Check(dateTime.GetKind() == Cy_DateTime::kDateTime);
    CheckParts(dateTime);
    CheckRoundTrip(dateTime);

    Cy_DateTime date;
    date.SetDate(p);
    Check(date.GetKind() == Cy_DateTime::kDate);
    Check(date.ToDouble() >= Cy_DateTime::kYearZeroValue && date.ToDouble() <= Cy_DateTime::kMaxValue);
    Check(date.GetMilliSeconds() == 0 && date.GetHour() == 0);
    CheckRoundTrip(date);

    Cy_DateTime time;
    time.SetTime(p);
    Check(time.GetKind() == Cy_DateTime::kTime);
    CheckParts(time);

    // The text as a format, for a value the text chose and for the extremes.
    const char* const locales[] = {nullptr, "de_DE", "ko_KR", "", "xx_XX"};
    const char* locale = locales[size % 5];
    for (const Cy_DateTime* t : {&dateTime, &date, &time}) {
        CheckFormatted(t->ToString(p));
        CheckFormatted(t->ToLocaleString(p, locale));
        (void)t->ToStringByType();
    }
    Cy_DateTime last;
    last.SetDateTime(Cy_DateTime::kMaxValue, 1);
    CheckFormatted(last.ToString(p));

    const uint32_t lcid = size >= 2 ? uint32_t(data[0]) << 8 | data[1] : 1033;
    (void)cy_datepattern(p, lcid);
    return 0;
}
