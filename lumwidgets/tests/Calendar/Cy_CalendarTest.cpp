// The date edit in a real form: the parts each type makes and where the
// layout puts them, the value as script sets it (texts read as digits,
// short texts refused), the edit text by format and focus, the date parts
// the script methods read, read-only reaching the parts, style entries,
// and the binding's notices from a dataset column; expressions, the
// script methods that forward or write the binding, and the accessible
// texts. The calendars have tab order 1: one at 0 gives its edit part the
// focus, and the edit then shows the edit format.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "tests/Button/ButtonScene.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace lum_button_test;

std::string Std(const Cy_XString& text)
{
    return text.GetString();
}

std::string RectText(const Cy_Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string EditText(Cy_Calendar* calendar)
{
    return calendar->calendaredit ? Std(calendar->calendaredit->GetText()) : "(no edit)";
}

class CalendarScene : public ButtonScene {
protected:
    Cy_Calendar* Calendar(const char* id) { return Get<Cy_Calendar>(id); }
};

TEST_F(CalendarScene, EachTypeMakesAndPlacesItsParts)
{
    Build(400, 260,
          R"(<Calendar taborder="1" id="normal" left="10" top="10" width="150" height="25" locale="en_US"/>)"
          R"(<Calendar taborder="1" id="thin" left="10" top="40" width="150" height="25" locale="en_US")"
          R"( style="buttonsize:0"/>)"
          R"(<Calendar taborder="1" id="spin" left="10" top="70" width="150" height="23" type="spin" locale="en_US"/>)"
          R"(<Calendar taborder="1" id="month" left="200" top="10" width="190" height="200" type="monthonly"/>)");
    Cy_Calendar* normal = Calendar("normal");
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(normal->dropbutton.Get(), nullptr);
    ASSERT_NE(normal->calendaredit.Get(), nullptr);
    // The drop button is as wide as the inner height (25 − 2); the edit
    // part ends one pixel before it.
    EXPECT_EQ(RectText(normal->dropbutton->GetRect()), "126,0,150,25");
    EXPECT_EQ(RectText(normal->calendaredit->GetRect()), "0,0,125,25");
    EXPECT_TRUE(normal->dropbutton->IsVisible());
    EXPECT_FALSE(normal->spinupbutton->IsVisible());

    // buttonsize 0: the edit part reaches right − 2.
    EXPECT_EQ(RectText(Calendar("thin")->calendaredit->GetRect()), "0,0,148,25");

    // "spin" with h = 21: up top+1..top+10, down bottom−10..bottom−1.
    Cy_Calendar* spin = Calendar("spin");
    ASSERT_NE(spin->spinupbutton.Get(), nullptr);
    EXPECT_EQ(RectText(spin->spinupbutton->GetRect()), "128,1,149,10");
    EXPECT_EQ(RectText(spin->spindownbutton->GetRect()), "128,13,149,22");
    EXPECT_EQ(RectText(spin->calendaredit->GetRect()), "0,0,127,23");
    EXPECT_TRUE(spin->spinupbutton->IsVisible());
    EXPECT_FALSE(spin->dropbutton->IsVisible());
    EXPECT_EQ(spin->popupcalendar.Get(), nullptr);

    // "monthonly": the month calendar fills the component, nothing else shows.
    Cy_Calendar* month = Calendar("month");
    ASSERT_NE(month->popupcalendar.Get(), nullptr);
    EXPECT_EQ(RectText(month->popupcalendar->GetRect()), "0,0,190,200");
    EXPECT_TRUE(month->popupcalendar->IsVisible());
    EXPECT_FALSE(month->calendaredit->IsVisible());
    EXPECT_FALSE(month->dropbutton->IsVisible());
    // With no value it opens on today.
    const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
    EXPECT_EQ(month->popupcalendar->GetShownMonth().GetYear(), now.GetYear());
    EXPECT_EQ(month->popupcalendar->GetShownMonth().GetMonth(), now.GetMonth());

    // From "monthonly" back to an edit: a fifth of the width high.
    ASSERT_EQ(month->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("normal"))), 0);
    EXPECT_EQ(month->GetRect().Height(), 38);
    EXPECT_FALSE(month->popupcalendar->IsVisible());

    // A canvas made as "spin" has no month calendar to show as "normal".
    ASSERT_EQ(spin->SetProperty(Cy_XString("type"), Cy_Variant(Cy_XString("normal"))), 0);
    EXPECT_TRUE(spin->dropbutton->IsVisible());
    EXPECT_FALSE(spin->spinupbutton->IsVisible());
    Cy_Variant popup, dropped;
    ASSERT_EQ(spin->GetProperty(Cy_XString("popupcalendar"), popup), 0);
    EXPECT_EQ(popup.Deref().ToObject(), nullptr);
    ASSERT_EQ(spin->CallMethod(Cy_XString("isDropdown"), nullptr, 0, dropped), 0);
    EXPECT_EQ(dropped.ToBoolean(), 0);
}

