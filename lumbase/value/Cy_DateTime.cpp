// Calendar arithmetic, text parsing and formatting of Cy_DateTime, and the
// span type Cy_DateTimeSpan.
//
// All calendar work runs on 64-bit day counts, so no combination of int parts
// overflows; values are summed in extended precision and stored as a double.
// Parts of a value are computed from its floor in whole milliseconds, clamped
// to what int64 holds (about ±292 million years), so no double reaches an
// integer conversion it does not fit.
//
// Formatting never switches the process-wide C locale: ToString formats in
// the calling thread's locale (which the locale layer keeps per thread), and
// ToLocaleString hands wcsftime_l a locale object of its own, cached per
// thread, so other threads keep formatting in theirs meanwhile.

#include "lumbase/value/Cy_DateTime.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_Locale.h"
#include "platform/clock/Clock.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <string>
#include <vector>
#include <wchar.h>

CY_IMPLEMENT_TYPE(Cy_DateTime, Cy_Object, "DateTime")

namespace {

constexpr int64_t kWholeDayMs = 86400000;
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr int kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Whole-millisecond values are clamped to this magnitude before they become
// integers: it fits int64 with room for a day's worth of arithmetic.
constexpr double kWholeMsLimit = 9.2e18;

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t FloorMod(int64_t a, int64_t b)
{
    return a - FloorDiv(a, b) * b;
}

// The remainders take the sign of the year; a zero remainder is zero either
// way, so year -4 is a leap year.
bool IsLeapYear(int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Day number (days since 1970-01-01) of January 1 of a year. Leap years in
// [0, year) are counted with floor division, which also holds below year 0.
int64_t FirstDayOfYear(int64_t year)
{
    const int64_t n = year - 1;
    const int64_t leapYears = FloorDiv(n, 4) - FloorDiv(n, 100) + FloorDiv(n, 400) + 1;
    return 365 * year + leapYears + Cy_DateTime::kYearZeroDay;
}

int64_t DayNumber(int64_t year, int64_t month, int64_t day)
{
    year += FloorDiv(month, 12);
    month = FloorMod(month, 12);
    const int64_t first = FirstDayOfYear(year) + kDaysBeforeMonth[month] + (month >= 2 && IsLeapYear(year) ? 1 : 0);
    return first + day - 1;
}

int MonthLength(int64_t year, int month)
{
    return kDaysInMonth[month] + (month == 1 && IsLeapYear(year) ? 1 : 0);
}

// floor(value) as an integer; NaN reads as 0 and magnitudes beyond the limit
// as the limit.
int64_t WholeMs(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::floor(value);
    if (whole < -kWholeMsLimit)
        return int64_t(-kWholeMsLimit);
    if (whole > kWholeMsLimit)
        return int64_t(kWholeMsLimit);
    return int64_t(whole);
}

// trunc(value) as an integer, clamped the same way.
int64_t TruncatedMs(double value)
{
    if (std::isnan(value))
        return 0;
    const double whole = std::trunc(value);
    if (whole < -kWholeMsLimit)
        return int64_t(-kWholeMsLimit);
    if (whole > kWholeMsLimit)
        return int64_t(kWholeMsLimit);
    return int64_t(whole);
}

// A double cut toward zero to 32 bits; outside that range (NaN included) the
// answer is -2147483648, as the processor's conversion gives.
int32_t TruncateToInt32(double d)
{
    if (!(d > -2147483649.0 && d < 2147483648.0))
        return INT32_MIN;
    return int32_t(d);
}

// The low 32 bits of a double cut toward zero to 64 bits; a double outside
// the 64-bit range converts to 0x8000000000000000, whose low half is 0.
uint32_t LowBitsOfInt64(double d)
{
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        return 0;
    return uint32_t(uint64_t(int64_t(d)));
}

double PartsValue(int64_t dayNumber, int hour, int minute, int second, int ms)
{
    const long double sum = static_cast<long double>(dayNumber) * kWholeDayMs + static_cast<long double>(hour) * 3600000
        + static_cast<long double>(minute) * 60000 + static_cast<long double>(second) * 1000 + ms;
    return double(sum);
}

double SecondsValue(long long seconds)
{
    return double(static_cast<long double>(seconds) * 1000);
}

// A value broken into calendar fields.
struct Civil {
    int64_t year;
    int month;      // 0-11
    int day;        // 1-31
    int dayOfYear;  // 0-365
    int dayOfWeek;  // 0 Sunday
    int32_t msOfDay;
};

// The year comes from one estimate and a correction of at most a step or two;
// the month from a walk over the year's twelve lengths.
Civil BreakDown(double value)
{
    const int64_t ms = WholeMs(value);
    const int64_t day = FloorDiv(ms, kWholeDayMs);
    Civil civil{};
    civil.msOfDay = int32_t(ms - day * kWholeDayMs);
    civil.dayOfWeek = int(FloorMod(day + 4, 7));

    int64_t year = int64_t(std::trunc(double(day) / 365.2425 + 1970.0));
    while (FirstDayOfYear(year) > day)
        --year;
    while (FirstDayOfYear(year + 1) <= day)
        ++year;
    civil.year = year;
    civil.dayOfYear = int(day - FirstDayOfYear(year));

    int month = 0;
    int before = 0;
    while (month < 11 && before + MonthLength(year, month) <= civil.dayOfYear) {
        before += MonthLength(year, month);
        ++month;
    }
    civil.month = month;
    civil.day = civil.dayOfYear - before + 1;
    return civil;
}

// --- fixed-position text -----------------------------------------------------

struct TextField {
    int offset;
    int width;
    int32_t low;
    int32_t high;
    int32_t fallback;
};

constexpr TextField kYearField{0, 4, 0, 9999, 0};
constexpr TextField kMonthField{4, 2, 1, 12, 1};
constexpr TextField kDayField{6, 2, 1, 31, 1};
constexpr TextField kHourField{8, 2, 0, 23, 0};
constexpr TextField kMinuteField{10, 2, 0, 59, 0};
constexpr TextField kSecondField{12, 2, 0, 59, 0};
constexpr TextField kMsField{14, 3, 0, INT32_MAX, 0};
// The longest text any field reaches into.
constexpr size_t kLongestDateText = 17;

// Where the time fields sit in a time-only text.
constexpr int kTimeTextShift = kHourField.offset;

int32_t ReadField(const char* text, size_t length, const TextField& field, int shift = 0)
{
    const int offset = field.offset - shift;
    if (length < size_t(offset + field.width))
        return field.fallback;
    // Plain digits, the usual case, are read in place; anything else goes
    // through the string reading with its sign and blank rules.
    int32_t value = 0;
    for (int i = 0; i < field.width && value >= 0; ++i) {
        const char ch = text[offset + i];
        value = ch >= '0' && ch <= '9' ? value * 10 + (ch - '0') : -1;
    }
    if (value < 0)
        value = Cy_XString(text + offset, field.width).ToInt32(10);
    return value >= field.low && value <= field.high ? value : field.fallback;
}

size_t DateTextLength(const char* text)
{
    return text != nullptr ? strnlen(text, kLongestDateText) : 0;
}

// --- formatting --------------------------------------------------------------

// The value formatting uses: 0000-01-01 00:00:00.000 for anything outside
// 0000-01-01 .. 9999-12-31 23:59:59.999.
double FormattableValue(double value)
{
    return value >= Cy_DateTime::kYearZeroValue && value <= Cy_DateTime::kMaxValue ? value
                                                                                    : Cy_DateTime::kYearZeroValue;
}

char* PutDigits(char* out, int64_t number, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + number % 10);
        number /= 10;
    }
    return out + width;
}

