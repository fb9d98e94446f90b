// The menu editor's frame in a headless view: a three-level menu loads
// onto its bars, writing gives the dataset back, and the view hears 1032
// only when the menu changes (an addition, a removal), never on a load.
#include "lumide/controls/menueditor/CQDMEEmbeddedFrame.h"

#include "tests/controls/ControlScenes.h"
#include "tests/controls/menueditor/MenuEditorTestSupport.h"
#include "lumide/controls/menueditor/MenuEditorBars.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/gdi/GdiTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace lumide::menueditor;
using namespace menueditor_test;

namespace CQDMEEmbeddedFrameTest_ns {

// The application object that the scene makes before its first window. The fixture's unique_ptr
// holds it, so it outlives TearDown, where the windows go.
class EditorApp : public CWinApp {
public:
    EditorApp() : CWinApp(u"MenuEditorFrameTest") {}
};

// The levels 0, 1, 2, 0 make File hold Open, Open hold One, and Edit stand beside File. Only Edit
// has an enable column; the other rows leave it out, so a test can see which value reading gives
// them.
const char kMenu[] =
    "<Menu><Dataset id=\"d\"><Rows>"
    "<Row><Col id=\"idcolumn\">File</Col><Col id=\"captioncolumn\">File</Col><Col id=\"levelcolumn\">0</Col></Row>"
    "<Row><Col id=\"idcolumn\">Open</Col><Col id=\"captioncolumn\">Open</Col><Col id=\"levelcolumn\">1</Col></Row>"
    "<Row><Col id=\"idcolumn\">One</Col><Col id=\"captioncolumn\">One</Col><Col id=\"levelcolumn\">2</Col></Row>"
    "<Row><Col id=\"idcolumn\">Edit</Col><Col id=\"captioncolumn\">Edit</Col><Col id=\"levelcolumn\">0</Col>"
    "<Col id=\"enablecolumn\">false</Col></Row>"
    "</Rows></Dataset></Menu>";

// Builds the windows and parses the menu text, but loads nothing: each test calls LoadMenuDataset
// itself, so it decides what the view has heard before its first check.
class EmbeddedFrameScene : public ::testing::Test {
protected:
    // The order matters: the application first, then the view, then the frame, which needs the
    // view's window as its parent. The menu bar must be there as soon as the frame is created,
    // before any menu is loaded. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        app = std::make_unique<EditorApp>();
        view = new LoggingView;
        ASSERT_TRUE(view->Create(nullptr, u"View", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 400)));
        frame = new CQDMEEmbeddedFrame;
        ASSERT_TRUE(frame->Create(nullptr, u"Menu", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), view));
        ASSERT_NE(nullptr, frame->GetMenuBar());
        // The length leaves out the terminating zero that sizeof counts.
        ASSERT_GT(doc.LoadXML(kMenu, static_cast<int>(sizeof kMenu - 1)), 0);
    }
    // Only the view's window is destroyed by hand. The frame is a child window of it and goes with
    // it, so no test destroys the frame itself.
    void TearDown() override
    {
        view->DestroyWindow();
    }
    std::string Written() { return WrittenBy(*frame); }

    std::unique_ptr<EditorApp> app;
    LoggingView* view = nullptr;
    CQDMEEmbeddedFrame* frame = nullptr;
    Cy_XmlDoc doc;
};

