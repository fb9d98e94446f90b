// The check box on the headless window layer: its rows, the value with and
// without true and false values under clicks, Space, Enter and script
// writes, a read-only box, the select status, a bound column that changes
// or refuses a write, and the square, tick and text as painted.
#include "lumwidgets/Button/Cy_CheckBox.h"

#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

// "name" or "name(pre>post)" for a change, the values as texts.
std::string Text(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() == CY_VT_BOOLEAN)
        return v.ToBoolean() == 1 ? "true" : "false";
    return v.ToString().GetString();
}

// Notes onchanged with its values, and the other events by name.
class ChangeListener : public Cy_Object {
public:
    ChangeListener(std::string event, std::vector<std::string>* log) : m_event(std::move(event)), m_log(log) {}
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        std::string note = m_event;
        if (auto* change = dynamic_cast<Cy_CheckBoxChangeEventInfo*>(info)) {
            Cy_Variant pre, post;
            (void)change->get_prevalue(pre);
            (void)change->get_postvalue(post);
            note += "(" + Text(pre) + ">" + Text(post) + ")";
        }
        m_log->push_back(note);
        return 0;
    }

private:
    std::string m_event;
    std::vector<std::string>* m_log;
};

// A bound column's side of a value change: notes the value, refuses it
// while refusing is on.
class ColumnWriter : public Cy_Object {
public:
    int32_t Write(Cy_Object*, const char*, Cy_Variant& value)
    {
        written.push_back(Text(value));
        return refuse ? -1 : 0;
    }
    bool refuse = false;
    std::vector<std::string> written;
};

constexpr char kBoxes[] =
    R"(<CheckBox id="plain" left="10" top="10" width="120" height="24" text="Plain"/>)"
    R"(<CheckBox id="yn" left="10" top="40" width="120" height="24" text="Y or N" truevalue="Y" falsevalue="N" value="N"/>)"
    R"(<CheckBox id="fixed" left="10" top="70" width="120" height="24" text="Read-only" readonly="true"/>)";

class CheckBoxTest : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(200, 100, kBoxes);
        for (const char* id : {"plain", "yn", "fixed"}) {
            Cy_CheckBox* box = Get<Cy_CheckBox>(id);
            ASSERT_NE(box, nullptr) << id;
            for (const char* event : {"onchanged", "onclick"}) {
                Cy_Variant value;
                ASSERT_EQ(box->GetProperty(Cy_XString(event), value), 0);
                auto* object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
                ASSERT_NE(object, nullptr);
                m_listeners.emplace_back(new ChangeListener(std::string(id) + "." + event, &notes));
                object->AddHandler(m_listeners.back().Get(), CyEventHandler(&ChangeListener::Handle));
            }
        }
    }

    void ClickOn(Cy_CheckBox* box)
    {
        // Apart in time, so that two clicks are never a double-click.
        plat::headless::AdvanceClock(1000);
        const Cy_Point at = Centre(box);
        plat::headless::MouseMove(at.x, at.y);
        Pump();
        plat::headless::Click(at.x, at.y);
        Pump();
    }

    static std::string ValueOf(Cy_CheckBox* box)
    {
        Cy_Variant value;
        (void)box->GetProperty(Cy_XString("value"), value);
        return Text(value) + (box->IsChecked() ? " checked" : " unchecked");
    }

    std::vector<std::string> notes;

private:
    std::vector<Cy_ObjectPtrT<ChangeListener>> m_listeners;
};

