// The Date object: local-time conversion, the script methods, the text
// forms and the date-text parser.
//
// Local time is taken from the system zone at each instant (localtime_r's
// offset), never from one bias applied all year, so a summer date and a
// winter date of a zone with daylight saving both convert right. The
// formatters hand the locale to Cy_DateTime::ToLocaleString, which formats
// with a per-thread locale object: no Date method switches a locale that
// other threads format in.
#include "lumbase/ScriptLib/Cy_JDateObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <pcre.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <string>
#include <strings.h>
#include <unistd.h>

namespace {

// Keeps a date as one double, m_ms, in milliseconds since 1970 UTC, where NaN or an infinity marks
// an invalid date, and works fields and texts out of it on demand. A local reading goes through
// ZoneAt, cy_local_offset and cy_utc_to_local; the field setters take the date apart, change some
// fields, rebuild a Cy_DateTime and come back through cy_local_to_utc and SetTime. Offsets are UTC
// minus local in seconds, so nine hours east is -32400, and the conversions, the zone parser and
// ZoneText all rely on that sign. CyParseDateText cuts the pieces it knows out of a copy of the
// text until blanks and commas are left. Zone settings and compiled patterns are shared by the
// whole process.
constexpr int32_t kBadFormat = CyEngineCode(0x85000119u);

const char* const kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Some rows share a method: getUTCSeconds and getUTCMilliseconds use the plain getters, which read
// the stored value without a zone, and toGMTString is toUTCString under a second name. A change to
// one of these methods shows under both names.
constexpr _MAP_OBJMETHOD_INFO kDateMethods[] = {
    CyMethodRow<&Cy_JDateObject::method_getDate>("getDate", "getDate()", 1001, 0),
    CyMethodRow<&Cy_JDateObject::method_getDay>("getDay", "getDay()", 1002, 0),
    CyMethodRow<&Cy_JDateObject::method_getFullYear>("getFullYear", "getFullYear()", 1003, 0),
    CyMethodRow<&Cy_JDateObject::method_getHours>("getHours", "getHours()", 1004, 0),
    CyMethodRow<&Cy_JDateObject::method_getMilliseconds>("getMilliseconds", "getMilliseconds()", 1005, 0),
    CyMethodRow<&Cy_JDateObject::method_getMinutes>("getMinutes", "getMinutes()", 1006, 0),
    CyMethodRow<&Cy_JDateObject::method_getMonth>("getMonth", "getMonth()", 1007, 0),
    CyMethodRow<&Cy_JDateObject::method_getSeconds>("getSeconds", "getSeconds()", 1008, 0),
    CyMethodRow<&Cy_JDateObject::method_getTime>("getTime", "getTime()", 1009, 0),
    CyMethodRow<&Cy_JDateObject::method_getTimezoneOffset>("getTimezoneOffset", "getTimezoneOffset()", 1010, 0),
    CyMethodRow<&Cy_JDateObject::method_getUTCDate>("getUTCDate", "getUTCDate()", 1011, 0),
    CyMethodRow<&Cy_JDateObject::method_getUTCDay>("getUTCDay", "getUTCDay()", 1012, 0),
    CyMethodRow<&Cy_JDateObject::method_getUTCFullYear>("getUTCFullYear", "getUTCFullYear()", 1013, 0),
    CyMethodRow<&Cy_JDateObject::method_getUTCHours>("getUTCHours", "getUTCHours()", 1014, 0),
    CyMethodRow<&Cy_JDateObject::method_getMilliseconds>("getUTCMilliseconds", "getUTCMilliseconds()", 1015, 0),
    CyMethodRow<&Cy_JDateObject::method_getUTCMinutes>("getUTCMinutes", "getUTCMinutes()", 1016, 0),
    CyMethodRow<&Cy_JDateObject::method_getUTCMonth>("getUTCMonth", "getUTCMonth()", 1017, 0),
    CyMethodRow<&Cy_JDateObject::method_getSeconds>("getUTCSeconds", "getUTCSeconds()", 1018, 0),
    CyMethodRow<&Cy_JDateObject::method_getYear>("getYear", "getYear()", 1020, 0),
    CyMethodRow<&Cy_JDateObject::method_setDate>("setDate", "setDate(nDate)", 1022, 1),
    CyMethodRow<&Cy_JDateObject::method_setFullYear>("setFullYear", "setFullYear(nYear[, nMonth[, nDate]])", 1024, 1),
    CyMethodRow<&Cy_JDateObject::method_setHours>("setHours", "setHours(nHours[, nMinutes[, nSeconds[, nMs]]])",
                                                  1025, 1),
    CyMethodRow<&Cy_JDateObject::method_setMilliseconds>("setMilliseconds", "setMilliseconds(nMS)", 1026, 1),
    CyMethodRow<&Cy_JDateObject::method_setMinutes>("setMinutes", "setMinutes(nMinutes[, nSeconds[, nMs]])", 1027,
                                                    1),
    CyMethodRow<&Cy_JDateObject::method_setMonth>("setMonth", "setMonth(nMonth[, nDate])", 1028, 1),
    CyMethodRow<&Cy_JDateObject::method_setSeconds>("setSeconds", "setSeconds(nSeconds[, nMsi])", 1029, 1),
    CyMethodRow<&Cy_JDateObject::method_setTime>("setTime", "setTime(nMs)", 1030, 1),
    CyMethodRow<&Cy_JDateObject::method_setUTCDate>("setUTCDate", "setUTCDate(nDate)", 1032, 1),
    CyMethodRow<&Cy_JDateObject::method_setUTCFullYear>("setUTCFullYear",
                                                        "setUTCFullYear(nYears[, nMonths[, nDate]])", 1034, 1),
    CyMethodRow<&Cy_JDateObject::method_setUTCHours>("setUTCHours",
                                                     "setUTCHours(nHours[, nMinutes[, nSeconds[, nMs]]])", 1035, 1),
    CyMethodRow<&Cy_JDateObject::method_setUTCMilliseconds>("setUTCMilliseconds", "setUTCMilliseconds(nMs)", 1036,
                                                            1),
    CyMethodRow<&Cy_JDateObject::method_setUTCMinutes>("setUTCMinutes", "setUTCMinutes(nMinutes[, nSeconds[, nMs]])",
                                                       1037, 1),
    CyMethodRow<&Cy_JDateObject::method_setUTCMonth>("setUTCMonth", "setUTCMonth(nMonth[, nDate])", 1038, 1),
    CyMethodRow<&Cy_JDateObject::method_setUTCSeconds>("setUTCSeconds", "setUTCSeconds(nSeconds[, nMs])", 1039, 1),
    CyMethodRow<&Cy_JDateObject::method_setYear>("setYear", "setYear(nYears)", 1040, 1),
    CyMethodRow<&Cy_JDateObject::method_toDateString>("toDateString", "toDateString()", 1041, 0),
    CyMethodRow<&Cy_JDateObject::method_toUTCString>("toGMTString", "toGMTString()", 1042, 0),
    CyMethodRow<&Cy_JDateObject::method_toLocaleDateString>("toLocaleDateString", "toLocaleDateString([locale])",
                                                            1043, 0),
    CyMethodRow<&Cy_JDateObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1044, 0),
    CyMethodRow<&Cy_JDateObject::method_toLocaleTimeString>("toLocaleTimeString", "toLocaleTimeString([locale])",
                                                            1045, 0),
    CyMethodRow<&Cy_JDateObject::method_toTimeString>("toTimeString", "toTimeString()", 1046, 0),
    CyMethodRow<&Cy_JDateObject::method_toUTCString>("toUTCString", "toUTCString()", 1047, 0),
    CyMethodRow<&Cy_JDateObject::method_valueOf>("valueOf", "valueOf()", 1048, 0),
    CyMethodRow<&Cy_JDateObject::method_addYear>("addYear", "addYear(interval)", 1050, 1),
    CyMethodRow<&Cy_JDateObject::method_addMonth>("addMonth", "addMonth(interval)", 1051, 1),
    CyMethodRow<&Cy_JDateObject::method_addDate>("addDate", "addDate(interval)", 1052, 1),
    CyMethodRow<&Cy_JDateObject::method_addHours>("addHours", "addHours(interval)", 1053, 1),
    CyMethodRow<&Cy_JDateObject::method_addMinutes>("addMinutes", "addMinutes(interval)", 1054, 1),
    CyMethodRow<&Cy_JDateObject::method_addSeconds>("addSeconds", "addSeconds(interval)", 1055, 1),
    CyMethodRow<&Cy_JDateObject::method_addMilliseconds>("addMilliseconds", "addMilliseconds(interval)", 1056, 1),
    CyMethodRow<&Cy_JDateObject::method_toFormatString>("toFormatString", "toFormatString(format)", 1057, 1, 0),
};

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

