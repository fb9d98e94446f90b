// The Date object: the date-text parser, local time on both sides of a
// daylight-saving change, the adders, the setters and the text forms.
// Every test picks its zone (TZ) for its own duration and puts the
// process's zone back afterwards.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_JDateObject.h"
#include "lumbase/value/Cy_DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Holds TZ at one zone for the life of the object, then puts back what was there. The environment
// belongs to the whole process, so a scope has to outlive any thread its test starts.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        // The value is copied at once because the setenv below may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_saved = old;
        setenv("TZ", zone, 1);
        // Changing the variable alone does not refresh the C library's own zone data; tzset makes
        // it read TZ again.
        tzset();
    }
    ~ZoneScope()
    {
        if (m_saved)
            setenv("TZ", m_saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would restore the zone a second time, possibly over a scope opened later.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    // Empty when TZ was not set at all. That differs from TZ set to an empty text, so the
    // destructor unsets the variable in the one case and sets it in the other.
    std::optional<std::string> m_saved;
};

// Builds an expected value in milliseconds since 1970, read as UTC. The month counts from 0 as in
// script, so Utc(2024, 2, 5) is 5 March.
double Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return Cy_DateTime(year, month, day, hour, minute, second, ms).ToDouble();
}

// Yields milliseconds since 1970, or NaN when the text names no date.
double Parse(const std::string& text) { return CyParseDateText(text.data(), text.size()); }

// Runs script on a fresh host and gives its printed lines joined by "|",
// or "code <hex>" when the run fails.
std::string RunScript(const std::string& script)
{
    // A new host for each run keeps variables and printed lines of one script out of the next.
    Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
    Cy_Variant result;
    const int32_t code = host->Run(script, result);
    std::string out;
    for (const std::string& line : host->printed)
        out += (out.empty() ? "" : "|") + line;
    // Lines printed before the failure stay in front of the code, so a row can check both.
    if (code != 0) {
        char text[32];
        // Failure codes have the top bit set and are negative as int32_t; the cast gives %X the
        // unsigned value it expects, such as 85000119.
        std::snprintf(text, sizeof text, "code %08X", uint32_t(code));
        out += (out.empty() ? "" : "|") + std::string(text);
    }
    return out;
}

TEST(JDateParse, TextForms)
{
    // With UTC as the local zone, a text without an offset can be compared with Utc directly.
    ZoneScope zone("UTC");
    const double nan = std::nan("");
    struct Row {
        const char* text;
        double expected;
    };
    // Numeric dates are month first unless the year leads. PM adds 12 to an hour up to 12 and
    // refuses 13, while AM leaves 13 alone and turns 12 into 0. Short years count from 1900, also
    // before BC negates them: 44 BC becomes -1944. An offset is taken off the wall clock, so
    // midnight on 5 March at +0900 is 15:00 UTC on 4 March. A text with nothing but separators is
    // 0, not NaN.
    const Row rows[] = {
        {"5 Mar 2024", Utc(2024, 2, 5)},
        {"Mar 5 2024", Utc(2024, 2, 5)},
        {"Tues, March 5, 2024 13:45", Utc(2024, 2, 5, 13, 45)},
        {"Mar 5 12", nan},
        {"Mar 5 99", Utc(1999, 2, 5)},
        {"2024/3/5 (x (y)) GMT+0900", Utc(2024, 2, 4, 15)},
        {"2024-03-05T", nan},
        {"12/25/2024 10:30 PM", Utc(2024, 11, 25, 22, 30)},
        {"12/25/2024 13:00 PM", nan},
        {"12/25/2024 13:00 AM", Utc(2024, 11, 25, 13)},
        {"12/25/2024 12:00 AM", Utc(2024, 11, 25, 0)},
        {"12/25/2024 PM", nan},
        {"", 0},
        {" , ", 0},
        {"Thursdays, Mar 5 2024", nan},
        {"Ju 5 2024", Utc(2024, 6, 5)},
        {"1/2/05", Utc(1905, 0, 2)},
        {"3/5/44 BC", Utc(-1944, 2, 5)},
        // Fractions of a second are decimals: .5 is 500 ms, .012 is 12 ms.
        {"1/1/1970 12:30:45.5", Utc(1970, 0, 1, 12, 30, 45, 500)},
        {"1/1/1970 12:30:45.012", Utc(1970, 0, 1, 12, 30, 45, 12)},
        {"1/1/1970 12:30:45.1239", Utc(1970, 0, 1, 12, 30, 45, 123)},
        // A four-digit year with a leading zero is decimal too.
        {"0100/1/1", Utc(100, 0, 1)},
        {"1/1/1970 GMT+0030", -1800000.0},
        {"1/1/1970 UTC-5", 18000000.0},
        {"1/1/1970 GMT+0", 0},
        {"1/1/1970 GMT+0100 +0200", nan},
        {"Mar 5 2024 +0900", Utc(2024, 2, 4, 15)},
        {"Mar 5 2024 GMT -0100", Utc(2024, 2, 5, 1)},
        {"5 Mar 2024 junk", nan},
        {"((((unclosed", nan},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const double got = Parse(row.text);
        // NaN is unequal to itself, so EXPECT_EQ could not confirm a refused text.
        if (std::isnan(row.expected))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_EQ(got, row.expected);
    }
}

