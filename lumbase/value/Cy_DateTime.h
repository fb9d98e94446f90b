// Cy_DateTime: the engine's date and time value, and Cy_DateTimeSpan, a
// signed span of whole seconds.
//
// A date-time is a counted object holding one double, the milliseconds since
// 1970-01-01 00:00:00.000 (negative before it, possibly with a fraction), and
// a kind telling whether the value means a date, a time of day or both. There
// is no time zone: a value is a wall-clock reading, and only GetTickCount and
// GetCurrentLocalTime decide whether that reading is universal or local time.
//
// The calendar is the proleptic Gregorian one with astronomical year numbers:
// year 0 exists and is a leap year, year -1 precedes it. Numeric interfaces
// number months 0 to 11 and weekdays 0 (Sunday) to 6; the fixed-position date
// texts ("20240229133015123") number months 1 to 12.
//
// Ranges:
//   1. The double setters keep values from -9999-01-01 00:00:00.000 to
//      9999-12-31 23:59:59.999; anything else (NaN included) is replaced by
//      0000-01-01 00:00:00.000.
//   2. Constructors and setters from parts or seconds do not check: parts
//      are normalised (month 12 is January of the next year, day 0 the last
//      day of the month before, 25 hours the next day at 01:00).
//   3. Formatting covers 0000-01-01 to 9999-12-31; values outside format as
//      0000-01-01 00:00:00.000.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <compare>
#include <cstdint>

class Cy_DateTime;
using Cy_DateTimePtr = Cy_ObjectPtrT<Cy_DateTime>;

// A signed span of whole seconds; all arithmetic wraps at 32 bits.
class Cy_DateTimeSpan {
public:
    Cy_DateTimeSpan() = default;
    Cy_DateTimeSpan(int days, int hours, int minutes, int seconds) { SetDateTimeSpan(days, hours, minutes, seconds); }

    void SetDateTimeSpan(int days, int hours, int minutes, int seconds);
    Cy_DateTimeSpan& operator=(int32_t seconds)
    {
        m_seconds = seconds;
        return *this;
    }

    // Whole days, hours, minutes and seconds of the span, truncated toward zero.
    int32_t GetTotalDays() const { return m_seconds / 86400; }
    int32_t GetTotalHours() const { return m_seconds / 3600; }
    int32_t GetTotalMinutes() const { return m_seconds / 60; }
    int32_t GetTotalSeconds() const { return m_seconds; }
    // The span split into parts; every part takes the sign of the span.
    int32_t GetDays() const { return m_seconds / 86400; }
    int32_t GetHours() const { return (m_seconds % 86400) / 3600; }
    int32_t GetMinutes() const { return (m_seconds % 3600) / 60; }
    int32_t GetSeconds() const { return m_seconds % 60; }

    friend bool operator==(const Cy_DateTimeSpan& a, const Cy_DateTimeSpan& b) = default;
    friend auto operator<=>(const Cy_DateTimeSpan& a, const Cy_DateTimeSpan& b) = default;

    Cy_DateTimeSpan operator+(const Cy_DateTimeSpan& other) const
    {
        return FromSeconds(Wrap(uint32_t(m_seconds) + uint32_t(other.m_seconds)));
    }
    Cy_DateTimeSpan operator-(const Cy_DateTimeSpan& other) const
    {
        return FromSeconds(Wrap(uint32_t(m_seconds) - uint32_t(other.m_seconds)));
    }
    Cy_DateTimeSpan operator-() const { return FromSeconds(Wrap(0u - uint32_t(m_seconds))); }
    Cy_DateTimeSpan& operator+=(const Cy_DateTimeSpan& other) { return *this = *this + other; }
    Cy_DateTimeSpan& operator-=(const Cy_DateTimeSpan& other) { return *this = *this - other; }

private:
    static int32_t Wrap(uint32_t bits) { return int32_t(bits); }
    static Cy_DateTimeSpan FromSeconds(int32_t seconds)
    {
        Cy_DateTimeSpan span;
        span.m_seconds = seconds;
        return span;
    }

    int32_t m_seconds = 0;
};

class Cy_DateTime : public Cy_Object {
    CY_DECLARE_TYPE()

public:
    // What the value means.
    enum Kind : int32_t { kDate = 0, kTime = 1, kDateTime = 2 };

