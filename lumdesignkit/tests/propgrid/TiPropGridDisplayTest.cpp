// The end to end of the property grid on a real display (the GTK back end
// under Xvfb, skipped elsewhere): xdotool clicks the "text" row of a
// Button shown through its project item, types and presses Return; the
// owner hears the same notifications as headless, writes the value into
// the element, and the grid looks as its stored picture. The bind-and-style
// end to end runs the same way: the column combo chosen with the mouse and
// keys, the focused colour typed. So do the colour, position-unit and
// hot-key rows: the colour typed, the unit and the hot key chosen with
// clicks in their popups (the unit list's picture equals the headless one).
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "tests/TiScenes.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"
#include "tests/propgrid/TiPropGridBindEndToEnd.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <algorithm>
#include <thread>
#include <vector>

namespace TiPropGridDisplayTest {

constexpr char kForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" text="OK" note="one" memo="two"/>
</Layout></Form></FDL>)";

using TiScenes::PumpFor;

// A window's pixels on the display as a PNG equal to the headless
// reference.
void ExpectShownWindow(HWND window, const std::string& name)
{
    // The pixels come from the display itself, not from the headless back end, but go through the
    // same PNG writer, so that the two files can be compared byte by byte.
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window, &shown));
    plat::headless::Image picture;
    picture.width = shown.width;
    picture.height = shown.height;
    picture.bgra = shown.bgra;
    // Pixels are four bytes, blue, green, red and alpha, so a picture of two pixels has its alpha
    // at 3 and 7. They are made opaque because a different alpha alone would make the files
    // differ.
    for (size_t i = 3; i < picture.bgra.size(); i += 4)
        picture.bgra[i] = 255;
    // The prefix keeps this shot apart from the one a headless test writes to the same directory
    // under the plain name.
    const std::string shot = ::testing::TempDir() + "gtk_" + name;
    ASSERT_TRUE(plat::headless::SaveImagePng(picture, shot));
    EXPECT_EQ(TiGridScene::FileBytes(std::string(LUM_DESIGNKIT_FIXTURES) + "/propgrid/" + name),
              TiGridScene::FileBytes(shot))
        << shot;
}

void ExpectShownPicture(CWnd& owner, CTiPropGrid& grid, const std::string& name)
{
    // Without a selection there is no highlighted row or open editor in the picture, so it does
    // not depend on the row used last.
    grid.GetGridView().SelectItem(nullptr);
    grid.RedrawControl();
    PumpFor(owner.GetSafeHwnd(), 400);
    ExpectShownWindow(grid.GetSafeHwnd(), name);
}

void RunSteps(CWnd& owner, const std::vector<std::string>& steps)
{
    // std::system blocks until xdotool ends, so it runs on a thread of its own while this one
    // pumps the input that arrives. The join keeps the steps in order and ends the thread before
    // the step it refers to goes out of scope. The exit status is ignored: a failed command shows
    // in the expectations that follow.
    for (const std::string& step : steps) {
        std::thread run([&step] { (void)std::system(step.c_str()); });
        PumpFor(owner.GetSafeHwnd(), 400);
        run.join();
    }
}

