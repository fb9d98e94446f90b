// The month calendar: the month grid for given months, the header text,
// the value as a date (kinds kept, years above 9999 refused), the rows and
// style values, the keys and month steps with their events and refusals,
// the mouse picking a day, and the painted grid, headers and selection.
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Calendar/Cy_CalendarMonthChangeEventInfo.h"
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace lum_button_test;
using namespace cy_datepicker_layout;

// Formats a value so that its kind can be compared too: a time prints only hour and minute, a
// date-time gets a trailing " dt", and a value that yields no date reads "(none)". Months are
// zero-based in Cy_DateTime, hence the + 1.
std::string DateText(const Cy_Variant& value)
{
    const Cy_DateTimePtr date = Cy_DatePicker::DateTimeOf(value);
    if (!date)
        return "(none)";
    char text[48];
    if (date->GetKind() == Cy_DateTime::kTime)
        std::snprintf(text, sizeof text, "time %02d:%02d", date->GetHour(), date->GetMinute());
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d%s", date->GetYear(), date->GetMonth() + 1, date->GetDay(),
                      date->GetKind() == Cy_DateTime::kDateTime ? " dt" : "");
    return text;
}

// Reads the month on display, not the value. The two part company when a month step moves the
// display and leaves the value alone, so the tests check them separately.
std::string Shown(const Cy_DatePicker& picker)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d", picker.GetShownMonth().GetYear(),
                  picker.GetShownMonth().GetMonth() + 1);
    return text;
}

// The grid of a month over a 140 × 140 grid without a day size.
MonthGrid GridOf(int year, int month0, const Cy_Rect& grid = Cy_Rect(0, 0, 140, 140), int dw = -1, int dh = -1)
{
    // The grid is worked out from a rectangle, the weekday of the 1st (0 is Sunday) and the
    // month's length, so these layout tests need neither a picker nor a window. With the default
    // -1 sizes the cells are a seventh of the grid: 140 / 7 = 20 pixels.
    Cy_DateTime first;
    first.SetDate(year, month0, 1);
    return MakeMonthGrid(grid, dw, dh, first.GetDayOfWeek(), Cy_DateTime::GetMonthDay(year, month0));
}

// Row 0 holds the week names, so days start in row 1, and a cell's number is (row - 1) * 7 +
// column - weekday + 1. The numbers run on past both ends of the month instead of starting again
// at 1.
TEST(DatePickerLayout, TheMonthGridOfGivenMonths)
{
    struct Case {
        int year, month0;
        int weekday;       // of the first day
        int length;
        // This is 5 * 7 + 6 - weekday + 1, or 42 - weekday. For February 2024, which starts on a
        // Thursday, it is 42 - 4 = 38, which is 38 - 29 = 9 March.
        int lastCell;      // the number in row 6, column 6
    } const cases[] = {
        {2024, 8, 0, 30, 42},   // September 2024 starts on a Sunday: day 1 at row 1, column 0
        {2024, 1, 4, 29, 38},   // February 2024, a leap year
        {2023, 1, 3, 28, 39},   // February 2023
        {1900, 1, 4, 28, 38},   // 1900 is no leap year
        {2000, 1, 2, 29, 40},   // 2000 is
        {2024, 2, 5, 31, 37},   // March 2024
        {2026, 1, 0, 28, 42},   // February 2026: four full rows from a Sunday
        {1, 0, 1, 31, 41},      // January of the year 1 (proleptic Gregorian)
        {9999, 11, 3, 31, 39},  // December 9999
    };
    for (const Case& c : cases) {
        const MonthGrid month = GridOf(c.year, c.month0);
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month0 + 1));
        EXPECT_EQ(month.firstWeekday, c.weekday);
        EXPECT_EQ(month.monthLength, c.length);
        EXPECT_EQ(DayAt(month, 1, c.weekday), 1);
        // A month that starts on a Sunday has no cell to the left of its 1st in row 1; the check
        // would ask for column -1.
        if (c.weekday > 0) {
            EXPECT_EQ(DayAt(month, 1, c.weekday - 1), 0) << "the previous month's last day";
        }
        // Zero and negative numbers count back into the previous month. February 2024 has 1 - 4 =
        // -3 here: 0 is 31 January, so -3 is 28 January.
        EXPECT_EQ(DayAt(month, 1, 0), 1 - c.weekday);
        EXPECT_EQ(DayAt(month, 6, 6), c.lastCell);
    }
    // February 2024: 29 cells; the rest of row 5 and row 6 are March's.
    const MonthGrid leap = GridOf(2024, 1);
    // Counting over the 42 cells shows that no day is lost or doubled: 4 cells of January, 29 of
    // February and 9 of March. The comparisons below add 0 or 1 to the counters.
    int days = 0, march = 0;
    for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < 7; ++column) {
            const int day = DayAt(leap, row, column);
            days += day >= 1 && day <= leap.monthLength;
            march += day > leap.monthLength;
        }
    EXPECT_EQ(days, 29);
    // Row 5, column 4 gives 4 * 7 + 4 - 4 + 1 = 29. That leaves columns 5 and 6 of the row and the
    // seven cells of row 6 to March.
    EXPECT_EQ(DayAt(leap, 5, 4), 29);
    EXPECT_EQ(march, 2 + 7);
}