// The locale-free digit forms: "YYYYMMDD", "hhmmss", then the three-digit
// milliseconds of the value as it is (not as clamped).
Cy_XString DigitForm(double value, bool date, bool time)
{
    const Civil civil = BreakDown(FormattableValue(value));
    char text[kLongestDateText + 1];
    char* p = text;
    if (date) {
        p = PutDigits(p, civil.year, 4);
        p = PutDigits(p, civil.month + 1, 2);
        p = PutDigits(p, civil.day, 2);
    }
    if (time) {
        p = PutDigits(p, civil.msOfDay / 3600000, 2);
        p = PutDigits(p, civil.msOfDay / 60000 % 60, 2);
        p = PutDigits(p, civil.msOfDay / 1000 % 60, 2);
        p = PutDigits(p, FloorMod(WholeMs(value), 1000), 3);
    }
    return Cy_XString(text, int(p - text));
}

// Conversions after which a '#' (no leading zeros) applies; glibc spells
// that flag '-'.
bool IsNumericConversion(wchar_t c)
{
    return c != 0 && std::wcschr(L"dHIjmMSUwWyY", c) != nullptr;
}

// The format as wchar_t, one per UTF-16 unit, with the conversions that read
// differently in glibc rewritten:
//   %Y  the year in four digits (glibc writes year 5 as "5");
//   %#x no leading zeros for the numeric conversions.
std::vector<wchar_t> WideFormat(const char* format, int year)
{
    const int length = int(std::strlen(format));
    std::vector<char16_t> units(size_t(length) + 1);
    const int count = CyToWChars(units.data(), format, length);
    std::vector<wchar_t> wide;
    wide.reserve(size_t(count) + 8);
    for (int i = 0; i < count; ++i) {
        const char16_t unit = units[size_t(i)];
        const char16_t next = i + 1 < count ? units[size_t(i) + 1] : u'\0';
        if (unit == u'%' && next == u'%') {
            wide.insert(wide.end(), {L'%', L'%'});
            ++i;
        } else if (unit == u'%' && next == u'Y') {
            char digits[4];
            PutDigits(digits, year, 4);
            wide.insert(wide.end(), digits, digits + 4);
            ++i;
        } else if (unit == u'%' && next == u'#' && i + 2 < count && IsNumericConversion(units[size_t(i) + 2])) {
            wide.insert(wide.end(), {L'%', L'-', wchar_t(units[size_t(i) + 2])});
            i += 2;
        } else {
            wide.push_back(wchar_t(unit));
        }
    }
    wide.push_back(L'\0');
    return wide;
}