// Builds the command and moves nothing yet. It takes screen coordinates, so callers convert first:
// (245, 130) gives "xdotool mousemove 245 130".
std::string MoveTo(CPoint at) { return "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y); }

TEST(TiPropGridDisplay, XdotoolTypesIntoTheTextRow)
{
    // The checks stop at the first that fails, so the shell is asked for xdotool only with the GTK
    // back end and a display. A skip returns before any window is made.
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    TiGridOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 400, 500, nullptr, nullptr));
    CTiPropGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 500), &owner, 7));
    CTiObject* item = form.Item("btn00");
    ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    CTiPropGridItem* text = grid.FindItem(CString(u"text"), 0);
    ASSERT_NE(nullptr, text);
    grid.CollapseAll();
    text->CXTPPropertyGridItem::GetParentItem()->Expand();
    std::string log;
    // The hook holds references to this test's locals, so it has to be cleared before they go.
    owner.during = [&](WPARAM code, LPARAM param) {
        log += std::to_string(code) + " ";
        // While the grid loads it fills its rows itself. Writing those values back would change
        // the element and add undo steps without any input. The code is logged before this check,
        // so the log also shows what loading sends.
        if (code != XTP_PGN_ITEMVALUE_CHANGED || grid.m_bLoading)
            return;
        auto* row = reinterpret_cast<CTiPropGridItem*>(param);
        const std::string value = row->GetValue().ToUtf8();
        item->SetProperty(row->GetPropID(1).ToUtf8().c_str(), Cy_Variant(Cy_XString(value.c_str())),
                          form.FormItem()->GetUndoItem(), 1, "", TiModelRow(row));
        form.FormItem()->OnUndoPoint();
        // Reads the rows again from the element while the notification is still running. Here the
        // grid has to bear being refreshed from inside its own commit.
        grid.ResetValues(false, false);
    };
    PumpFor(owner.GetSafeHwnd(), 500);  // mapped and placed

    CRect value = text->GetValueRect();
    // Twenty pixels into the value and halfway down the row, in the view's client coordinates. The
    // conversion needs the window at its final place, hence the pumping above.
    CPoint at(value.left + 20, value.CenterPoint().y);
    grid.GetGridView().ClientToScreen(&at);
    // Drops the codes of showing and mapping the grid, so that the search below sees only those
    // caused by the input.
    log.clear();
    RunSteps(owner, {MoveTo(at), "xdotool click 1", "xdotool key ctrl+a", "xdotool type Go", "xdotool key Return"});
    // The three codes must follow each other directly. The last, 3, is the value change. The blank
    // after each number keeps 3 from matching the start of a longer code such as 30.
    EXPECT_NE(std::string::npos, log.find("16 12 3 ")) << log;
    // Unlike the log, the owner's list was not cleared, so this counts from the creation of the
    // owner: showing the properties must not have sent this code either.
    EXPECT_EQ(1, owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    EXPECT_EQ(CString(u"Go"), grid.FindItem(CString(u"text"), 0)->GetValue());
    EXPECT_STREQ("Go", Cy_XmlNode(item->GetNode()).GetAttrStr("text"));

    // The same picture as headless.
    grid.CollapseAll();
    // The commit refreshed the grid, so the groups are put back to one open group, the state the
    // reference shows.
    text->CXTPPropertyGridItem::GetParentItem()->Expand();
    ExpectShownPicture(owner, grid, "endtoend.png");

    // Tab commits and goes on editing the next row; Shift+Tab comes back.
    text = grid.FindItem(CString(u"text"), 0);
    value = text->GetValueRect();
    at = CPoint(value.left + 20, value.CenterPoint().y);
    grid.GetGridView().ClientToScreen(&at);
    RunSteps(owner, {MoveTo(at), "xdotool click 1", "xdotool key ctrl+a", "xdotool type Tb", "xdotool key Tab"});
    EXPECT_EQ(CString(u"Tb"), grid.FindItem(CString(u"text"), 0)->GetValue());
    EXPECT_STREQ("Tb", Cy_XmlNode(item->GetNode()).GetAttrStr("text"));
    // Tab must do more than commit: another row is selected and the focus is in the in-place
    // editor, ready for typing.
    CXTPPropertyGridItem* next = grid.GetSelectedItem();
    ASSERT_NE(nullptr, next);
    EXPECT_NE(CString(u"text"), next->GetCaption());
    EXPECT_EQ(::GetFocus(), grid.GetInplaceEdit().GetSafeHwnd());
    RunSteps(owner, {"xdotool key shift+Tab"});
    ASSERT_NE(nullptr, grid.GetSelectedItem());
    EXPECT_EQ(CString(u"text"), grid.GetSelectedItem()->GetCaption());
    // Cleared first, so that nothing sent while the windows are destroyed reaches the hook. The
    // child grid goes before its owner.
    owner.during = nullptr;
    grid.DestroyWindow();
    owner.DestroyWindow();
}