// Covers how a day size and the grid's size share out the space, and that a press counts inside a
// day's box and not in the rest of its cell.
TEST(DatePickerLayout, CellsDayBoxesAndTheHitTest)
{
    // A day size over a seventh of the grid: 26 × 26 cells overflowing it.
    const MonthGrid big = GridOf(2024, 2, Cy_Rect(0, 0, 140, 140), 26, 26);
    // The cell takes the larger of the day size and a seventh of the grid: 26 wins over 140 / 7 =
    // 20 here, while the day size of 10 further down leaves the cell at 20. The last cell
    // therefore starts at 6 * 26 = 156, outside the 140-pixel grid.
    EXPECT_EQ(big.cellWidth, 26);
    EXPECT_EQ(big.cellHeight, 26);
    EXPECT_EQ(CellRect(big, 6, 6), Cy_Rect(156, 156, 182, 182));

    // 20-pixel cells with 10-pixel days: a point hits only inside the box.
    const MonthGrid small = GridOf(2024, 2, Cy_Rect(10, 20, 150, 160), 10, 10);
    // The box is centred in its cell, with a margin of (20 - 10) / 2 = 5 pixels. Column 5 and row
    // 1 put the cell at 110,40, so the box runs from 115,45 up to, but not including, 125,55.
    EXPECT_EQ(DayBox(small, 1, 5), Cy_Rect(10 + 100 + 5, 20 + 20 + 5, 10 + 100 + 15, 20 + 20 + 15));
    struct Probe {
        int x, y;
        bool hits;
        int day;
    } const probes[] = {
        {115, 45, true, 1},      // March 1st 2024, a Friday, its box's top-left corner
        {124, 54, true, 1},      // the box's last pixel
        {125, 45, false, 0},     // right of the box, still in the cell
        {112, 42, false, 0},     // in the cell's margin
        {15, 25, false, 0},      // the week names
        {140, 150, true, 37},     // row 6, column 6: 6 April counted on
        {9, 45, false, 0},       // left of the grid
        {150, 45, false, 0},     // the grid's right edge is outside
    };
    for (const Probe& p : probes) {
        int day = 0;
        EXPECT_EQ(HitDay(small, Cy_Point(p.x, p.y), day), p.hits) << p.x << "," << p.y;
        // The row and column are found again from the pixel, by taking off the grid's origin (10,
        // 20) and dividing by the 20-pixel cell. For 140,150 that gives row 130 / 20 = 6 and
        // column 130 / 20 = 6. A missed point has no number to compare.
        if (p.hits && p.day) {
            EXPECT_EQ(day, DayAt(small, (p.y - 20) / 20, (p.x - 10) / 20));
        }
    }
    int day = 0;
    ASSERT_TRUE(HitDay(small, Cy_Point(140, 150), day));
    // Row 6, column 6 of March 2024 is 42 - 5 = 37. The hit test hands on this running number, not
    // 6 April, so a caller has to carry it over into the next month itself.
    EXPECT_EQ(day, 37);
    // An empty grid hits nothing and divides by nothing.
    EXPECT_FALSE(HitDay(GridOf(2024, 2, Cy_Rect(0, 0, 0, 0)), Cy_Point(0, 0), day));
}

// A null format falls back to year, dash, month, whereas an empty one gives an empty header. The
// positions are where the first run of year digits and of month digits starts, with -1 when the
// format has no such part; in "MM MM yyyy" the first of the two months counts. The month is
// one-based here, unlike the month0 of the grid tests.
TEST(DatePickerLayout, HeaderTexts)
{
    struct Case {
        const char* format;
        int year, month;
        const char* text;
        int yPos, mPos;
    } const cases[] = {
        {nullptr, 2024, 3, "2024-03", 0, 5},
        {"M/yyyy", 2024, 3, "3/2024", 2, 0},
        {"yyyy.MM", 2024, 3, "2024.03", 0, 5},
        {"yyyy.MM", 2024, 11, "2024.11", 0, 5},
        {"MM MM yyyy", 7, 12, "12 12 0007", 6, 0},
        {"Calendar", 2024, 3, "Calendar", -1, -1},
        {"", 2024, 3, "", -1, -1},
    };
    for (const Case& c : cases) {
        const HeaderText header = MakeHeaderText(c.format, c.year, c.month);
        EXPECT_EQ(header.text, c.text) << (c.format ? c.format : "(none)");
        EXPECT_EQ(header.yPos, c.yPos) << c.text;
        EXPECT_EQ(header.mPos, c.mPos) << c.text;
    }
}

// A picker on its own, with no form, parent or window, for what depends on the object alone:
// property rows, style values, week names and the value.
class DatePickerObject : public ::testing::Test {
protected:
    void SetUp() override
    {
        made = Cy_DatePicker::GetClassObject()->CreateInstanceObject();
        picker = dynamic_cast<Cy_DatePicker*>(made.Get());
        ASSERT_NE(picker, nullptr);
    }
    // An ASSERT in a helper returns from the helper and not from the test, so after a failed set
    // the test body still runs on.
    void Set(const char* name, const Cy_Variant& value)
    {
        ASSERT_EQ(picker->SetProperty(Cy_XString(name), value), 0) << name;
    }
    // Holds the reference that keeps the object alive; picker below is a plain pointer to the same
    // object and is good for as long as this one is set.
    Cy_ObjectPtr made;
    Cy_DatePicker* picker = nullptr;
};