TEST_F(EmbeddedFrameScene, AThreeLevelMenuLoadsAndWritesBackWithoutTellingTheView)
{
    EXPECT_TRUE(frame->LoadMenuDataset(Cy_XmlNode(doc.GetRootNode())).complete);
    CQDMEMenuBar* bar = frame->GetMenuBar();
    // Two top items and the closing add entry make three controls, so index 1 is Edit and index 2
    // the entry.
    ASSERT_EQ(3, bar->GetControlCount());
    EXPECT_TRUE(frame->GetCommandBars()->IsCustomizeMode());
    auto* edit = dynamic_cast<CQDMEControlPopup*>(bar->GetControl(1));
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(0, edit->GetEnable());
    EXPECT_TRUE(view->heard.empty());
    // The writer fills in what the rows left out: icon, hotkey and userdata as empty elements,
    // enable as true, checkbox as false. Edit alone keeps the false it was loaded with. The add
    // entries, though they are controls on the bars, give no rows.
    EXPECT_EQ(std::string(kWrittenHead) +
                  "<Row><Col id=\"idcolumn\">File</Col><Col id=\"captioncolumn\">File</Col><Col id=\"levelcolumn\">0</Col>"
                  "<Col id=\"iconcolumn\"/><Col id=\"enablecolumn\">true</Col><Col id=\"checkboxcolumn\">false</Col>"
                  "<Col id=\"hotkeycolumn\"/><Col id=\"userdatacolumn\"/></Row>"
                  "<Row><Col id=\"idcolumn\">Open</Col><Col id=\"captioncolumn\">Open</Col><Col id=\"levelcolumn\">1</Col>"
                  "<Col id=\"iconcolumn\"/><Col id=\"enablecolumn\">true</Col><Col id=\"checkboxcolumn\">false</Col>"
                  "<Col id=\"hotkeycolumn\"/><Col id=\"userdatacolumn\"/></Row>"
                  "<Row><Col id=\"idcolumn\">One</Col><Col id=\"captioncolumn\">One</Col><Col id=\"levelcolumn\">2</Col>"
                  "<Col id=\"iconcolumn\"/><Col id=\"enablecolumn\">true</Col><Col id=\"checkboxcolumn\">false</Col>"
                  "<Col id=\"hotkeycolumn\"/><Col id=\"userdatacolumn\"/></Row>"
                  "<Row><Col id=\"idcolumn\">Edit</Col><Col id=\"captioncolumn\">Edit</Col><Col id=\"levelcolumn\">0</Col>"
                  "<Col id=\"iconcolumn\"/><Col id=\"enablecolumn\">false</Col><Col id=\"checkboxcolumn\">false</Col>"
                  "<Col id=\"hotkeycolumn\"/><Col id=\"userdatacolumn\"/></Row></Rows></Dataset>",
              Written());
}

TEST_F(EmbeddedFrameScene, AnAdditionAndARemovalTellTheViewInOrder)
{
    frame->LoadMenuDataset(Cy_XmlNode(doc.GetRootNode()));
    CQDMEMenuBar* bar = frame->GetMenuBar();
    // The message carries the clicked control as a pointer in WPARAM. Index 2 is the closing
    // entry; the new item goes in before it, so the item now stands at index 2 and the entry moves
    // to 3.
    frame->SendMessage(kSiteAddClicked, reinterpret_cast<WPARAM>(bar->GetControl(2)), 0);
    ASSERT_EQ(4, bar->GetControlCount());
    EXPECT_EQ(u"NewMenu0", bar->GetControl(2)->GetCaption());
    // An addition is told with 1032 alone. The list is cleared before the removal so that the two
    // are judged apart.
    EXPECT_EQ((std::vector<UINT>{1032}), view->heard);
    view->heard.clear();
    EXPECT_TRUE(frame->RemoveItem(dynamic_cast<CQDMEControlPopup*>(bar->GetControl(2))));
    // A removal sends 1031 ahead of the 1032 that reports the change.
    EXPECT_EQ((std::vector<UINT>{1031, 1032}), view->heard);
    EXPECT_EQ(3, bar->GetControlCount());
    // Read-only: the add entry adds nothing.
    view->heard.clear();
    frame->SetReadOnly(1);
    // After the removal index 2 is the closing entry again, so this is the same click that added
    // an item above; only the mode differs.
    frame->SendMessage(kSiteAddClicked, reinterpret_cast<WPARAM>(bar->GetControl(2)), 0);
    EXPECT_EQ(3, bar->GetControlCount());
    EXPECT_TRUE(view->heard.empty());
}

