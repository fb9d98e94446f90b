// Local-time texts and the two clocks.
#include "lumv8base/core/Cy_DateTime.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace lumrt {

namespace {

int64_t ClockMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Reads count digits at text[at]; -1 when any is no digit.
int Digits(const char16_t* text, int32_t at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        char16_t c = text[at + i];
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// Floor division: times before 1970 keep their milliseconds positive.
int64_t FloorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

Cy_DateTime Cy_DateTime::GetCurrentTime()
{
    return Cy_DateTime(ClockMilliseconds(CLOCK_REALTIME));
}

int Cy_DateTime::SetFromText(const Cy_XString& text)
{
    const char16_t* s = text.GetString();
    const int32_t n = text.GetLength();
    int year, month, day, hour = 0, minute = 0, second = 0, millis = 0;
    if (n == 8 || n == 14) {
        year = Digits(s, 0, 4);
        month = Digits(s, 4, 2);
        day = Digits(s, 6, 2);
        if (n == 14) {
            hour = Digits(s, 8, 2);
            minute = Digits(s, 10, 2);
            second = Digits(s, 12, 2);
        }
    } else if (n == 10 || n == 19 || n == 23) {
        if (s[4] != u'-' || s[7] != u'-')
            return -1;
        year = Digits(s, 0, 4);
        month = Digits(s, 5, 2);
        day = Digits(s, 8, 2);
        if (n >= 19) {
            if ((s[10] != u' ' && s[10] != u'T') || s[13] != u':' || s[16] != u':')
                return -1;
            hour = Digits(s, 11, 2);
            minute = Digits(s, 14, 2);
            second = Digits(s, 17, 2);
        }
        if (n == 23) {
            if (s[19] != u'.')
                return -1;
            millis = Digits(s, 20, 3);
        }
    } else {
        return -1;
    }
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || millis < 0)
        return -1;
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    std::time_t seconds = mktime(&fields);
    // mktime rolls 31 April over into May: such a day does not exist.
    if (fields.tm_mday != day || fields.tm_mon != month - 1)
        return -1;
    m_time = static_cast<int64_t>(seconds) * 1000 + millis;
    return 0;
}

void Cy_DateTime::SubtractDays(int32_t days)
{
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(m_time, 1000));
    int64_t millis = m_time - static_cast<int64_t>(seconds) * 1000;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    fields.tm_mday -= days;
    fields.tm_isdst = -1;
    m_time = static_cast<int64_t>(mktime(&fields)) * 1000 + millis;
}

Cy_XString Cy_DateTime::Format(const char16_t* pattern) const
{
    Cy_XString out;
    if (!pattern || !*pattern)
        return out;
    std::string shape = Cy_XString(pattern).ToUtf8String();
    std::time_t seconds = static_cast<std::time_t>(FloorDiv(m_time, 1000));
    std::tm fields{};
    localtime_r(&seconds, &fields);
    char text[1025];
    size_t size = strftime(text, sizeof text, shape.c_str(), &fields);
    if (size > 0)
        out.SetUtf8(text, static_cast<int32_t>(size));
    return out;
}

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace

void Cy_ElapsedTime::Start()
{
    m_start = MonotonicNanoseconds();
}

double Cy_ElapsedTime::GetElapsed() const
{
    return (MonotonicNanoseconds() - m_start) / 1e9;
}

}  // namespace lumrt