TEST_F(CalendarScene, TheValueAsScriptSetsIt)
{
    Build(200, 40, R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" locale="en_US"/>)");
    Cy_Calendar* c = Calendar("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString("20240305"))), 0);
    EXPECT_EQ(EditText(c), "2024-03-05 Tuesday");
    Cy_Variant text;
    ASSERT_EQ(c->GetProperty(Cy_XString("text"), text), 0);
    EXPECT_EQ(Std(text.ToString()), "2024-03-05 Tuesday");

    const struct {
        const char* method;
        int32_t result;
    } parts[] = {{"getYear", 2024}, {"getMonth", 3}, {"getDay", 5}, {"getDayOfWeek", 2}};
    for (const auto& part : parts) {
        Cy_Variant result;
        ASSERT_EQ(c->CallMethod(Cy_XString(part.method), nullptr, 0, result), 0) << part.method;
        EXPECT_EQ(result.Deref().ToInt32(), part.result) << part.method;
    }

    // Five characters, or no number, are refused and the value stays.
    for (const char* refused : {"20240", "2024-03-05", "abcdefgh"}) {
        EXPECT_EQ(c->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString(refused))), 0x5000003) << refused;
        Cy_Variant result;
        ASSERT_EQ(c->CallMethod(Cy_XString("getDay"), nullptr, 0, result), 0);
        EXPECT_EQ(result.Deref().ToInt32(), 5) << refused;
    }
    // An empty text is NULL: the methods leave their result alone.
    EXPECT_EQ(c->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString(""))), 0);
    Cy_Variant value;
    ASSERT_EQ(c->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_TRUE(value.Deref().IsNull());
    Cy_Variant untouched(int32_t(77));
    ASSERT_EQ(c->CallMethod(Cy_XString("getMonth"), nullptr, 0, untouched), 0);
    EXPECT_EQ(untouched.Deref().ToInt32(), 77);
    // A date variant is kept as a date.
    Cy_Variant date;
    date.SetDateTime(2023, 11, 31, 23, 59, 0, 0);
    EXPECT_EQ(c->SetProperty(Cy_XString("value"), date), 0);
    EXPECT_EQ(EditText(c), "2023-12-31 Sunday");
}

TEST_F(CalendarScene, FormatsAndLocaleRefreshTheEdit)
{
    Build(200, 40, R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" value="20240305"/>)");
    Cy_Calendar* c = Calendar("c");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->SetProperty(Cy_XString("locale"), Cy_Variant(Cy_XString("de_DE"))), 0);
    EXPECT_EQ(EditText(c), "2024-03-05 Dienstag");
    Cy_Variant locale;
    ASSERT_EQ(c->GetProperty(Cy_XString("locale"), locale), 0);
    EXPECT_EQ(Std(locale.ToString()), "de_DE");
    ASSERT_EQ(c->SetProperty(Cy_XString("dateformat"), Cy_Variant(Cy_XString("dd.MM.yyyy"))), 0);
    EXPECT_EQ(EditText(c), "05.03.2024");
    // Unfocused the mask takes any character in each position.
    Cy_Variant mask;
    ASSERT_EQ(c->calendaredit->get_mask(mask), 0);
    EXPECT_EQ(Std(mask.ToString()), "@@@@@@@@@@");
}