// Rows can be reached by index and by name, and both ways are checked here. Adding, removing or
// moving a property row shifts the indexes, so the two lists and the 53 below have to follow such
// a change.
TEST_F(DatePickerObject, RowsInTheirOrderAndTheirLook)
{
    const char* first[] = {"value", "readonly", "ncpadding", "usetrailingday", "headerformat", "weekformat",
                           "daysize"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(picker->GetObjPropInfo(i)->item.name, first[i]) << i;
    const char* last[] = {"trailingdayfont", "onchanged", "onmonthchange", "prevbutton", "nextbutton",
                          "yearspin", "monthspin"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(picker->GetObjPropInfo(53 + i)->item.name, last[i]) << i;
    struct Look {
        const char* name;
        uint32_t flags;
        int32_t typeCode;
        const char* defaultText;
        const char* help;
    } const looks[] = {
        {"value", 0, 5, "-1", "Value Property"},
        {"readonly", 0, 2, "false", "Readonly Property"},
        {"daysize", 0x8, 41, "26.0 26.0", "Day Size Property"},
        {"headerheight", 0x8, 0, "21.0", "Header Height Property"},
        {"todayfont", 0x8, 8, "", "ToDay Font Property"},
        {"headerbordertype", 0x8, 13, "", "Header Border Type Property"},
        {"onchanged", 0x1000, 37, "", "onchanged(obj:Object,e:lumetra.ValueChangeEventInfo)"},
        {"monthspin", 0x4020, 0, "", "Month Spin Property"},
    };
    for (const Look& look : looks) {
        // The lookup by name doesn't depend on the row's position, so this table stays right when
        // rows move and fails when a row's flags, type code, default or help text changes.
        const _MAP_OBJPROP_INFO* row = picker->FindObjPropInfo(look.name);
        ASSERT_NE(row, nullptr) << look.name;
        EXPECT_EQ(row->info.flags, look.flags) << look.name;
        EXPECT_EQ(row->info.typeCode, look.typeCode) << look.name;
        EXPECT_STREQ(row->info.defaultText, look.defaultText) << look.name;
        EXPECT_STREQ(row->info.helpText, look.help) << look.name;
    }
    // Compares the address, so the row has to point at this very table; another one with equal
    // contents would not do.
    EXPECT_EQ(picker->FindObjPropInfo("daysize")->info.valueTable, &g_Unit_Size);
    const _MAP_OBJMETHOD_INFO* method = picker->FindObjMethodInfo("getCount");
    ASSERT_NE(method, nullptr);
    EXPECT_NE(method->info.handler.byValue, nullptr);
    EXPECT_EQ(picker->GetObjStatusMapCount(), 4);
    EXPECT_EQ(picker->GetObjPseudoMapCount(), 5);
    EXPECT_NE(picker->FindObjPseudoInfo("readonly"), nullptr);
    EXPECT_TRUE(picker->IsInstanceOf("ContainerComponent"));
    // Past the merged map's end and before its start there is no row.
    int count = 0;
    // The loop ends at the first index without a row, so it relies on the lookup returning null
    // past the end. The rows checked above end at index 59, and a count above 60 shows that the
    // merged map goes on after them.
    while (picker->GetObjPropInfo(count))
        ++count;
    EXPECT_GT(count, 60);
    EXPECT_EQ(picker->GetObjPropInfo(-1), nullptr);
}

// Style entries are made on demand: reading one or setting a text creates the value object, later
// reads hand out that same object, and setting NULL takes the entry away again.
TEST_F(DatePickerObject, StyleValuesAreMadeOnceAndEmptiedByNull)
{
    Cy_Variant read;
    ASSERT_EQ(picker->GetProperty(Cy_XString("dayfont"), read), 0);
    auto* font = dynamic_cast<Cy_Font*>(read.ToObject());
    ASSERT_NE(font, nullptr) << "a read makes the value object";
    // Being made by a read doesn't count as being set: the new font still reports itself as
    // default.
    EXPECT_TRUE(font->ChkDefault());
    Set("daysize", Cy_Variant(Cy_XString("30 20")));
    Cy_Variant size, again;
    (void)picker->GetProperty(Cy_XString("daysize"), size);
    (void)picker->GetProperty(Cy_XString("daysize"), again);
    auto* pair = dynamic_cast<Cy_Scalar2*>(size.ToObject());
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(size.ToObject(), again.ToObject());
    EXPECT_EQ(pair->GetFirst().ToInt32(), 30);
    EXPECT_EQ(pair->GetSecond().ToInt32(), 20);
    Cy_Variant null;
    null.SetNULL();
    Set("daysize", null);
    EXPECT_FALSE(picker->daysize.IsNotNull());
    // The empty text is not NULL: the entry is made and parses it.
    Set("headerformat", Cy_Variant(Cy_XString("")));
    EXPECT_TRUE(picker->headerformat.IsNotNull());
}

// The week format is split at its blanks, one item per column from Sunday on. Nothing is padded or
// refused when the column lies past the items, as column 9 of a seven-item format shows.
TEST_F(DatePickerObject, WeekNamesFromTheFormat)
{
    // Without a parent there is no locale: the items name the columns,
    // and without items nothing does.
    EXPECT_EQ(picker->GetWeekName(3), Cy_XString());
    Set("weekformat", Cy_Variant(Cy_XString("S M T W T F Sa")));
    const char* names[] = {"S", "M", "T", "W", "T", "F", "Sa"};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(picker->GetWeekName(column), Cy_XString(names[column])) << column;
    EXPECT_EQ(picker->GetWeekName(9), Cy_XString("S")) << "a column past the items takes the first";
}

// Setting the value also moves the display to its month, so 31 December 2023 shows 2023-12. The
// month passed to SetDate is zero-based: 11 is December.
TEST_F(DatePickerObject, ValueAndReadonly)
{
    Cy_Variant date;
    date.SetDate(2023, 11, 31);
    Set("value", date);
    EXPECT_EQ(Shown(*picker), "2023-12");
    EXPECT_EQ(DateText(picker->GetValue()), "2023-12-31");
    // Starting from a known text tells a read that leaves the variant alone from one that empties
    // it. The property read still reports success, so its return code doesn't show that no value
    // was given; GetValue is the way to get it.
    Cy_Variant read(Cy_XString("untouched"));
    ASSERT_EQ(picker->GetProperty(Cy_XString("value"), read), 0);
    EXPECT_EQ(read.ToString(), Cy_XString("untouched")) << "a script reads no value";

    Cy_Variant flag;
    (void)picker->GetProperty(Cy_XString("readonly"), flag);
    EXPECT_EQ(flag.ToBoolean(), 0);
    Set("readonly", Cy_Variant(true));
    // A real change writes the status word and keeps the replaced one in previousReadonlyStatus.
    // The sequence is 132 on set, 7 planted by hand, 7 still there after the equal set, then 131
    // on clearing with 7 remembered as the previous word. The planted 7 is what makes a needless
    // rewrite visible.
    EXPECT_EQ(picker->readonlyStatus, 132);
    picker->readonlyStatus = 7;  // a second equal set leaves the word alone
    Set("readonly", Cy_Variant(true));
    EXPECT_EQ(picker->readonlyStatus, 7);
    Set("readonly", Cy_Variant(false));
    EXPECT_EQ(picker->readonlyStatus, 131);
    EXPECT_EQ(picker->previousReadonlyStatus, 7);
}

// SetDateValue takes a day number as the grid counts it, below 1 or past the month's end, and
// carries it over. Day 30 of February 2024 is 30 - 29 = 1 March, and day 0 of March is 29
// February. The value keeps its kind: a date-time stays one, and a time keeps its 09:30.
TEST_F(DatePickerObject, PickingADayKeepsTheValuesKind)
{
    struct Case {
        const char* what;
        void (*set)(Cy_Variant&);
        int year, month0, day;
        const char* value;
        const char* shown;
    } const cases[] = {
        {"date", [](Cy_Variant& v) { v.SetDate(2024, 0, 31); }, 2024, 1, 30, "2024-03-01", "2024-03"},
        {"date-time", [](Cy_Variant& v) { v.SetDateTime(2024, 0, 31, 13, 45, 0, 0); }, 2024, 2, 5,
         "2024-03-05 dt", "2024-03"},
        {"time", [](Cy_Variant& v) { v.SetTime(9, 30, 0, 0); }, 2024, 2, 5, "time 09:30", "2024-03"},
        {"before the first day", [](Cy_Variant& v) { v.SetDate(2024, 2, 1); }, 2024, 2, 0, "2024-02-29",
         "2024-02"},
        {"past 9999", [](Cy_Variant& v) { v.SetDate(9999, 11, 31); }, 9999, 11, 32, "9999-12-31", "9999-12"},
    };
    for (const Case& c : cases) {
        Cy_Variant value;
        c.set(value);
        picker->AssignValue(value);
        picker->AssignValue(value);
        // The result is 0 for the day past 9999 as well. That 32 December would fall in the year
        // 10000, so the value stays at 9999-12-31; the refusal shows in the value and not in the
        // return code.
        ASSERT_EQ(picker->SetDateValue(c.year, c.month0, c.day), 0);
        EXPECT_EQ(DateText(picker->GetValue()), c.value) << c.what;
        if (std::string(c.what) != "time")
            EXPECT_EQ(Shown(*picker), c.shown) << c.what;
        else
            EXPECT_EQ(Shown(*picker), c.shown) << "the picked day's month is shown";
    }
}

// --- in a form ---------------------------------------------------------------------------------

// Notes what onchanged and onmonthchange carry; answers allow.
class PickerListener : public Cy_Object {
public:
    // The log and the flag are borrowed, so both must outlive the listener. The flag is read at
    // the time of each month change, which lets a test turn refusal on or off after the handler
    // has been added.
    PickerListener(std::string event, std::vector<std::string>* log, const bool* allow)
        : m_event(std::move(event)), m_log(log), m_allow(allow)
    {
    }
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        // The kind of event is told by the info object's type, and m_event is just the label
        // written to the log. A month change is logged before it is answered, so a refused one
        // leaves a line too; 0 refuses it.
        if (auto* month = dynamic_cast<Cy_CalendarMonthChangeEventInfo*>(info)) {
            m_log->push_back(m_event + " " + DateText(month->prevalue) + " > " + DateText(month->postvalue) +
                             " next " + std::to_string(month->next) + " month " +
                             std::to_string(month->monthchange) + " year " + std::to_string(month->yearchange));
            return *m_allow ? 1 : 0;
        }
        if (auto* change = dynamic_cast<Cy_ChangeEventInfo*>(info)) {
            Cy_Variant pre, post, pretext, posttext;
            (void)change->get_prevalue(pre);
            (void)change->get_postvalue(post);
            (void)change->get_pretext(pretext);
            (void)change->get_posttext(posttext);
            // Logs the dates and, in brackets, the texts the event carries, so that a mismatch
            // between the two shows up in the comparison.
            m_log->push_back(m_event + " " + DateText(pre) + " > " + DateText(post) + " (" +
                             pretext.ToString().GetString() + " > " + posttext.ToString().GetString() + ")");
        }
        return 1;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
    const bool* m_allow;
};

// A picker in a real form with the focus, driven by headless keys and mouse. Both of its events
// are logged into notes in the order in which they fire, so a test can check which events came as
// well as what they carried.
class DatePickerInput : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // look for itself before it builds a scene.
        if (IsSkipped())
            return;
        // No header padding is given, so the 140-pixel square is all grid: 20-pixel cells, with
        // the week names in the top row.
        Build(200, 200, R"(<DatePicker id="dp" left="10" top="10" width="140" height="140"/>)");
        picker = Get<Cy_DatePicker>("dp");
        ASSERT_NE(picker, nullptr);
        for (const char* event : {"onchanged", "onmonthchange"}) {
            Cy_Variant value;
            ASSERT_EQ(picker->GetProperty(Cy_XString(event), value), 0);
            // The event object comes out of the property itself; the read may hand back a
            // reference to it, so the variant is dereferenced before the cast.
            auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
            ASSERT_NE(object, nullptr);
            m_listeners.emplace_back(new PickerListener(event, &notes, &allow));
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&PickerListener::Handle));
        }
        (void)picker->SetFocus();
        Pump();
    }

    // Sets the starting value and then empties the log, in that order, so that what a test finds
    // in notes comes from the keys or clicks that follow.
    void ShowDate(int year, int month0, int day)
    {
        Cy_Variant value;
        value.SetDate(year, month0, day);
        picker->AssignValue(value);
        notes.clear();
    }

    // Presses the keys together as a chord: down in the order given, pumped while still held, then
    // up in reverse. A modifier therefore has to come first in the list, as in {VK_CONTROL,
    // VK_RIGHT}, to be down when the arrow arrives.
    void Press(std::initializer_list<UINT> keys)
    {
        for (UINT key : keys)
            plat::headless::KeyDown(key);
        Pump();
        for (auto key = std::rbegin(keys); key != std::rend(keys); ++key)
            plat::headless::KeyUp(*key);
        Pump();
    }

    Cy_DatePicker* picker = nullptr;
    std::vector<std::string> notes;
    bool allow = true;

