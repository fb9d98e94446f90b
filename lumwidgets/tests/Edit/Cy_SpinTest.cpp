// The spin: its rows and its event info, the limits and the increment,
// steps by buttons, keys and the accessibility action (clamped, wrapped,
// vetoed, from an empty edit), the masks and value texts the decimals
// give, read-only and the types, and typed values on their way to a cell
// of a form dataset.
#include "lumwidgets/Edit/Cy_Spin.h"

#include "tests/Edit/EditScene.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_SpinEventInfo.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace lum_edit_test;

namespace {

// Gives the word NULL for an empty or null variant, so a value that was never set shows up in a
// comparison instead of passing as blank text.
std::string Text(const Cy_Variant& value)
{
    // Property reads can hand back a reference to the value, so it is resolved before the
    // emptiness test and the conversion.
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() ? "NULL" : Std(v.ToString());
}

// "event(name=value,...)" of the fields an info holds.
std::string Fields(const std::string& event, Cy_Object* info, std::initializer_list<const char*> names)
{
    // Reads the info by property name, the way a script handler would, and joins the fields in the
    // order given by the caller. The tests compare the result as one string, so the order of names
    // at the call must match the expected text.
    std::string note = event + "(";
    for (const char* name : names) {
        Cy_Variant value;
        (void)info->GetProperty(Cy_XString(name), value);
        // The first field follows the opening bracket directly and later ones get a comma, which
        // gives "canchange(prevalue=7,postvalue=9)" for two names.
        note += std::string(note.back() == '(' ? "" : ",") + name + "=" + Text(value);
    }
    return note + ")";
}

// The spin is given no limits or increment, so the tests start from its defaults: steps of 1
// between 0 and 10000. The second edit is there to take the focus away from the spin, which is the
// moment a pending value is committed.
constexpr char kSpinForm[] = R"(<Spin id="spin" left="10" top="10" width="120" height="24"/>)"
                             R"(<Edit id="other" left="10" top="50" width="120" height="24"/>)";

// Builds a fresh form for each test and wraps the ways to drive a spin: properties, focus, typed
// characters, clicks and event listeners. What the listeners hear gathers in one list, so the
// order across different events can be checked too.
class SpinTest : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be asked
        // for here before a form is built on a scene that is not there.
        if (IsSkipped())
            return;
        Build(160, 90, kSpinForm);
        spin = Get<Cy_Spin>("spin");
        other = Get<Cy_Edit>("other");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(spin, nullptr);
        ASSERT_NE(spin->spinedit.Get(), nullptr);
        ASSERT_NE(spin->spinupbutton.Get(), nullptr);
    }

    // Demands the return code 0, which tells that the call was accepted and not that the value was
    // stored as given: an increment of 0 passes here and reads back as 1. Names that are refused
    // with a code need SetProperty directly.
    void Set(const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(spin->SetProperty(Cy_XString(name), value), 0) << name;
    }
    // The committed value of the spin, as opposed to Shown(), the text standing in its edit. The
    // two are checked separately because typed text such as 20000 can stand in the edit without
    // ever becoming the value.
    std::string Value() { return Read(*spin, "value"); }
    std::string Mask() { return Read(*spin->spinedit, "mask"); }
    std::string Shown() { return Std(spin->spinedit->GetText()); }
    int UpEnabled() { return spin->spinupbutton->IsEnabled(); }
    int DownEnabled() { return spin->spindownbutton->IsEnabled(); }

    // Pumps after the request so that the messages of both the loss and the gain of focus have
    // been handled when it returns. Checks on the bound cell rely on that.
    void Focus(Cy_Component* component)
    {
        (void)component->SetFocus();
        Pump();
    }
    void Type(const std::u16string& text)
    {
        // Sends one character at a time and lets it be handled before the next, so the edit sees
        // separate keystrokes and not one block of text.
        for (char16_t c : text) {
            plat::headless::Characters(std::u16string(1, c));
            Pump();
        }
    }
    // A click on a part, in window coordinates.
    void Click(Cy_Component* part)
    {
        // The point lies 2 pixels inside the part's own corner and is converted at the time of the
        // click, so it follows the part wherever the layout has put it.
        const Cy_Point at = part->Component2Window(Cy_Point(2, 2));
        plat::headless::Click(at.x, at.y);
        Pump();
    }

    // Attaches a listener to the spin's event of that name. The answer is what the handler
    // returns; 0 refuses a step in onspin and a commit in canchange. The returned pointer is
    // borrowed from the fixture, and a test may change its answer or its act later on.
    TextListener* On(const char* event, int answer = 1)
    {
        Cy_Variant value;
        EXPECT_EQ(spin->GetProperty(Cy_XString(event), value), 0) << event;
        auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        EXPECT_NE(object, nullptr) << event;
        // Stored before the event object is tested, so a valid listener comes back even if the
        // event is not found and the test fails on the expectation instead of on a null pointer.
        m_listeners.emplace_back(new TextListener(event, &notes, answer));
        if (object)
            object->AddHandler(m_listeners.back().Get(), CyEventHandler(&TextListener::Handle));
        return m_listeners.back().Get();
    }

    // Both pointers are borrowed from the form. A test that builds another form must fetch them
    // again.
    Cy_Spin* spin = nullptr;
    Cy_Edit* other = nullptr;
    // One entry per event heard, in the order of firing. The listeners hold its address.
    std::vector<std::string> notes;