TEST(TiPropGridDisplay, XdotoolChoosesTheColumnAndTypesTheFocusedColour)
{
    using namespace TiPropGridBindEndToEnd;
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    TiDesignForm form;
    // The qualified name is needed: a plain kForm would find the Button form of this namespace, in
    // spite of the using directive.
    ASSERT_TRUE(form.Open(TiPropGridBindEndToEnd::kForm));
    // Taken before the first change, as the text that Undo has to restore.
    const std::string original = form.Saved();
    TiGridOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 400, 500, nullptr, nullptr));
    CTiPropGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 500), &owner, 7));
    Cy_ObjectHashArray objects;
    FillFormObjects(form.Form(), objects);
    // The grid gets a pointer to a local that is declared after it and so destroyed before it. It
    // is set to null at the end of the test.
    grid.m_pFormObjects = &objects;
    CTiObject* item = form.Item("edt00");
    Owner writer{&grid, item, form.FormItem(), {}, {}, false};
    // The writer is captured by reference because std::function would keep a copy of it, and the
    // codes and styleWritten read below would stay unchanged.
    owner.during = [&writer](WPARAM code, LPARAM param) { writer(code, param); };

    grid.m_bBindMode = true;
    ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    auto* value = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, grid.FindItem(CString(u"value"), 1));
    ASSERT_NE(nullptr, value);
    grid.CollapseAll();
    value->CXTPPropertyGridItem::GetParentItem()->Expand();
    PumpFor(owner.GetSafeHwnd(), 500);  // mapped and placed

    // Select the row (a click on its caption), then the column combo.
    CRect rowRect = value->GetItemRect();
    CPoint caption(rowRect.left + 30, rowRect.CenterPoint().y);
    grid.GetGridView().ClientToScreen(&caption);
    RunSteps(owner, {MoveTo(caption), "xdotool click 1"});
    // The combo has a window only once its row is selected, so its place is read after the click
    // on the caption.
    ASSERT_TRUE(value->GetColumnCombo().GetSafeHwnd());
    CRect field;
    value->GetColumnCombo().GetWindowRect(&field);
    // The click puts the focus into the field, F4 opens the list, Down goes from a to b, and
    // Return commits the choice.
    RunSteps(owner, {MoveTo(CPoint(field.left + 5, field.top + 5)), "xdotool click 1", "xdotool key F4",
                     "xdotool key Down", "xdotool key Return"});
    // The writer records a code before it looks at the loading flag, so a second notification
    // caused by its own refresh would be counted and fail here.
    EXPECT_EQ(1, std::count(writer.codes.begin(), writer.codes.end(), WPARAM(XTP_PGN_BIND_CHANGED)));
    EXPECT_EQ(kBindAfter, ElementText(form.FormItem()->GetBindNode()));
    // The selection is dropped before the rows are shown anew, and the row is looked up again
    // instead of using the old pointer.
    grid.GetGridView().SelectItem(nullptr);
    grid.ShowProperties(item, true, true, false);
    value = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, grid.FindItem(CString(u"value"), 1));
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(CString(u"b"), value->GetColumnName());
    ExpectShownPicture(owner, grid, "bind_endtoend.png");

    // The mode changes before the content is rebuilt, so that the property rows replace the bind
    // rows. The writer also takes a value change as a style only outside bind mode.
    grid.m_bBindMode = false;
    grid.ResetContent(false, false);
    grid.ShowProperties(item, true, true, false);
    // The state is set first and the values are reset after it, so that the colour row stands for
    // the focused state when it is typed into.
    grid.m_strPseudo = u"focused";
    grid.ResetValues(true, true);
    CTiPropGridItem* colour = grid.FindItem(CString(u"color"), 0);
    ASSERT_NE(nullptr, colour);
    grid.CollapseAll();
    colour->CXTPPropertyGridItem::GetParentItem()->Expand();
    PumpFor(owner.GetSafeHwnd(), 300);
    CRect colourRect = colour->GetValueRect();
    CPoint at(colourRect.left + 20, colourRect.CenterPoint().y);
    grid.GetGridView().ClientToScreen(&at);
    // The command goes through a shell, where an unquoted # at the start of a word begins a
    // comment and xdotool would get no text to type.
    RunSteps(owner, {MoveTo(at), "xdotool click 1", "xdotool key ctrl+a", "xdotool type '#0000ff'",
                     "xdotool key Return"});
    EXPECT_TRUE(writer.styleWritten);
    // The colour #ff0000 the form came with must stay, with the focused part added behind it.
    EXPECT_STREQ(kStyleAfter, Cy_XmlNode(item->GetNode()).GetAttrStr("style"));
    ExpectShownPicture(owner, grid, "style_endtoend.png");

    owner.during = nullptr;
    // Undo takes back the style group, then sets the column from b to a. The dataset was ds1
    // before and after the choice, so the column alone is enough for the saved text to match.
    ASSERT_TRUE(writer.Undo());
    EXPECT_EQ(original, form.Saved());
    grid.m_strPseudo = u"enabled";
    grid.m_pFormObjects = nullptr;
    grid.DestroyWindow();
    owner.DestroyWindow();
}

