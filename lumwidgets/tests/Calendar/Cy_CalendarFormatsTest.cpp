// The calendar's formats: the date type of a format, the mask, normalised
// edit format and field table from editformat, printing a value in each
// locale, and reading typed text back (widths, centuries, clamping).
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumbase/value/Cy_DateTime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

Cy_ObjectPtrT<Cy_Calendar> MakeCalendar(const char* locale = "en_US")
{
    Cy_ObjectPtrT<Cy_Calendar> calendar(new Cy_Calendar);
    (void)calendar->set_locale(Cy_Variant(Cy_XString(locale)));
    return calendar;
}

Cy_Variant DateTime(int y, int m, int d, int h = 0, int mi = 0, int s = 0)
{
    Cy_Variant v;
    v.SetDateTime(y, m - 1, d, h, mi, s, 0);
    return v;
}

Cy_Variant Date(int y, int m, int d)
{
    Cy_Variant v;
    v.SetDate(y, m - 1, d);
    return v;
}

// "2024-03-05", "time 13:30:00", "2024-03-05 13:30:00", or "NULL".
std::string Describe(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return "NULL";
    const Cy_DateTimePtr d = v.ToDateTime();
    char text[64];
    const int kind = v.GetTag() == CY_VT_DATE && v.GetDateTimeRaw() ? v.GetDateTimeRaw()->GetKind() : -1;
    if (kind == Cy_DateTime::kTime)
        std::snprintf(text, sizeof text, "time %02d:%02d:%02d", d->GetHour(), d->GetMinute(), d->GetSecond());
    else if (kind == Cy_DateTime::kDate)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d->GetYear(), d->GetMonth() + 1, d->GetDay());
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d->GetYear(), d->GetMonth() + 1,
                      d->GetDay(), d->GetHour(), d->GetMinute(), d->GetSecond());
    return text;
}

TEST(CalendarFormats, DateTypeOfAFormat)
{
    const struct {
        const char* format;
        int32_t type;
    } cases[] = {
        {"yyyy-MM-dd ddd", Cy_Calendar::kDate},
        {"HH:mm", Cy_Calendar::kTime},
        {"yyyy-MM-dd HH:mm:ss", Cy_Calendar::kDateTime},
        {"--//", Cy_Calendar::kDateTime},          // literals only
        {"", Cy_Calendar::kDateTime},
        {"MMMM dddd", Cy_Calendar::kDateTime},     // names are no fields
        {"tt", Cy_Calendar::kTime},
        {"t", Cy_Calendar::kDateTime},             // a single t is nothing
        {"sss", Cy_Calendar::kTime},               // milliseconds
        {"yyyy.MM.dd hh", Cy_Calendar::kDateTime},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cy_Calendar::DateTypeOf(Cy_XString(c.format)), c.type) << c.format;
}

TEST(CalendarFormats, MaskAndFieldTableFromTheEditFormat)
{
    const struct {
        const char* format;
        const char* mask;
        const char* normal;
        Cy_Calendar::Field year, month, day, hour, minute;
    } cases[] = {
        {"yyyy-MM-dd", "####-##-##", "yyyy-MM-dd", {0, 4, 0}, {1, 2, 5}, {2, 2, 8}, {}, {}},
        {"yy-MM-dd", "##-##-##", "yy-MM-dd", {0, 2, 0}, {1, 2, 3}, {2, 2, 6}, {}, {}},
        // y and yyy are typed four wide; yyyyy five.
        {"y/M/d", "####/#/#", "yyyy/M/d", {0, 4, 0}, {1, 1, 2}, {2, 1, 4}, {}, {}},
        {"yyyyy", "#####", "yyyyy", {0, 5, 0}, {}, {}, {}, {}},
        // h is edited as H; a literal "a" is escaped and absent from the
        // normalised format.
        {"hh:mm a", "##:## \\a", "HH:mm ", {}, {}, {}, {3, 2, 0}, {4, 2, 3}},
        // A month name makes no field; the later MM does.
        {"MMM MM", " ##", " MM", {}, {1, 2, 4}, {}, {}, {}},
        // A field is placed once; the second run is a literal.
        {"dd dd", "## dd", "dd dd", {}, {}, {2, 2, 0}, {}, {}},
    };
    for (const auto& c : cases) {
        const Cy_ObjectPtrT<Cy_Calendar> calendar = MakeCalendar();
        ASSERT_EQ(calendar->set_editformat(Cy_Variant(Cy_XString(c.format))), 0);
        EXPECT_STREQ(calendar->GetMaskText().GetString(), c.mask) << c.format;
        EXPECT_STREQ(calendar->GetNormalisedEditFormat().GetString(), c.normal) << c.format;
        const Cy_Calendar::Field* expected[] = {&c.year, &c.month, &c.day, &c.hour, &c.minute};
        for (int kind = 0; kind < 5; ++kind) {
            const Cy_Calendar::Field& field = calendar->GetField(kind);
            EXPECT_EQ(field.kind, expected[kind]->kind) << c.format << " field " << kind;
            EXPECT_EQ(field.length, expected[kind]->length) << c.format << " field " << kind;
            EXPECT_EQ(field.start, expected[kind]->start) << c.format << " field " << kind;
        }
        EXPECT_EQ(calendar->GetField(Cy_Calendar::kSecond).kind, -1);
    }
    // The constructor built the default's table already.
    const Cy_ObjectPtrT<Cy_Calendar> fresh(new Cy_Calendar);
    EXPECT_STREQ(fresh->GetMaskText().GetString(), "####-##-##");
}