TEST_F(CalendarScene, ReadonlyAndStyleEntries)
{
    Build(400, 220,
          R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24"/>)"
          R"(<Calendar taborder="1" id="m" left="200" top="10" width="190" height="200" type="monthonly"/>)");
    for (const char* id : {"c", "m"}) {
        Cy_Calendar* c = Calendar(id);
        ASSERT_EQ(c->SetProperty(Cy_XString("readonly"), Cy_Variant(true)), 0);
        EXPECT_EQ(c->readonlyStatus, 132) << id;
        EXPECT_EQ(c->previousReadonlyStatus, 131) << id;
        Cy_Variant readonly;
        ASSERT_EQ(c->calendaredit->get_readonly(readonly), 0);
        EXPECT_EQ(readonly.ToBoolean(), 1) << id;
        // The same value again changes nothing.
        ASSERT_EQ(c->SetProperty(Cy_XString("readonly"), Cy_Variant(true)), 0);
        EXPECT_EQ(c->previousReadonlyStatus, 131) << id;
    }
    Cy_Variant pickerReadonly;
    ASSERT_EQ(Calendar("m")->popupcalendar->get_readonly(pickerReadonly), 0);
    EXPECT_EQ(pickerReadonly.ToBoolean(), 1);

    // A style entry never set reads as an empty value object; NULL empties it.
    Cy_Calendar* c = Calendar("c");
    Cy_Variant size;
    ASSERT_EQ(c->GetProperty(Cy_XString("daysize"), size), 0);
    EXPECT_NE(size.Deref().ToObject(), nullptr);
    ASSERT_EQ(c->SetProperty(Cy_XString("daycolor"), Cy_Variant(Cy_XString("#ff0000"))), 0);
    EXPECT_TRUE(c->daycolor.IsNotNull());
    Cy_Variant null;
    null.SetNULL();
    ASSERT_EQ(c->SetProperty(Cy_XString("daycolor"), null), 0);
    EXPECT_FALSE(c->daycolor.IsNotNull());
}

TEST_F(CalendarScene, BoundColumnNotices)
{
    Build(200, 40,
          R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" locale="en_US")"
          R"( displaynulltext="no date"/>)");
    Cy_Calendar* c = Calendar("c");
    ASSERT_NE(c, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("day"), CY_COLTYPE_STRING, 10, 0), 0);
    const struct {
        const char* cell;
        int result;
        const char* shown;
    } cases[] = {
        {"20240305", 0, "2024-03-05 Tuesday"},
        // Separators make no number: shown as stored, and said so.
        {"2024-03-05", 0x5000003, "2024-03-05"},
        // An empty cell is NULL: the edit is left empty, so that it paints
        // its null text.
        {"", 0, ""},
    };
    for (const auto& row : cases) {
        const int at = dataset->AppendRow(0);
        ASSERT_GE(at, 0);
        ASSERT_EQ(dataset->SetColumn(at, 0, Cy_Variant(Cy_XString(row.cell))), 0);
        EXPECT_EQ(c->NotifyBindColumn(Cy_XString("value"), dataset.Get(), at, 0, 0), row.result) << row.cell;
        EXPECT_EQ(EditText(c), row.shown) << row.cell;
    }
    EXPECT_EQ(c->NotifyBindColumn(Cy_XString("text"), dataset.Get(), 0, 0, 0), -1);
}

// A date held by the column keeps its own kind, whatever the calendar's
// edit format: a DATE cell read back must not grow a time of day, or every
// later change event would carry a date-and-time as its previous value.
TEST_F(CalendarScene, ADateCellKeepsItsOwnKind)
{
    Build(200, 40, R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" locale="en_US"/>)");
    Cy_Calendar* c = Calendar("c");
    ASSERT_NE(c, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    const struct {
        const char* column;
        int type;
        const char* cell;
        int32_t kind;
        const char* value;
    } cases[] = {
        {"day", CY_COLTYPE_DATE, "20240115", Cy_DateTime::kDate, "20240115"},
        {"at", CY_COLTYPE_TIME, "103000", Cy_DateTime::kTime, "103000000"},
        {"stamp", CY_COLTYPE_DATETIME, "20240115103000", Cy_DateTime::kDateTime, "20240115103000000"},
    };
    for (const auto& row : cases)
        ASSERT_GE(dataset->AddColumn(Cy_XString(row.column), row.type, 20, 0), 0);
    const int at = dataset->AppendRow(0);
    ASSERT_GE(at, 0);
    for (int column = 0; column < int(std::size(cases)); ++column)
        ASSERT_EQ(dataset->SetColumn(at, column, Cy_Variant(Cy_XString(cases[column].cell))), 0);
    for (int column = 0; column < int(std::size(cases)); ++column) {
        const auto& row = cases[column];
        EXPECT_EQ(c->NotifyBindColumn(Cy_XString("value"), dataset.Get(), at, column, 0), 0) << row.column;
        Cy_Variant value;
        ASSERT_EQ(c->GetProperty(Cy_XString("value"), value), 0);
        ASSERT_EQ(value.Deref().GetTag(), CY_VT_DATE) << row.column;
        EXPECT_EQ(value.Deref().GetDateTimeRaw()->GetKind(), row.kind) << row.column;
        EXPECT_EQ(Std(value.ToString()), row.value) << row.column;
    }
}

}  // namespace

