// The IDE controls' scenes against their reference pictures (drawn with
// the bundled font set): the filter tree unfiltered and filtered, the tab
// strip with the zoom bar and the zoom button in its theme, captions over
// a group box and a validating edit, and the toolbox of an empty list.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/controls/edit/QDValidEdit.h"
#include "lumide/controls/tab/QdTabCtrl.h"
#include "lumide/controls/tab/QdZoomButton.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "lumide/controls/tree/QDFilterTree.h"
#include "lumide/images/CQDImageListArray.h"
#include "lummfc/controls/CScrollBar.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

namespace ControlScenesTest {

using wizardharness::ExpectReferencePicture;
using wizardharness::Pump;

// Builds IDE controls as children of the fixture's holder window, fills them with fixed data and
// compares the result with stored pictures. The tests follow one path: create, fill, pump the
// messages, take the picture, tear down. The picture is of one control or, where several share a
// scene, of the whole holder. The controls are locals of the test while holder lives on until
// TearDown, so the tests end by destroying or unsubclassing the control windows.
class ControlScenes : public controlsharness::HolderTest {};

TEST_F(ControlScenes, FilterTreeBeforeAndAfterAFilter)
{
    CQDFilterTree tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                TVS_SHOWSELALWAYS,
                            CRect(0, 0, 200, 160), &holder, 3401));
    // The filtered copy is made while the tree is still empty; the items below go into the tree
    // itself.
    ASSERT_TRUE(tree.CreateFilteredCopy(&holder));
    const HTREEITEM project = tree.InsertItem("Project 'orders'", 0, nullptr, 0, TVI_ROOT);
    const HTREEITEM base = tree.InsertItem("Base", 2, nullptr, 0, project);
    tree.InsertItem("Main.xfdl", 38, nullptr, 0, base);
    tree.InsertItem("Orders.xfdl", 38, nullptr, 0, base);
    const HTREEITEM lib = tree.InsertItem("Lib", 2, nullptr, 0, project);
    const HTREEITEM manage = tree.InsertItem("manage.js", 47, nullptr, 0, lib);
    tree.InsertItem("util.js", 47, nullptr, 0, lib);
    tree.ExpandAll(project, TRUE);
    tree.SelectItem(manage, TRUE, TRUE);
    Pump();
    ExpectReferencePicture(tree.GetSafeHwnd(), "scenes/filter-tree");

    // "ma" stands in manage.js as written but in Main.xfdl only if case is ignored, so the picture
    // also pins how case is treated. Orders.xfdl and util.js hold no match.
    tree.MarkVisible("ma", project);
    tree.ShowFiltered(true, true);
    tree.ExpandAll(project, TRUE);
    Pump();
    ExpectReferencePicture(tree.GetSafeHwnd(), "scenes/filter-tree-ma");
    tree.DeleteAllItems();
    tree.DestroyWindow();
}

TEST_F(ControlScenes, TabStripZoomBarAndZoomButton)
{
    CQdZoomTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 120), &holder, 3402));
    CWnd pages[2];
    const char16_t* captions[] = {u"Design", u"Source"};
    for (int i = 0; i < 2; ++i) {
        // The pages are children of the tab control and start without WS_VISIBLE, so a page
        // appears only once something shows it.
        pages[i].CreateEx(0, u"Static", u"", WS_CHILD, 0, 0, 10, 10, tabs.GetSafeHwnd(), nullptr);
        tabs.AddControl(captions[i], &pages[i]);
    }
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 124, 200, 140), &holder, 3403));
    // Range before position, since a position is held within the range in force: 82 lies inside 0
    // to 240. The range call leaves the drawing to the position call.
    bar.SetScrollRange(0, 240, FALSE);
    bar.SetScrollPos(82);
    CQdZoomButton button;
    ASSERT_TRUE(button.Create(u"75%", WS_CHILD | WS_VISIBLE, CRect(204, 122, 284, 142), &holder, 3404));
    button.SetTheme(new CQdZoomButtonTheme);
    button.SetPushButtonStyle(xtpButtonSplitDropDown);
    Pump();
    ExpectReferencePicture(holder.GetSafeHwnd(), "scenes/tabs-zoom");
    button.DestroyWindow();
    bar.DestroyWindow();
    tabs.DestroyWindow();
}