// The C library's zone settings, loaded once and again whenever TZ reads
// differently: tzset looks at the zone file (a stat at the least) on every
// call, which a loop of Date objects would pay each time round.
struct ZoneSettings {
    // Guards tz, tzSet and loaded, and keeps two threads from running tzset through here at once.
    // The loads counter is atomic so that CyDateZoneLoads can read it without the lock.
    std::mutex lock;
    std::string tz;      // TZ as last loaded
    // Kept apart from tz because an unset TZ and an empty one both leave tz empty, yet the C
    // library treats them differently: unset means the system's default zone.
    bool tzSet = false;  // whether TZ was there at all
    bool loaded = false;
    std::atomic<int64_t> loads{0};
};

ZoneSettings& Zone()
{
    static ZoneSettings settings;
    return settings;
}

// Where this thread last found TZ in the environment, so that most checks
// read a few words instead of the whole environment: a change of TZ (or of
// the variables before it) moves or rewrites its entry, and adding TZ puts
// an entry where the list ended.
struct ZoneSighting {
    char** environment = nullptr;
    int index = -1;  // TZ's entry, or where the list ended without one
    // Points into the live environment, null when TZ is absent. The text beside it is a copy,
    // which shows up an entry rewritten in place at the same address.
    const char* entry = nullptr;
    std::string text;
};

// Compares from cheap to dear: the list's address, then the entry's address, then its text. A
// fresh sighting has a null environment and so fails the first test, which keeps its index of -1
// from being used. Without a TZ entry, the slot where the list ended must still be null.
bool StillSeen(const ZoneSighting& seen)
{
    char** const environment = environ;
    if (!environment || environment != seen.environment)
        return false;
    if (!seen.entry)
        return environment[seen.index] == nullptr;
    return environment[seen.index] == seen.entry && seen.text == seen.entry;
}

// Stops at the first "TZ=" entry or at the list's closing null, so index and entry describe both
// cases with no flag. With no environment at all the sighting stays blank, and StillSeen fails
// again on the next call.
void Sight(ZoneSighting& seen)
{
    seen = ZoneSighting();
    char** const environment = environ;
    if (!environment)
        return;
    seen.environment = environment;
    int k = 0;
    for (; environment[k]; ++k)
        if (std::strncmp(environment[k], "TZ=", 3) == 0)
            break;
    seen.index = k;
    seen.entry = environment[k];
    if (seen.entry)
        seen.text = seen.entry;
}

// The quick road costs no lock, as each thread checks a sighting of its own. On the slow road the
// thread renews its sighting and then compares TZ with what the process last loaded.
void LoadZoneIfChanged()
{
    thread_local ZoneSighting seen;
    if (StillSeen(seen))
        return;
    ZoneSettings& zone = Zone();
    const std::lock_guard<std::mutex> guard(zone.lock);
    Sight(seen);
    const char* tz = std::getenv("TZ");
    // A thread's first call lands here even when nothing has changed. If another thread has
    // already loaded the same TZ, the settings match and tzset is skipped.
    if (zone.loaded && (tz != nullptr) == zone.tzSet && (!tz || zone.tz == tz))
        return;
    tzset();
    zone.loaded = true;
    zone.tzSet = tz != nullptr;
    zone.tz = tz ? tz : "";
    // Counts tzset calls, not checks. Relaxed order is enough, since no other data is published
    // through the counter.
    zone.loads.fetch_add(1, std::memory_order_relaxed);
}

// The system zone at a UTC instant: localtime_r's fields, or false when the
// instant is out of its reach.
bool ZoneAt(double utcMs, struct tm& fields)
{
    // Tested before the division and the cast, because turning a NaN or an infinity into time_t is
    // undefined.
    if (!std::isfinite(utcMs))
        return false;
    // Rounds down, not towards zero, so instants before 1970 fall in the right second: -1 ms gives
    // second -1, where truncation would give second 0.
    const double seconds = std::floor(utcMs / 1000.0);
    // Beyond ±9999 years nothing is stored; keep the conversion in range.
    if (seconds < -4.0e11 || seconds > 4.0e11)
        return false;
    const time_t t = time_t(seconds);
    // localtime_r, unlike localtime, need not look at TZ again by itself, so a changed TZ has to
    // be loaded before the call.
    LoadZoneIfChanged();
    return localtime_r(&t, &fields) != nullptr;
}

// "GMT+0900", "GMT-0330"; "GMT" for a zero offset. offset is L (UTC minus
// local, seconds).
std::string ZoneText(int32_t offset)
{
    if (offset == 0)
        return "GMT";
    // Turns the sign round for display: an offset of -32400 gives east 32400, hence '+', 9 hours
    // and 0 minutes. The split works on the magnitude so that 12600 (west) prints as "-0330", with
    // no second minus sign in the minutes. Odd seconds are dropped.
    const int32_t east = -offset;
    const int32_t magnitude = east < 0 ? -east : east;
    char text[24];
    std::snprintf(text, sizeof text, "GMT%c%02d%02d", east < 0 ? '-' : '+', int(magnitude / 3600),
                  int(magnitude % 3600 / 60));
    return text;
}