// What the result may hold, in UTF-16 units, terminator excluded.
constexpr int kResultRoom = 127;

// Expands a non-empty format for a value in range; locale null means the
// thread's current locale.
Cy_XString Expand(const char* format, const Civil& civil, locale_t locale)
{
    struct tm fields {};
    fields.tm_year = int(civil.year) - 1900;
    fields.tm_mon = civil.month;
    fields.tm_mday = civil.day;
    fields.tm_hour = civil.msOfDay / 3600000;
    fields.tm_min = civil.msOfDay / 60000 % 60;
    fields.tm_sec = civil.msOfDay / 1000 % 60;
    fields.tm_yday = civil.dayOfYear;
    fields.tm_wday = civil.dayOfWeek;
    fields.tm_isdst = 0;

    const std::vector<wchar_t> wideFormat = WideFormat(format, int(civil.year));
    wchar_t out[kResultRoom + 1];
    const size_t written = locale != nullptr ? wcsftime_l(out, kResultRoom + 1, wideFormat.data(), &fields, locale)
                                             : wcsftime(out, kResultRoom + 1, wideFormat.data(), &fields);
    if (written == 0)
        return Cy_XString();

    char16_t units[kResultRoom + 1];
    int count = 0;
    for (size_t i = 0; i < written; ++i) {
        const uint32_t c = uint32_t(out[i]);
        const int need = c > 0xFFFF ? 2 : 1;
        if (count + need > kResultRoom || c > 0x10FFFF)
            return Cy_XString();
        if (need == 2) {
            units[count++] = char16_t(0xD800 + ((c - 0x10000) >> 10));
            units[count++] = char16_t(0xDC00 + (c & 0x3FF));
        } else {
            units[count++] = char16_t(c);
        }
    }
    return Cy_XString(units, count);
}