TEST(JDateParse, ZoneOffsets)
{
    struct Row {
        char sign;
        const char* digits;
        // Seconds to add to the local time to reach UTC, hence the sign opposite to the one
        // written.
        double seconds;
    };
    // With three digits or more the last two are minutes: "130" is 1 h 30 min, 5400 s, and "12345"
    // is 123 h 45 min. Of the shorter ones, "23" counts as hours but "30" as minutes. No digits
    // give 0.
    const Row rows[] = {
        {'+', "0900", -32400}, {'-', "5", 18000},  {'+', "0030", -1800}, {'+', "0", 0},     {'+', "", 0},
        {'+', "09", -32400},   {'-', "23", 82800}, {'-', "30", 1800},    {'+', "000", 0},   {'-', "130", 5400},
        {'+', "12345", -(123 * 3600 + 45 * 60)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.digits);
        EXPECT_EQ(cy_parse_zone_offset(row.sign, row.digits, std::strlen(row.digits)), row.seconds);
    }
    // An offset too long to be a number of seconds names no date.
    const std::string huge = " GMT+1" + std::string(400, '0');
    // With the last two digits taken as minutes, about 10^398 hours remain, far beyond the largest
    // double (about 1.8e308).
    EXPECT_TRUE(std::isnan(CyParseDateText(huge.data(), huge.size())));
}

TEST(JDateParse, DeeplyNestedRemarksEndAsNoDate)
{
    std::string text = "2024/3/5 ";
    text.append(200000, '(');
    text.append(200000, ')');
    // Every parenthesis here is closed, yet the result is NaN, whereas the two levels in TextForms
    // are accepted: depth is limited, so that long input cannot exhaust the stack.
    EXPECT_TRUE(std::isnan(Parse(text)));
    std::string many = "2024/3/5 ";
    for (int k = 0; k < 100000; ++k)
        many += "(x)";
    // Remarks side by side do not add up to depth; 100,000 of them leave the date readable.
    EXPECT_EQ(Parse(many + " GMT"), Utc(2024, 2, 5));
}

// Both sides of a daylight-saving change convert with their own offset, and
// a text's own wall-clock time comes back from the getters.
TEST(JDateLocal, EachInstantUsesItsOwnOffset)
{
    struct Row {
        const char* zone;
        const char* text;
        double utc;
        // UTC minus local time, so zones east of Greenwich are negative.
        int offsetMinutes;  // getTimezoneOffset
        const char* shown;  // toString
    };
    // At 2:30 on 31 March the winter offset gives 01:30 UTC, which the summer clock shows as
    // 03:30. At 2:30 on 27 October the summer offset gives 00:30 UTC.
    const Row rows[] = {
        {"Europe/Berlin", "1/15/2024 12:00", Utc(2024, 0, 15, 11), -60, "Mon Jan 15 2024 12:00:00 GMT+0100"},
        {"Europe/Berlin", "7/15/2024 12:00", Utc(2024, 6, 15, 10), -120, "Mon Jul 15 2024 12:00:00 GMT+0200"},
        // The skipped hour reads as the later time, the repeated hour as
        // the earlier one.
        {"Europe/Berlin", "3/31/2024 2:30", Utc(2024, 2, 31, 1, 30), -120, "Sun Mar 31 2024 03:30:00 GMT+0200"},
        {"Europe/Berlin", "10/27/2024 2:30", Utc(2024, 9, 27, 0, 30), -120, "Sun Oct 27 2024 02:30:00 GMT+0200"},
        {"Asia/Seoul", "1/15/2024 12:00", Utc(2024, 0, 15, 3), -540, "Mon Jan 15 2024 12:00:00 GMT+0900"},
        {"Asia/Seoul", "7/15/2024 12:00", Utc(2024, 6, 15, 3), -540, "Mon Jul 15 2024 12:00:00 GMT+0900"},
        // Seoul kept summer time in 1988.
        {"Asia/Seoul", "7/15/1988 12:00", Utc(1988, 6, 15, 2), -600, "Fri Jul 15 1988 12:00:00 GMT+1000"},
        {"Asia/Kolkata", "7/15/2024 12:00", Utc(2024, 6, 15, 6, 30), -330, "Mon Jul 15 2024 12:00:00 GMT+0530"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.zone) + " " + row.text);
        ZoneScope zone(row.zone);
        EXPECT_EQ(Parse(row.text), row.utc);
        // The shown text carries its own offset, so even the repeated hour parses back to the same
        // instant. Equality is exact because these times have no milliseconds, which toString
        // would leave out.
        const std::string script = "var d = new Date(\"" + std::string(row.text) +
                                   "\"); print(d.getTimezoneOffset()); print(d.toString());"
                                   " print(Date.parse(d.toString()) == d.getTime());";
        EXPECT_EQ(RunScript(script), std::to_string(row.offsetMinutes) + "|" + row.shown + "|true");
    }
}