namespace {

// A release of the left button at a screen point, as a part reports it.
Cy_ObjectPtrT<Cy_WinMsgEventInfo> ReleaseAt(CY_WINMSG_MOUSE_ARG& mouse, int x, int y)
{
    mouse.size = sizeof mouse;
    mouse.code = 1042;
    mouse.screenX = x;
    mouse.screenY = y;
    return Cy_ObjectPtrT<Cy_WinMsgEventInfo>(new Cy_WinMsgEventInfo(&mouse));
}

TEST_F(CalendarScene, PressStatesFocusLossAndAccessibleChildren)
{
    Build(400, 220,
          R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24"/>)"
          R"(<Calendar taborder="2" id="s" left="10" top="40" width="180" height="24" type="spin"/>)"
          R"(<Calendar taborder="3" id="m" left="200" top="10" width="190" height="200" type="monthonly"/>)");
    Cy_Calendar* c = Calendar("c");
    ASSERT_NE(c, nullptr);
    Cy_Rect screen;
    (void)c->GetCanvasRect(screen, CY_COORD_SCREEN);
    ASSERT_GT(screen.Width(), 0);
    // A press on a part released over the calendar: mouse-over; outside it: focused.
    const struct {
        int x, y;
        int pseudo;
    } releases[] = {{screen.left + 5, screen.top + 5, 17}, {screen.right + 50, screen.bottom + 50, 12}};
    for (const auto& release : releases) {
        c->pressStatus = 71;
        CY_WINMSG_MOUSE_ARG mouse;
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info = ReleaseAt(mouse, release.x, release.y);
        (void)c->OnPartLButtonUp(c->dropbutton.Get(), info.Get());
        EXPECT_EQ(c->pressStatus, 70);
        EXPECT_EQ(c->GetCurPseudo(), release.pseudo) << release.x;
    }
    // Losing the focus: idle press and no pseudo class (disabled: 2).
    c->focusStatus = 13;
    (void)c->onchange_focus(nullptr);
    EXPECT_EQ(c->pressStatus, 100);
    EXPECT_EQ(c->GetCurPseudo(), 0);
    c->enableStatus = CY_STATUS_DISABLED;
    (void)c->onchange_focus(nullptr);
    EXPECT_EQ(c->GetCurPseudo(), 2);

    Cy_Calendar* s = Calendar("s");
    Cy_Calendar* m = Calendar("m");
    EXPECT_EQ(s->GetAccessibleChildCount(), 3);
    EXPECT_EQ(m->GetAccessibleChildCount(), 1);
    // Each answer holds a count the caller lets go.
    const auto same = [](Cy_Accessible* a, Cy_Accessible* b) {
        const bool equal = a && a == b;
        for (Cy_Accessible* held : {a, b})
            if (held)
                held->Release();
        return equal;
    };
    EXPECT_TRUE(same(s->GetAccessibleChild(1), s->spinupbutton->GetAccessible()));
    EXPECT_TRUE(same(m->GetAccessibleChild(0), m->popupcalendar->GetAccessible()));
    EXPECT_EQ(m->GetAccessibleChild(1), nullptr);
    EXPECT_EQ(c->GetAccessibleRole(0), 41);
}

}  // namespace