// The glibc name behind a POSIX locale name for formatting: the table row's
// "<name>.UTF-8"; for "" the user's default, found from the environment as the
// locale layer finds it (C.UTF-8 when that is not in the table); empty for a
// name the table does not know.
std::string GlibcTimeLocaleName(const char* posixName)
{
    if (*posixName == '\0') {
        const char* value = nullptr;
        for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
            value = std::getenv(variable);
            if (value != nullptr && *value != '\0')
                break;
            value = nullptr;
        }
        const std::string base = value != nullptr ? std::string(value, std::strcspn(value, ".@")) : std::string();
        const CY_LOCALE_ENTRY* row = CyLocaleFind(base.c_str());
        return row != nullptr ? std::string(row->posixName) + ".UTF-8" : std::string("C.UTF-8");
    }
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posixName);
    return row != nullptr ? std::string(row->posixName) + ".UTF-8" : std::string();
}

// One glibc locale object per thread for the character-type and time
// categories, kept while the thread asks for the same name. It is never made
// the thread's current locale, so freeing it is always safe.
class ThreadTimeLocale {
public:
    ThreadTimeLocale() = default;
    ThreadTimeLocale(const ThreadTimeLocale&) = delete;
    ThreadTimeLocale& operator=(const ThreadTimeLocale&) = delete;
    ~ThreadTimeLocale()
    {
        if (m_locale != nullptr)
            freelocale(m_locale);
    }

    // The object for a glibc name; C.UTF-8 when glibc lacks it, as the
    // locale layer falls back; null only when even that cannot be made.
    locale_t Get(const std::string& name)
    {
        if (m_locale != nullptr && name == m_name)
            return m_locale;
        constexpr int mask = LC_CTYPE_MASK | LC_TIME_MASK;
        locale_t next = newlocale(mask, name.c_str(), nullptr);
        if (next == nullptr)
            next = newlocale(mask, "C.UTF-8", nullptr);
        if (next == nullptr)
            return nullptr;
        if (m_locale != nullptr)
            freelocale(m_locale);
        m_locale = next;
        m_name = name;
        return m_locale;
    }

private:
    locale_t m_locale = nullptr;
    std::string m_name;
};

thread_local ThreadTimeLocale t_timeLocale;

}  // namespace

// --- Cy_DateTimeSpan ---------------------------------------------------------

void Cy_DateTimeSpan::SetDateTimeSpan(int days, int hours, int minutes, int seconds)
{
    m_seconds = Wrap(uint32_t(seconds) + uint32_t(minutes) * 60u + uint32_t(hours) * 3600u + uint32_t(days) * 86400u);
}

// --- construction and assignment ---------------------------------------------

Cy_DateTime::Cy_DateTime(const Cy_DateTime* other)
{
    if (other != nullptr)
        SetKindValue(other->m_value, other->m_kind);
}

Cy_DateTime::Cy_DateTime(long long seconds) : m_value(SecondsValue(seconds)) {}

Cy_DateTime::Cy_DateTime(int year, int month, int day, int hour, int minute, int second, int ms)
{
    SetDateTime(year, month, day, hour, minute, second, ms);
}

Cy_DateTime::Cy_DateTime(int year, int month, int day)
{
    SetDate(year, month, day);
}

Cy_DateTime::Cy_DateTime(int hour, int minute, int second, int ms)
{
    SetTime(hour, minute, second, ms);
}

Cy_DateTime::~Cy_DateTime() = default;

Cy_DateTime& Cy_DateTime::operator=(const Cy_DateTime& other)
{
    SetKindValue(other.m_value, other.m_kind);
    return *this;
}

Cy_DateTime& Cy_DateTime::operator=(long long seconds)
{
    m_value = SecondsValue(seconds);
    return *this;
}

void Cy_DateTime::FromObject(const Cy_Object* other)
{
    if (other != nullptr && other->IsInstanceOf(_TypeCode()))
        *this = *static_cast<const Cy_DateTime*>(other);
}

const char* Cy_DateTime::GetTypeName() const
{
    return _TypeName();
}

// --- setters -----------------------------------------------------------------

void Cy_DateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second, int ms)
{
    SetKindValue(PartsValue(DayNumber(year, month, day), hour, minute, second, ms), kDateTime);
}

void Cy_DateTime::SetDate(int year, int month, int day)
{
    SetKindValue(PartsValue(DayNumber(year, month, day), 0, 0, 0, 0), kDate);
}

