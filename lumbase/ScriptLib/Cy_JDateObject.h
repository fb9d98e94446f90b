// Cy_JDateObject: the script language's Date - one instant held as
// milliseconds since 1970-01-01T00:00:00 UTC, with local and UTC getters and
// setters, the adders, the text forms, and the date-text parser the Date
// constructor and Date.parse use.
//
// Local time is the system zone (TZ) at each instant: an instant in July
// and one in January of a zone with daylight saving convert with their own
// offsets.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_DateTime.h"

#include <cstddef>
#include <cstdint>

class Cy_JDateObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // Value 0; every new Date (and every local conversion) sees the zone
    // TZ names now: the zone is loaded again when TZ has changed since.
    Cy_JDateObject();

    const char* GetTypeName() const override;
    // STRING of ConvToString's text.
    int ConvToValue(Cy_Variant& out) const override;
    // DOUBLE of the milliseconds, NaN included; 1.
    int ConvToNumber(Cy_Variant& out) const override;
    // "Tue Mar 05 2024 13:45:00 GMT+0900" in local time, "NaN" when invalid.
    int ConvToString(Cy_XString& out) const override;
    // The locale's date and time representation; "NaN" when invalid.
    int ConvToLocaleString(Cy_XString& out, const char* locale) const override;

    // The instant as a date-time (an invalid one reads as year 0: test
    // IsInvalid first).
    Cy_DateTime GetValue() const;
    double GetTime() const { return m_ms; }
    // Milliseconds since 1970 UTC, floored and range-checked as
    // Cy_DateTime::SetDateTime(ms, 1) does, except that NaN stays NaN: a
    // Date made from text that is no date is invalid, not year 0.
    void SetTime(double ms);
    void SetValue(const Cy_DateTime& value) { SetTime(value.ToDouble()); }
    // Not finite: NaN or an infinity.
    bool IsInvalid() const;

    int32_t method_getDate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getDay(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFullYear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getHours(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMilliseconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMinutes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getMonth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getSeconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTime(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getTimezoneOffset(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTCDate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTCDay(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTCFullYear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTCHours(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTCMinutes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getUTCMonth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getYear(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t method_setDate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFullYear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setHours(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setMilliseconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setMinutes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setMonth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setSeconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setTime(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCDate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCFullYear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCHours(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCMilliseconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCMinutes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCMonth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setUTCSeconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setYear(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t method_toDateString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toLocaleDateString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toLocaleTimeString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toTimeString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_toUTCString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_valueOf(const Cy_Variant* args, int argc, Cy_Variant& result);
    // toFormatString(format[, locale]): the local time by a strftime-style
    // pattern; unknown directives fail with 0x85000119 before anything is
    // formatted.
    int32_t method_toFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t method_addYear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addMonth(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addDate(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addHours(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addMinutes(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addSeconds(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addMilliseconds(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    // Local fields, replaced by the arguments from index first on, stored
    // back; utc works on the stored value directly.
    int32_t SetFields(const Cy_Variant* args, int argc, Cy_Variant& result, int firstField, int fieldCount, bool utc);
    int32_t AddMonths(const Cy_Variant* args, int argc, Cy_Variant& result, bool years);
    int32_t AddSpan(const Cy_Variant* args, int argc, Cy_Variant& result, int unitSeconds);
    int32_t LocalText(const Cy_Variant* args, int argc, Cy_Variant& result, const char* format);

    double m_ms = 0;
};

// UTC minus local time in seconds at the UTC instant (the sign of
// getTimezoneOffset: positive west of Greenwich); 0 for an invalid instant.
int32_t cy_local_offset(double utcMs);
// The instant shifted into local wall-clock time and back. A local time that
// a daylight-saving change skips or repeats takes the offset in force before
// the change.
Cy_DateTime cy_utc_to_local(const Cy_DateTime& utc);
Cy_DateTime cy_local_to_utc(const Cy_DateTime& local);

// How often the system zone has been loaded: once, and again at each local
// conversion or new Date that finds TZ changed.
int64_t CyDateZoneLoads();

// Date text as milliseconds since 1970 UTC, NaN when it is no date. Text
// without a zone is local time.
double CyParseDateText(const char* text, size_t length);
// The handler of Date.parse: -1 without an argument, else 0 with the
// DOUBLE (NaN for text that is no date) in result.
int32_t cy_parse_date_text(const Cy_Variant* args, int argc, Cy_Variant& result);
// Seconds to add to a written time for a zone offset written as sign and
// digits: GMT+0900 gives -32400, UTC-5 gives 18000, GMT+0030 gives -1800.
double cy_parse_zone_offset(char sign, const char* digits, size_t count);