// The format text without its '#' flags where glibc reads them differently:
// "%#c" and "%#x" give the locale's representations, '#' before a numeric
// conversion (no leading zeros) is left for Cy_DateTime, elsewhere it goes.
std::string Directive(char letter, bool flag)
{
    // The letter must be one that IsDirectiveLetter accepts: a zero would match the end of the
    // list in strchr. "%#d" stays "%#d", while "%#B" becomes "%B".
    std::string out = "%";
    if (flag && std::strchr("dHIjmMSUwWyY", letter))
        out += '#';
    out += letter;
    return out;
}

// The test for 0 is needed because strchr finds the closing null of its string, so a zero
// character would otherwise pass as a letter.
bool IsDirectiveLetter(char c) { return c != 0 && std::strchr("ABHIMSUWXYZabcdjmpwxyz", c) != nullptr; }

// --- the date-text parser ----------------------------------------------------------------------

enum PatternId {
    // These numbers index kPatternTexts row by row and the arrays of DatePatterns, so a new
    // pattern has to go into both lists at the same place, before kPatternCount.
    kComment,
    kDayName,
    kZone,
    kTime,
    kHalfDay,
    kEra,
    kMonthName,
    kMonthNumbers,
    kIso,
    kNumeric,
    kRest,
    kPatternCount
};

struct PatternText {
    const char* text;
    int options;
};

// CyParseDateText reads the groups by number: in the zone pattern 2 is the sign and 3 the digits,
// in the time pattern 1 to 4 are hour, minute, second and fraction. Adding or moving a capturing
// group means changing the reader too. The first pattern calls itself through (?1) to follow
// nested parentheses.
const PatternText kPatternTexts[kPatternCount] = {
    {R"((\((?:(?>[^()]+)|(?1))*\)))", PCRE_CASELESS},
    {R"(\b(?:Su|Mo|Tu|We|Th|Fr|Sa)[[:alpha:]]*\b)", PCRE_CASELESS},
    {R"(\b(GMT|UTC)[ \t]*(?:([-+])[ \t]*(\d+))?\b)", PCRE_CASELESS},
    {R"(\b(\d{1,2})[ \t]*:[ \t]*(\d{1,2})(?:[ \t]*:[ \t]*(\d{1,2})(?:[ \t]*\.[ \t]*(\d+))?)?\b)", 0},
    {R"(\b(?:AM|PM)\b)", PCRE_CASELESS},
    {R"(\b(?:A\.?D\.?|B\.?C\.?)\b)", PCRE_CASELESS},
    {R"(\b(?:Ja|Fe|Ma|Ap|Ma|Ju|Au|Se|Oc|No|De)[[:alpha:]]*\b)", PCRE_CASELESS},
    {R"(\b(\d+)[ \t,]+(\d+)(?:[ \t,]+([-+])[ \t,]*(\d+))?\b)", 0},
    {R"(\b(\d{4})[ \t]*[-/][ \t]*(\d{1,2})[ \t]*[-/][ \t]*(\d{1,2})\b)", 0},
    {R"(\b(\d{1,2})[-/ \t]+(\d{1,2})[-/ \t]+(\d{2,4})(?:[ \t,]+([-+])[ \t,]*(\d+))?\b)", 0},
    {R"(^[ \t,]*$)", 0},
};

// The patterns are compiled once per process and shared: a compiled PCRE
// pattern is read-only while matching. Match limits keep a deeply nested
// remark or a pathological text from running long or deep; such a text
// simply does not match.
class DatePatterns {
public:
    // Compiles and studies each pattern and fits it with its match limits. One that does not
    // compile keeps a null m_code, which Match reports as no match, so the others still work.
    DatePatterns()
    {
        for (int k = 0; k < kPatternCount; ++k) {
            const char* error = nullptr;
            int errorCode = 0;
            int offset = 0;
            m_code[k] = pcre_compile2(kPatternTexts[k].text, kPatternTexts[k].options, &errorCode, &error, &offset,
                                      nullptr);
            if (!m_code[k])
                continue;
            // Studying finds the bytes a match can start with, which spares
            // most of the start positions of these unanchored searches.
            m_studied[k] = pcre_study(m_code[k], 0, &error);
            // pcre_study gives null when it has nothing useful to add. The zeroed m_plain entry
            // then carries the limits, so a pattern is limited whether or not studying helped.
            pcre_extra* extra = m_studied[k] ? m_studied[k] : &m_plain[k];
            // pcre_exec heeds the limit fields only when their flags are set. The flags are added
            // with |= so that the one marking the study data stays.
            extra->flags |= PCRE_EXTRA_MATCH_LIMIT | PCRE_EXTRA_MATCH_LIMIT_RECURSION;
            extra->match_limit = 100000;
            extra->match_limit_recursion = 2000;
            m_extra[k] = extra;
        }
    }
    ~DatePatterns()
    {
        // Walks m_studied and not m_extra, because some m_extra entries point at m_plain, which is
        // part of this object and must not be freed.
        for (pcre_extra* studied : m_studied)
            if (studied)
                pcre_free_study(studied);
        for (pcre* code : m_code)
            pcre_free(code);
    }
    // A copy would free the same patterns twice, and its m_extra would still point into the
    // m_plain of the source object.
    DatePatterns(const DatePatterns&) = delete;
    DatePatterns& operator=(const DatePatterns&) = delete;

    // Whether pattern k matches text from start; groups in ovector.
    bool Match(int k, const std::string& text, int start, int (&ovector)[30]) const
    {
        // pcre_exec takes the length as an int, so a longer text counts as no match instead of
        // being passed with a wrapped length.
        if (!m_code[k] || text.size() > size_t(std::numeric_limits<int>::max()))
            return false;
        // PCRE_NOTEMPTY turns down empty matches, which is why the final check on what is left
        // tests for an empty text itself. The 30 ints of ovector hold ten start and end pairs,
        // with the last third as PCRE's workspace; the patterns here use at most four groups. A
        // match stopped by a limit returns a negative code, just like a plain mismatch.
        const int rc = pcre_exec(m_code[k], m_extra[k], text.data(), int(text.size()), start,
                                 PCRE_NOTEMPTY | PCRE_NO_UTF8_CHECK | PCRE_NEWLINE_ANY, ovector, 30);
        return rc >= 0;
    }

private:
    pcre* m_code[kPatternCount] = {};
    pcre_extra* m_studied[kPatternCount] = {};
    pcre_extra m_plain[kPatternCount] = {};
    pcre_extra* m_extra[kPatternCount] = {};
};

// Built on first use; the language makes that initialisation happen once even when several threads
// arrive together. Afterwards the object is const and needs no lock.
const DatePatterns& Patterns()
{
    static const DatePatterns patterns;
    return patterns;
}