// The zone is loaded once, not by every Date or conversion, and again as
// soon as TZ names another (set here without the test's own tzset).
TEST(JDateLocal, TheZoneLoadsOnceUntilTZChanges)
{
    ZoneScope zone("Europe/Berlin");
    // This run makes sure Berlin is loaded before the counter is read.
    EXPECT_EQ(RunScript("print(new Date(2024, 6, 15, 12).getTimezoneOffset());"), "-120");
    const int64_t loads = CyDateZoneLoads();
    // The total is 200 noons (2400), the days of the month (2852) and the offsets, 117 dates at
    // -120 and 83 at -60 (-19020). An offset taken from the wrong season would show in it.
    EXPECT_EQ(RunScript("var n = 0;\n"
                        "for (var i = 0; i < 200; i++) { var d = new Date(2024, i % 12, 1 + i % 28, 12);"
                        " n += d.getHours() + d.getDate() + d.getTimezoneOffset(); d.setDate(d.getDate() + 1); }\n"
                        "print(n);"),
              "-13768");
    EXPECT_EQ(CyDateZoneLoads(), loads);
    setenv("TZ", "Asia/Seoul", 1);
    EXPECT_EQ(RunScript("print(new Date(2024, 6, 15, 12).getTimezoneOffset());"), "-540");
    EXPECT_EQ(RunScript("print(new Date(2024, 0, 15, 12).getTimezoneOffset());"), "-540");
    // Two runs after the change but one more load: the first picks up Seoul and the second reuses
    // it.
    EXPECT_EQ(CyDateZoneLoads(), loads + 1);
}

TEST(JDateLocal, LocalSettersKeepTheWallClockAcrossAChange)
{
    // Noon is 11:00 UTC in January and 10:00 UTC in July. Moving the UTC time instead would show
    // 13 as the local hour.
    ZoneScope zone("Europe/Berlin");
    // 12:00 in January moved to a July day stays 12:00 local.
    EXPECT_EQ(RunScript("var d = new Date(2024, 0, 15, 12); d.setMonth(6);"
                        " print(d.getHours() + ' ' + d.getUTCHours() + ' ' + d.getDate());"
                        " d.addMonth(-6); print(d.getHours() + ' ' + d.getUTCHours());"),
              "12 10 15|12 11");
}