private:
    // Declared after notes on purpose of lifetime: members are destroyed in reverse order, so
    // these references go before the list the listeners write to.
    std::vector<Cy_ObjectPtrT<TextListener>> m_listeners;
};

}  // namespace

// --- rows -------------------------------------------------------------------------------------

TEST(SpinRows, RowsInTheirOrderAndTheStepInfo)
{
    // Made through the class object and without a form, since the property rows can be read from a
    // bare instance. The reference in made owns it and the typed pointer is borrowed.
    Cy_ObjectPtr made(Cy_Spin::GetClassObject()->CreateInstanceObject());
    auto* spin = dynamic_cast<Cy_Spin*>(made.Get());
    ASSERT_NE(spin, nullptr);
    const std::vector<std::string> properties = {
        "taborder",    "tabstop",       "value",        "text",          "type",           "readonly",
        "usecontextmenu", "inputpanel", "displaynulltext", "useinputpanel", "dropformat",  "increment",
        "max",         "min",           "displaycomma", "circulation",   "buttonalign",    "buttonsize",
        "locale",      "editcaretcolor", "oneditclick", "onchanged",     "canchange",      "onchar",
        "cancharchange", "ontextchange", "ontextchanged", "onspin",      "onsetfocus",     "onkillfocus",
        "onmouseenter", "onmousemove",  "onmouseleave", "onkeydown",     "onkeyup",        "onrbuttondown",
        "onrbuttonup", "spinupbutton",  "spindownbutton", "spinedit",    "oncontextmenu"};
    ASSERT_EQ(properties.size(), 41u);
    // Position counts as much as presence: row i must carry the i-th name, so a row inserted in
    // the middle makes each later position report a mismatch.
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = spin->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    const _MAP_OBJPROP_INFO* object = spin->FindObjPropInfo("spinedit");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->info.flags, 0x4020u);
    EXPECT_EQ(object->info.typeCode, 100);
    EXPECT_EQ(spin->GetObjPseudoMapCount(), 6);
    // Filled beforehand so that the empty result proves the call cleared it and did not just leave
    // it alone.
    Cy_XString editorProperty("kept");
    spin->GetInplaceEditorPropID(editorProperty);
    EXPECT_TRUE(editorProperty.IsEmpty());

    const Cy_ObjectPtrT<Cy_SpinEventInfo> info(new Cy_SpinEventInfo);
    EXPECT_TRUE(info->IsInstanceOf(Cy_ChangeEventInfo::_TypeCode()));
    // Written through the C++ field and read back by name, which ties the property row to the
    // field and fixes its type as a 32-bit integer, not a boolean.
    info->up = 1;
    Cy_Variant up;
    ASSERT_EQ(info->GetProperty(Cy_XString("up"), up), 0);
    EXPECT_EQ(up.Deref().GetTag(), CY_VT_INT32);
    EXPECT_EQ(up.Deref().ToInt32(), 1);
    const _MAP_OBJPROP_INFO* upRow = info->FindObjPropInfo("up");
    ASSERT_NE(upRow, nullptr);
    EXPECT_EQ(upRow->info.flags, 0x40u);
    EXPECT_NE(info->FindObjPropInfo("prevalue"), nullptr);
}