TEST(CalendarFormats, PrintingAValue)
{
    const struct {
        const char* locale;
        const char* format;
        Cy_Variant value;
        const char* text;
    } cases[] = {
        {"en_US", "yyyy-MM-dd ddd", Date(2024, 3, 5), "2024-03-05 Tuesday"},
        {"ko_KR", "yyyy-MM-dd ddd", Date(2024, 3, 5), "2024-03-05 \xed\x99\x94\xec\x9a\x94\xec\x9d\xbc"},
        {"de_DE", "yyyy-MM-dd ddd", Date(2024, 3, 5), "2024-03-05 Dienstag"},
        {"en_US", "yyyy-MM-dd", Date(2024, 3, 5), "2024-03-05"},
        // NULL keeps the literals: both hyphens and the blank before the name.
        {"en_US", "yyyy-MM-dd ddd", Cy_Variant(), "    -  -      "},
        {"en_US", "yyyyMMdd", Date(2024, 3, 5), "20240305"},
        {"en_US", "y M d", Date(2024, 3, 5), "2024 3 5"},
        {"en_US", "yy", Date(2024, 3, 5), "24"},
        {"en_US", "yyy", Date(2024, 3, 5), "024"},
        {"en_US", "yyyyy", Date(2024, 3, 5), "02024"},
        {"en_US", "hh", DateTime(2024, 3, 5, 12, 30), "00"},
        {"en_US", "hh", DateTime(2024, 3, 5, 13, 30), "01"},
        {"en_US", "HH:mm:ss", DateTime(2024, 3, 5, 13, 5, 9), "13:05:09"},
        {"en_US", "H:m:s", DateTime(2024, 3, 5, 7, 5, 9), "7:5:9"},
        {"en_US", "tt", DateTime(2024, 3, 5, 9, 0), "AM"},
        {"en_US", "tt", DateTime(2024, 3, 5, 13, 0), "PM"},
        {"ko_KR", "tt", DateTime(2024, 3, 5, 9, 0), "\xec\x98\xa4\xec\xa0\x84"},
        {"ko_KR", "tt", DateTime(2024, 3, 5, 13, 0), "\xec\x98\xa4\xed\x9b\x84"},
        {"en_US", "t HHH ttt|", DateTime(2024, 3, 5, 13, 0), "  |"},
        {"en_US", "MMM MMMM", Date(2024, 3, 5), "Mar March"},
    };
    for (const auto& c : cases) {
        const Cy_ObjectPtrT<Cy_Calendar> calendar = MakeCalendar(c.locale);
        Cy_Variant value(c.value);
        if (value.IsEmpty())
            value.SetNULL();
        EXPECT_STREQ(calendar->MakeDateStr(Cy_XString(c.format), value).GetString(), c.text)
            << c.locale << " " << c.format;
    }
}