void Cy_DateTime::SetTime(int hour, int minute, int second, int ms)
{
    SetKindValue(PartsValue(kYearZeroDay, hour, minute, second, ms), kTime);
}

void Cy_DateTime::SetDateTime(const char* text)
{
    const size_t length = DateTextLength(text);
    const int64_t day = DayNumber(ReadField(text, length, kYearField), ReadField(text, length, kMonthField) - 1,
                                  ReadField(text, length, kDayField));
    SetKindValue(PartsValue(day, ReadField(text, length, kHourField), ReadField(text, length, kMinuteField),
                            ReadField(text, length, kSecondField), ReadField(text, length, kMsField)),
                 kDateTime);
}

void Cy_DateTime::SetDate(const char* text)
{
    const size_t length = DateTextLength(text);
    const int64_t day = DayNumber(ReadField(text, length, kYearField), ReadField(text, length, kMonthField) - 1,
                                  ReadField(text, length, kDayField));
    SetKindValue(PartsValue(day, 0, 0, 0, 0), kDate);
}

void Cy_DateTime::SetTime(const char* text)
{
    const size_t length = DateTextLength(text);
    SetKindValue(PartsValue(kYearZeroDay, ReadField(text, length, kHourField, kTimeTextShift),
                            ReadField(text, length, kMinuteField, kTimeTextShift),
                            ReadField(text, length, kSecondField, kTimeTextShift),
                            ReadField(text, length, kMsField, kTimeTextShift)),
                 kTime);
}

void Cy_DateTime::SetCheckedValue(double ms, int32_t kind)
{
    const double whole = std::floor(ms);
    SetKindValue(whole >= kMinValue && whole <= kMaxValue ? whole : kYearZeroValue, kind);
}

void Cy_DateTime::SetDateTime(double ms, int from1970)
{
    SetCheckedValue(from1970 ? ms : ms + kYearZeroValue, kDateTime);
}

void Cy_DateTime::SetDate(double days, int from1970)
{
    const double since1970 = from1970 ? days : days + double(kYearZeroDay);
    SetCheckedValue(since1970 * kMsPerDay, kDate);
}

void Cy_DateTime::SetTime(double ms, int from1970)
{
    SetCheckedValue(from1970 ? ms : ms + kYearZeroValue, kTime);
}

void Cy_DateTime::SetDateTime(long long seconds)
{
    SetKindValue(SecondsValue(seconds), kDateTime);
}

void Cy_DateTime::SetDate(long long seconds)
{
    SetKindValue(SecondsValue(seconds), kDate);
}

void Cy_DateTime::SetTime(long long seconds)
{
    SetKindValue(SecondsValue(seconds), kTime);
}

// --- parts -------------------------------------------------------------------

int64_t Cy_DateTime::GetDayNumber(int year, int month, int day)
{
    return DayNumber(year, month, day);
}

int Cy_DateTime::GetMonthDay(int year, int month)
{
    return MonthLength(int64_t(year) + FloorDiv(month, 12), int(FloorMod(month, 12)));
}

int Cy_DateTime::GetYear() const
{
    return int(BreakDown(m_value).year);
}

int Cy_DateTime::GetMonth() const
{
    return BreakDown(m_value).month;
}

int Cy_DateTime::GetDay() const
{
    return BreakDown(m_value).day;
}

int Cy_DateTime::GetHour() const
{
    return int(FloorMod(WholeMs(m_value), kWholeDayMs) / 3600000);
}

int Cy_DateTime::GetMinute() const
{
    return int(FloorMod(WholeMs(m_value), 3600000) / 60000);
}

int Cy_DateTime::GetSecond() const
{
    return int(FloorMod(WholeMs(m_value), 60000) / 1000);
}

int Cy_DateTime::GetMilliSeconds() const
{
    return int(FloorMod(WholeMs(m_value), 1000));
}

int Cy_DateTime::GetDayOfWeek() const
{
    return int(FloorMod(FloorDiv(WholeMs(m_value), kWholeDayMs) + 4, 7));
}