// Grouping counts digits from the decimal point and leaves the sign out, so -123456 becomes
// "-123,456" with no comma after the minus. A text keeps its decimals as written, "1234.50" giving
// "1,234.50", but a bare point at the end is dropped. An empty variant gives empty text.
TEST(SpinRows, FormatWithCommaGroupsTheDigits)
{
    const struct {
        Cy_Variant given;
        const char* formatted;
    } cases[] = {
        {Cy_Variant(-123456.0), "-123,456"}, {Cy_Variant(1234567.0), "1,234,567"},
        {Cy_Variant(Cy_XString("1234.50")), "1,234.50"}, {Cy_Variant(Cy_XString("999.")), "999"},
        {Cy_Variant(Cy_XString("-12")), "-12"},  {Cy_Variant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Std(Cy_Spin::FormatWithComma(c.given)), c.formatted) << c.formatted;
}

// --- limits and steps ---------------------------------------------------------------------------

TEST_F(SpinTest, LimitsAndTheIncrement)
{
    if (IsSkipped())
        return;
    // An increment of 0 would never move the value, and it is replaced by 1.
    Set("increment", Cy_Variant(int32_t(0)));
    EXPECT_EQ(Read(*spin, "increment"), "1");
    Set("min", Cy_Variant(int32_t(5)));
    // The limit set last wins and pulls the other one along. With min at 5, a max of 3 lowers min
    // to 3; the min of 8 that follows raises max from 3 to 8.
    Set("max", Cy_Variant(int32_t(3)));
    EXPECT_EQ(Read(*spin, "min"), "3");
    EXPECT_EQ(Read(*spin, "max"), "3");
    Set("min", Cy_Variant(int32_t(8)));
    EXPECT_EQ(Read(*spin, "max"), "8");
    // The seeded text shows that setRange leaves the result variant untouched. Its arguments 5 and
    // 1 come in the wrong order and are stored as min 1 and max 5.
    Cy_Variant result(Cy_XString("kept"));
    EXPECT_EQ(Call(*spin, "setRange", {Cy_Variant(int32_t(5)), Cy_Variant(int32_t(1))}, result), 0);
    EXPECT_EQ(Read(*spin, "min"), "1");
    EXPECT_EQ(Read(*spin, "max"), "5");
    EXPECT_EQ(Text(result), "kept");
    // With a single argument the call fails as a whole, and the range from the call before stays
    // in place.
    EXPECT_EQ(Call(*spin, "setRange", {Cy_Variant(int32_t(1))}, result), -1);
    EXPECT_EQ(Read(*spin, "min"), "1");
    // Drop formats: a name the set does not know is refused; a known one
    // reaches the parts.
    EXPECT_EQ(spin->SetProperty(Cy_XString("dropformat"), Cy_Variant(Cy_XString("bogus"))), 0x5000003);
    // The edit is read as well, because the spin has to hand the format on to its part.
    Set("dropformat", Cy_Variant(Cy_XString("TEXT")));
    EXPECT_EQ(Read(*spin, "dropformat"), "TEXT");
    EXPECT_EQ(Read(*spin->spinedit, "dropformat"), "TEXT");
}

// One row a step: the limits, the increment, circulation, the start value,
// the direction; the value after it and the buttons' states.
TEST_F(SpinTest, StepsClampWrapAndSwapWithANegativeIncrement)
{
    if (IsSkipped())
        return;
    struct Case {
        double increment;
        int circulation;
        double start;
        bool up;
        const char* after;
        int upEnabled, downEnabled;
    };
    // Without circulation a step past a limit stays there and the button for that direction is
    // disabled. With it, 10000 plus 1 goes to 0 and both buttons stay enabled. A negative
    // increment turns the directions round: up from 5 gives 4, and up at 0 is blocked, so there it
    // is the up button that is disabled.
    const Case cases[] = {
        {1, 0, 10000, true, "10000", 0, 1},  {1, 0, 0, false, "0", 1, 0},     {1, 0, 5, true, "6", 1, 1},
        {1, 1, 10000, true, "0", 1, 1},      {1, 1, 0, false, "10000", 1, 1}, {-1, 0, 5, true, "4", 1, 1},
        {-1, 0, 0, true, "0", 0, 1},         {-1, 0, 10000, false, "10000", 1, 0},
        {-1, 1, 0, true, "10000", 1, 1},
    };
    // The rows share one spin, so each sets the increment, circulation and value anew and depends
    // on nothing left by the row before. Accessibility action 1 is the up button and 2 the down
    // button.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "increment " << c.increment << " circulation " << c.circulation
                                        << " from " << c.start << (c.up ? " up" : " down"));
        Set("increment", Cy_Variant(c.increment));
        Cy_Variant circulation;
        circulation.SetBoolean(c.circulation);
        Set("circulation", circulation);
        Set("value", Cy_Variant(c.start));
        (void)spin->AccessibleDoDefaultAction(c.up ? 1 : 2);
        EXPECT_EQ(Value(), c.after);
        EXPECT_EQ(UpEnabled(), c.upEnabled);
        EXPECT_EQ(DownEnabled(), c.downEnabled);
    }
}