    static constexpr double kMsPerDay = 86400000.0;
    // -9999-01-01 00:00:00.000 and 9999-12-31 23:59:59.999: what the double
    // setters keep.
    static constexpr double kMinValue = -377705116800000.0;
    static constexpr double kMaxValue = 253402300799999.0;
    // 0000-01-01 00:00:00.000: the anchor of times made from parts, the
    // replacement for out-of-range values and the first value that formats.
    static constexpr double kYearZeroValue = -62167219200000.0;
    static constexpr int64_t kYearZeroDay = -719528;

    // 1970-01-01 00:00:00.000, a date-time.
    Cy_DateTime() = default;
    // The other's value and kind (the default for a null other); the copy
    // starts unheld (count 0).
    explicit Cy_DateTime(const Cy_DateTime* other);
    Cy_DateTime(const Cy_DateTime& other) : Cy_Object(other), m_kind(other.m_kind), m_value(other.m_value) {}
    // seconds × 1000, a date-time.
    explicit Cy_DateTime(long long seconds);
    // A date-time, a date and a time of day on 0000-01-01, from parts.
    Cy_DateTime(int year, int month, int day, int hour, int minute, int second, int ms);
    Cy_DateTime(int year, int month, int day);
    Cy_DateTime(int hour, int minute, int second, int ms);
    ~Cy_DateTime() override;

    // Value and kind; the count is left alone.
    Cy_DateTime& operator=(const Cy_DateTime& other);
    // seconds × 1000; the kind is left alone.
    Cy_DateTime& operator=(long long seconds);
    // Takes value and kind from another Cy_DateTime; anything else is ignored.
    void FromObject(const Cy_Object* other) override;
    const char* GetTypeName() const override;

    // --- setters: each sets the kind it names --------------------------------
    void SetDateTime(int year, int month, int day, int hour, int minute, int second, int ms);
    void SetDate(int year, int month, int day);
    void SetTime(int hour, int minute, int second, int ms);
    // Fixed-position digits: SetDateTime reads "YYYYMMDDhhmmssSSS", SetDate
    // "YYYYMMDD", SetTime "hhmmssSSS". A field the text is too short for, or
    // whose number is out of range, takes its default (year 0, month and day
    // 1, the rest 0). Null reads as the empty text. Reads at most 17 bytes.
    void SetDateTime(const char* text);
    void SetDate(const char* text);
    void SetTime(const char* text);
    // floor(ms), counted from 1970 when from1970 is non-zero, else from
    // 0000-01-01; range-checked (see the top of this file).
    void SetDateTime(double ms, int from1970);
    // floor(days × 86400000), days counted as above; a fraction of a day stays
    // as the time of day.
    void SetDate(double days, int from1970);
    void SetTime(double ms, int from1970);
    // seconds × 1000.
    void SetDateTime(long long seconds);
    void SetDate(long long seconds);
    void SetTime(long long seconds);

    // The kind alone; the value stays. Other kinds than the three are kept
    // as given and read as "no kind" by the ...ByType conversions.
    int32_t GetKind() const { return m_kind; }
    void SetKind(int32_t kind) { m_kind = kind; }

    // Days from 1970-01-01 to the normalised (year, month 0-11, day).
    static int64_t GetDayNumber(int year, int month, int day);
    // Days in a month (0-11; other months are normalised into the year).
    static int GetMonthDay(int year, int month);

    // --- parts, computed from the value with floor semantics -----------------
    int GetYear() const;
    int GetMonth() const;         // 0-11
    int GetDay() const;           // 1-31
    int GetHour() const;          // 0-23
    int GetMinute() const;        // 0-59
    int GetSecond() const;        // 0-59
    int GetMilliSeconds() const;  // 0-999
    int GetDayOfWeek() const;     // 0 Sunday - 6 Saturday
    int GetDayOfYear() const;     // 0-based
    double ToDouble() const { return m_value; }
    // "DATE", "TIME", "DATETIME", or "" for any other kind.
    const char* GetTypeString() const;

    // --- conversions by kind -------------------------------------------------
    // A date reads as whole days since 1970, a time and a date-time as the
    // milliseconds; any other kind as 0. 32-bit results truncate toward zero
    // and give -2147483648 outside the 32-bit range; the unsigned form keeps
    // the low 32 bits of the 64-bit integer.
    double ToDoubleByType() const;
    int32_t ToInt32ByType() const;
    uint32_t ToUInt32ByType() const;
    // False only for 1970-01-01 (date), 00:00:00.000 (time) or value 0.
    int ToBooleanByType() const;
    // "YYYYMMDD", "hhmmssSSS" or the 17-digit "YYYYMMDDhhmmssSSS".
    Cy_XString ToStringByType() const;