TEST(JDateMethods, ScriptFaces)
{
    ZoneScope zone("UTC");
    struct Row {
        const char* script;
        // Months print from 0, so "1/29" is 29 February.
        const char* expected;
    };
    // Month and year adders stop at the last day of a shorter month. Going back 2030 years from
    // 2024 would reach year -6, so that call returns NaN and leaves the date alone. addDate drops
    // the 500 ms, and 30000 days are 2,592,000,000 s, more than a signed 32-bit count holds.
    // Setters carry over: hour 25 becomes 1 o'clock the next day. On an invalid date the text
    // methods return NaN itself, a number, before the pattern is checked, and setTime makes the
    // date usable again.
    const Row rows[] = {
        {"var d = new Date(2024, 0, 31); d.addMonth(1); print(d.getMonth() + '/' + d.getDate());", "1/29"},
        {"var d = new Date(2024, 2, 31); d.addMonth(-1); print(d.getMonth() + '/' + d.getDate());", "1/29"},
        {"var d = new Date(2024, 1, 29); d.addYear(1); print(d.getFullYear() + '/' + d.getMonth() + '/' + d.getDate());",
         "2025/1/28"},
        {"var d = new Date(2024, 0, 31); print(d.addMonth(-2030 * 12) + ' ' + d.getFullYear());", "NaN 2024"},
        {"var d = new Date(500); d.addDate(1); print(d.getTime()); d.addMilliseconds(1); print(d.getTime());",
         "86400000|86400001"},
        // A long span does not wrap around 32 bits of seconds.
        {"var d = new Date(0); d.addDate(30000); print(d.getFullYear());", "2052"},
        {"var d = new Date(1999, 5, 1); print(d.getYear()); d.setFullYear(2000); print(d.getYear());"
         " d.setYear(5); print(d.getFullYear());",
         "99|2000|1905"},
        {"var d = new Date(2015, 2, 4); print(d.getTime() == Date.parse('2015/3/4') ? 'ok' : d.getTime());", "ok"},
        {"print(new Date(1, 2));", "NaN"},
        {"var d = new Date(2024, 2, 5, 13, 45, 7, 9); print(d.toUTCString()); print(d.toDateString());"
         " print(d.toTimeString()); print(d.getMilliseconds());",
         "Tue 5 Mar 2024 13:45:07 GMT|Tue Mar 5 2024|13:45:07 GMT|9"},
        {"var d = new Date(2024, 2, 5); print(d.toFormatString('100%%')); print(d.toFormatString('%#d|%d|%#m|%Y'));",
         "100%|5|05|3|2024"},
        {"var d = new Date(2024, 2, 5); d.toFormatString('%Y %Q');", "code 85000119"},
        {"var d = new Date(2024, 2, 5); d.toFormatString('%');", "code 85000119"},
        {"var d = new Date(2024, 2, 5); d.toFormatString();", "code 8500012B"},
        {"var d = new Date(2024, 2, 5); d.addDate();", "code 8500012B"},
        {"var d = new Date('no date'); print(d.getDate()); print(d.toString()); print(typeof d.toUTCString());"
         " print(d.getTime()); print(d.toFormatString('%Q')); d.setTime(0); print(d.getTime());",
         "NaN|NaN|number|NaN|NaN|0"},
        {"var d = new Date(2024, 2, 5); var e = new Date(d); print(d === e);", "true"},
        {"print(new Date(' , ').getTime());", "0"},
        {"var d = new Date(2024, 2, 5); d.setHours(25); print(d.getDate() + ' ' + d.getHours());"
         " d.setUTCMinutes(-1); print(d.getUTCHours() + ':' + d.getUTCMinutes());",
         "6 1|0:59"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        EXPECT_EQ(RunScript(row.script), row.expected);
    }
}

// A pattern's text is not cut at 128 units.
TEST(JDateMethods, LongFormatsAreWhole)
{
    ZoneScope zone("UTC");
    std::string format;
    std::string expected;
    // Forty rounds make a pattern of 520 characters and a result of 800, both well past 128.
    for (int k = 0; k < 40; ++k) {
        format += "%Y-%m-%d %A; ";
        expected += "2024-03-05 Tuesday; ";
    }
    EXPECT_EQ(RunScript("print((new Date(2024, 2, 5)).toFormatString('" + format + "'));"), expected);
}

// A locale named for one call formats that call only; another thread that
// formats meanwhile keeps its own.
TEST(JDateMethods, LocaleOfOneCallStaysWithIt)
{
    ZoneScope zone("UTC");
    // Each round formats with the named locale and then without one, so a locale that leaked out
    // of its call would change the second word. The 200 rounds give the two threads time to
    // overlap.
    const std::string script = "var d = new Date(2024, 2, 5); var s = '';"
                               " for (var i = 0; i < 200; i++) s = d.toFormatString('%A', LOCALE) + d.toFormatString('%A');"
                               " print(s);";
    auto withLocale = [&](const char* locale) {
        std::string text = script;
        text.replace(text.find("LOCALE"), 6, std::string("'") + locale + "'");
        return RunScript(text);
    };
    std::string german;
    // The thread writes german and uses withLocale by reference, so it must be joined before
    // either is read or goes out of scope.
    std::thread other([&] { german = withLocale("de_DE"); });
    std::string korean = withLocale("ko_KR");
    other.join();
    EXPECT_EQ(german, "DienstagTuesday");
    EXPECT_EQ(korean, "화요일Tuesday");
}

}  // namespace