TEST_F(SpinTest, DecimalsGiveFixedTextsAndTheMask)
{
    if (IsSkipped())
        return;
    // The mask follows the value, the grouping and the increment. With no value it ends in 9, with
    // a value in 0; displaycomma widens it to "9,990"; an increment of 0.25 adds two decimals.
    EXPECT_EQ(Mask(), "999");
    Set("value", Cy_Variant(int32_t(3)));
    EXPECT_EQ(Mask(), "990");
    Cy_Variant on;
    on.SetBoolean(1);
    Set("displaycomma", on);
    EXPECT_EQ(Mask(), "9,990");
    on.SetBoolean(0);
    Set("displaycomma", on);
    Set("increment", Cy_Variant(0.25));
    (void)spin->AccessibleDoDefaultAction(1);
    Cy_Variant value;
    ASSERT_EQ(spin->GetProperty(Cy_XString("value"), value), 0);
    // Once the increment has decimals the value is held as text, not as a number, so that its
    // count of decimals is fixed: 3 plus 0.25 is stored as "3.25".
    EXPECT_EQ(value.Deref().GetTag(), CY_VT_STRING);
    EXPECT_EQ(Text(value), "3.25");
    EXPECT_EQ(Mask(), "990.99");
    EXPECT_EQ(Shown(), "3.25");
}

// Limits at the far ends of a double still give whole texts, and a limit
// that is no finite number is not taken.
TEST_F(SpinTest, HugeLimitsAndDecimals)
{
    if (IsSkipped())
        return;
    Set("max", Cy_Variant(1e300));
    Set("min", Cy_Variant(-1e300));
    Set("increment", Cy_Variant(0.5));
    // Near 1e299 neighbouring doubles lie far more than 0.5 apart, so the step leaves the number
    // as it was. What is tested is the text it is turned into.
    Set("value", Cy_Variant(1e299));
    (void)spin->AccessibleDoDefaultAction(1);
    const std::string value = Value();
    // 1e299 written out has 300 digits, and the increment of 0.5 adds a point and one decimal,
    // which makes 302. A fixed-size buffer or an exponent form would fail here.
    EXPECT_EQ(value.size(), 302u);
    EXPECT_EQ(value.substr(value.size() - 2), ".0");
    // The call still returns 0, but the infinite limit is dropped and max keeps the 1e300 set
    // above.
    Set("max", Cy_Variant(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(Read(*spin, "max"), Std(Cy_Variant(1e300).ToString()));
}

TEST_F(SpinTest, OnSpinSeesTheStepAndMayRefuseIt)
{
    if (IsSkipped())
        return;
    Set("value", Cy_Variant(int32_t(1234)));
    TextListener* listener = On("onspin", 0);
    // The listener has already added its plain note when act runs, so act replaces that last entry
    // with the event's fields.
    listener->act = [this](Cy_Object* info) {
        notes.back() = Fields("onspin", info, {"prevalue", "pretext", "postvalue", "posttext", "up"});
    };
    (void)spin->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Value(), "1234");
    (void)spin->AccessibleDoDefaultAction(2);
    // The second step starts from 1234 again, which shows that the refused first one left no
    // trace. The text after the step is grouped, "1,235", although displaycomma is not set here,
    // while the text before it is not.
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "onspin(prevalue=1234,pretext=1234,postvalue=1235,posttext=1,235,up=1)",
                         "onspin(prevalue=1234,pretext=1234,postvalue=1233,posttext=1,233,up=0)"}));
    listener->answer = 1;
    (void)spin->AccessibleDoDefaultAction(2);
    EXPECT_EQ(Value(), "1233");
}