    // --- comparison: values only, the kind is ignored ------------------------
    bool operator==(const Cy_DateTime& other) const { return m_value == other.m_value; }
    bool operator!=(const Cy_DateTime& other) const { return m_value != other.m_value; }
    bool operator<(const Cy_DateTime& other) const { return m_value < other.m_value; }
    bool operator>(const Cy_DateTime& other) const { return m_value > other.m_value; }
    bool operator<=(const Cy_DateTime& other) const { return m_value <= other.m_value; }
    bool operator>=(const Cy_DateTime& other) const { return m_value >= other.m_value; }
    // 0 equal, 1 this later, -1 this earlier; a null other counts as earlier.
    int Compare(const Cy_DateTime* other) const;

    // --- span arithmetic: whole seconds, milliseconds dropped ----------------
    // (value truncated toward zero to whole seconds ± span) × 1000, a date-time.
    Cy_DateTime operator+(const Cy_DateTimeSpan& span) const;
    Cy_DateTime operator-(const Cy_DateTimeSpan& span) const;
    Cy_DateTime& operator+=(const Cy_DateTimeSpan& span);
    Cy_DateTime& operator-=(const Cy_DateTimeSpan& span);
    // (this − other) / 1000 seconds, truncated toward zero; -2147483648 when
    // that is outside the 32-bit range.
    Cy_DateTimeSpan operator-(const Cy_DateTime& other) const;

    // --- value arithmetic ----------------------------------------------------
    // Combines the raw values (a = this, b = other) and stores the result
    // through the double setter of this value's own kind: a date takes the
    // result as days (SetDate(r / 86400000, 1)), a time and a date-time as
    // milliseconds. A null other or a kind outside 0-2 changes nothing;
    // dividing by (or taking the remainder of) a zero value makes this
    // 1970-01-01 as a date.
    void AddDateTime(const Cy_DateTime* other);
    void SubDateTime(const Cy_DateTime* other);
    void MulDateTime(const Cy_DateTime* other);
    void DivDateTime(const Cy_DateTime* other);
    void ModDateTime(const Cy_DateTime* other);

    // This object (one more reference) when it already has the kind, else a
    // new one with the same value, time of day included. Null only when the
    // memory pool is exhausted.
    Cy_DateTimePtr ConvToDate() const;
    Cy_DateTimePtr ConvToTime() const;
    Cy_DateTimePtr ConvToDateTime() const;

    // The current time as a date-time, in universal and in local time.
    static Cy_DateTime GetTickCount();
    static Cy_DateTime GetCurrentLocalTime();

    // --- formatting ----------------------------------------------------------
    // A null or empty format gives the 17-digit form. Otherwise the format is
    // expanded by the C library's wcsftime in this thread's time locale, with
    // %Y always four digits; results of more than 127 UTF-16 units give an
    // empty text. Never touches the process-wide locale.
    Cy_XString ToString(const char* format) const;
    // ToString in a POSIX locale ("ko_KR"; "" is the user's default from the
    // environment). A name the locale table does not know formats in this
    // thread's locale, as does a null locale. This thread's locale is left as
    // it was.
    Cy_XString ToLocaleString(const char* format, const char* locale) const;
    // The full ("%A", longForm non-zero) or abbreviated ("%a") name of weekday
    // 0 (Sunday) to 6 in a locale.
    static Cy_XString GetWeekString(int weekday, int longForm, const char* locale);

private:
    void SetKindValue(double value, int32_t kind)
    {
        m_value = value;
        m_kind = kind;
    }
    // The double setters' common tail: floor, range check, store.
    void SetCheckedValue(double ms, int32_t kind);
    Cy_DateTimePtr ConvToKind(int32_t kind) const;
    Cy_DateTime WithSpan(int64_t spanSeconds) const;

    // The kind first: it fills the base object's tail padding, so a date
    // takes 24 bytes (one 32-byte heap block) instead of 32 (a 48-byte one);
    // every date cell of a dataset holds one.
    int32_t m_kind = kDateTime;
    double m_value = 0.0;
};

// The pattern of a one-letter standard date format for an LCID ("d" short
// date, "D" long date, "T" "HH:mm:ss", ...); an empty text for any other
// format. LCID 0, 0x400 and 0x800 mean the process's locale identifier. Short
// and long date patterns come from a table of the common locales; another
// LCID of the locale table takes the en-US patterns, an unknown LCID none.
Cy_XString cy_datepattern(const char* format, uint32_t lcid);