private:
    std::vector<Cy_ObjectPtrT<PickerListener>> m_listeners;
};

// A move that stays inside the month is plain arithmetic: 10 March less a week is 3 March. One
// that leaves the month stops at its near edge, the 1st when going forward and the last day when
// going back, so Up from 3 January lands on 31 December and not on 27 December.
TEST_F(DatePickerInput, ArrowsMoveTheValueToTheNeighbouringMonth)
{
    struct Case {
        int year, month0, day;
        UINT key;
        const char* value;
        const char* shown;
    } const cases[] = {
        {2024, 0, 31, VK_RIGHT, "2024-02-01", "2024-02"},
        {2024, 0, 28, VK_DOWN, "2024-02-01", "2024-02"},  // a week on lands on the first, not on 4 February
        {2024, 2, 1, VK_LEFT, "2024-02-29", "2024-02"},
        {2023, 2, 1, VK_LEFT, "2023-02-28", "2023-02"},
        {2024, 0, 1, VK_LEFT, "2023-12-31", "2023-12"},
        {2024, 0, 3, VK_UP, "2023-12-31", "2023-12"},
        {2024, 11, 31, VK_RIGHT, "2025-01-01", "2025-01"},
        {2024, 2, 10, VK_UP, "2024-03-03", "2024-03"},
    };
    for (const Case& c : cases) {
        ShowDate(c.year, c.month0, c.day);
        Press({c.key});
        EXPECT_EQ(DateText(picker->GetValue()), c.value) << c.value;
        EXPECT_EQ(Shown(*picker), c.shown) << c.value;
        // One press gives exactly one onchanged, also when the move crosses into another month; no
        // onmonthchange is logged beside it.
        ASSERT_EQ(notes.size(), 1u) << c.value;
    }
    ShowDate(2024, 0, 31);
    Press({VK_RIGHT});
    EXPECT_EQ(notes.back(), "onchanged 2024-01-31 > 2024-02-01 (20240131 > 20240201)");

    // Handed over by a Calendar: the value moves without onchanged, and
    // Enter does nothing.
    picker->insideCalendar = 0;
    ShowDate(2024, 0, 31);
    Press({VK_RIGHT});
    Press({VK_RETURN});
    EXPECT_EQ(DateText(picker->GetValue()), "2024-02-01");
    EXPECT_TRUE(notes.empty());
    // With the flag back at 1, Enter fires onchanged although nothing has moved since: both sides
    // carry the value that the silent arrow press left behind, 1 February.
    picker->insideCalendar = 1;
    Press({VK_RETURN});
    EXPECT_EQ(notes, std::vector<std::string>{"onchanged 2024-02-01 > 2024-02-01 (20240201 > 20240201)"});
}