// An empty edit steps from 0 held within the limits; no NaN appears.
TEST_F(SpinTest, AStepFromAnEmptyEditStartsAtZeroWithinTheLimits)
{
    if (IsSkipped())
        return;
    Set("min", Cy_Variant(int32_t(5)));
    Set("max", Cy_Variant(int32_t(9)));
    // The starting 0 is first lifted to the min of 5 and then stepped, which gives 6. Setting the
    // limits has not given the spin a value by itself.
    EXPECT_EQ(Value(), "NULL");
    (void)spin->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Value(), "6");
    EXPECT_EQ(Shown(), "6");
}

TEST_F(SpinTest, ButtonsAndArrowKeysStepOnceOnRelease)
{
    if (IsSkipped())
        return;
    Set("value", Cy_Variant(int32_t(5)));
    PaintAll();
    const Cy_Point at = spin->spinupbutton->Component2Window(Cy_Point(2, 2));
    plat::headless::MouseMove(at.x, at.y);
    // Pressing alone must not step. The value is read between press and release to pin the step to
    // the release.
    plat::headless::MouseDown(at.x, at.y);
    Pump();
    EXPECT_EQ(Value(), "5");
    plat::headless::MouseUp(at.x, at.y);
    Pump();
    EXPECT_EQ(Value(), "6");
    Click(spin->spindownbutton.Get());
    EXPECT_EQ(Value(), "5");
    Focus(spin);
    // Two key-downs without a key-up between them are what a held key sends. They must not step,
    // and the one release that follows gives one step from 5 to 6.
    plat::headless::KeyDown(VK_UP);
    Pump();
    plat::headless::KeyDown(VK_UP);
    Pump();
    EXPECT_EQ(Value(), "5");
    plat::headless::KeyUp(VK_UP);
    Pump();
    EXPECT_EQ(Value(), "6");
}

