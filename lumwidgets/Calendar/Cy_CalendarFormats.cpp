// The calendar's format letters: the date type a format gives, the mask,
// normalised edit format and field table built from editformat, printing
// a value by a format, and reading a typed text back into a value.
//
// A run of equal field letters (y M d h H m s t) is one token; every
// other character is a literal. The edit text has one field per kind at
// most, at the positions the field table records; the mask shows each
// field as "#" digits and escapes literals the mask engine would read as
// positions.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumbase/value/Cy_DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Turns dates into text and text back into dates, driven by two formats. DateTypeOf classifies a
// format, and MakeMaskStr turns editformat into the mask, the normalised format and m_fields.
// MakeDateStr prints by any format, while ReadFields cuts typed text by m_fields, so MakeMaskStr
// must run again after editformat changes, and SetType(1) too. SplitDateText hands out the raw
// numbers for range checks; GetValueFromText clamps them and fills gaps from the committed value
// and ValueDate.
constexpr const char* kFieldLetters = "yMdhHmst";
constexpr const char* kMaskSpecials = "#@9aAzZ";

bool IsFieldLetter(char c)
{
    // strchr also matches the terminating zero of its string, so '\0' has to be ruled out first.
    return c != '\0' && std::strchr(kFieldLetters, c) != nullptr;
}

// The length of the run of text[i] starting at i.
int RunLength(const std::string& text, size_t i)
{
    size_t j = i;
    while (j < text.size() && text[j] == text[i])
        ++j;
    return int(j - i);
}

// A width of 0 prints without padding. Otherwise zeros fill up to the width, which is capped at 20
// to stay inside the buffer: 7 at width 3 gives "007".
void AppendNumber(std::string& out, int value, int width)
{
    char buffer[32];
    if (width <= 0)
        std::snprintf(buffer, sizeof buffer, "%d", value);
    else
        std::snprintf(buffer, sizeof buffer, "%0*d", std::min(width, 20), value);
    out += buffer;
}

int Pow10(int n)
{
    int result = 1;
    // Stops at nine because 10 to the 9th still fits an int and 10 to the 10th does not.
    for (int i = 0; i < n && i < 9; ++i)
        result *= 10;
    return result;
}

}  // namespace

// --- date types -------------------------------------------------------------------------------

int32_t Cy_Calendar::DateTypeOf(const Cy_XString& format)
{
    // Milli has no letter of its own: runs of one or two s are seconds and longer ones
    // milliseconds. So the letter s stays open until both have been seen.
    enum { Year, Month, Day, Hour, Minute, Second, Milli, Designator, Parts };
    bool seen[Parts] = {};
    const std::string text(format.GetString());
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        int part = -1;
        switch (c) {
        case 'y': part = Year; break;
        case 'M': part = Month; break;
        case 'd': part = Day; break;
        case 'H':
        case 'h': part = Hour; break;
        case 'm': part = Minute; break;
        case 's': part = Second; break;
        case 't': part = Designator; break;
        default: break;
        }
        const bool open = part == Second ? !seen[Second] || !seen[Milli] : part >= 0 && !seen[part];
        if (!open) {
            ++i;
            continue;
        }
        const int n = RunLength(text, i);
        switch (c) {
        case 'y': seen[Year] = true; break;
        // Three or more M or d print names, not numbers, and do not count as a month or day here.
        // The run is still skipped as a whole, so its tail is not taken for a short run.
        case 'M': seen[Month] = seen[Month] || n <= 2; break;
        case 'd': seen[Day] = seen[Day] || n <= 2; break;
        case 'H':
        case 'h': seen[Hour] = seen[Hour] || n <= 2; break;
        case 'm': seen[Minute] = seen[Minute] || n <= 2; break;
        case 's': (n <= 2 ? seen[Second] : seen[Milli]) = true; break;
        case 't': seen[Designator] = seen[Designator] || n == 2; break;
        default: break;
        }
        i += size_t(n);
    }
    const bool anyDate = seen[Year] || seen[Month] || seen[Day];
    const bool anyTime = seen[Hour] || seen[Minute] || seen[Second] || seen[Milli] || seen[Designator];
    // A format with neither kind of field, the empty one included, counts as date and time.
    // "yyyy-MM-dd" gives kDate, "HH:mm" kTime, and both together kDateTime.
    if (!anyDate)
        return anyTime ? kTime : kDateTime;
    return anyTime ? kDateTime : kDate;
}