// Control with Left or Right steps the shown month, with Up or Down the shown year. In the event,
// yearchange is 1 when a month step crosses a year's end; a whole-year step reports month 1 and
// year 0. At 0000-01 and 9999-12 the step is dropped before an event fires.
TEST_F(DatePickerInput, ControlArrowsStepTheMonthAndTheYear)
{
    struct Case {
        int year, month0;
        UINT key;
        const char* shown;
        const char* note;  // "" when nothing fires
    } const cases[] = {
        {2024, 11, VK_RIGHT, "2025-01", "onmonthchange 2024-12-01 > 2025-01-01 next 1 month 1 year 1"},
        {2024, 5, VK_RIGHT, "2024-07", "onmonthchange 2024-06-01 > 2024-07-01 next 1 month 1 year 0"},
        {2024, 0, VK_LEFT, "2023-12", "onmonthchange 2024-01-01 > 2023-12-01 next 0 month 1 year 1"},
        {2024, 2, VK_UP, "2023-03", "onmonthchange 2024-03-01 > 2023-03-01 next 0 month 1 year 0"},
        {2024, 2, VK_DOWN, "2025-03", "onmonthchange 2024-03-01 > 2025-03-01 next 1 month 1 year 0"},
        {9999, 11, VK_RIGHT, "9999-12", ""},
        {0, 0, VK_LEFT, "0000-01", ""},
    };
    for (const Case& c : cases) {
        // The 15th is a marker: the events carry the first of each month, so finding day 15 in the
        // value afterwards shows that the step didn't write to it.
        ShowDate(c.year, c.month0, 15);
        Press({VK_CONTROL, c.key});
        EXPECT_EQ(Shown(*picker), c.shown) << c.shown;
        EXPECT_EQ(notes, *c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.shown;
        EXPECT_EQ(DateText(picker->GetValue()).substr(8), "15") << "the value stays";
    }
    // A handler answering false keeps the shown month.
    allow = false;
    ShowDate(2024, 5, 15);
    Press({VK_CONTROL, VK_RIGHT});
    EXPECT_EQ(Shown(*picker), "2024-06");
    // The refused step still leaves one note: the handler is asked first, and the month moves only
    // on its consent.
    EXPECT_EQ(notes.size(), 1u);
    // A read-only picker does not step, but its arrows still move the value.
    allow = true;
    (void)picker->SetProperty(Cy_XString("readonly"), Cy_Variant(true));
    ShowDate(2024, 5, 15);
    // NextMonth reports 0 here although the read-only picker stays in June, so the result can't be
    // used to tell whether a step took place.
    EXPECT_EQ(picker->NextMonth(), 0);
    EXPECT_EQ(Shown(*picker), "2024-06");
    Press({VK_RIGHT});
    EXPECT_EQ(DateText(picker->GetValue()), "2024-06-16");
}

// Action 2 steps forward and action 1 back, each firing one onmonthchange. Action 3 returns 0 as
// well but does nothing, which is why two notes are expected after three calls.
TEST_F(DatePickerInput, AccessibilityStepsAndNamesTheMonth)
{
    ShowDate(2024, 2, 12);
    // -99 stands for no day under the mouse, the same number the picker reports once the pointer
    // has left it. In that state the accessible text is the shown month; with a day under the
    // mouse it is empty.
    picker->SetMouseOverDay(-99);
    EXPECT_EQ(picker->GetAccessibleRole(0), 41);
    EXPECT_EQ(picker->GetAccessibleText(0), Cy_XString("2024-03"));
    EXPECT_EQ(picker->AccessibleDoDefaultAction(2), 0);
    EXPECT_EQ(Shown(*picker), "2024-04");
    EXPECT_EQ(picker->AccessibleDoDefaultAction(1), 0);
    EXPECT_EQ(picker->AccessibleDoDefaultAction(3), 0);
    EXPECT_EQ(Shown(*picker), "2024-03");
    EXPECT_EQ(notes.size(), 2u);
    picker->SetMouseOverDay(5);
    EXPECT_EQ(picker->GetAccessibleText(0), Cy_XString());
    // Filled beforehand so that the check proves the call empties the string, where an untouched
    // empty one would pass unnoticed.
    Cy_XString editor("x");
    picker->GetInplaceEditorPropID(editor);
    EXPECT_TRUE(editor.IsEmpty());
}

// Both sources are set, the picker's own weekformat and the form's locale, and the locale wins.
// The letters a to g apply only where no parent supplies a locale.
TEST_F(DatePickerInput, AParentLocaleNamesTheWeekDays)
{
    ASSERT_NE(picker->GetParentComponent(), nullptr);
    (void)picker->SetProperty(Cy_XString("weekformat"), Cy_Variant(Cy_XString("a b c d e f g")));
    ASSERT_EQ(form->SetProperty(Cy_XString("locale"), Cy_Variant(Cy_XString("de_DE"))), 0);
    for (int column = 0; column < 7; ++column) {
        const Cy_XString name = picker->GetWeekName(column);
        EXPECT_EQ(name, Cy_DateTime::GetWeekString(column, 0, "de_DE")) << column;
        // The equality above would also hold for two empty strings, for instance if the locale
        // were unknown, so the name must have text as well.
        EXPECT_FALSE(name.IsEmpty()) << column;
    }
}

TEST_F(DatePickerInput, ClicksPickDaysTrailingDaysByStyle)
{
    ShowDate(2024, 1, 10);  // February 2024: 20 × 20 cells, the 1st in row 1 under Thursday
    const Cy_Rect at = picker->GetRect();
    // Clicks the centre of a 20-pixel cell. The clock moves on a second between clicks, well past
    // the usual double-click time, and the pointer is moved and pumped first so that the picker
    // knows the day under the mouse before the press.
    const auto click = [&](int row, int column) {
        plat::headless::AdvanceClock(1000);
        const int x = at.left + column * 20 + 10, y = at.top + row * 20 + 10;
        plat::headless::MouseMove(x, y);
        Pump();
        plat::headless::Click(x, y);
        Pump();
    };
    click(2, 1);  // Monday 5 February
    EXPECT_EQ(DateText(picker->GetValue()), "2024-02-05");
    EXPECT_EQ(picker->GetMouseOverDay(), 5);
    // Row 5, column 6 has the number 4 * 7 + 6 - 4 + 1 = 31, and 31 - 29 = 2 March. Picking it
    // also turns the display to March, without an onmonthchange in the log.
    click(5, 6);  // Saturday 2 March, a trailing day
    EXPECT_EQ(DateText(picker->GetValue()), "2024-03-02");
    EXPECT_EQ(Shown(*picker), "2024-03");
    EXPECT_EQ(notes, (std::vector<std::string>{"onchanged 2024-02-10 > 2024-02-05 (20240210 > 20240205)",
                                               "onchanged 2024-02-05 > 2024-03-02 (20240205 > 20240302)"}));
    ShowDate(2024, 1, 10);
    (void)picker->SetProperty(Cy_XString("usetrailingday"), Cy_Variant(false));
    click(5, 6);
    EXPECT_EQ(DateText(picker->GetValue()), "2024-02-10");
    click(0, 3);  // the week names pick nothing
    EXPECT_EQ(DateText(picker->GetValue()), "2024-02-10");
    EXPECT_TRUE(notes.empty());
    (void)picker->SetProperty(Cy_XString("readonly"), Cy_Variant(true));
    // Unlike the arrow keys, which still move a read-only picker's value, a click on a plain day
    // of the month changes nothing here.
    click(2, 1);
    EXPECT_EQ(DateText(picker->GetValue()), "2024-02-10");
    // The picker ends at 150,150, so this point is in the window but outside it, and the day under
    // the mouse is forgotten.
    plat::headless::MouseMove(190, 190);
    Pump();
    EXPECT_EQ(picker->GetMouseOverDay(), -99);
}

// Two pickers showing March 2024 with 12 March selected, read back from
// the window: the left one plain, the right one with the mouse over the
// selected day (drawn as mouseover) and no trailing days. The scene is
// compared with scenes/datepicker.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/datepicker-gtk.png is such a screenshot, taken under Xvfb); a
// scene that differs writes what the window showed to
// datepicker-actual.png in the working folder.
class DatePickerPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        // The sizes fit together: 7 * 26 = 182 is the picker's width, and 24 + 7 * 26 = 206 its
        // height with the header padding on top. Cell and the mouse position below repeat the 24
        // and the 26, so a change here has to be made there too.
        constexpr char kLook[] =
            R"( style="ncpadding:24 0 0 0; headerheight:20; headercolor:#1a202c; headerbackground:#e2e8f0;)"
            R"( headerfont:antialias 11 DejaVu Sans; bodybackground:#ffffff; daysize:26 26;)"
            R"( dayfont:antialias 10 DejaVu Sans; daycolor:#1a202c; weekfont:antialias 10 DejaVu Sans;)"
            R"( weekbackground:#f7fafc; trailingdaycolor:#a0aec0;)"
            R"( :selected{daybackground:#2b6cb0; daycolor:#ffffff})"
            R"( :mouseover{daybackground:#fbd38d; daycolor:#000000}")";
        const std::string layout =
            std::string(R"(<DatePicker id="plain" left="4" top="4" width="182" height="206")") + kLook + "/>" +
            R"(<DatePicker id="hover" left="194" top="4" width="182" height="206")" + kLook + "/>";
        Build(380, 214, layout);
        for (const char* id : {"plain", "hover"}) {
            Cy_DatePicker* picker = Get<Cy_DatePicker>(id);
            ASSERT_NE(picker, nullptr);
            Cy_Variant value;
            value.SetDate(2024, 2, 12);
            picker->AssignValue(value);
            const std::pair<Cy_Component*, const char*> buttons[] = {{picker->prevbutton.Get(), "<"},
                                                                     {picker->nextbutton.Get(), ">"}};
            for (auto [button, text] : buttons) {
                ASSERT_NE(button, nullptr);
                for (auto [name, look] : {std::pair{"text", text}, std::pair{"font", "antialias 11 DejaVu Sans"},
                                          std::pair{"color", "#1a202c"}, std::pair{"background", "#cbd5e0"}})
                    (void)button->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(look)));
            }
        }
        (void)Get<Cy_DatePicker>("hover")->SetProperty(Cy_XString("usetrailingday"), Cy_Variant(false));
        // 12 March 2024 is a Tuesday in row 3: its box's centre.
        const Cy_Rect hover = Get<Cy_DatePicker>("hover")->GetRect();
        // March 2024 starts on a Friday (5), so the 12th is cell 12 - 1 + 5 = 16: row 16 / 7 + 1 =
        // 3, column 16 % 7 = 2. The 24 skips the header and the 13 is half a cell.
        plat::headless::MouseMove(hover.left + 2 * 26 + 13, hover.top + 24 + 3 * 26 + 13);
        Pump();
        PaintAll();
    }

    // The window as shown, read once: the screen of a display back end is
    // slow to read pixel by pixel.
    uint32_t At(int x, int y)
    {
        if (m_shown.bgra.empty())
            m_shown = Presented();
        // A point outside the window gives a value that matches none of the colours tested, so a
        // wrong rectangle fails the check instead of reading past the buffer.
        if (x < 0 || y < 0 || x >= m_shown.width || y >= m_shown.height)
            return 0xDEADBEEF;
        const uint8_t* p = &m_shown.bgra[(size_t(y) * m_shown.width + x) * 4];
        // The bytes lie as blue, green, red, alpha; put together this way they read as 0xAARRGGBB,
        // so an opaque #2b6cb0 compares as 0xFF2B6CB0.
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    // Whether any pixel of the box (window coordinates) has the colour.
    bool Holds(const Cy_Rect& box, uint32_t argb)
    {
        // Right and bottom are exclusive. The search is for an exact colour, so for text it needs
        // one pixel that a glyph covers fully; the blended edge pixels of antialiased letters
        // don't count.
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (At(x, y) == argb)
                    return true;
        return false;
    }

    // The window rectangle of the cell at row and column of a picker.
    Cy_Rect Cell(const char* id, int row, int column)
    {
        const Cy_Rect at = Get<Cy_DatePicker>(id)->GetRect();
        const int left = at.left + column * 26, top = at.top + 24 + row * 26;
        return Cy_Rect(left, top, left + 26, top + 26);
    }

    // The next At reads the window again.
    void ResetShown() { m_shown = plat::WindowPixels(); }

private:
    // Empty until the first At. After a repaint within a test it still holds the old picture, so
    // ResetShown has to come between PaintAll and the next At.
    plat::WindowPixels m_shown;
};