TEST(CheckBoxRows, OwnRowsStandAboveTheComponentsInTheirOrder)
{
    Cy_ObjectPtr made(Cy_CheckBox::GetClassObject()->CreateInstanceObject());
    auto* box = dynamic_cast<Cy_CheckBox*>(made.Get());
    ASSERT_NE(box, nullptr);
    const std::vector<std::string> properties = {
        "taborder",     "tabstop",          "expr",         "displaytext",      "focusborder",
        "text",         "value",            "truevalue",    "falsevalue",       "readonly",
        "buttonimage",  "buttonalign",      "textpadding",  "buttonborder",     "buttonbordertype",
        "buttonsize",   "buttonbackground", "buttongradation", "buttonbackgroundimagemode", "onsetfocus",
        "onkillfocus",  "onclick",          "onrbuttondown", "onrbuttonup",     "onkeydown",
        "onkeyup",      "canchange",        "onchanged"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = box->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    const _MAP_OBJPROP_INFO* size = box->FindObjPropInfo("buttonsize");
    ASSERT_NE(size, nullptr);
    EXPECT_STREQ(size->info.defaultText, "13");
    EXPECT_EQ(size->info.valueTable, &g_Unit_Size);
    EXPECT_EQ(box->FindObjPropInfo("buttonborder")->info.designFlag, 2);
    EXPECT_EQ(box->FindObjPropInfo("focusborder")->info.designFlag, 0);
    EXPECT_EQ(box->FindObjPropInfo("readonly")->info.category, 8);
    const char* methods[] = {"setFocus", "isChecked", "updateToDataset"};
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(box->GetObjMethodInfo(i)->item.name, methods[i]);
    EXPECT_EQ(box->GetObjStatusMapCount(), 4);
    EXPECT_EQ(box->GetObjPseudoMapCount(), 6);
    ASSERT_NE(box->FindObjPseudoInfo("readonly"), nullptr);
    EXPECT_EQ(box->FindObjPseudoInfo("readonly")->pseudoValue, 20);
    EXPECT_EQ(box->GetAccessibleRole(0), 44);
    Cy_Variant value;
    ASSERT_EQ(box->GetProperty(Cy_XString("value"), value), 0);
    EXPECT_EQ(Text(value), "false");
}

TEST_F(CheckBoxTest, AClickTogglesThenTellsOfTheChangeThenOfTheClick)
{
    Cy_CheckBox* plain = Get<Cy_CheckBox>("plain");
    ClickOn(plain);
    EXPECT_EQ(ValueOf(plain), "true checked");
    EXPECT_EQ(notes, (std::vector<std::string>{"plain.onchanged(false>true)", "plain.onclick"}));
    notes.clear();
    ClickOn(plain);
    EXPECT_EQ(ValueOf(plain), "false unchecked");
    EXPECT_EQ(notes, (std::vector<std::string>{"plain.onchanged(true>false)", "plain.onclick"}));

    // A read-only box clicks but keeps its value.
    notes.clear();
    Cy_CheckBox* fixed = Get<Cy_CheckBox>("fixed");
    ClickOn(fixed);
    EXPECT_EQ(ValueOf(fixed), "false unchecked");
    EXPECT_EQ(notes, (std::vector<std::string>{"fixed.onclick"}));
    // A script still sets it, without onchanged.
    ASSERT_EQ(fixed->SetProperty(Cy_XString("value"), Cy_Variant(true)), 0);
    EXPECT_EQ(ValueOf(fixed), "true checked");
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(CheckBoxTest, SpaceTogglesWithoutAClickAndEnterDoesNothing)
{
    Cy_CheckBox* plain = Get<Cy_CheckBox>("plain");
    (void)plain->SetFocus();
    Pump();
    ASSERT_TRUE(plain->IsFocused());
    plat::headless::KeyDown(VK_RETURN);
    plat::headless::KeyUp(VK_RETURN);
    Pump();
    EXPECT_EQ(ValueOf(plain), "false unchecked");
    plat::headless::KeyDown(VK_SPACE);
    plat::headless::KeyUp(VK_SPACE);
    Pump();
    EXPECT_EQ(ValueOf(plain), "true checked");
    EXPECT_EQ(notes, (std::vector<std::string>{"plain.onchanged(false>true)"}));
}

TEST_F(CheckBoxTest, ScriptValuesGoByTheTrueAndFalseValues)
{
    Cy_CheckBox* yn = Get<Cy_CheckBox>("yn");
    EXPECT_EQ(ValueOf(yn), "N unchecked");
    struct Step {
        Cy_Variant value;
        const char* after;
        std::vector<std::string> notes;
    };
    const Step steps[] = {
        // "X" is no true value: an unchecked box stays as it is.
        {Cy_Variant(Cy_XString("X")), "N unchecked", {}},
        {Cy_Variant(Cy_XString("Y")), "Y checked", {"yn.onchanged(N>Y)"}},
        // On a checked box "X" unchecks it and reads as the false value.
        {Cy_Variant(Cy_XString("X")), "N unchecked", {"yn.onchanged(Y>N)"}},
    };
    for (const Step& step : steps) {
        notes.clear();
        ASSERT_EQ(yn->SetProperty(Cy_XString("value"), step.value), 0);
        EXPECT_EQ(ValueOf(yn), step.after) << step.after;
        EXPECT_EQ(notes, step.notes) << step.after;
    }

    // The select status reads the other way round and sets a plain
    // boolean without events.
    notes.clear();
    Cy_CheckBox* plain = Get<Cy_CheckBox>("plain");
    EXPECT_EQ(plain->GetSelectStatus(), 1);
    EXPECT_EQ(plain->SetSelectStatus(1), 0);
    EXPECT_EQ(ValueOf(plain), "true checked");
    EXPECT_EQ(plain->GetSelectStatus(), 0);
    EXPECT_TRUE(notes.empty());
    Cy_XString action;
    EXPECT_EQ(plain->GetAccessibleDefaultAction(0, action), 0);
    EXPECT_STREQ(action.GetString(), "UnCheck");
    EXPECT_EQ(plain->GetAccessibleState(0) & 0x10, 0x10);
}

TEST_F(CheckBoxTest, TheColumnHearsFirstAndARefusalLeavesTheValueWithoutAChange)
{
    Cy_CheckBox* plain = Get<Cy_CheckBox>("plain");
    Cy_ObjectPtrT<ColumnWriter> column(new ColumnWriter);
    plain->bindEvent = new Cy_BindEvent;
    ASSERT_GE(plain->bindEvent->AddHandler(column.Get(), CyBindHandler(&ColumnWriter::Write)), 0);

    ClickOn(plain);
    EXPECT_EQ(column->written, (std::vector<std::string>{"true"}));
    EXPECT_EQ(ValueOf(plain), "true checked");

    column->refuse = true;
    notes.clear();
    ClickOn(plain);
    EXPECT_EQ(ValueOf(plain), "true checked");
    EXPECT_EQ(notes, (std::vector<std::string>{"plain.onclick"}));

    Cy_Variant result;
    ASSERT_EQ(plain->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(Text(result), "false");
    column->refuse = false;
    ASSERT_EQ(plain->CallMethod(Cy_XString("updateToDataset"), nullptr, 0, result), 0);
    EXPECT_EQ(Text(result), "true");
    plain->bindEvent.Release();
}

TEST_F(CheckBoxTest, ABoundColumnThatChangesIsShownAndToldWithoutWritingBack)
{
    Cy_CheckBox* plain = Get<Cy_CheckBox>("plain");
    Cy_CheckBox* yn = Get<Cy_CheckBox>("yn");
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("agree"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(dataset->AppendRow(0), 0);
    ASSERT_GE(dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("1"))), 0);

    EXPECT_EQ(plain->NotifyBindColumn(Cy_XString("text"), dataset.Get(), 0, 0, -1), -1);
    EXPECT_EQ(plain->NotifyBindColumn(Cy_XString("value"), dataset.Get(), 0, 0, -1), 0);
    // The string "1" checks the box and stays as it came.
    EXPECT_EQ(ValueOf(plain), "1 checked");
    EXPECT_EQ(notes, (std::vector<std::string>{"plain.onchanged(false>1)"}));

    notes.clear();
    ASSERT_GE(dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("Y"))), 0);
    EXPECT_EQ(yn->NotifyBindColumn(Cy_XString("value"), dataset.Get(), 0, 0, -1), 0);
    EXPECT_EQ(ValueOf(yn), "Y checked");
    EXPECT_EQ(notes, (std::vector<std::string>{"yn.onchanged(N>Y)"}));
}