// Nonzero renews the type of editformat, which decides what GetValueFromText builds; zero renews
// that of dateformat. The types are stored, so a changed format needs this call again.
void Cy_Calendar::SetType(int which)
{
    if (which)
        m_editDateType = DateTypeOf(m_editformat);
    else
        m_displayDateType = DateTypeOf(m_dateformat);
}

// --- the mask ---------------------------------------------------------------------------------

int32_t Cy_Calendar::MakeMaskStr()
{
    std::string mask, normal;
    // Cleared first because a negative kind marks a field the format lacks, and the loop below
    // takes a letter as a field only while its entry is still unset.
    for (Field& field : m_fields)
        field = Field();
    const std::string text(m_editformat.GetString());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        int kind = -1;
        switch (c) {
        case 'y': kind = kYear; break;
        case 'M': kind = kMonth; break;
        case 'd': kind = kDay; break;
        case 'H':
        case 'h': kind = kHour; break;
        case 'm': kind = kMinute; break;
        case 's': kind = kSecond; break;
        default: break;
        }
        // Only the first run of a kind becomes a field; a later run of the same kind goes on as
        // literal text. "yyyy-MM-dd" records year, month and day at 0, 5 and 8 with lengths 4, 2
        // and 2.
        if (kind >= 0 && m_fields[kind].kind < 0) {
            const int n = RunLength(text, i);
            const int start = int(i);
            // One short of the run, since the loop's own ++i takes the last step.
            i += size_t(n) - 1;
            if (kind == kYear) {
                // Years are typed two wide, or four (or more) wide.
                const int width = n == 2 ? 2 : n >= 5 ? n : 4;
                m_fields[kYear] = {kYear, width, start};
                mask.append(size_t(width), '#');
                normal.append(size_t(width), 'y');
            } else if (n <= 2) {
                // Name-wide runs such as MMM cannot be typed as digits, so they leave no field and
                // add nothing to the mask or the normalised format.
                m_fields[kind] = {kind, n, start};
                mask.append(size_t(n), '#');
                // The edit text uses the 24-hour clock even when editformat says h, because the
                // reader has no AM/PM field to tell 3 from 15.
                normal.append(size_t(n), c == 'h' ? 'H' : c);
            }
            continue;
        }
        if (std::strchr(kMaskSpecials, c) != nullptr) {
            mask += '\\';
            mask += c;
            continue;
        }
        mask += c;
        normal += c;
    }
    m_maskText = Cy_XString(mask.c_str());
    m_normalEditFormat = Cy_XString(normal.c_str());
    return 0;
}

// --- printing ---------------------------------------------------------------------------------

namespace {

// One field of a date format: the letter c repeated n times. Letters of a
// width the format has no use for print nothing.
void AppendField(std::string& out, char c, int n, const Cy_DateTime& date, const Cy_XString& locale)
{
    switch (c) {
    case 'y': {
        const int year = date.GetYear();
        if (n == 1)
            AppendNumber(out, year, 0);
        else if (n == 2)
            AppendNumber(out, year % 100, 2);
        else if (n == 3)
            AppendNumber(out, year % 1000, 3);
        else
            AppendNumber(out, year, n);
        break;
    }
    case 'M':
        if (n <= 2)
            AppendNumber(out, date.GetMonth() + 1, n == 1 ? 0 : 2);
        else
            out += date.ToLocaleString(n == 3 ? "%b" : "%B", locale.GetString()).GetString();
        break;
    case 'd':
        if (n <= 2)
            AppendNumber(out, date.GetDay(), n == 1 ? 0 : 2);
        else
            out += Cy_DateTime::GetWeekString(date.GetDayOfWeek(), 1, locale.GetString()).GetString();
        break;
    case 'H':
        if (n <= 2)
            AppendNumber(out, date.GetHour(), n == 1 ? 0 : 2);
        break;
    case 'h':
        if (n <= 2)
            AppendNumber(out, date.GetHour() % 12, n == 1 ? 0 : 2);
        break;
    case 'm':
        if (n <= 2)
            AppendNumber(out, date.GetMinute(), n == 1 ? 0 : 2);
        break;
    case 's':
        if (n <= 2)
            AppendNumber(out, date.GetSecond(), n == 1 ? 0 : 2);
        else
            AppendNumber(out, date.GetMilliSeconds(), 3);
        break;
    case 't':
        if (n == 2)
            out += date.ToLocaleString("%p", locale.GetString()).GetString();
        break;
    default: break;
    }
}

}  // namespace

