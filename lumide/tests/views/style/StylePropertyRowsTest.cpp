// The style pane's road through the property pane: every write lands in a
// grid row of a real property pane and reaches the owner of the edit as
// that pane's row edit (a recording owner sees the row, its parent row and
// the text); nothing is written without an active view or for a missing
// sub-sub-row; an owner that refuses the text leaves the row at its old
// value and the pane is told to load the object again. The item states are
// asked of a real design Button styled per pseudo state.
#include "lumide/views/style/StylePropertyRows.h"

#include "lumide/project/pane/CBarProperty.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/views/style/StyleValueText.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "tests/TiDesignForm.h"
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace StylePropertyRowsTest_ns {

using namespace lumide::style;

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="b" left="10" top="10" width="80" height="24" text="OK"/>
</Layout></Form></FDL>)";

// The owner of the property pane's edits, as a form view is: what it
// heard, then the row applied to the design object, unless it refuses.
struct Owner {
    std::vector<std::string> heard;
    bool refuse = false;
    CTiObject* object = nullptr;
    CTiUndoItem undo;
};
Owner* g_owner = nullptr;

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 0xBD0 && g_owner) {
        auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
        CXTPPropertyGridItem* parent = row->GetParentItem();
        if (parent && !parent->GetParentItem())
            parent = nullptr;  // the category
        g_owner->heard.push_back((parent ? parent->GetCaption().ToUtf8() + "/" : std::string()) +
                                 row->GetCaption().ToUtf8() + "=" + row->GetValue().ToUtf8());
        if (g_owner->refuse || !g_owner->object)
            return -1;
        return g_owner->object->SetStylePropValue(TiModelRow(row), "enabled", &g_owner->undo, 1);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

struct EditsHost : lumide::project::PropertyPaneHost {
    HWND GetEditTarget(CTiObject*, bool& projectSide) override
    {
        projectSide = false;
        return owner;
    }
    HWND owner = nullptr;
};

struct PaneHost : StylePaneHost {
    CBarProperty* PropertyPane() override { return pane; }
    bool HasActiveView() override { return activeView; }
    bool IsCssViewActive() override { return css; }
    CTiObject* CurrentProjectObject() override { return project; }
    Cy_Object* CurrentDesignObject() override { return design; }
    void RowApplied() override { ++applied; }
    int PseudoStatus() override { return status; }
    CBarProperty* pane = nullptr;
    bool activeView = true;
    bool css = false;
    CTiObject* project = nullptr;
    Cy_Object* design = nullptr;
    int applied = 0;
    int status = 0;
};

// A property pane showing a styled Button of a design form.
class StylePropertyRowsSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(form.Open(kForm));
        button = form.Item("b");
        ASSERT_NE(nullptr, button);
        ASSERT_GE(button->GetObject()->SetProperty(Cy_XString("style"),
                                                   Cy_Variant(Cy_XString("border:1 solid #000000;"))),
                  0);
        g_owner = &owner;
        owner.object = button;
        edits.owner = controlsharness::MakeTestWindow(u"StyleRowsOwner", OwnerProc, 10, 10);
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 500, nullptr, nullptr));
        pane = std::make_unique<CBarProperty>(nullptr);
        pane->SetHost(&edits);
        ASSERT_TRUE(pane->Create(lumide::project::kBarPropertyDialogId, &holder));
        pane->GetGrid().m_pTiObject = button;
        ASSERT_EQ(1, pane->GetGrid().ShowProperties(button->GetObject(), true, false, false));
        host.pane = pane.get();
        host.project = button;
    }
    void TearDown() override
    {
        pane->GetGrid().ResetContent(true, false);
        pane->DestroyWindow();
        pane.reset();
        holder.DestroyWindow();
        DestroyWindow(edits.owner);
        wizardharness::DestroyAllWindows();
        g_owner = nullptr;
        plat::headless::Reset();
    }
    std::string Style() { return button->GetComposedStyle().GetString(); }

    TiDesignForm form;
    CTiObject* button = nullptr;
    Owner owner;
    EditsHost edits;
    PaneHost host;
    CWnd holder;
    std::unique_ptr<CBarProperty> pane;
};