// False for a group that took no part in the match, whose offsets are -1, and for one that matched
// an empty piece.
bool Group(const int (&ov)[30], int k) { return ov[2 * k] >= 0 && ov[2 * k + 1] > ov[2 * k]; }

std::string GroupText(const std::string& text, const int (&ov)[30], int k)
{
    return Group(ov, k) ? text.substr(size_t(ov[2 * k]), size_t(ov[2 * k + 1] - ov[2 * k])) : std::string();
}

// Decimal digits as a number, held below a billion so that no field of the
// calendar arithmetic overflows.
int32_t ReadNumber(const std::string& digits)
{
    // Stops at the first character that is not a digit, and gives 0 for an empty text. The cap is
    // tested after each digit, so value stays far below the int64_t limit: "2147483648" comes back
    // as 999999999.
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 999999999)
            return 999999999;
    }
    return int32_t(value);
}

// Shifts what follows the match, so the offsets in ov no longer fit the text afterwards. Groups
// must be read before this call.
void Erase(std::string& text, const int (&ov)[30]) { text.erase(size_t(ov[0]), size_t(ov[1] - ov[0])); }

// Whether word is a leading part (any case) of one of the names; its index
// or -1.
int NamePrefix(const std::string& word, const char* const* names, int count)
{
    // The first name that fits wins, so "Ma" gives March, not May, and "Ju" gives June. An empty
    // word would fit the first name; the callers pass matched words of two letters or more.
    for (int k = 0; k < count; ++k)
        if (word.size() <= std::strlen(names[k]) && strncasecmp(word.c_str(), names[k], word.size()) == 0)
            return k;
    return -1;
}

const char* const kFullDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kFullMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// --- local time --------------------------------------------------------------------------------

int32_t cy_local_offset(double utcMs)
{
    // tm_gmtoff counts seconds east of UTC, hence the minus sign. An instant that ZoneAt cannot
    // convert gets offset 0, so it is treated as UTC.
    struct tm fields {};
    if (!ZoneAt(utcMs, fields))
        return 0;
    return int32_t(-fields.tm_gmtoff);
}

Cy_DateTime cy_utc_to_local(const Cy_DateTime& utc)
{
    // The result is a wall clock kept in the same type as an instant: its fields read as local
    // time, but its number is no longer a UTC instant and must not be stored in m_ms. With offset
    // -32400, 0 becomes 32400000, which reads as 09:00.
    Cy_DateTime local;
    local.SetDateTime(utc.ToDouble() - double(cy_local_offset(utc.ToDouble())) * 1000.0, 1);
    return local;
}

Cy_DateTime cy_local_to_utc(const Cy_DateTime& local)
{
    const double wall = local.ToDouble();
    Cy_DateTime utc;
    // A value that is not finite has no offset to look up and passes through, so an invalid date
    // stays invalid.
    if (!std::isfinite(wall)) {
        utc.SetDateTime(wall, 1);
        return utc;
    }
    // The offsets a day before and a day after bracket any change; the
    // earlier one wins when both fit (a repeated hour) and is used when
    // neither does (a skipped hour, which then reads as the later time).
    const int32_t before = cy_local_offset(wall - 86400000.0);
    const int32_t after = cy_local_offset(wall + 86400000.0);
    double chosen = wall + double(before) * 1000.0;
    // A guess holds when the zone at the resulting instant has the offset it was made with. Take a
    // zone going from offset 18000 to 14400 at 02:00 and a wall time of 02:30. The first guess,
    // 07:30 UTC, already lies under 14400, and the second, 06:30 UTC, still under 18000. Neither
    // fits, so 07:30 UTC stays and reads as 03:30.
    if (cy_local_offset(chosen) != before) {
        const double other = wall + double(after) * 1000.0;
        if (cy_local_offset(other) == after)
            chosen = other;
    }
    utc.SetDateTime(chosen, 1);
    return utc;
}

// --- parsing -----------------------------------------------------------------------------------

double cy_parse_zone_offset(char sign, const char* digits, size_t count)
{
    // Gives the seconds to add to a wall time to reach UTC, so '+' yields a negative result; any
    // other sign character counts as '-'. The digits must be decimal characters, as value does not
    // check them. Sums are doubles, so a very long run of digits grows towards infinity instead of
    // wrapping.
    const double factor = sign == '+' ? -1.0 : 1.0;
    if (!digits || count == 0)
        return 0;
    auto value = [](const char* p, size_t n) {
        double v = 0;
        for (size_t i = 0; i < n; ++i)
            v = v * 10 + (p[i] - '0');
        return v;
    };
    if (count == 1)
        return factor * value(digits, 1) * 3600;
    if (count == 2) {
        // Two digits are hours when they can be, minutes otherwise: "09" is 9 hours, or 32400
        // seconds, and "30" is 30 minutes, or 1800 seconds.
        const double v = value(digits, 2);
        if (digits[0] == '0' || v < 24)
            return factor * v * 3600;
        return factor * v * 60;
    }
    // Without its leading zeros a longer form splits by what remains: "0900" becomes "900", 9
    // hours and 00 minutes, while "0030" becomes "30", which is minutes alone. Zeros throughout
    // leave nothing and mean offset 0.
    while (count > 0 && *digits == '0') {
        ++digits;
        --count;
    }
    if (count == 0)
        return 0;
    if (count > 2)
        return factor * (value(digits, count - 2) * 3600 + value(digits + count - 2, 2) * 60);
    return factor * value(digits, count) * 60;
}