int Cy_DateTime::GetDayOfYear() const
{
    return BreakDown(m_value).dayOfYear;
}

const char* Cy_DateTime::GetTypeString() const
{
    switch (m_kind) {
    case kDate: return "DATE";
    case kTime: return "TIME";
    case kDateTime: return "DATETIME";
    default: return "";
    }
}

// --- conversions by kind -----------------------------------------------------

double Cy_DateTime::ToDoubleByType() const
{
    switch (m_kind) {
    case kDate: return std::floor(m_value / kMsPerDay);
    case kTime:
    case kDateTime: return m_value;
    default: return 0;
    }
}

int32_t Cy_DateTime::ToInt32ByType() const
{
    switch (m_kind) {
    case kDate: return TruncateToInt32(std::floor(m_value / kMsPerDay));
    case kTime:
    case kDateTime: return TruncateToInt32(m_value);
    default: return 0;
    }
}

uint32_t Cy_DateTime::ToUInt32ByType() const
{
    switch (m_kind) {
    case kDate: return LowBitsOfInt64(std::floor(m_value / kMsPerDay));
    case kTime:
    case kDateTime: return LowBitsOfInt64(m_value);
    default: return 0;
    }
}

int Cy_DateTime::ToBooleanByType() const
{
    switch (m_kind) {
    case kDate: return std::floor(m_value / kMsPerDay) != 0 ? 1 : 0;
    case kTime: return FloorMod(WholeMs(m_value), kWholeDayMs) != 0 ? 1 : 0;
    case kDateTime: return m_value != 0 ? 1 : 0;
    default: return 0;
    }
}

Cy_XString Cy_DateTime::ToStringByType() const
{
    switch (m_kind) {
    case kDate: return DigitForm(m_value, true, false);
    case kTime: return DigitForm(m_value, false, true);
    default: return DigitForm(m_value, true, true);
    }
}

// --- comparison and arithmetic -----------------------------------------------

int Cy_DateTime::Compare(const Cy_DateTime* other) const
{
    if (other == nullptr || m_value > other->m_value)
        return 1;
    return m_value < other->m_value ? -1 : 0;
}

Cy_DateTime Cy_DateTime::WithSpan(int64_t spanSeconds) const
{
    // Truncating the milliseconds first keeps the division exact.
    const int64_t seconds = TruncatedMs(m_value) / 1000 + spanSeconds;
    Cy_DateTime result;
    result.m_value = double(static_cast<long double>(seconds) * 1000);
    return result;
}

Cy_DateTime Cy_DateTime::operator+(const Cy_DateTimeSpan& span) const
{
    return WithSpan(span.GetTotalSeconds());
}

Cy_DateTime Cy_DateTime::operator-(const Cy_DateTimeSpan& span) const
{
    return WithSpan(-int64_t(span.GetTotalSeconds()));
}

Cy_DateTime& Cy_DateTime::operator+=(const Cy_DateTimeSpan& span)
{
    SetKindValue(WithSpan(span.GetTotalSeconds()).m_value, kDateTime);
    return *this;
}

Cy_DateTime& Cy_DateTime::operator-=(const Cy_DateTimeSpan& span)
{
    SetKindValue(WithSpan(-int64_t(span.GetTotalSeconds())).m_value, kDateTime);
    return *this;
}

Cy_DateTimeSpan Cy_DateTime::operator-(const Cy_DateTime& other) const
{
    Cy_DateTimeSpan span;
    span = TruncateToInt32(std::trunc((m_value - other.m_value) / 1000));
    return span;
}

void Cy_DateTime::AddDateTime(const Cy_DateTime* other)
{
    if (other == nullptr)
        return;
    const double a = m_value;
    const double b = other->m_value;
    switch (m_kind) {
    case kDate: SetDate((a + b) / kMsPerDay, 1); break;
    case kTime: SetTime(a + b, 1); break;
    case kDateTime: SetDateTime(a + b, 1); break;
    default: break;
    }
}