TEST_F(SpinTest, ReadOnlyAndTheTypes)
{
    if (IsSkipped())
        return;
    Set("value", Cy_Variant(int32_t(5)));
    Cy_Variant on;
    on.SetBoolean(1);
    Set("readonly", on);
    // Read-only disables both buttons even though 5 lies well inside the limits, and the
    // accessibility action is held off in the same way.
    EXPECT_EQ(UpEnabled(), 0);
    EXPECT_EQ(DownEnabled(), 0);
    (void)spin->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Value(), "5");
    EXPECT_EQ(Read(*spin->spinedit, "readonly"), "true");
    Cy_Variant off;
    off.SetBoolean(0);
    Set("readonly", off);
    EXPECT_EQ(Read(*spin->spinedit, "readonly"), "false");
    // This type makes the edit read-only but keeps stepping allowed, unlike readonly, which stops
    // both. The edit's flag therefore has to be worked out from type and readonly together.
    Set("type", Cy_Variant(Cy_XString("noneditable")));
    EXPECT_EQ(Read(*spin->spinedit, "readonly"), "true");
    // Its edit stays read-only whatever readonly says; the buttons step.
    Set("readonly", on);
    Set("readonly", off);
    EXPECT_EQ(Read(*spin->spinedit, "readonly"), "true");
    (void)spin->AccessibleDoDefaultAction(1);
    EXPECT_EQ(Value(), "6");
    // Child 3 is the edit, after the two buttons. Its role depends on the type: 41 here and 42
    // once the type is normal again.
    EXPECT_EQ(spin->GetAccessibleRole(3), 41);
    EXPECT_EQ(spin->GetAccessibleChildCount(), 3);
    Set("type", Cy_Variant(Cy_XString("spinonly")));
    // The edit is hidden in this type and is no longer counted as an accessible child, which
    // leaves the two buttons.
    EXPECT_EQ(spin->GetAccessibleChildCount(), 2);
    EXPECT_FALSE(spin->spinedit->IsVisible());
    // An unknown type is accepted with code 0 and falls back to normal, whereas an unknown
    // dropformat is refused with an error code.
    Set("type", Cy_Variant(Cy_XString("bogus")));
    EXPECT_EQ(Read(*spin, "type"), "normal");
    EXPECT_EQ(spin->GetAccessibleRole(3), 42);
}

// --- typed values and the bound cell ---------------------------------------------------------------

namespace {

// Binds the spin's value to the integer cell of a one-row dataset holding 7, so a test can tell
// what is pending in the spin from what has reached the data.
class SpinBinding : public SpinTest {
protected:
    void SetUp() override
    {
        SpinTest::SetUp();
        // An ASSERT that failed in the parent's SetUp has only returned from there, so the failure
        // must be asked for before spin and form are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ds = new Cy_NormalDataset();
        ds->SetName("ds");
        ASSERT_GE(ds->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0), 0);
        ASSERT_GE(ds->AppendRow(0), 0);
        ASSERT_GE(ds->SetColumn(0, 0, Cy_Variant(int32_t(7))), 0);
        ds->SetRowPosition(0, 0);
        // The bind item finds its dataset by the id "ds", so the form has to know it before the
        // bindings are loaded.
        ASSERT_GE(form->GetObjectList().SetAt("ds", ds.Get()), 0);
        const std::string bind =
            R"(<Bind><BindItem id="b1" compid="spin" propid="value" datasetid="ds" columnid="qty"/></Bind>)";
        m_bind = new Cy_XmlDoc();
        ASSERT_TRUE(m_bind->LoadXML(bind.c_str(), int(bind.size())));
        Cy_XmlNode root(m_bind->GetRootNode());
        ASSERT_EQ(form->LoadBindItems(&root), 0);
    }

    // Reads the dataset directly and not through the spin, so a value that is still pending does
    // not show here.
    std::string Cell()
    {
        Cy_Variant cell;
        (void)ds->GetColumn(0, 0, cell);
        return Text(cell);
    }

    // Both events note their values from before and after. The lambda copies the event name, a
    // pointer to a string literal, so it stays valid after the loop has ended.
    void ListenToChanges()
    {
        for (const char* event : {"canchange", "onchanged"}) {
            TextListener* listener = On(event);
            listener->act = [this, event](Cy_Object* info) {
                notes.back() = Fields(event, info, {"prevalue", "postvalue"});
            };
        }
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds;

private:
    // Held as a member so that the document behind the bind nodes lives as long as the fixture.
    Cy_ObjectPtrT<Cy_XmlDoc> m_bind;
};

}  // namespace