// Prints value by format. A value that cannot be turned into a date gives an empty text, whereas
// an empty value gives the format with its field letters blanked.
Cy_XString Cy_Calendar::MakeDateStr(const Cy_XString& format, const Cy_Variant& value)
{
    std::string text(format.GetString());
    if (value.Deref().IsEmptyOrNull()) {
        // Literals stay and each field letter becomes one space, so "yyyy-MM-dd" gives "    -  -
        // ". The text keeps the format's length, and GetValueFromText reads it back as null.
        for (char& c : text)
            if (IsFieldLetter(c))
                c = ' ';
        return Cy_XString(text.c_str());
    }
    // Holds the date for as long as the reference below is in use.
    Cy_DateTimePtr held = value.ToDateTime();
    if (!held)
        return Cy_XString();
    const Cy_DateTime& date = *held;
    Cy_XString locale;
    GetLocaleString(locale);
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (!IsFieldLetter(c)) {
            out += c;
            ++i;
            continue;
        }
        const int n = RunLength(text, i);
        i += size_t(n);
        AppendField(out, c, n, date, locale);
    }
    return Cy_XString(out.c_str());
}

// --- reading typed text -----------------------------------------------------------------------

void Cy_Calendar::ReadFields(const Cy_XString& text, int values[kFieldCount], int empty[kFieldCount],
                         const int reference[kFieldCount]) const
{
    const std::string typed(text.GetString());
    const bool allDigits = std::all_of(typed.begin(), typed.end(), [](char c) { return c >= '0' && c <= '9'; });
    int running = 0;
    for (int kind = 0; kind < kFieldCount; ++kind) {
        const Field& field = m_fields[kind];
        empty[kind] = 1;
        if (field.kind < 0)
            continue;
        // Digits typed without separators are read one field after another.
        int start = field.start;
        // Works because year, month and day are the first kinds, in that order. "20240115" typed
        // for yyyy-MM-dd is cut at 0, 4 and 6 instead of 0, 5 and 8. Time fields keep their
        // recorded positions.
        if (allDigits && kind <= kDay) {
            start = running;
            running += field.length;
        }
        Cy_XString chunk = text.Mid(start, field.length);
        chunk.Trim();
        empty[kind] = chunk.IsEmpty() ? 1 : 0;
        std::string digits(chunk.GetString());
        // A blank month or day reads as 1 and other blank fields as 0; the empty flag is what
        // tells a blank from a typed number.
        if (digits.empty())
            digits.assign(1, kind == kMonth || kind == kDay ? '1' : '0');
        // Gaps inside a field count as zeros, so a year typed as "20 4" reads as 2004. Outer
        // spaces were trimmed before.
        std::replace(digits.begin(), digits.end(), ' ', '0');
        int number = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                break;
            number = number * 10 + (c - '0');
            // Leaves at most nine digits, so the multiplication above cannot overflow an int.
            if (number > 99999999)
                break;
        }
        const int scale = Pow10(field.length);
        // The reference supplies the digits above the field's width: "25" in a two-wide year with
        // reference 2024 gives 25 + 2000 = 2025. An all-zero reference adds nothing.
        values[kind] = number + (reference[kind] / scale) * scale;
    }
}

// The arguments go in as well as out: their incoming values stay for fields the format lacks and
// serve as the reference for short ones. Months count from 1. Nothing is clamped, so a typed month
// 13 comes back as 13 and the caller can refuse it.
int32_t Cy_Calendar::SplitDateText(const Cy_XString& text, int& year, int& month, int& day, int& hour,
                                   int& minute, int& second) const
{
    int* out[kFieldCount] = {&year, &month, &day, &hour, &minute, &second};
    int reference[kFieldCount], values[kFieldCount], empty[kFieldCount];
    for (int kind = 0; kind < kFieldCount; ++kind)
        values[kind] = reference[kind] = *out[kind];
    ReadFields(text, values, empty, reference);
    for (int kind = 0; kind < kFieldCount; ++kind)
        *out[kind] = values[kind];
    return 0;
}

// The committed value as a date, or a default one when nothing is committed. It supplies the parts
// the typed text does not carry.
Cy_DateTimePtr Cy_Calendar::Reference() const
{
    Cy_DateTimePtr reference = m_committed.Deref().IsEmptyOrNull() ? Cy_DateTimePtr() : m_committed.ToDateTime();
    if (!reference)
        reference = new Cy_DateTime();
    return reference;
}