void Cy_DateTime::SubDateTime(const Cy_DateTime* other)
{
    if (other == nullptr)
        return;
    const double a = m_value;
    const double b = other->m_value;
    switch (m_kind) {
    case kDate: SetDate((a - b) / kMsPerDay, 1); break;
    case kTime: SetTime(a - b, 1); break;
    case kDateTime: SetDateTime(a - b, 1); break;
    default: break;
    }
}

void Cy_DateTime::MulDateTime(const Cy_DateTime* other)
{
    if (other == nullptr)
        return;
    const double a = m_value;
    const double b = other->m_value;
    switch (m_kind) {
    case kDate: SetDate(a * b / kMsPerDay, 1); break;
    case kTime: SetTime(a * b, 1); break;
    case kDateTime: SetDateTime(a * b, 1); break;
    default: break;
    }
}

void Cy_DateTime::DivDateTime(const Cy_DateTime* other)
{
    if (other == nullptr || m_kind < kDate || m_kind > kDateTime)
        return;
    const double a = m_value;
    const double b = other->m_value;
    if (b == 0) {
        SetDate(0.0, 1);
        return;
    }
    switch (m_kind) {
    case kDate: SetDate(a / b / kMsPerDay, 1); break;
    case kTime: SetTime(a / b, 1); break;
    default: SetDateTime(a / b, 1); break;
    }
}

void Cy_DateTime::ModDateTime(const Cy_DateTime* other)
{
    if (other == nullptr || m_kind < kDate || m_kind > kDateTime)
        return;
    const double a = m_value;
    const double b = other->m_value;
    if (b == 0) {
        SetDate(0.0, 1);
        return;
    }
    switch (m_kind) {
    case kDate: SetDate(std::fmod(a / kMsPerDay, b / kMsPerDay), 1); break;
    case kTime: SetTime(std::fmod(a, b), 1); break;
    default: SetDateTime(std::fmod(a, b), 1); break;
    }
}

Cy_DateTimePtr Cy_DateTime::ConvToKind(int32_t kind) const
{
    // The count is the only thing that changes on this object.
    if (m_kind == kind)
        return Cy_DateTimePtr(const_cast<Cy_DateTime*>(this));
    Cy_DateTime* created = new Cy_DateTime(this);
    if (created != nullptr)
        created->m_kind = kind;
    return Cy_DateTimePtr(created);
}

Cy_DateTimePtr Cy_DateTime::ConvToDate() const
{
    return ConvToKind(kDate);
}

Cy_DateTimePtr Cy_DateTime::ConvToTime() const
{
    return ConvToKind(kTime);
}

Cy_DateTimePtr Cy_DateTime::ConvToDateTime() const
{
    return ConvToKind(kDateTime);
}

// --- now ---------------------------------------------------------------------

Cy_DateTime Cy_DateTime::GetTickCount()
{
    Cy_DateTime now;
    now.m_value = double(plat::UnixTimeMs());
    return now;
}

Cy_DateTime Cy_DateTime::GetCurrentLocalTime()
{
    const plat::SystemTime t = plat::SystemTimeFromUnixMs(plat::UnixTimeMs(), true);
    return Cy_DateTime(t.year, t.month - 1, t.day, t.hour, t.minute, t.second, t.milliseconds);
}

// --- formatting --------------------------------------------------------------

Cy_XString Cy_DateTime::ToString(const char* format) const
{
    if (format == nullptr || *format == '\0')
        return DigitForm(m_value, true, true);
    return Expand(format, BreakDown(FormattableValue(m_value)), nullptr);
}

Cy_XString Cy_DateTime::ToLocaleString(const char* format, const char* locale) const
{
    if (locale == nullptr || format == nullptr || *format == '\0')
        return ToString(format);
    const std::string name = GlibcTimeLocaleName(locale);
    locale_t object = name.empty() ? nullptr : t_timeLocale.Get(name);
    return Expand(format, BreakDown(FormattableValue(m_value)), object);
}

Cy_XString Cy_DateTime::GetWeekString(int weekday, int longForm, const char* locale)
{
    const Cy_DateTime today = GetTickCount();
    const int64_t seconds = TruncatedMs(today.m_value) / 1000 + (int64_t(weekday) - today.GetDayOfWeek()) * 86400;
    return Cy_DateTime(static_cast<long long>(seconds)).ToLocaleString(longForm ? "%A" : "%a", locale);
}