TEST_F(SpinBinding, StepsAndTypedValuesReachTheCellWhenTheFocusLeaves)
{
    if (IsSkipped())
        return;
    EXPECT_EQ(Value(), "7");
    EXPECT_EQ(Shown(), "7");
    ListenToChanges();
    Focus(spin);
    (void)spin->AccessibleDoDefaultAction(1);
    (void)spin->AccessibleDoDefaultAction(1);
    // Two steps have taken the spin from 7 to 9 while the cell still holds 7, because stepping
    // does not write to the dataset.
    EXPECT_EQ(Cell(), "7");
    Focus(other);
    EXPECT_EQ(Cell(), "9");
    // The commit is reported once for both steps, from the value at focus time to the last one.
    // The 8 in between does not appear.
    EXPECT_EQ(notes, (std::vector<std::string>{"canchange(prevalue=7,postvalue=9)",
                                               "onchanged(prevalue=7,postvalue=9)"}));
    // A cell change is shown, nothing written back.
    ASSERT_GE(ds->SetColumn(0, 0, Cy_Variant(int32_t(3))), 0);
    Pump();
    EXPECT_EQ(Value(), "3");
    EXPECT_EQ(Shown(), "3");
}

// 20000 typed over a max of 10000: the value stays, the edit shows it
// again and the cell takes it.
TEST_F(SpinBinding, ANumberAboveMaxIsNotTaken)
{
    if (IsSkipped())
        return;
    // Selecting the whole text before typing makes the digits replace the 7 that is shown instead
    // of being added to it.
    ListenToChanges();
    Focus(spin);
    (void)spin->spinedit->SetSelect(0, -1, -1);
    Type(u"20000");
    EXPECT_EQ(Shown(), "20000");
    Focus(other);
    EXPECT_EQ(Value(), "7");
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(Cell(), "7");
    // Drops whatever the first attempt noted, so the list checked at the end belongs to the 42
    // alone. Its prevalue of 7 confirms that 20000 was never taken.
    notes.clear();
    Focus(spin);
    (void)spin->spinedit->SetSelect(0, -1, -1);
    Type(u"42");
    Focus(other);
    EXPECT_EQ(Cell(), "42");
    EXPECT_EQ(notes, (std::vector<std::string>{"canchange(prevalue=7,postvalue=42)",
                                               "onchanged(prevalue=7,postvalue=42)"}));
}

TEST_F(SpinBinding, ARefusingCanChangeRevertsAndKeepsTheFocus)
{
    if (IsSkipped())
        return;
    (void)On("canchange", 0);
    Focus(spin);
    (void)spin->AccessibleDoDefaultAction(1);
    // The step itself is not vetoed and the spin already says 8. The refusal comes when the focus
    // leaves, and then value, text and cell are all back at 7.
    EXPECT_EQ(Value(), "8");
    Focus(other);
    EXPECT_EQ(Value(), "7");
    EXPECT_EQ(Shown(), "7");
    EXPECT_EQ(Cell(), "7");
    // The other edit was asked to take the focus and must not have it, since the refused commit
    // holds it back.
    EXPECT_NE(other->GetComponentCanvas(), other->GetFocus());
}

// Keys reach the edit's context through the spin.
TEST_F(SpinTest, KeysReachTheEditThroughTheSpin)
{
    if (IsSkipped())
        return;
    // The focus is put on the spin and not on its edit. With the caret at the end, position -1,
    // the Backspace removes the 3 and "12" is left.
    Set("value", Cy_Variant(int32_t(123)));
    Focus(spin);
    (void)spin->spinedit->SetCaretPos(-1);
    plat::headless::KeyDown(VK_BACK);
    Pump();
    plat::headless::KeyUp(VK_BACK);
    Pump();
    EXPECT_EQ(Shown(), "12");
}