TEST(CalendarFormats, ReadingTypedText)
{
    const struct {
        const char* editformat;
        Cy_Variant value;  // the calendar's value before
        const char* text;
        int32_t result;
        const char* read;
    } cases[] = {
        // Two-digit years take the century of the value; 00 is no year and
        // takes the value's year.
        {"yy-MM-dd", Date(2024, 1, 1), "05-03-07", 0, "2005-03-07"},
        {"yy-MM-dd", Date(2024, 1, 1), "00-03-07", 0, "2024-03-07"},
        {"yy-MM-dd", Cy_Variant(), "05-03-07", 0, "0005-03-07"},
        // Without a value a missing year gives no date.
        {"yy-MM-dd", Cy_Variant(), "00-03-07", -1, "NULL"},
        // Days and months are held in range.
        {"yyyy-MM-dd", Date(2024, 1, 1), "2024-02-31", 0, "2024-02-29"},
        {"yyyy-MM-dd", Date(2024, 1, 1), "2023-02-29", 0, "2023-02-28"},
        {"yyyy-MM-dd", Date(2024, 1, 1), "2024-13-05", 0, "2024-12-05"},
        {"yyyy-MM-dd", Date(2024, 1, 1), "2024-00-05", 0, "2024-01-05"},
        {"yyyy-MM-dd", Date(2024, 1, 1), "2024-03-00", 0, "2024-03-01"},
        // Digits alone are read field after field.
        {"yyyy-MM-dd", Date(2024, 1, 1), "20240305", 0, "2024-03-05"},
        // Blanks inside a field are zeros.
        {"yyyy-MM-dd", Date(2024, 1, 1), "2024-3 -05", 0, "2024-03-05"},
        {"yyyy-MM-dd", Date(2024, 1, 1), "", -1, "NULL"},
        {"yyyy-MM-dd", Date(2024, 1, 1), "    -  -  ", -1, "NULL"},
        // Times: 24 is midnight, 25 the last hour, minutes stop at 59.
        {"HH:mm", DateTime(2024, 3, 5, 10, 0), "24:10", 0, "time 00:10:00"},
        {"HH:mm", DateTime(2024, 3, 5, 10, 0), "25:10", 0, "time 23:10:00"},
        {"HH:mm", DateTime(2024, 3, 5, 10, 0), "12:75", 0, "time 12:59:00"},
        {"yyyy-MM-dd HH:mm", DateTime(2024, 3, 5, 10, 0), "2024-03-05 13:30", 0, "2024-03-05 13:30:00"},
        {"yyyy-MM-dd HH:mm", DateTime(2024, 3, 5, 10, 0), "2024-02-30 24:61", 0, "2024-02-29 00:59:00"},
    };
    for (const auto& c : cases) {
        const Cy_ObjectPtrT<Cy_Calendar> calendar = MakeCalendar();
        ASSERT_EQ(calendar->set_editformat(Cy_Variant(Cy_XString(c.editformat))), 0);
        Cy_Variant before(c.value);
        if (before.IsEmpty())
            before.SetNULL();
        (void)calendar->SetValueInternal(before);
        Cy_Variant out;
        EXPECT_EQ(calendar->GetValueFromText(Cy_XString(c.text), out), c.result) << c.editformat << " " << c.text;
        EXPECT_EQ(Describe(out), c.read) << c.editformat << " " << c.text;
    }
}

TEST(CalendarFormats, SplittingKeepsTheReferenceDigitsAboveEachField)
{
    const Cy_ObjectPtrT<Cy_Calendar> calendar = MakeCalendar();
    ASSERT_EQ(calendar->set_editformat(Cy_Variant(Cy_XString("yy-MM-dd"))), 0);
    int y = 2024, mo = 1, d = 1, h = 7, mi = 8, s = 9;
    EXPECT_EQ(calendar->SplitDateText(Cy_XString("05-13-  "), y, mo, d, h, mi, s), 0);
    EXPECT_EQ(y, 2005);
    EXPECT_EQ(mo, 13);  // not clamped here: the typing check refuses it
    EXPECT_EQ(d, 1);    // an empty day reads 1
    // Absent fields keep what came in.
    EXPECT_EQ(h, 7);
    EXPECT_EQ(mi, 8);
    EXPECT_EQ(s, 9);
}

}  // namespace