TEST_F(StylePropertyRowsSuite, WritesGoThroughThePropertyPanesRows)
{
    StylePropertyRows rows(host);
    ASSERT_EQ("solid", rows.GetPropValue("border", "style"));
    const struct {
        const char* what;
        const char *property, *caption, *subCaption, *text;
        int result;
        std::vector<std::string> heard;
    } cases[] = {
        {"a sub-row (caption case ignored)", "border", "STYLE", nullptr, "dotted", kWritten, {"border/style=dotted"}},
        {"a row without children", "color", "", nullptr, "#ff0000FF", kWritten, {"color=#ff0000FF"}},
        {"a sub-sub-row", "gradation", "start", "color", "#ff000080", kWritten, {"start/color=#ff000080"}},
        {"a missing sub-sub-row", "gradation", "start", "nosuch", "1", kNotWritten, {}},
        {"no such property", "nosuch", "", nullptr, "50", kNotWritten, {}},
    };
    for (const auto& c : cases) {
        owner.heard.clear();
        const int result = c.subCaption ? rows.SetSubPropValue(c.property, c.caption, c.subCaption, c.text)
                                        : rows.SetPropValue(c.property, c.caption, c.text);
        EXPECT_EQ(c.result, result) << c.what;
        EXPECT_EQ(c.heard, owner.heard) << c.what;
    }
    EXPECT_EQ(3, host.applied);
    EXPECT_NE(std::string::npos, Style().find("color:#ff0000;")) << Style();
    EXPECT_NE(std::string::npos, Style().find("dotted")) << Style();
    EXPECT_EQ("dotted", rows.GetPropValue("border", "style"));
    // A sub-row caption that matches nothing: the property's own row.
    owner.heard.clear();
    EXPECT_EQ(kWritten, rows.SetPropValue("border", "nosuch", "2 dashed #ff0000"));
    EXPECT_EQ((std::vector<std::string>{"border=2 dashed #ff0000"}), owner.heard);
}

// A font that is not the default shows in one row, as one text (its type
// words, size and face) without rows for its parts, as the grid makes a
// font row for a font text: a part is read out of that text, and a write
// puts the part into it and writes the whole text to the font row.
TEST_F(StylePropertyRowsSuite, TheFontsPartsInsideItsRow)
{
    StylePropertyRows rows(host);
    auto* font = dynamic_cast<CTiPropGridItemFont*>(rows.FindPropItem("font", ""));
    ASSERT_NE(nullptr, font);
    while (font->GetChilds()->GetCount() > 0)
        font->GetChilds()->GetAt(0)->Remove();
    font->SetValue(u"antialias 9 DejaVu Sans");
    EXPECT_EQ("antialias", rows.GetPropValue("font", "type"));
    EXPECT_EQ("9", rows.GetPropValue("font", "size"));
    EXPECT_EQ("DejaVu Sans", rows.GetPropValue("font", "face"));
    const struct {
        const char *caption, *text, *heard;
    } cases[] = {
        {"type", "antialias bold", "font=antialias bold 9 DejaVu Sans"},
        {"face", "DejaVu Serif", "font=antialias bold 9 DejaVu Serif"},
        {"size", "12", "font=antialias bold 12 DejaVu Serif"},
        // The type text as the text page writes it for a font without one.
        {"type", " italic", "font=italic 12 DejaVu Serif"},
    };
    for (const auto& c : cases) {
        owner.heard.clear();
        EXPECT_EQ(kWritten, rows.SetPropValue("font", c.caption, c.text)) << c.caption;
        EXPECT_EQ(std::vector<std::string>{c.heard}, owner.heard) << c.caption;
    }
    EXPECT_NE(std::string::npos, Style().find("font:italic 12 DejaVu Serif;")) << Style();
    EXPECT_EQ("italic", rows.GetPropValue("font", "type"));
    // A row of another kind without children keeps the whole-row rule.
    owner.heard.clear();
    EXPECT_EQ(kWritten, rows.SetPropValue("color", "type", "#ff0000FF"));
    EXPECT_EQ(std::vector<std::string>{"color=#ff0000FF"}, owner.heard);
}