namespace {

TEST_F(CalendarScene, TheInnerDatasetReachesTheMonthCalendar)
{
    Build(220, 220,
          R"(<Calendar taborder="1" id="m" left="10" top="10" width="190" height="200" type="monthonly")"
          R"( value="20240305" datecolumn="day" textcolorcolumn="color"/>)");
    Cy_Calendar* m = Calendar("m");
    ASSERT_NE(m, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> days(new Cy_NormalDataset);
    days->SetName("days");
    ASSERT_GE(days->AddColumn(Cy_XString("color"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(days->AddColumn(Cy_XString("day"), CY_COLTYPE_STRING, 10, 0), 0);
    const int row = days->AppendRow(0);
    ASSERT_GE(row, 0);
    ASSERT_GE(days->SetColumn(row, 0, Cy_Variant(Cy_XString("#ff00ff"))), 0);
    ASSERT_GE(days->SetColumn(row, 1, Cy_Variant(Cy_XString("20240312"))), 0);
    ASSERT_GE(form->GetObjectList().SetAt("days", days.Get()), 0);
    ASSERT_EQ(m->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("days"))), 0);
    EXPECT_EQ(m->popupcalendar->FindDateRow(20240312), row);
    EXPECT_EQ(std::string(m->popupcalendar->GetRowColumnText(row, 1).GetString()), "#ff00ff");
    // A column name that is not there unbinds that column only.
    ASSERT_EQ(m->SetProperty(Cy_XString("textcolorcolumn"), Cy_Variant(Cy_XString("none"))), 0);
    EXPECT_EQ(m->popupcalendar->FindDateRow(20240312), row);
    EXPECT_EQ(std::string(m->popupcalendar->GetRowColumnText(row, 1).GetString()), "");
    // Without the dataset the month calendar holds none.
    Cy_Variant null;
    null.SetNULL();
    ASSERT_EQ(m->SetProperty(Cy_XString("innerdataset"), null), 0);
    EXPECT_EQ(m->popupcalendar->FindDateRow(20240312), -1);
}

}  // namespace

namespace {

// The process's zone for one test: the calendar reads a script Date in it.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_saved = old;
        setenv("TZ", zone, 1);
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
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> m_saved;
};

TEST_F(CalendarScene, AnExpressionGivesTheValue)
{
    Build(200, 80,
          R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" locale="en_US"/>)"
          R"(<Calendar taborder="1" id="t" left="10" top="40" width="180" height="24" locale="en_US")"
          R"( editformat="yyyy-MM-dd HH:mm" dateformat="yyyy-MM-dd HH:mm"/>)");
    Cy_Calendar* c = Calendar("c");
    Cy_Calendar* t = Calendar("t");
    ASSERT_NE(t, nullptr);
    // A Date at midnight UTC is the wall clock's date and time of that
    // instant: east of Greenwich the same day, west of it the day before,
    // and summer time counts only in summer.
    const struct {
        const char* zone;
        const char* expression;
        const char* date;
        const char* dateTime;
    } cases[] = {
        {"Asia/Seoul", "new Date(Date.UTC(2024, 2, 5))", "2024-03-05 Tuesday", "2024-03-05 09:00"},
        {"America/New_York", "new Date(Date.UTC(2024, 2, 5))", "2024-03-04 Monday", "2024-03-04 19:00"},
        {"Europe/Berlin", "new Date(Date.UTC(2024, 0, 15))", "2024-01-15 Monday", "2024-01-15 01:00"},
        {"Europe/Berlin", "new Date(Date.UTC(2024, 6, 1))", "2024-07-01 Monday", "2024-07-01 02:00"},
        // Anything else is read as script would give it as text.
        {"UTC", "'2024' + '0401'", "2024-04-01 Monday", "2024-04-01 00:00"},
    };
    for (const auto& row : cases) {
        const ZoneScope zone(row.zone);
        for (Cy_Calendar* calendar : {c, t}) {
            ASSERT_EQ(calendar->SetProperty(Cy_XString("expr"), Cy_Variant(Cy_XString(""))), 0);
            ASSERT_EQ(calendar->SetProperty(Cy_XString("expr"), Cy_Variant(Cy_XString(row.expression))), 0);
        }
        EXPECT_EQ(EditText(c), row.date) << row.zone << " " << row.expression;
        EXPECT_EQ(EditText(t), row.dateTime) << row.zone << " " << row.expression;
    }
}

TEST_F(CalendarScene, AnExpressionInTheDefinitionRunsOnceCreated)
{
    const ZoneScope zone("Asia/Seoul");
    Build(200, 40,
          R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" locale="en_US")"
          R"x( expr="new Date(Date.UTC(2024, 11, 31, 20))"/>)x");
    // 20:00 UTC is the next morning in Seoul.
    EXPECT_EQ(EditText(Calendar("c")), "2025-01-01 Wednesday");
}

TEST_F(CalendarScene, UpdateToDatasetAndTheEditsSelection)
{
    Build(200, 40, R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" value="20240305"/>)");
    Cy_Calendar* c = Calendar("c");
    ASSERT_NE(c, nullptr);
    // Unbound, the binding takes the value as it stands.
    Cy_Variant result;
    ASSERT_EQ(c->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(result.ToBoolean(), 1);
    // isAboveSelected is the edit part's answer.
    Cy_Variant own, edit;
    ASSERT_EQ(c->CallMethod(Cy_XString("isAboveSelected"), nullptr, 0, own), 0);
    ASSERT_EQ(c->calendaredit->CallMethod(Cy_XString("isAboveSelected"), nullptr, 0, edit), 0);
    EXPECT_EQ(own.ToBoolean(), edit.ToBoolean());
    EXPECT_EQ(own.Deref().GetTag(), edit.Deref().GetTag());
}

TEST_F(CalendarScene, AccessibleTextsAndNames)
{
    Build(400, 220,
          R"(<Calendar taborder="1" id="c" left="10" top="10" width="180" height="24" value="20240305")"
          R"( locale="en_US"/>)"
          R"(<Calendar taborder="2" id="m" left="200" top="10" width="190" height="200" type="monthonly")"
          R"( value="20240312" locale="en_US"/>)");
    Cy_Calendar* c = Calendar("c");
    Cy_Calendar* m = Calendar("m");
    ASSERT_NE(m, nullptr);
    // The month calendar alone has no text of its own: the value by the
    // display format.
    EXPECT_EQ(Std(m->GetAccessibleText(0)), "2024-03-12 Tuesday");
    // The edit part acts as part of the calendar while no popup is open.
    EXPECT_EQ(c->OnRequestOperationChildCtrl(c->calendaredit.Get(), 0), 1);
    EXPECT_EQ(c->OnRequestOperationChildCtrl(c->calendaredit.Get(), 1), 0);
    EXPECT_EQ(c->OnRequestOperationChildCtrl(c->dropbutton.Get(), 0), 0);
    Cy_Variant result;
    ASSERT_EQ(c->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
    ASSERT_EQ(c->IsPopupOpen(), 1);
    EXPECT_EQ(c->OnRequestOperationChildCtrl(c->calendaredit.Get(), 0), 0);
    ASSERT_EQ(c->CallMethod(Cy_XString("closeDropdown"), nullptr, 0, result), 0);

    // The parent's name goes with the calendar's until a change is made.
    ASSERT_EQ(c->announceName, 1);
    EXPECT_FALSE(c->OnRequestParentAccessibleName(c->calendaredit.Get()).IsEmpty());
    Cy_Variant day;
    day.SetDate(2024, 2, 20);
    ASSERT_EQ(c->ChangeValue(day, 0), 1);
    EXPECT_TRUE(c->OnRequestParentAccessibleName(c->calendaredit.Get()).IsEmpty());
    c->focusStatus = CY_STATUS_FOCUSED;
    (void)c->onchange_focus(nullptr);
    EXPECT_FALSE(c->OnRequestParentAccessibleName(c->calendaredit.Get()).IsEmpty());
}

}  // namespace

namespace {

// The month's painting reads the bound rows once for all its days; each
// day gets the row a search for its date alone finds.
TEST_F(CalendarScene, TheMonthsBoundRowsInOnePass)
{
    Build(220, 220,
          R"(<Calendar taborder="1" id="m" left="10" top="10" width="190" height="200" type="monthonly")"
          R"( value="20240305" datecolumn="day"/>)");
    Cy_Calendar* m = Calendar("m");
    ASSERT_NE(m, nullptr);
    Cy_ObjectPtrT<Cy_NormalDataset> days(new Cy_NormalDataset);
    ASSERT_GE(days->AddColumn(Cy_XString("day"), CY_COLTYPE_STRING, 10, 0), 0);
    for (const char* day : {"20240312", "20240312", "20240401", "20240301", "", "20230331", "20240331"}) {
        const int row = days->AppendRow(0);
        ASSERT_GE(row, 0);
        ASSERT_GE(days->SetColumn(row, 0, Cy_Variant(Cy_XString(day))), 0);
    }
    days->SetName("days");
    ASSERT_GE(form->GetObjectList().SetAt("days", days.Get()), 0);
    ASSERT_EQ(m->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("days"))), 0);
    int rows[32];
    m->popupcalendar->FindMonthRows(2024, 2, rows);
    for (int day = 1; day <= 31; ++day)
        EXPECT_EQ(rows[day], m->popupcalendar->FindDateRow(20240300 + day)) << day;
    EXPECT_EQ(rows[12], 0);
    EXPECT_EQ(rows[1], 3);
    EXPECT_EQ(rows[31], 6);
}

}  // namespace