// Reads text into a date, a time or both, depending on which fields were filled rather than on the
// format alone. Numbers out of range are clamped, not refused, so callers that must refuse them
// compare the printed result with the text or use SplitDateText.
int32_t Cy_Calendar::GetValueFromText(const Cy_XString& text, Cy_Variant& out) const
{
    // Every return of -1 leaves out null, which is what callers that ignore the result test for.
    out.SetNULL();
    if (text.IsEmpty())
        return -1;
    const Cy_DateTimePtr reference = Reference();
    if (!reference)
        return -1;
    const Cy_DateTime& ref = *reference;
    // With no reference, v holds just the typed digits; the century of a two-wide year is added
    // further down from ValueDate.
    const int zero[kFieldCount] = {};
    int v[kFieldCount] = {}, empty[kFieldCount];
    ReadFields(text, v, empty, zero);
    if (std::all_of(empty, empty + kFieldCount, [](int e) { return e != 0; }))
        return -1;
    // Fields the format lacks count as empty too, so a date-only format always lands here, and so
    // does a date-time format whose time was left blank.
    const bool noTime = empty[kHour] && empty[kMinute] && empty[kSecond];
    const bool noDate = empty[kYear] && empty[kMonth] && empty[kDay];
    const Cy_DateTimePtr valueDate = ValueDate();
    const bool twoWideYear = m_fields[kYear].length == 2;
    int year = v[kYear], month = std::clamp(v[kMonth], 1, 12), day = v[kDay];
    int hour = v[kHour], minute = v[kMinute], second = v[kSecond];
    auto clampTime = [&] {
        // An hour of 24 becomes 0 without moving the day on, while 25 and above become 23.
        hour = hour < 1 || hour == 24 ? 0 : std::min(hour, 23);
        minute = std::clamp(minute, 0, 59);
        second = std::clamp(second, 0, 59);
    };
    // Needs the final year and the clamped month, as February's length depends on both: day 31 in
    // February 2023 becomes 28.
    auto clampDay = [&] { day = std::clamp(day, 1, Cy_DateTime::GetMonthDay(year, month - 1)); };
    // Held by the value it becomes, so it lives in pool storage.
    const Cy_DateTimePtr held(new Cy_DateTime);
    if (!held)
        return -1;
    Cy_DateTime& made = *held;
    // Sets only the parts that the edit format's type has. Milliseconds have no typed field, so
    // they come from the committed value and survive an edit of the time.
    auto make = [&](int y, int mo, int d, int h, int mi, int s) {
        if (m_editDateType == kDate)
            made.SetDate(y, mo - 1, d);
        else if (m_editDateType == kTime)
            made.SetTime(h, mi, s, ref.GetMilliSeconds());
        else
            made.SetDateTime(y, mo - 1, d, h, mi, s, ref.GetMilliSeconds());
    };
    if (noTime) {
        // A blank year has been read as 0; -1 marks it as missing so that the value's own year can
        // stand in.
        year = year < 1 ? -1 : std::min(year, 9999);
        if (valueDate) {
            if (year < 0)
                year = valueDate->GetYear();
            else if (year <= 99 && twoWideYear)
                year += valueDate->GetYear() / 100 * 100;
        }
        // A year still missing has nothing to come from: no date rather
        // than one in a year before the first.
        if (year < 0)
            return -1;
        clampDay();
        make(year, month, day, ref.GetHour(), ref.GetMinute(), ref.GetSecond());
        const Cy_DateTimePtr date = made.ConvToDate();
        out.SetDate(date.Get());
        return 0;
    }
    if (noDate) {
        // Only a time was typed, so the day comes from the committed value while the date is
        // built; the result handed out is a time.
        year = ref.GetYear();
        month = ref.GetMonth() + 1;
        day = ref.GetDay();
        clampTime();
        if (m_editDateType == kDate)
            made.SetDate(year, month - 1, day);
        else
            make(year, month, day, hour, minute, second);
        const Cy_DateTimePtr time = made.ConvToTime();
        out.SetTime(time.Get());
        return 0;
    }
    year = std::clamp(year, 0, 9999);
    if (year < 100 && twoWideYear && valueDate)
        year += valueDate->GetYear() / 100 * 100;
    clampDay();
    clampTime();
    make(year, month, day, hour, minute, second);
    const Cy_DateTimePtr both = made.ConvToDateTime();
    out.SetDateTime(both.Get());
    return 0;
}