double CyParseDateText(const char* source, size_t length)
{
    // Each step finds one kind of piece, reads it and cuts it out, so later and looser patterns do
    // not see its digits or letters. The order of the steps is therefore part of the grammar. Any
    // failure returns NaN.
    const DatePatterns& patterns = Patterns();
    // A null source reads as an empty text, whatever length says.
    std::string text(source ? source : "", source ? length : 0);
    int ov[30];

    // Remarks in parentheses, nested ones included, go first. Copying the
    // text between them keeps this linear however many there are.
    {
        // Remarks have to go before names are sought: "Summer" in "(Summer Time)" starts like a
        // weekday and would fail the whole text. An unclosed parenthesis is not matched here,
        // stays in the text and fails the last check.
        std::string kept;
        int at = 0;
        while (at < int(text.size()) && patterns.Match(kComment, text, at, ov)) {
            kept.append(text, size_t(at), size_t(ov[0] - at));
            at = ov[1];
        }
        kept.append(text, size_t(at), std::string::npos);
        text.swap(kept);
    }

    // Pieces that the text leaves out keep these values, so "10:30" alone means 10:30 on 1 January
    // 1970. The month counts from 0.
    int year = 1970, month = 0, day = 1, hour = 0, minute = 0, second = 0, ms = 0;
    bool zoneGiven = false;
    double offset = 0;
    bool bc = false;

    if (patterns.Match(kDayName, text, 0, ov)) {
        // The word must be a leading part of a weekday's name, so "Tues" passes and "Tuesdy" does
        // not. It is not compared with the date that follows.
        if (NamePrefix(GroupText(text, ov, 0), kFullDayNames, 7) < 0)
            return NaN();
        Erase(text, ov);
    }
    // Comes before the time and date patterns so that the digits of "GMT+0900" are not taken for
    // part of a date. A bare "GMT" or "UTC" still sets zoneGiven, with offset 0.
    if (patterns.Match(kZone, text, 0, ov)) {
        zoneGiven = true;
        if (Group(ov, 2) && Group(ov, 3))
            offset = cy_parse_zone_offset(text[size_t(ov[4])], text.data() + ov[6], size_t(ov[7] - ov[6]));
        Erase(text, ov);
    }
    bool timeGiven = false;
    if (patterns.Match(kTime, text, 0, ov)) {
        timeGiven = true;
        hour = ReadNumber(GroupText(text, ov, 1));
        minute = ReadNumber(GroupText(text, ov, 2));
        if (Group(ov, 3))
            second = ReadNumber(GroupText(text, ov, 3));
        if (Group(ov, 4)) {
            // A fraction of a second: ".5" is half a second.
            std::string fraction = GroupText(text, ov, 4).substr(0, 3);
            // Padding and cutting to three digits makes the fraction milliseconds: "07" becomes
            // "070", 70 ms, and "123456" becomes "123", with no rounding.
            fraction.resize(3, '0');
            ms = ReadNumber(fraction);
        }
        Erase(text, ov);
    }
    (void)timeGiven;
    if (patterns.Match(kHalfDay, text, 0, ov)) {
        const bool pm = text[size_t(ov[0])] == 'P' || text[size_t(ov[0])] == 'p';
        // An AM or PM mark needs an hour of at least 1, so a text without a time fails here too,
        // hour being 0. "13:00 PM" is refused, while "13:00 AM" passes and keeps its 13.
        if (hour == 0 || (hour > 12 && pm))
            return NaN();
        if (hour <= 12) {
            // 12 AM becomes 0, 12 PM stays 12, and 3 PM becomes 15.
            if (!pm && hour == 12)
                hour = 0;
            else if (pm && hour != 12)
                hour += 12;
        }
        Erase(text, ov);
    }
    bool eraGiven = false;
    if (patterns.Match(kEra, text, 0, ov)) {
        eraGiven = true;
        bc = text[size_t(ov[0])] == 'B' || text[size_t(ov[0])] == 'b';
        Erase(text, ov);
    }
    // A trailing signed offset after the numbers of a date.
    auto takeOffset = [&](int signGroup) -> bool {
        // Reads ov as the latest match left it, so it has to run before Erase. No offset in the
        // text is fine and returns true; an offset beside an earlier GMT or UTC names two zones
        // and returns false, which fails the text.
        if (!Group(ov, signGroup) || !Group(ov, signGroup + 1))
            return true;
        if (zoneGiven)
            return false;
        zoneGiven = true;
        offset = cy_parse_zone_offset(text[size_t(ov[2 * signGroup])], text.data() + ov[2 * signGroup + 2],
                                      size_t(ov[2 * signGroup + 3] - ov[2 * signGroup + 2]));
        return true;
    };
    // A text with an era mark skips this step, so a month name in it is left over and fails the
    // last check; such dates have to be written in numbers.
    if (!eraGiven && patterns.Match(kMonthName, text, 0, ov)) {
        const std::string word = GroupText(text, ov, 0);
        // "Ju" fits both June and July. It is settled as July, index 6, before NamePrefix can
        // answer June.
        month = strcasecmp(word.c_str(), "Ju") == 0 ? 6 : NamePrefix(word, kFullMonthNames, 12);
        if (month < 0)
            return NaN();
        Erase(text, ov);
        // A month name needs two numbers with it, read from what remains once the name is gone: "5
        // Jan 2020" leaves "5  2020".
        if (!patterns.Match(kMonthNumbers, text, 0, ov) || !takeOffset(3))
            return NaN();
        const int32_t a = ReadNumber(GroupText(text, ov, 1));
        const int32_t b = ReadNumber(GroupText(text, ov, 2));
        // Of the two numbers, one of 70 or more is the year, the first being tried first. "5 2020"
        // gives day 5 of 2020 and "99 5" gives day 5 of 1999, while "5 12" has no year and fails.
        if (a >= 70) {
            year = a < 100 ? 1900 + a : a;
            day = b;
        } else if (b >= 70) {
            year = b < 100 ? 1900 + b : b;
            day = a;
        } else {
            return NaN();
        }
        Erase(text, ov);
    }
    if (patterns.Match(kIso, text, 0, ov)) {
        year = ReadNumber(GroupText(text, ov, 1));
        // Written months count from 1 and the calendar fields from 0, so "2020-3-5" stores month
        // 2.
        month = ReadNumber(GroupText(text, ov, 2)) - 1;
        day = ReadNumber(GroupText(text, ov, 3));
        Erase(text, ov);
    } else if (patterns.Match(kNumeric, text, 0, ov)) {
        // In this form the month comes before the day, and a year under 100 belongs to the 1900s:
        // "3/5/20" is 5 March 1920.
        month = ReadNumber(GroupText(text, ov, 1)) - 1;
        day = ReadNumber(GroupText(text, ov, 2));
        year = ReadNumber(GroupText(text, ov, 3));
        if (year < 100)
            year += 1900;
        if (!takeOffset(4))
            return NaN();
        Erase(text, ov);
    }
    // Whatever no step recognised must be blanks, tabs or commas. The test for an empty text comes
    // first because Match refuses empty matches and would otherwise fail a text that was fully
    // used up.
    if (!text.empty() && !patterns.Match(kRest, text, 0, ov))
        return NaN();
    if (bc)
        year = -year;

    const Cy_DateTime fields(year, month, day, hour, minute, second, ms);
    // With a zone the fields are taken as UTC and then shifted: 09:00 with "+0900" has offset
    // -32400 and gives 00:00 UTC. The system zone plays no part on this road.
    if (zoneGiven) {
        // A zone offset of hundreds of digits reads as an infinite number of
        // seconds; such a text names no date.
        const double value = fields.ToDouble() + offset * 1000.0;
        return std::isfinite(value) ? value : NaN();
    }
    // Without a zone the fields are a local wall time, so the same text can give different
    // instants under different TZ settings.
    return cy_local_to_utc(fields).ToDouble();
}

int32_t cy_parse_date_text(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A missing argument is an error and leaves result alone. A text that names no date is not: it
    // gives NaN with CY_OK.
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    const Cy_XString text = args[0].ToString();
    result.Set(CyParseDateText(text.GetString(), size_t(text.GetLength())));
    return CY_OK;
}