TEST_F(EmbeddedFrameScene, TheMenuBarShowsItsItemsAndFramesTheSelectedOne)
{
    frame->LoadMenuDataset(Cy_XmlNode(doc.GetRootNode()));
    CQDMEMenuBar* bar = frame->GetMenuBar();
    // The rectangles read further down come from this layout, and the selection has to be made
    // before the redraw for its frame to be in the picture.
    frame->RecalcLayout();
    ASSERT_TRUE(SelectItem(bar, 0));
    bar->OnRecalcLayout();
    bar->RedrawBar();
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the pixels are read from the headless picture";
    // Reads one pixel of the bar's composed picture. With no picture, or a point past the right or
    // bottom edge, it gives CLR_INVALID, which equals no RGB value, so a missed read fails the
    // checks that expect black.
    auto pixel = [&](CPoint pt) -> COLORREF {
        plat::headless::Image image;
        if (!plat::headless::GetComposedImage(bar->GetSafeHwnd(), &image) || pt.x >= image.width || pt.y >= image.height)
            return CLR_INVALID;
        // Four bytes a pixel in the order blue, green, red, alpha, with rows following each other
        // unpadded. In a picture 600 wide, the point (3, 5) starts at (5 * 600 + 3) * 4 = 12012.
        // The order is turned round here because RGB takes red first.
        const uint8_t* px = &image.bgra[(static_cast<size_t>(pt.y) * image.width + pt.x) * 4];
        return RGB(px[2], px[1], px[0]);
    };
    // The samples on File are taken 5 pixels below its top, clear of the horizontal edges of both
    // rectangles, so that a step to the right crosses only their left edges: black, gap, black.
    const CRect file = bar->GetControl(0)->GetRect();
    const CRect edit = bar->GetControl(1)->GetRect();
    // Two black rectangles one pixel apart round the selected item.
    EXPECT_EQ(RGB(0, 0, 0), pixel(CPoint(file.left, file.top + 5)));
    EXPECT_NE(RGB(0, 0, 0), pixel(CPoint(file.left + 1, file.top + 5)));
    EXPECT_EQ(RGB(0, 0, 0), pixel(CPoint(file.left + 2, file.top + 5)));
    // The disabled "Edit" checkered.
    EXPECT_NE(pixel(CPoint(edit.left + 1, edit.top + 1)), pixel(CPoint(edit.left + 2, edit.top + 1)));
    // In a one-pixel checker pattern side neighbours differ and diagonal ones match: (1, 1)
    // against (2, 1) in the check before, (1, 1) against (2, 2) here.
    EXPECT_EQ(pixel(CPoint(edit.left + 1, edit.top + 1)), pixel(CPoint(edit.left + 2, edit.top + 2)));
    controlscenes::ExpectShownReference(bar->GetSafeHwnd(), "menueditor/menubar-selected");
    // Read-only: no frame round the selected item.
    frame->SetReadOnly(1);
    // The picture has to be drawn again before it is read. Nothing here has deselected File, so
    // the missing frame is due to the mode.
    bar->RedrawBar();
    EXPECT_NE(RGB(0, 0, 0), pixel(CPoint(file.left, file.top + 5)));
    controlscenes::ExpectShownReference(bar->GetSafeHwnd(), "menueditor/menubar-readonly");
}

TEST_F(EmbeddedFrameScene, APressBesideTheItemsAndAFocusRequestReachTheirEnds)
{
    frame->LoadMenuDataset(Cy_XmlNode(doc.GetRootNode()));
    CQDMEMenuBar* bar = frame->GetMenuBar();
    frame->RecalcLayout();
    bar->OnRecalcLayout();
    ASSERT_TRUE(SelectItem(bar, 0));
    // A press on the menu bar right of "[Click here To Add]": nothing is
    // selected any more, and the view hears 1029.
    const CRect last = bar->GetControl(bar->GetControlCount() - 1)->GetRect();
    // The message is not posted but handed straight to PreTranslateMessage, so its return value
    // shows whether the bar took the press.
    MSG press{};
    press.hwnd = bar->GetSafeHwnd();
    press.message = WM_LBUTTONDOWN;
    // Client coordinates, x in the low word and y in the high word: 20 pixels right of the closing
    // entry and just below its top, so level with the items but on none of them.
    press.lParam = MAKELPARAM(last.right + 20, last.top + 2);
    EXPECT_TRUE(bar->PreTranslateMessage(&press));
    EXPECT_EQ((std::vector<UINT>{1029}), view->heard);
    EXPECT_EQ(nullptr, frame->GetCommandBars()->GetDragControl());
    EXPECT_EQ(nullptr, bar->GetSelected());
    // A press on an item is the kit's: no 1029.
    view->heard.clear();
    const CRect file = bar->GetControl(0)->GetRect();
    press.lParam = MAKELPARAM(file.left + 3, file.top + 3);
    // FALSE leaves the press to normal dispatch, where TRUE above meant that the bar had dealt
    // with it.
    EXPECT_FALSE(bar->PreTranslateMessage(&press));
    EXPECT_TRUE(view->heard.empty());
    // 10326: the control is given the kit's focused state.
    CXTPControl* edit = bar->GetControl(1);
    // Checked beforehand, so that the state found after the message can only come from it.
    EXPECT_FALSE(edit->GetFocused());
    frame->SendMessage(kSiteFocusControl, reinterpret_cast<WPARAM>(edit), 0);
    EXPECT_TRUE(edit->GetFocused());
    frame->SendMessage(kSiteFocusControl, 0, 0);  // no control: nothing
    EXPECT_TRUE(view->heard.empty());
}