TEST(TiPropGridDisplay, XdotoolSetsTheColourTheUnitAndTheHotKey)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    TiDesignForm form;
    ASSERT_TRUE(form.Open(kForm));
    TiGridOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_POPUP | WS_VISIBLE, 40, 40, 400, 500, nullptr, nullptr));
    CTiPropGrid grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 500), &owner, 7));
    CTiObject* item = form.Item("btn00");
    ASSERT_EQ(1, grid.ShowProperties(item, true, true, false));
    std::vector<std::string> commits;
    // This hook only records, as property=value, and leaves the element alone. The expectations
    // below are about what the rows commit, not what reaches the form.
    owner.during = [&](WPARAM code, LPARAM param) {
        if (code == XTP_PGN_ITEMVALUE_CHANGED && !grid.m_bLoading) {
            auto* row = reinterpret_cast<CTiPropGridItem*>(param);
            commits.push_back(row->GetPropID(1).ToUtf8() + "=" + row->GetValue().ToUtf8());
        }
    };
    const auto open = [&](CTiPropGridItem* row) {
        grid.CollapseAll();
        // Opens the groups at every level above the row, since one closed group would hide it.
        // Rectangles are read only after this, when the layout has settled.
        for (CXTPPropertyGridItem* up = row->CXTPPropertyGridItem::GetParentItem(); up; up = up->GetParentItem())
            up->Expand();
        PumpFor(owner.GetSafeHwnd(), 400);
    };
    const auto screen = [&](CWnd& window, CPoint at) {
        window.ClientToScreen(&at);
        return at;
    };
    PumpFor(owner.GetSafeHwnd(), 500);  // mapped and placed

    // The colour typed as a "#" text.
    CTiPropGridItem* colour = grid.FindItem(CString(u"color"), 0);
    ASSERT_NE(nullptr, colour);
    open(colour);
    CRect rc = colour->GetValueRect();
    RunSteps(owner, {MoveTo(screen(grid.GetGridView(), CPoint(rc.left + 30, rc.CenterPoint().y))), "xdotool click 1",
                     "xdotool key ctrl+a", "xdotool type '#00ff00'", "xdotool key Return"});
    // Stops the test on a wrong count, which also keeps the index below in range.
    ASSERT_EQ(1u, commits.size());
    EXPECT_EQ("style.color=#00ff00", commits[0]);

    // The left edge's unit from the list under its box.
    auto* left = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnumUnit, grid.FindItem(CString(u"left"), 0));
    ASSERT_NE(nullptr, left);
    open(left);
    // The box is drawn inside the row and has no window of its own, so its rectangle is in the
    // grid view's coordinates. An empty one would send the click to a wrong place.
    const CRect box = left->GetUnitLayout().GetBoxRect();
    ASSERT_FALSE(box.IsRectEmpty());
    RunSteps(owner, {MoveTo(screen(grid.GetGridView(), box.CenterPoint())), "xdotool click 1"});
    CTiPropGridItemEnumUnitList& units = CTiPropGridItemEnumUnitList::Shared();
    ASSERT_TRUE(units.IsDropped());
    PumpFor(owner.GetSafeHwnd(), 300);
    ExpectShownWindow(units.GetSafeHwnd(), "endtoend_unitlist.png");
    // Indices start at 0, so this is the second unit. The rectangle is relative to the popup list,
    // so that window and not the grid view converts it.
    units.GetItemRect(1, &rc);
    RunSteps(owner, {MoveTo(screen(units, rc.CenterPoint())), "xdotool click 1"});
    ASSERT_EQ(2u, commits.size());
    EXPECT_EQ("left=0.00%", commits[1]);

    // The hot key: its drop-down button, CTRL, a key, a click elsewhere.
    auto* hotkey = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemHotKey, grid.FindItem(CString(u"hotkey"), 0));
    ASSERT_NE(nullptr, hotkey);
    open(hotkey);
    // The first click selects the row, and only then is its drop-down button looked up.
    rc = hotkey->GetItemRect();
    RunSteps(owner, {MoveTo(screen(grid.GetGridView(), CPoint(rc.left + 30, rc.CenterPoint().y))), "xdotool click 1"});
    CXTPPropertyGridInplaceButton* drop = hotkey->GetInplaceButtons()->Find(XTP_ID_PROPERTYGRID_COMBOBUTTON);
    ASSERT_NE(nullptr, drop);
    RunSteps(owner, {MoveTo(screen(grid.GetGridView(), drop->GetRect().CenterPoint())), "xdotool click 1"});
    // The opened panel is found through the keyboard focus. If another kind of window has it, the
    // downcast gives null and the test stops.
    auto* panel = LUM_DYNAMIC_DOWNCAST(CTiPropGridInplacePanelHK, CWnd::FromHandle(GetFocus()));
    ASSERT_NE(nullptr, panel);
    // Entry 0 of the modifier list is CTRL and entry 3 of the key list is D, which together make
    // the CTRL+D expected below.
    panel->GetModifierList()->GetItemRect(0, &rc);
    RunSteps(owner, {MoveTo(screen(*panel->GetModifierList(), rc.CenterPoint())), "xdotool click 1"});
    panel->GetKeyList()->GetItemRect(3, &rc);
    RunSteps(owner, {MoveTo(screen(*panel->GetKeyList(), rc.CenterPoint())), "xdotool click 1"});
    // The click lands on the left end of the same row, outside the panel, and ends the choice. The
    // commit is counted only after it.
    rc = hotkey->GetItemRect();
    RunSteps(owner, {MoveTo(screen(grid.GetGridView(), CPoint(rc.left + 5, rc.CenterPoint().y))), "xdotool click 1"});
    ASSERT_EQ(3u, commits.size());
    EXPECT_EQ("hotkey=CTRL+D", commits[2]);

    owner.during = nullptr;
    grid.DestroyWindow();
    owner.DestroyWindow();
}

} // namespace TiPropGridDisplayTest