// --- the object --------------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_JDateObject, Cy_JObjectObject, "JDateObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JDateObject, Cy_JObjectObject, std::span<const _MAP_OBJPROP_INFO>(), kDateMethods)

Cy_JDateObject::Cy_JDateObject() { LoadZoneIfChanged(); }

// The number of times the process has called tzset through LoadZoneIfChanged; it shows whether
// repeated date work reloads the zone.
int64_t CyDateZoneLoads() { return Zone().loads.load(std::memory_order_relaxed); }

Cy_DateTime Cy_JDateObject::GetValue() const
{
    Cy_DateTime value;
    value.SetDateTime(m_ms, 1);
    return value;
}

void Cy_JDateObject::SetTime(double ms)
{
    // NaN is stored directly. Any other value goes through Cy_DateTime and back, so m_ms holds the
    // number as that class keeps it.
    if (std::isnan(ms)) {
        m_ms = ms;
        return;
    }
    Cy_DateTime value;
    value.SetDateTime(ms, 1);
    m_ms = value.ToDouble();
}

const char* Cy_JDateObject::GetTypeName() const { return _TypeName(); }

void Cy_JDateObject::OnDestroy() { Cy_JObjectObject::OnDestroy(); }

// Infinities count as invalid along with NaN. Methods that take the date apart test this first.
bool Cy_JDateObject::IsInvalid() const { return !std::isfinite(m_ms); }

int Cy_JDateObject::ConvToString(Cy_XString& out) const
{
    if (IsInvalid()) {
        out = Cy_XString("NaN");
        return 1;
    }
    // The fields come from the shifted local value but the zone text from m_ms, the true instant;
    // looking up the offset of the shifted value could pick the wrong side of a clock change. With
    // a zone nine hours east, 0 prints as "Thu Jan 01 1970 09:00:00 GMT+0900". The name tables
    // count Sunday and January as 0.
    const Cy_DateTime local = cy_utc_to_local(GetValue());
    char text[96];
    std::snprintf(text, sizeof text, "%s %s %02d %d %02d:%02d:%02d %s", kDayNames[local.GetDayOfWeek()],
                  kMonthNames[local.GetMonth()], local.GetDay(), local.GetYear(), local.GetHour(), local.GetMinute(),
                  local.GetSecond(), ZoneText(cy_local_offset(m_ms)).c_str());
    out = Cy_XString(text);
    return 1;
}

// A date's plain value is its text, not its number; for the milliseconds use ConvToNumber or
// valueOf.
int Cy_JDateObject::ConvToValue(Cy_Variant& out) const
{
    Cy_XString text;
    const int done = ConvToString(text);
    out.Set(text);
    return done;
}

int Cy_JDateObject::ConvToNumber(Cy_Variant& out) const
{
    // An invalid date passes its NaN or infinity on as it stands.
    out.Set(m_ms);
    return 1;
}

int Cy_JDateObject::ConvToLocaleString(Cy_XString& out, const char* locale) const
{
    if (IsInvalid()) {
        out = Cy_XString("NaN");
        return 1;
    }
    out = cy_utc_to_local(GetValue()).ToLocaleString("%c", locale ? locale : "");
    return 1;
}

// --- getters -----------------------------------------------------------------------------------

namespace {

// The order is also the layout of the array in SetFields: a setter overwrites a run of neighbours,
// so moving a name here changes what the setters write.
enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond, kMillisecond, kFieldCount };

int32_t GetField(double ms, bool local, int field, Cy_Variant& result)
{
    // An invalid date is no error to a script: the getter succeeds with NaN.
    if (!std::isfinite(ms)) {
        result.Set(NaN());
        return CY_OK;
    }
    Cy_DateTime value;
    value.SetDateTime(ms, 1);
    const Cy_DateTime at = local ? cy_utc_to_local(value) : value;
    int32_t v = 0;
    switch (field) {
    case kYear: v = at.GetYear(); break;
    case kMonth: v = at.GetMonth(); break;
    case kDay: v = at.GetDay(); break;
    case kHour: v = at.GetHour(); break;
    case kMinute: v = at.GetMinute(); break;
    case kSecond: v = at.GetSecond(); break;
    case kMillisecond: v = at.GetMilliSeconds(); break;
    // kWeekday arrives here, as it has no case of its own.
    default: v = at.GetDayOfWeek(); break;
    }
    result.Set(v);
    return CY_OK;
}

// Equal to kFieldCount, so it lies outside the fields that a setter can write: a weekday can be
// read but not set.
constexpr int kWeekday = kFieldCount;

}  // namespace

int32_t Cy_JDateObject::method_getDate(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, true, kDay, r); }
int32_t Cy_JDateObject::method_getDay(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, true, kWeekday, r); }
int32_t Cy_JDateObject::method_getFullYear(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, true, kYear, r); }
int32_t Cy_JDateObject::method_getHours(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, true, kHour, r); }
int32_t Cy_JDateObject::method_getMinutes(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, true, kMinute, r); }
int32_t Cy_JDateObject::method_getMonth(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, true, kMonth, r); }
// Seconds and milliseconds read the stored value: no zone moves them.
int32_t Cy_JDateObject::method_getSeconds(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kSecond, r); }
int32_t Cy_JDateObject::method_getMilliseconds(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kMillisecond, r); }
int32_t Cy_JDateObject::method_getUTCDate(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kDay, r); }
int32_t Cy_JDateObject::method_getUTCDay(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kWeekday, r); }
int32_t Cy_JDateObject::method_getUTCFullYear(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kYear, r); }
int32_t Cy_JDateObject::method_getUTCHours(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kHour, r); }
int32_t Cy_JDateObject::method_getUTCMinutes(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kMinute, r); }
int32_t Cy_JDateObject::method_getUTCMonth(const Cy_Variant*, int, Cy_Variant& r) { return GetField(m_ms, false, kMonth, r); }

int32_t Cy_JDateObject::method_getTime(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(m_ms);
    return CY_OK;
}

int32_t Cy_JDateObject::method_valueOf(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return method_getTime(args, argc, result);
}

int32_t Cy_JDateObject::method_getTimezoneOffset(const Cy_Variant*, int, Cy_Variant& result)
{
    // An invalid date has no instant of its own: the zone as it is now.
    const double at = IsInvalid() ? Cy_DateTime::GetTickCount().ToDouble() : m_ms;
    // Seconds to minutes with the sign kept: -32400 gives -540 for a zone nine hours east.
    result.Set(int32_t(cy_local_offset(at) / 60));
    return CY_OK;
}

int32_t Cy_JDateObject::method_getYear(const Cy_Variant*, int, Cy_Variant& result)
{
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    const int32_t year = cy_utc_to_local(GetValue()).GetYear();
    // Years of the 1900s lose their century, the rest stay whole: 1999 gives 99, 2005 gives 2005
    // and 1899 gives 1899.
    result.Set(year >= 1900 && year <= 1999 ? year - 1900 : year);
    return CY_OK;
}