// --- standard date patterns --------------------------------------------------

namespace {

struct DatePatterns {
    uint32_t lcid;
    const char* shortDate;
    const char* longDate;
};

// Sorted by LCID. Text in quotes is literal in these patterns.
constexpr DatePatterns kDatePatterns[] = {
    {1031, "dd.MM.yyyy", "dddd, d. MMMM yyyy"},                    // de-DE
    {1033, "M/d/yyyy", "dddd, MMMM d, yyyy"},                      // en-US
    {1036, "dd/MM/yyyy", "dddd d MMMM yyyy"},                      // fr-FR
    {1040, "dd/MM/yyyy", "dddd d MMMM yyyy"},                      // it-IT
    {1041, "yyyy/MM/dd", "yyyy'\xE5\xB9\xB4'M'\xE6\x9C\x88'd'\xE6\x97\xA5'"},  // ja-JP: 年 月 日
    {1042, "yyyy-MM-dd", "yyyy'\xEB\x85\x84' M'\xEC\x9B\x94' d'\xEC\x9D\xBC' dddd"},  // ko-KR: 년 월 일
    {1043, "d-M-yyyy", "dddd d MMMM yyyy"},                        // nl-NL
    {1045, "dd.MM.yyyy", "d MMMM yyyy"},                           // pl-PL
    {1046, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy"},           // pt-BR
    {1049, "dd.MM.yyyy", "d MMMM yyyy '\xD0\xB3.'"},               // ru-RU: г.
    {1053, "yyyy-MM-dd", "'den 'd MMMM yyyy"},                     // sv-SE
    {2052, "yyyy/M/d", "yyyy'\xE5\xB9\xB4'M'\xE6\x9C\x88'd'\xE6\x97\xA5'"},  // zh-CN: 年 月 日
    {2057, "dd/MM/yyyy", "dd MMMM yyyy"},                          // en-GB
    {3081, "d/MM/yyyy", "dddd, d MMMM yyyy"},                      // en-AU
    {3082, "dd/MM/yyyy", "dddd, d' de 'MMMM' de 'yyyy"},           // es-ES
};

constexpr uint32_t kEnglishUS = 1033;

const DatePatterns* FindDatePatterns(uint32_t lcid)
{
    if (lcid == 0 || lcid == 0x400 || lcid == 0x800)
        lcid = CyGetLCID();
    for (const DatePatterns& row : kDatePatterns) {
        if (row.lcid == lcid)
            return &row;
    }
    for (const CY_LOCALE_ENTRY& row : g_cyLocaleTable) {
        if (row.lcid == lcid)
            return FindDatePatterns(kEnglishUS);
    }
    return nullptr;
}

}  // namespace

Cy_XString cy_datepattern(const char* format, uint32_t lcid)
{
    if (format == nullptr || format[0] == '\0' || format[1] != '\0')
        return Cy_XString();
    const DatePatterns* patterns = FindDatePatterns(lcid);
    const Cy_XString shortDate(patterns != nullptr ? patterns->shortDate : "");
    const Cy_XString longDate(patterns != nullptr ? patterns->longDate : "");
    switch (format[0]) {
    case 'D': return longDate;
    case 'F': return longDate + " hh:mm:ss aa";
    case 'G': return shortDate + " HH:mm:ss";
    case 'M':
    case 'm': return Cy_XString("MMMM dd");
    case 'R':
    case 'r': return Cy_XString("ddd, dd MMM yyyy HH:mm:ss GMT");
    case 'T': return Cy_XString("HH:mm:ss");
    case 'U': return Cy_XString("dddd, MMMM dd, yyyy hh:mm:ss aa");
    case 'Y':
    case 'y': return Cy_XString("MMMM, yyyy");
    case 'd': return shortDate;
    case 'f': return longDate + " hh:mm aa";
    case 'g': return shortDate + " HH:mm";
    case 's':
    case 'u': return Cy_XString("yyyy-MM-dd HH:mm:ss");
    case 't': return Cy_XString("HH:mm");
    default: return Cy_XString();
    }
}
