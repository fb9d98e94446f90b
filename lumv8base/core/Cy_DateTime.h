// Points in time and elapsed time.
//
// Cy_DateTime is a count of milliseconds since 1970-01-01 00:00 UTC, read
// and written as local time. Cy_ElapsedTime measures on the monotonic
// clock, so a change of the wall clock does not bend it.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

class LUMV8BASE_API Cy_DateTime {
public:
    Cy_DateTime() = default;
    explicit Cy_DateTime(int64_t milliseconds) : m_time(milliseconds) {}

    // The present moment.
    static Cy_DateTime GetCurrentTime();

    int64_t GetTime() const { return m_time; }
    void SetTime(int64_t milliseconds) { m_time = milliseconds; }
    // Sets the time from local-time text: "YYYY-MM-DD", "YYYY-MM-DD
    // HH:MM:SS" with optional ".mmm" (a "T" may stand for the blank),
    // "YYYYMMDD" or "YYYYMMDDHHMMSS". 0, or -1 (time unchanged) for other
    // text or fields out of range.
    int SetFromText(const Cy_XString& text);
    // Goes days back (forward for a negative count) in calendar days of
    // local time, keeping the time of day.
    void SubtractDays(int32_t days);
    // The local time by a strftime pattern ("%Y-%m-%d %H:%M:%S"); the empty
    // text for an empty pattern or one whose text would pass 1024 bytes.
    Cy_XString Format(const char16_t* pattern) const;

    bool operator==(const Cy_DateTime& other) const { return m_time == other.m_time; }
    bool operator<(const Cy_DateTime& other) const { return m_time < other.m_time; }

private:
    int64_t m_time = 0;
};

class LUMV8BASE_API Cy_ElapsedTime {
public:
    Cy_ElapsedTime() { Start(); }
    void Start();
    // Seconds since Start.
    double GetElapsed() const;

private:
    // Nanoseconds on the monotonic clock.
    int64_t m_start = 0;
};

}  // namespace lumrt