// Painted boxes, read back from the window: a checked box with a 13-pixel
// square and a black border has its tick through (3, 6), (6, 11), (11, 2)
// of the square; with the square on the right the text ends 2 pixels left
// of it. The scene is compared with scenes/checkboxes.png on the headless
// back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/checkboxes-gtk.png is such a screenshot, taken under Xvfb); a
// scene that differs writes what the window showed to
// checkboxes-actual.png in the working folder.
class CheckBoxPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        constexpr char kStyle[] = R"( buttonborder="1px solid #000000" buttonsize="13" buttonbackground="#ffffff")"
                                  R"( color="#1a202c" font="antialias 11 DejaVu Sans" textpadding="0")";
        const std::string layout =
            std::string(R"(<CheckBox id="checked" left="8" top="8" width="120" height="24" text="Checked" value="true")") +
            kStyle + "/>" +
            R"(<CheckBox id="plain" left="8" top="40" width="120" height="24" text="Not checked")" + kStyle + "/>" +
            R"(<CheckBox id="right" left="140" top="8" width="120" height="24" text="Right" value="true")"
            R"( buttonalign="right" align="right")" + kStyle + "/>" +
            R"(<CheckBox id="focused" left="140" top="40" width="120" height="24" text="Focused")" + kStyle + "/>";
        Build(268, 72, layout);
        (void)Get<Cy_CheckBox>("focused")->SetFocus();
        Pump();
        PaintAll();
    }
};