TEST_F(StylePropertyRowsSuite, NoActiveViewWritesAndReadsNothing)
{
    StylePropertyRows rows(host);
    host.activeView = false;
    EXPECT_EQ(kNotWritten, rows.SetPropValue("border", "style", "dotted"));
    EXPECT_EQ(kNotWritten, rows.SetSubPropValue("gradation", "start", "color", "#000000ff"));
    EXPECT_EQ("", rows.GetPropValue("border", "style"));
    EXPECT_TRUE(owner.heard.empty());
    EXPECT_EQ(kStateUnknown, rows.GetStyleItemState(3));
    EXPECT_EQ(0, host.applied);
}

// The property pane only: an owner that refuses leaves the object and the
// row as they were, and the pane is told to load the object again.
TEST_F(StylePropertyRowsSuite, ARefusedRowKeepsTheObjectsValue)
{
    StylePropertyRows rows(host);
    owner.refuse = true;
    const std::string before = Style();
    EXPECT_EQ(kWritten, rows.SetPropValue("border", "style", "dashed"));
    EXPECT_EQ((std::vector<std::string>{"border/style=dashed"}), owner.heard);
    EXPECT_EQ(before, Style());
    EXPECT_EQ("solid", rows.GetPropValue("border", "style"));
    EXPECT_EQ(1, host.applied);
}

int FocusedCode()
{
    for (int code = 1; code <= 20; ++code)
        if (Cy_CSSObject::GetPseudoString(code) == Cy_XString("focused"))
            return code;
    return 0;
}

TEST(StyleItemStates, OverAnObjectAndAPseudoState)
{
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    CTiObject* button = form.Item("b");
    ASSERT_NE(nullptr, button);
    ASSERT_GE(button->GetObject()->SetProperty(
                  Cy_XString("style"),
                  Cy_Variant(Cy_XString("font:bold italic 9 Arial; align:center middle; border:1 dotted #000000; "
                                        "bordertype:round 5 5 lefttop; :focused {background:#ff0000 repeat-x;}"))),
              0);
    PaneHost host;
    host.project = button;
    StylePropertyRows rows(host);
    const struct {
        int code, expected;
    } normal[] = {
        {3, kStateSet}, {4, kStateSet}, {5, kStateNotSet}, {34, kStateSet}, {37, kStateSet}, {33, kStateNotSet},
        {102, kStateSet}, {100, kStateNotSet}, {114, kStateSet}, {119, kStateSet}, {120, kStateNotSet},
        {53, kStateNotSet},  // set only for "focused"
        {8, kStateUnknown},  // no page asks this code
    };
    for (const auto& row : normal)
        EXPECT_EQ(row.expected, rows.GetStyleItemState(row.code)) << row.code;
    // "focused" sets only the background; the font's type flags answer whatever the state.
    host.status = FocusedCode();
    const struct {
        int code, expected;
    } focused[] = {{53, kStateSet}, {34, kStateNotSet}, {102, kStateNotSet}, {3, kStateSet}};
    for (const auto& row : focused)
        EXPECT_EQ(row.expected, rows.GetStyleItemState(row.code)) << "focused " << row.code;
    host.status = 0;
    host.project = nullptr;
    EXPECT_EQ(kStateUnknown, rows.GetStyleItemState(3));
    // In a CSS view the main frame's design object is asked.
    host.css = true;
    host.design = button->GetObject();
    EXPECT_EQ(kStateSet, rows.GetStyleItemState(34));
}

TEST(StyleItemStates, ChoiceButtonsClearASetChoice)
{
    EXPECT_EQ("", ChoiceText(kStateSet, "dotted"));
    EXPECT_EQ("dotted", ChoiceText(kStateNotSet, "dotted"));
    EXPECT_EQ("dotted", ChoiceText(kStateUnknown, "dotted"));
}

}  // namespace StylePropertyRowsTest_ns