TEST_F(ControlScenes, CaptionsGroupBoxEditAndToolbox)
{
    CQDGroupBox group;
    // Box, caption and edit are siblings under holder; only their positions put the last two
    // inside the box. It spans 4 to 184 across, the edit ends at 176, and the toolbox starts clear
    // of it at 190.
    ASSERT_TRUE(group.SubclassWindow(CreateWindowExW(0, u"Button", u"Output", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 4,
                                                     4, 180, 90, holder.GetSafeHwnd(), nullptr, nullptr, nullptr)));
    group.SetCaptionFontWeight(700);
    CQDStaticCaption caption;
    ASSERT_TRUE(caption.SubclassWindow(CreateWindowExW(0, u"Static", u"Name", WS_CHILD | WS_VISIBLE, 14, 30, 60, 20,
                                                       holder.GetSafeHwnd(), nullptr, nullptr, nullptr)));
    caption.SetCaptionFontWeight(700);
    CQDValidEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(CreateWindowExW(0, u"Edit", u"Form_1", WS_CHILD | WS_VISIBLE | WS_BORDER, 76, 28,
                                                    100, 22, holder.GetSafeHwnd(), nullptr, nullptr, nullptr)));
    CQDCompToolBox toolbox;
    ASSERT_TRUE(toolbox.CreateToolBox(3405, &holder));
    toolbox.MoveWindow(190, 4, 150, 120);
    CBasicCompList list;
    // Fixed answers in place of the IDE's: every class gets the same group and kind, whatever its
    // name.
    struct NoShell : CQDToolBoxShell {
        int GetClassGroup(const CString&) override { return 6; }
        int GetComponentClassKind(const CString&) override { return 1; }
        CString GetUserClassKindText(const CString&) override { return CString(); }
        bool ShowSupportedOnly() override { return false; }
    } shell;
    toolbox.RebuildToolBox(list, shell);
    Pump();
    ExpectReferencePicture(holder.GetSafeHwnd(), "scenes/captions-toolbox");
    toolbox.DestroyWindow();
    // These windows were made by CreateWindowExW and only attached to the objects. Unsubclassing
    // detaches them, and they go when holder is destroyed.
    edit.UnsubclassWindow();
    caption.UnsubclassWindow();
    group.UnsubclassWindow();
}

// The toolbox over the IDE's image list 0, its components numbered as the
// shipped component information numbers their images: each shows its
// own icon (Static its label, Combo its drop-down box, Grid its grid).
TEST_F(ControlScenes, ToolboxItemsShowTheirComponentsIcons)
{
    // Declared before the toolbox, so it is destroyed after it and the image list handed over
    // outlives the toolbox.
    CQDImageListArray lists;
    ASSERT_TRUE(lists.BuildImageLists());
    CQDCompToolBox toolbox;
    toolbox.SetToolBoxImages(lists.GetImageList(0));
    ASSERT_TRUE(toolbox.CreateToolBox(3406, &holder));
    toolbox.MoveWindow(4, 4, 150, 220);
    const struct {
        const char* name;
        // The number goes into an XML attribute, so it is kept as text. The numbers do not follow
        // row order: Grid is the third row with image 1, so icons picked by position would change
        // the picture.
        const char* image;
    } components[] = {{"Static", "8"}, {"Combo", "5"}, {"Grid", "1"}, {"Button", "2"}, {"Edit", "3"},
                      {"CheckBox", "4"}, {"Radio", "7"}, {"Calendar", "12"}, {"Tab", "11"}, {"Chart", "15"}};
    CBasicCompList list;
    for (const auto& component : components) {
        // Nodes made with no document belong to this loop; the frees below also release their
        // properties. The toolbox is rebuilt after that, from what the list took over.
        xmlNodePtr entry = xmlNewNode(nullptr, BAD_CAST "Component");
        xmlNodePtr information = xmlNewNode(nullptr, BAD_CAST "ComponentInfo");
        xmlNewProp(entry, BAD_CAST "id", BAD_CAST component.name);
        xmlNewProp(entry, BAD_CAST "classname", BAD_CAST component.name);
        xmlNewProp(information, BAD_CAST "image", BAD_CAST component.image);
        ASSERT_GE(list.AddComponent(entry, information, 0), 0);
        xmlFreeNode(entry);
        xmlFreeNode(information);
    }
    struct NoShell : CQDToolBoxShell {
        int GetClassGroup(const CString&) override { return 6; }
        int GetComponentClassKind(const CString&) override { return 1; }
        CString GetUserClassKindText(const CString&) override { return CString(); }
        bool ShowSupportedOnly() override { return false; }
    } shell;
    toolbox.RebuildToolBox(list, shell);
    Pump();
    ExpectReferencePicture(toolbox.GetSafeHwnd(), "scenes/toolbox-icons");
    toolbox.DestroyWindow();
}

}  // namespace ControlScenesTest