TEST_F(DatePickerPaint, TheGridTheHeaderAndTheSelection)
{
    EXPECT_EQ(Get<Cy_DatePicker>("hover")->GetMouseOverDay(), 12);
    // The week names: Sunday red, Saturday blue, the others black, each on
    // the week background.
    EXPECT_TRUE(Holds(Cell("plain", 0, 0), 0xFFFF0000u));
    EXPECT_TRUE(Holds(Cell("plain", 0, 6), 0xFF0000FFu));
    EXPECT_TRUE(Holds(Cell("plain", 0, 3), 0xFF000000u));
    // The cell's corner lies clear of the centred letters, so it shows the plain background.
    EXPECT_EQ(At(Cell("plain", 0, 3).left, Cell("plain", 0, 3).top), 0xFFF7FAFCu);
    // Days: Sunday 3 March red, Saturday 2 March blue, Wednesday the 6th in
    // the day colour.
    EXPECT_TRUE(Holds(Cell("plain", 2, 0), 0xFFFF0000u));
    EXPECT_TRUE(Holds(Cell("plain", 1, 6), 0xFF0000FFu));
    EXPECT_TRUE(Holds(Cell("plain", 2, 3), 0xFF1A202Cu));
    // The selected day on its selected background in white; under the
    // mouse the mouseover look wins.
    const Cy_Rect selected = Cell("plain", 3, 2), hovered = Cell("hover", 3, 2);
    EXPECT_EQ(At(selected.left + 1, selected.top + 1), 0xFF2B6CB0u);
    EXPECT_TRUE(Holds(selected, 0xFFFFFFFFu));
    EXPECT_EQ(At(hovered.left + 1, hovered.top + 1), 0xFFFBD38Du);
    // White is the selection's text colour; its absence shows that mouseover replaces the text
    // colour as well as the background.
    EXPECT_FALSE(Holds(hovered, 0xFFFFFFFFu));
    // Trailing days: 25 to 29 February before the 1st and 1 to 13 April
    // after the 31st, in the trailing colour; none on the right.
    EXPECT_TRUE(Holds(Cell("plain", 1, 0), 0xFFA0AEC0u));
    // Row 6, column 6 is number 42 - 5 = 37, that is 37 - 31 = 6 April.
    EXPECT_TRUE(Holds(Cell("plain", 6, 6), 0xFFA0AEC0u));
    EXPECT_FALSE(Holds(Cell("hover", 1, 0), 0xFFA0AEC0u));
    EXPECT_FALSE(Holds(Cell("hover", 6, 6), 0xFF1A202Cu));
    EXPECT_EQ(At(Cell("hover", 6, 6).left + 13, Cell("hover", 6, 6).top + 13), 0xFFFFFFFFu);
    // The header: its background and the month text in its colour; the
    // digits' rectangles split the text as the format does.
    const Cy_Rect plain = Get<Cy_DatePicker>("plain")->GetRect();
    EXPECT_EQ(At(plain.left + 24, plain.top + 12), 0xFFE2E8F0u);
    EXPECT_EQ(At(plain.left + 1, plain.top + 12), 0xFFCBD5E0u) << "the previous-month button";
    EXPECT_TRUE(Holds(Cy_Rect(plain.left + 40, plain.top + 2, plain.right - 40, plain.top + 22), 0xFF1A202Cu));
    const Cy_DatePicker* picker = Get<Cy_DatePicker>("plain");
    // The header reads "2024-03", seven characters, so a seventh of its width is one character.
    // The year takes four of them, the dash one, and the month starts after five.
    const int cw = (picker->headerTextRect.right - picker->headerTextRect.left) / 7;
    EXPECT_GT(cw, 0);
    EXPECT_EQ(picker->yearTextRect.left, picker->headerTextRect.left);
    EXPECT_EQ(picker->yearTextRect.right - picker->yearTextRect.left, 4 * cw);
    EXPECT_EQ(picker->monthTextRect.left, picker->headerTextRect.left + 5 * cw);
    EXPECT_EQ(picker->yearArea.right, picker->yearTextRect.right + cw) << "the year and the dash";
    EXPECT_EQ(picker->monthArea.right, picker->monthTextRect.right + cw);

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Calendar/scenes/datepicker.png";
    if (const char* save = std::getenv("LUM_DATEPICKER_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The encoded files are compared byte for byte. A reference that can't be opened reads as
    // empty and so fails as well, leaving the actual picture behind; the save above comes first,
    // so a new reference can be written even by a failing run.
    if (png != expected) {
        std::ofstream("datepicker-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in datepicker-actual.png";
    }
}

// Today, neither selected nor under the mouse, in the built-in today
// colour even on a weekend; a bound row's colour beats it and the column's.
TEST_F(DatePickerPaint, TodayAndBoundRowsPaintTheirDays)
{
    Cy_DatePicker* picker = Get<Cy_DatePicker>("plain");
    const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
    // Another day of this month is selected so that today's cell isn't drawn with the selected
    // look: the 1st, or the 2nd when today is the 1st.
    const int other = now.GetDay() == 1 ? 2 : 1;
    Cy_Variant value;
    value.SetDate(now.GetYear(), now.GetMonth(), other);
    picker->AssignValue(value);
    const int w = picker->GetMonthGrid(0).firstWeekday;
    // Turns a day into its cell, the reverse of the grid's numbering: the division gives the row
    // below the week names, the remainder the weekday column. With w = 5, day 3 is 7, so row 2,
    // column 0.
    const auto cellOf = [&](int day) { return Cell("plain", (day - 1 + w) / 7 + 1, (day - 1 + w) % 7); };
    PaintAll();
    EXPECT_TRUE(Holds(cellOf(now.GetDay()), 0xFF00FAFAu)) << "today";
    EXPECT_FALSE(Holds(cellOf(other), 0xFF00FAFAu));

    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("date"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("color"), CY_COLTYPE_STRING, 10, 0), 0);
    char today[48];
    std::snprintf(today, sizeof today, "%04d%02d%02d", now.GetYear(), now.GetMonth() + 1, now.GetDay());
    // For w = 5 this is 2 + 1 = 3. The remainder matters when the month itself starts on a Sunday:
    // 7 % 7 + 1 = 1, where 7 + 1 would give the 8th.
    const int sunday = (7 - w) % 7 + 1;  // the month's first Sunday
    char firstSunday[48];
    std::snprintf(firstSunday, sizeof firstSunday, "%04d%02d%02d", now.GetYear(), now.GetMonth() + 1, sunday);
    // The order fixes the row numbers used below: today's date is row 0 and the first Sunday is
    // row 1.
    for (const auto& [date, colour] : {std::pair{today, "#00ff00"}, std::pair{firstSunday, "#ff00ff"}}) {
        const int row = dataset->AppendRow(0);
        ASSERT_GE(row, 0);
        ASSERT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(date))), 0);
        ASSERT_GE(dataset->SetColumn(row, 1, Cy_Variant(Cy_XString(colour))), 0);
    }
    // Each entry names the dataset column that fills one of the picker's slots: slot 0, the date,
    // from column 0, slot 1, the colour, from column 1. The -1 entries are unbound and read as
    // empty text.
    static const int kColumns[4] = {0, 1, -1, -1};
    picker->BindDataset(dataset.Get(), kColumns);
    // Rows are stored with the date as a yyyymmdd text but looked up by the same digits as a
    // number; 5 March 2024 would be 20240305.
    EXPECT_EQ(picker->FindDateRow(std::atoi(today)), 0);
    EXPECT_EQ(picker->GetRowColumnText(1, 1), Cy_XString("#ff00ff"));
    EXPECT_EQ(picker->GetRowColumnText(1, 2), Cy_XString()) << "an unbound column";
    PaintAll();
    ResetShown();
    // If the first Sunday is today or the selected day, another look takes part in its cell, so
    // the Sunday check is left out for that month.
    if (sunday != now.GetDay() && sunday != other) {
        EXPECT_TRUE(Holds(cellOf(sunday), 0xFFFF00FFu));
        EXPECT_FALSE(Holds(cellOf(sunday), 0xFFFF0000u)) << "the row beats Sunday's red";
    }
    EXPECT_TRUE(Holds(cellOf(now.GetDay()), 0xFF00FF00u));
    EXPECT_FALSE(Holds(cellOf(now.GetDay()), 0xFF00FAFAu)) << "the row beats today";
    // Unbinds while the dataset is still alive; afterwards the same date finds no row and gives
    // -1.
    picker->BindDataset(nullptr, nullptr);
    EXPECT_EQ(picker->FindDateRow(std::atoi(today)), -1);
}