// --- setters -----------------------------------------------------------------------------------

int32_t Cy_JDateObject::SetFields(const Cy_Variant* args, int argc, Cy_Variant& result, int firstField,
                                  int fieldCount, bool utc)
{
    // Missing arguments give an error code and leave both result and date unchanged. firstField
    // plus fieldCount must not pass kFieldCount, or the loop below would write beyond the array;
    // setHours, with 3 plus 4, just reaches it.
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    // An invalid date has no fields to keep, so setting one of them cannot make it valid. setTime
    // can.
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    const Cy_DateTime at = utc ? GetValue() : cy_utc_to_local(GetValue());
    int32_t fields[kFieldCount] = {at.GetYear(),   at.GetMonth(),  at.GetDay(),         at.GetHour(),
                                   at.GetMinute(), at.GetSecond(), at.GetMilliSeconds()};
    // Arguments fill neighbouring fields, those left out keep their values and extra ones are
    // ignored: setHours(10, 30) writes hour and minute and keeps seconds and milliseconds.
    for (int k = 0; k < fieldCount && k < argc; ++k)
        fields[firstField + k] = args[k].ToInt32();
    const Cy_DateTime rebuilt(fields[kYear], fields[kMonth], fields[kDay], fields[kHour], fields[kMinute],
                              fields[kSecond], fields[kMillisecond]);
    // The offset is looked up afresh for the rebuilt date, so moving a local date from January to
    // July keeps its wall-clock hour even when daylight saving changes the offset.
    SetTime((utc ? rebuilt : cy_local_to_utc(rebuilt)).ToDouble());
    result.Set(m_ms);
    return CY_OK;
}

// The setters differ in three values: the first field they write, the most arguments they take,
// and whether the fields are UTC.
int32_t Cy_JDateObject::method_setDate(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kDay, 1, false); }
int32_t Cy_JDateObject::method_setFullYear(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kYear, 3, false); }
int32_t Cy_JDateObject::method_setHours(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kHour, 4, false); }
int32_t Cy_JDateObject::method_setMinutes(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kMinute, 3, false); }
int32_t Cy_JDateObject::method_setSeconds(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kSecond, 2, false); }
int32_t Cy_JDateObject::method_setMilliseconds(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kMillisecond, 1, false); }
int32_t Cy_JDateObject::method_setMonth(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kMonth, 2, false); }
int32_t Cy_JDateObject::method_setUTCDate(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kDay, 1, true); }
int32_t Cy_JDateObject::method_setUTCFullYear(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kYear, 3, true); }
int32_t Cy_JDateObject::method_setUTCHours(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kHour, 4, true); }
int32_t Cy_JDateObject::method_setUTCMinutes(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kMinute, 3, true); }
int32_t Cy_JDateObject::method_setUTCSeconds(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kSecond, 2, true); }
int32_t Cy_JDateObject::method_setUTCMilliseconds(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kMillisecond, 1, true); }
int32_t Cy_JDateObject::method_setUTCMonth(const Cy_Variant* a, int n, Cy_Variant& r) { return SetFields(a, n, r, kMonth, 2, true); }

int32_t Cy_JDateObject::method_setYear(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    int32_t year = args[0].ToInt32();
    // The unsigned cast lets one comparison cover 0 to 99, since a negative year turns into a huge
    // number. 85 becomes 1985, while -1 and 100 stay as they are.
    if (uint32_t(year) <= 99)
        year += 1900;
    // Only the year is handed on, so month and day are kept even when the script passes more
    // arguments.
    Cy_Variant adjusted;
    adjusted.Set(year);
    return SetFields(&adjusted, 1, result, kYear, 1, false);
}

int32_t Cy_JDateObject::method_setTime(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_NOT_FOUND;
    // Does not ask whether the date is invalid, so this call can give an invalid one a time again.
    // The result is the number passed in, not m_ms read back as in SetFields.
    const double ms = args[0].ToDouble(0, 0);
    SetTime(ms);
    result.Set(ms);
    return CY_OK;
}

// --- adders ------------------------------------------------------------------------------------