// The edit's colour, font, alignment and caret colour are the spin's.
TEST_F(SpinTest, TheEditTakesTheSpinsTextStyles)
{
    if (IsSkipped())
        return;
    // Asks the component for the style value in effect and saves it as text, which makes values of
    // different types comparable. If there is no value object the text stays empty.
    const auto resolved = [](Cy_Component& component, Cy_StyleProperty& holder, const char* name) {
        Cy_Variant value;
        (void)component.GetStyleValue(holder, Cy_XString(name), value, nullptr);
        Cy_Object* object = value.ToObject();
        auto* held = object ? dynamic_cast<Cy_PropertyValue_Interface*>(object) : nullptr;
        Cy_XString text;
        if (held)
            (void)held->Save(text, Cy_XString(" "));
        return Std(text);
    };
    Set("color", Cy_Variant(Cy_XString("#ff0000")));
    Set("font", Cy_Variant(Cy_XString("antialias 13 DejaVu Sans")));
    Set("editcaretcolor", Cy_Variant(Cy_XString("#00ff00")));
    Cy_MaskEdit& edit = *spin->spinedit;
    EXPECT_EQ(resolved(edit, edit.color, "color"), resolved(*spin, spin->color, "color"));
    EXPECT_EQ(resolved(edit, edit.font, "font"), resolved(*spin, spin->font, "font"));
    EXPECT_EQ(resolved(edit, edit.caretcolor, "caretcolor"), resolved(*spin, spin->editcaretcolor, "editcaretcolor"));
    // The comparisons above would also hold if both sides were empty, so two results are checked
    // outright. A colour without alpha is saved with ff added.
    EXPECT_EQ(resolved(edit, edit.color, "color"), "#ff0000ff");
    EXPECT_EQ(resolved(edit, edit.caretcolor, "caretcolor"), "#00ff00ff");
}

// A drag that starts over the edit fires the spin's ondrag once, whose
// answer decides whether the edit's text is dragged; the spin's own
// handler leaves such a drag to the edit.
TEST_F(SpinTest, ADragOverTheEditAsksTheSpin)
{
    if (IsSkipped())
        return;
    Set("value", Cy_Variant(int32_t(5)));
    TextListener* listener = On("ondrag", 1);
    Cy_Canvas* editCanvas = spin->spinedit->GetComponentCanvas();
    Cy_Variant data;
    CY_WINMSG_DRAG_ARG drag;
    drag.size = sizeof drag;
    drag.code = CYWM_DRAGSTART;
    // The record names the edit's canvas as target although it goes to the spin's handler first;
    // that is how the spin can tell that the drag belongs to its edit.
    drag.target = editCanvas;
    drag.dragData = &data;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&drag));
    // Must come before the edit's own handling: the empty list shows that the spin's handler fired
    // nothing, so the single note later comes from the edit's path.
    EXPECT_EQ(spin->OnDrag(spin->GetComponentCanvas(), info.Get()), 0);
    EXPECT_TRUE(notes.empty());
    (void)spin->spinedit->SetSelect(0, -1, -1);
    (void)spin->spinedit->OnDrag(editCanvas, info.Get());
    EXPECT_EQ(notes, (std::vector<std::string>{"ondrag"}));
    EXPECT_EQ(drag.dragSource, editCanvas);
    EXPECT_EQ(Std(data.ToString()), "5");
    // The same record is used again with the source of the accepted drag still in it, so the null
    // afterwards shows that a refusal clears it.
    listener->answer = 0;
    (void)spin->spinedit->OnDrag(editCanvas, info.Get());
    EXPECT_EQ(drag.dragSource, nullptr);
}

// A state with a button size of its own lays the parts out again.
TEST_F(SpinTest, AFocusedButtonSizeMovesTheParts)
{
    if (IsSkipped())
        return;
    // The fixture's form has no style for the focused state, so it is torn down and another is
    // built. The base SetUp is called and not the fixture's own, which would build the plain form
    // again; spin and other have to be fetched anew because the old ones went with their form.
    TearDown();
    ButtonScene::SetUp();
    Build(160, 90,
          R"(<Spin id="spin" left="10" top="10" width="120" height="24" style="buttonsize:12; :focused{buttonsize:30}"/>)"
          R"(<Edit id="other" left="10" top="50" width="120" height="24"/>)");
    spin = Get<Cy_Spin>("spin");
    other = Get<Cy_Edit>("other");
    ASSERT_NE(spin, nullptr);
    // The part's rectangle is one pixel wider than the button size, 13 for 12 and 31 for 30. It
    // must change with the focus in both directions.
    EXPECT_EQ(spin->spinupbutton->GetRect().Width(), 13);
    Focus(spin);
    EXPECT_EQ(spin->spinupbutton->GetRect().Width(), 31);
    Focus(other);
    EXPECT_EQ(spin->spinupbutton->GetRect().Width(), 13);
}