// The header's buttons: squares of headerheight centred in the top
// padding at the header's ends; a click steps the shown month.
TEST_F(DatePickerPaint, TheHeaderButtonsStepTheMonth)
{
    Cy_DatePicker* picker = Get<Cy_DatePicker>("plain");
    ASSERT_NE(picker->prevbutton.Get(), nullptr);
    ASSERT_NE(picker->nextbutton.Get(), nullptr);
    Cy_Variant read;
    ASSERT_EQ(picker->GetProperty(Cy_XString("nextbutton"), read), 0);
    EXPECT_EQ(read.ToObject(), picker->nextbutton.Get());
    (void)picker->GetProperty(Cy_XString("yearspin"), read);
    ASSERT_NE(picker->yearspin.Get(), nullptr);
    EXPECT_EQ(read.ToObject(), picker->yearspin.Get());
    // A 20-pixel square in the 24-pixel padding leaves (24 - 20) / 2 = 2 above it. The next button
    // starts at 182 - 20 = 162. These rectangles are relative to the picker, not to the window.
    EXPECT_EQ(picker->prevbutton->GetRect(), Cy_Rect(0, 2, 20, 22));
    EXPECT_EQ(picker->nextbutton->GetRect(), Cy_Rect(162, 2, 182, 22));
    // A new header height repaints; the buttons move at the next layout.
    (void)picker->SetProperty(Cy_XString("headerheight"), Cy_Variant(int32_t(24)));
    EXPECT_EQ(picker->prevbutton->GetRect(), Cy_Rect(0, 2, 20, 22));
    (void)picker->OnRecalcLayout();
    // At height 24 the button fills the padding, so its top moves from 2 to 0.
    EXPECT_EQ(picker->prevbutton->GetRect(), Cy_Rect(0, 0, 24, 24));
    std::vector<std::string> notes;
    bool allow = true;
    Cy_Variant event;
    (void)picker->GetProperty(Cy_XString("onmonthchange"), event);
    Cy_ObjectPtrT<PickerListener> listener(new PickerListener("onmonthchange", &notes, &allow));
    dynamic_cast<Cy_EventObject*>(event.ToObject())->AddHandler(listener.Get(),
                                                                 CyEventHandler(&PickerListener::Handle));
    const Cy_Rect at = picker->GetRect();
    // The 12 is half the header's 24 pixels. Across, 10 lies in the previous button (0 to 24) and
    // 172 in the next one (158 to 182).
    const auto click = [&](int x) {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(at.left + x, at.top + 12);
        Pump();
        plat::headless::Click(at.left + x, at.top + 12);
        Pump();
    };
    click(10);
    EXPECT_EQ(Shown(*picker), "2024-02");
    click(172);
    click(172);
    EXPECT_EQ(Shown(*picker), "2024-04");
    allow = false;
    click(172);
    EXPECT_EQ(Shown(*picker), "2024-04") << "refused";
    // Four clicks give four notes, the refused step to May included.
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "onmonthchange 2024-03-01 > 2024-02-01 next 0 month 1 year 0",
                         "onmonthchange 2024-02-01 > 2024-03-01 next 1 month 1 year 0",
                         "onmonthchange 2024-03-01 > 2024-04-01 next 1 month 1 year 0",
                         "onmonthchange 2024-04-01 > 2024-05-01 next 1 month 1 year 0",
                     }));
}

}  // namespace