int32_t Cy_JDateObject::AddMonths(const Cy_Variant* args, int argc, Cy_Variant& result, bool years)
{
    if (!args || argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    const Cy_DateTime local = cy_utc_to_local(GetValue());
    // 64-bit sums, so that the largest 32-bit argument cannot overflow when added to the year or
    // month.
    const int64_t n = args[0].ToInt32();
    int64_t year = local.GetYear();
    int64_t month = local.GetMonth();
    if (years) {
        year += n;
    } else {
        month += n;
        // Carries whole years out of the month, which counts from 0. November plus 3 is 13: one
        // year on, month 1, February. January minus 1 is -1: (-1 + 1) / 12 - 1 takes off one year
        // and 11 - 0 gives December. January minus 13 takes off two years and gives December
        // again.
        if (month > 11) {
            year += month / 12;
            month %= 12;
        } else if (month < 0) {
            year += (month + 1) / 12 - 1;
            month = 11 - ((-month - 1) % 12);
        }
    }
    // Tested while the year is still 64-bit, before the casts to int below. The script gets NaN,
    // but the date itself keeps its old value.
    if (year < 0 || year > 9999) {
        result.Set(NaN());
        return CY_OK;
    }
    // Holds the day to the length of the target month, so 31 January plus one month ends on the
    // last day of February and does not run into March.
    const int day = std::min(local.GetDay(), Cy_DateTime::GetMonthDay(int(year), int(month)));
    const Cy_DateTime rebuilt(int(year), int(month), day, local.GetHour(), local.GetMinute(), local.GetSecond(),
                              local.GetMilliSeconds());
    SetTime(cy_local_to_utc(rebuilt).ToDouble());
    result.Set(m_ms);
    return CY_OK;
}

int32_t Cy_JDateObject::method_addYear(const Cy_Variant* a, int n, Cy_Variant& r) { return AddMonths(a, n, r, true); }
int32_t Cy_JDateObject::method_addMonth(const Cy_Variant* a, int n, Cy_Variant& r) { return AddMonths(a, n, r, false); }

// Adds elapsed seconds to the UTC instant, unlike AddMonths and the local setters, which keep the
// wall clock. addDate(1) is 86400 seconds, so across a daylight saving change the local hour
// moves.
int32_t Cy_JDateObject::AddSpan(const Cy_Variant* args, int argc, Cy_Variant& result, int unitSeconds)
{
    if (!args || argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    // Whole seconds, as a span is added: the milliseconds go. The sum is
    // formed in doubles, so a span of more than 68 years does not wrap.
    const double seconds = std::trunc(m_ms / 1000.0) + double(args[0].ToInt32()) * unitSeconds;
    // With m_ms at 1500, addSeconds(2) gives 1 + 2 = 3 seconds, stored as 3000. Even adding 0
    // clears the milliseconds.
    SetTime(seconds * 1000.0);
    result.Set(m_ms);
    return CY_OK;
}

int32_t Cy_JDateObject::method_addDate(const Cy_Variant* a, int n, Cy_Variant& r) { return AddSpan(a, n, r, 86400); }
int32_t Cy_JDateObject::method_addHours(const Cy_Variant* a, int n, Cy_Variant& r) { return AddSpan(a, n, r, 3600); }
int32_t Cy_JDateObject::method_addMinutes(const Cy_Variant* a, int n, Cy_Variant& r) { return AddSpan(a, n, r, 60); }
int32_t Cy_JDateObject::method_addSeconds(const Cy_Variant* a, int n, Cy_Variant& r) { return AddSpan(a, n, r, 1); }

int32_t Cy_JDateObject::method_addMilliseconds(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    // Adds to m_ms directly, since AddSpan works in whole seconds and would drop the very part
    // being changed.
    SetTime(m_ms + double(args[0].ToInt32()));
    result.Set(m_ms);
    return CY_OK;
}

// --- text forms --------------------------------------------------------------------------------

int32_t Cy_JDateObject::method_toUTCString(const Cy_Variant*, int, Cy_Variant& result)
{
    // The result here is the number NaN, whereas ConvToString gives the text "NaN".
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    const Cy_DateTime value = GetValue();
    char text[96];
    // The day comes before the month and has no leading zero, unlike ConvToString: 0 prints as
    // "Thu 1 Jan 1970 00:00:00 GMT". No zone is applied, so the closing GMT is fixed text.
    std::snprintf(text, sizeof text, "%s %d %s %d %02d:%02d:%02d GMT", kDayNames[value.GetDayOfWeek()],
                  value.GetDay(), kMonthNames[value.GetMonth()], value.GetYear(), value.GetHour(),
                  value.GetMinute(), value.GetSecond());
    result.Set(Cy_XString(text));
    return CY_OK;
}

int32_t Cy_JDateObject::method_toDateString(const Cy_Variant*, int, Cy_Variant& result)
{
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    const Cy_DateTime local = cy_utc_to_local(GetValue());
    char text[64];
    // The day is not padded here either, so this is not simply the front part of ConvToString's
    // text: "Jan 1" here, "Jan 01" there.
    std::snprintf(text, sizeof text, "%s %s %d %d", kDayNames[local.GetDayOfWeek()], kMonthNames[local.GetMonth()],
                  local.GetDay(), local.GetYear());
    result.Set(Cy_XString(text));
    return CY_OK;
}

int32_t Cy_JDateObject::method_toTimeString(const Cy_Variant*, int, Cy_Variant& result)
{
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    const Cy_DateTime local = cy_utc_to_local(GetValue());
    char text[64];
    // The offset is taken at m_ms, the true instant, and not at the shifted local value.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", local.GetHour(), local.GetMinute(), local.GetSecond(),
                  ZoneText(cy_local_offset(m_ms)).c_str());
    result.Set(Cy_XString(text));
    return CY_OK;
}

int32_t Cy_JDateObject::LocalText(const Cy_Variant* args, int argc, Cy_Variant& result, const char* format)
{
    if (IsInvalid()) {
        result.Set(NaN());
        return CY_OK;
    }
    // The locale argument may be left out, in which case ToLocaleString gets an empty locale text.
    const Cy_XString locale = args && argc > 0 ? args[0].ToString() : Cy_XString();
    result.Set(cy_utc_to_local(GetValue()).ToLocaleString(format, locale.GetString()));
    return CY_OK;
}

int32_t Cy_JDateObject::method_toLocaleDateString(const Cy_Variant* a, int n, Cy_Variant& r) { return LocalText(a, n, r, "%x"); }
int32_t Cy_JDateObject::method_toLocaleTimeString(const Cy_Variant* a, int n, Cy_Variant& r) { return LocalText(a, n, r, "%X"); }

int32_t Cy_JDateObject::method_toLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OwnLocaleString(args, argc, result);
}

int32_t Cy_JDateObject::method_toFormatString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (IsInvalid()) {
        // Gives the text "NaN", not the number that the other text methods give for an invalid
        // date.
        result.Set(Cy_XString("NaN"));
        return CY_OK;
    }
    const Cy_XString formatText = args[0].ToString();
    const char* format = formatText.GetString();
    const size_t length = size_t(formatText.GetLength());
    // Checks the whole format before anything is built, so a bad directive fails with result
    // untouched. The second loop depends on this pass: it reads the characters after a '%' with no
    // bounds check of its own. A '%' at the end, "%#" with no letter after it and "%#%" are all
    // refused.
    for (size_t k = 0; k < length; ++k) {
        if (format[k] != '%')
            continue;
        ++k;
        if (k < length && format[k] == '%')
            continue;
        if (k < length && format[k] == '#')
            ++k;
        if (k >= length || !IsDirectiveLetter(format[k]))
            return kBadFormat;
    }
    const Cy_XString localeText = argc > 1 ? args[1].ToString() : Cy_XString();
    // Null stands for no locale given and sends each directive to ToString instead of
    // ToLocaleString below.
    const char* locale = localeText.IsEmpty() ? nullptr : localeText.GetString();

    // Each directive is expanded on its own and the literal text between
    // them is copied, so the result has no length limit of its own beyond
    // the engine's text limit.
    const Cy_DateTime local = cy_utc_to_local(GetValue());
    // Looked up from m_ms, since ZoneAt expects a UTC instant and the local value has already been
    // shifted.
    struct tm zone {};
    const bool zoneKnown = ZoneAt(m_ms, zone) && zone.tm_zone;
    const size_t limit = CyScriptTextLimit();
    std::string out;
    for (size_t k = 0; k < length; ++k) {
        if (format[k] != '%') {
            out += format[k];
        } else if (format[k + 1] == '%') {
            out += '%';
            ++k;
        } else {
            const bool flag = format[k + 1] == '#';
            // Steps to the directive's letter, over '%' and the '#' if there is one; the loop's
            // own step then passes the letter. For "%#d" that is two places, for "%d" one.
            k += flag ? 2 : 1;
            const char letter = format[k];
            // Both letters write the zone's abbreviation, with or without '#', and write nothing
            // when the zone is not known.
            if (letter == 'z' || letter == 'Z') {
                if (zoneKnown)
                    out += zone.tm_zone;
            } else {
                const Cy_XString piece = locale ? local.ToLocaleString(Directive(letter, flag).c_str(), locale)
                                                : local.ToString(Directive(letter, flag).c_str());
                out.append(piece.GetString(), size_t(piece.GetLength()));
            }
        }
        // Tested after each piece, so out can pass the limit by no more than the last piece before
        // the call fails. The result is not set in that case.
        if (out.size() > limit)
            return CY_E_INTERNAL;
    }
    result.Set(Cy_XString(out.c_str(), int(out.size())));
    return CY_OK;
}