// One session in which each step starts from the menu the last one left. Moving or dropping a step
// changes the indices and expected datasets of those after it.
TEST_F(EmbeddedFrameScene, AScriptedUserAddsDragsTogglesAndDeletes)
{
    frame->LoadMenuDataset(Cy_XmlNode(doc.GetRootNode()));
    CQDMEMenuBar* bar = frame->GetMenuBar();
    // The drop-down of a top item, looked up afresh on each call: sub(0) is File's, sub(1) is
    // Edit's.
    auto sub = [&](int index) { return bar->GetControl(index)->GetCommandBar(); };

    // An item under the second top item.
    frame->SendMessage(kSiteAddClicked, reinterpret_cast<WPARAM>(sub(1)->GetControl(0)), 0);
    // Edit had no children, so control 0 of its drop-down was the add entry and the new item
    // becomes its first child, at level 1. The third value of an expected row is its enable state,
    // given here only where it is false.
    EXPECT_EQ(Expected({{"File", 0}, {"Open", 1}, {"One", 2}, {"Edit", 0, false}, {"NewMenu0", 1}}), Written());
    EXPECT_EQ((std::vector<UINT>{1032}), view->heard);

    // Dragged before "Open" in the first drop-down: a copy, then the
    // removal of the dragged item, the view told in order.
    view->heard.clear();
    CXTPCommandBar* file = sub(0);
    // Gives the controls of the drop-down rows of 20 pixels by hand: Open from 0 to 20, the add
    // entry from 20 to 40. The drop point (10, 5) used below therefore falls on Open, near its
    // top.
    for (int i = 0; i < file->GetControlCount(); ++i)
        file->GetControl(i)->SetRect(CRect(0, i * 20, 100, i * 20 + 20));
    auto* bars = dynamic_cast<CQDMECommandBars*>(frame->GetCommandBars());
    ASSERT_NE(nullptr, bars);
    // The runner ends the drag at once with a fixed bar and point, so the test needs no mouse
    // movement.
    bars->SetDragRunner([file](CXTPControl*, CPoint) { return CQDMECommandBars::DropPlace{file, CPoint(10, 5)}; });
    // Control 0 of Edit's drop-down is now NewMenu0 and no longer the add entry, which is why the
    // cast gives an item that can be dragged.
    dynamic_cast<CQDMEControlPopup*>(sub(1)->GetControl(0))->CustomizeStartDrag(CPoint(0, 0));
    EXPECT_EQ(Expected({{"File", 0}, {"NewMenu0", 1}, {"Open", 1}, {"One", 2}, {"Edit", 0, false}}), Written());
    // The moved item keeps the id NewMenu0. No 1031 is heard, unlike with RemoveItem, although the
    // dragged item is taken off its old bar.
    EXPECT_EQ((std::vector<UINT>{1030, 1032, 1025}), view->heard);

    // "enable" through the item.
    auto* open = dynamic_cast<CQDMEControlPopup*>(file->GetControl(1));
    // Open stands at index 1 now that NewMenu0 is in front of it.
    ASSERT_NE(nullptr, open);
    open->SetEnable(0);
    // Only Open's own row turns false; One, which lies below it, is still written as enabled.
    EXPECT_EQ(Expected({{"File", 0}, {"NewMenu0", 1}, {"Open", 1, false}, {"One", 2}, {"Edit", 0, false}}), Written());

    // Delete on the selected item.
    view->heard.clear();
    ASSERT_TRUE(SelectItem(file, 0));
    MSG key{};
    key.hwnd = frame->GetSafeHwnd();
    key.message = WM_KEYDOWN;
    // 46 is the virtual key code of Delete.
    key.wParam = 46;
    EXPECT_TRUE(frame->PreTranslateMessage(&key));
    EXPECT_EQ(Expected({{"File", 0}, {"Open", 1, false}, {"One", 2}, {"Edit", 0, false}}), Written());
    // Removal by key tells the view the same two messages in the same order as a direct call of
    // RemoveItem.
    EXPECT_EQ((std::vector<UINT>{1031, 1032}), view->heard);
}

} // namespace CQDMEEmbeddedFrameTest_ns