TEST_F(CheckBoxPaint, TheSquareTheTickAndTheText)
{
    const Cy_Rect box = Get<Cy_CheckBox>("checked")->GetRect();
    // The square stands at the left of the box, centred down its 24 pixels.
    const int left = box.left, top = box.top + 12 - 6;
    EXPECT_EQ(PixelAt(left, top), 0xFF000000u);
    EXPECT_EQ(PixelAt(left + 12, top + 12), 0xFF000000u);
    // A point of the path is a pixel corner: the darkest of the four
    // pixels that meet there carries the line.
    for (const Cy_Point at : {Cy_Point(3, 6), Cy_Point(6, 11), Cy_Point(11, 2)}) {
        uint32_t darkest = 0xFF;
        for (int dy = -1; dy <= 0; ++dy)
            for (int dx = -1; dx <= 0; ++dx)
                darkest = std::min(darkest, PixelAt(left + at.x + dx, top + at.y + dy) & 0xFF);
        EXPECT_LT(darkest, 0x80u) << at.x << "," << at.y;
    }
    EXPECT_EQ(PixelAt(left + 9, top + 10), 0xFFFFFFFFu) << "beside the tick";
    const Cy_Rect plain = Get<Cy_CheckBox>("plain")->GetRect();
    EXPECT_EQ(PixelAt(plain.left + 6, plain.top + 12 - 6 + 11), 0xFFFFFFFFu) << "no tick when not checked";

    // On the right: the square at the box's right edge; the right-aligned
    // text's rectangle ends 2 pixels before it (drawn one pixel wider, for
    // the edges of its glyphs), so the pixel next to the square stays
    // clear.
    const Cy_Rect right = Get<Cy_CheckBox>("right")->GetRect();
    const int squareLeft = right.right - 13;
    EXPECT_EQ(PixelAt(squareLeft, top), 0xFF000000u);
    int inked = 0;
    for (int y = right.top; y < right.bottom; ++y) {
        EXPECT_EQ(PixelAt(squareLeft - 1, y), 0xFFF4F1EAu) << y;
        for (int x = squareLeft - 8; x < squareLeft - 2; ++x)
            inked += PixelAt(x, y) != 0xFFF4F1EAu;
    }
    EXPECT_GT(inked, 0) << "the text reaches up to the gap";

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Button/scenes/checkboxes.png";
    if (const char* save = std::getenv("LUM_CHECKBOX_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("checkboxes-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in checkboxes-actual.png";
    }
}

}  // namespace
