// The form view's layout display over the real view and canvas host: the
// canvas alone for one layout, the layout bar over it for two, the tab
// captions, the design status when the design page is entered, the bar's
// news of another layout and a container's own layout applied to it.
#include "tests/formdesigner/view/FormViewScene.h"

#include "tests/controls/ControlScenes.h"
#include "tests/TiBoxAnswer.h"

#include "lumide/formdesigner/view/FormViewLayouts.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "platform/window/WindowBackend.h"

namespace form_design_view_test {

namespace {

// The sizes the tests expect come from here: D starts at 300x150 and its "narrow" layout is
// 180x90, the form's "phone" is 360x640 with two steps, and the default layout has three steps but
// no size of its own. "narrow" gives no left or top, which is why applying it must leave D's
// position alone.
constexpr char kTwoLayouts[] =
    "    <Layouts>\n"
    "      <Layout stepcount=\"3\">\n"
    "        <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>\n"
    "        <Div id=\"D\" left=\"20\" top=\"120\" width=\"300\" height=\"150\">\n"
    "          <Layout>\n"
    "            <Button id=\"E\" left=\"10\" top=\"10\" width=\"60\" height=\"24\" text=\"E\"/>\n"
    "          </Layout>\n"
    "          <Layout name=\"narrow\" width=\"180\" height=\"90\"/>\n"
    "        </Div>\n"
    "      </Layout>\n"
    "      <Layout name=\"phone\" width=\"360\" height=\"640\" stepcount=\"2\"/>\n"
    "    </Layouts>\n";

// Returns the root element of a new document, or null when the text does not parse. The node lives
// inside that document, so the caller has to release the whole document through the node's doc
// pointer once it has finished with the node.
xmlNode* Element(const char* text)
{
    xmlDoc* doc = xmlReadMemory(text, int(std::strlen(text)), nullptr, nullptr, XML_PARSE_NONET);
    return doc ? xmlDocGetRootElement(doc) : nullptr;
}

}  // namespace

// The style number picks the parts of the caption: 0 gives screen and size, 1 name and size, 2
// screen and name, 3 the size, 4 the name, and the unknown 9 gives the same as 1. Without a name,
// or with an empty one, the caption is "Default" in the styles tried. Width and height are copied
// as written, so " 80%" keeps its blank and a missing value leaves its side of the "x" empty.
TEST(FormViewLayoutCaption, Captions)
{
    // The screen id differs from the name, so a caption built from the wrong attribute shows up.
    constexpr char kPhone[] = "<Layout name=\"phone\" screenid=\"Galaxy\" width=\"360\" height=\"640\"/>";
    const struct {
        const char* layout;
        int style;
        const char* caption;
    } rows[] = {
        {"<Layout/>", 1, "Default"},
        {"<Layout/>", 3, "Default"},
        {"<Layout name=\"\" width=\"10\"/>", 1, "Default"},
        {"<Layout name=\"phone\" width=\"360\" height=\"640\"/>", 1, "phone [360x640]"},
        {"<Layout name=\"x\"/>", 1, "x [x]"},
        {"<Layout name=\"wide\" width=\"1024\"/>", 1, "wide [1024x]"},
        {"<Layout name=\"pc\" width=\" 80%\" height=\"abc\"/>", 1, "pc [ 80%xabc]"},
        {kPhone, 0, "Galaxy [360x640]"},
        {kPhone, 2, "Galaxy.phone"},
        {kPhone, 3, "360x640"},
        {kPhone, 4, "phone"},
        {kPhone, 9, "phone [360x640]"},
    };
    for (const auto& row : rows) {
        xmlNode* layout = Element(row.layout);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(lumide::formview::LayoutCaption(layout, row.style).ToUtf8(), row.caption) << row.layout << row.style;
        // The caption must be compared before this, since freeing the document also frees the
        // layout element it was made from.
        xmlFreeDoc(layout->doc);
    }
    // No element at all gives an empty caption, not the "Default" of an element without a name.
    EXPECT_TRUE(lumide::formview::LayoutCaption(nullptr).IsEmpty());
}

class FormViewLayouts : public FormViewFixture {
protected:
    // The form text has to be in place before the view is opened on it. Version 1.5 suits bodies
    // with a Layouts element as well as those with bare Layout elements.
    CFormDesignView* OpenWith(const char* layouts)
    {
        UseForm(FormWith("FDL", "1.5", layouts));
        return OpenView();
    }
    // Reads the captions back from the tab control itself, not from the layouts, so it sees what
    // the user sees. The closing "+" tab is among them: a default and one named layout give three
    // entries.
    std::vector<std::string> BarCaptions(CFormDesignView& view)
    {
        std::vector<std::string> out;
        CQdSubTabCtrl& tabs = view.GetLayoutBar().GetTabCtrl();
        for (int i = 0; i < tabs.GetItemCount(); ++i) {
            // Cleared for each tab, since the result of GetItem is dropped: a failed read then
            // gives an empty caption and not the one of the tab before. A caption has room for 63
            // characters and the terminator.
            char16_t text[64] = {};
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = text;
            item.cchTextMax = 64;
            (void)tabs.GetItem(i, &item);
            out.push_back(CString(text).ToUtf8());
        }
        return out;
    }
};

TEST_F(FormViewLayouts, OneLayoutShowsTheCanvasAloneTwoShowTheBar)
{
    CFormDesignView* view = OpenWith(kOneLayout);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->IsLayoutBarShown(), 0);
    // The design page of the tab control holds either the canvas host or the layout bar, and this
    // tells which of the two it is at the moment.
    EXPECT_EQ(view->GetPageTabs().GetView(kDesignPage), view->GetCanvasHost());
    EXPECT_TRUE(view->GetCanvasHost()->IsWindowVisible());
    EXPECT_FALSE(view->GetLayoutBar().IsWindowVisible());
    // Each record pairs a layout element with a flag that is true for the default layout; the last
    // record is the layout applied last.
    ASSERT_FALSE(layoutRecords.empty());
    EXPECT_TRUE(layoutRecords.back().second) << "the one layout is the default record";
    EXPECT_NE(layoutRecords.back().first, nullptr);

    // A second layout added, the page arranged again.
    _xmlNode* form = CFormDesignView::FormElementOf(view->GetCanvasHost()->GetFormDoc());
    // Taking the parent of the first layout puts the new one beside it wherever this form keeps
    // its layouts. xmlNewChild appends, so the default stays first and "phone" becomes tab 1.
    _xmlNode* layouts = lumide::formview::LayoutsOf(form).front()->parent;
    xmlNode* phone = xmlNewChild(layouts, nullptr, BAD_CAST "Layout", nullptr);
    xmlSetProp(phone, BAD_CAST "name", BAD_CAST "phone");
    xmlSetProp(phone, BAD_CAST "width", BAD_CAST "360");
    xmlSetProp(phone, BAD_CAST "height", BAD_CAST "640");
    // The element was added to the tree behind the view's back, so the view has to be told to look
    // at the layouts again before the bar can appear.
    view->ArrangeDesignPage();
    EXPECT_EQ(view->IsLayoutBarShown(), 1);
    EXPECT_EQ(view->GetPageTabs().GetView(kDesignPage), &view->GetLayoutBar());
    EXPECT_EQ(BarCaptions(*view), (std::vector<std::string>{"Default", "phone [360x640]", "+"}));
    EXPECT_EQ(view->GetCanvasHost()->GetParent(), &view->GetLayoutBar()) << "the canvas under the tabs";
    EXPECT_TRUE(view->GetLayoutBar().IsWindowVisible());
    EXPECT_TRUE(view->GetCanvasHost()->IsWindowVisible());
    CRect tabs;
    CRect canvas;
    // Window rectangles are in screen coordinates, so the two can be compared although the windows
    // have different parents.
    view->GetLayoutBar().GetTabCtrl().GetWindowRect(&tabs);
    view->GetCanvasHost()->GetWindowRect(&canvas);
    EXPECT_GT(canvas.top, tabs.top) << "below the tab row";
    // The bar's tab row as it drew itself, headless and on a display (the
    // canvas covers the rest of the tab control).
    const HWND tabRow = view->GetLayoutBar().GetTabCtrl().GetSafeHwnd();
    ::RedrawWindow(tabRow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // The redraw just before uses RDW_UPDATENOW, which paints before it returns, so the pixels
    // read from here on show the tabs as they are now and not a frame from before the change.
    plat::headless::Image drawn;
    if (controlscenes::OnDisplay()) {
        plat::WindowPixels presented;
        ASSERT_TRUE(plat::ReadPresentedPixels(tabRow, &presented));
        drawn.width = presented.width;
        drawn.height = presented.height;
        drawn.bgra = std::move(presented.bgra);
        // The fourth byte of each pixel is its alpha: bytes 3, 7, 11 and so on become opaque, so
        // the comparison does not depend on what the display left there.
        for (size_t i = 3; i < drawn.bgra.size(); i += 4)
            drawn.bgra[i] = 255;
    } else {
        ASSERT_TRUE(plat::headless::GetComposedImage(tabRow, &drawn));
    }
    // Checked before the cut, because on a shorter image the resize below would add zero bytes
    // instead of dropping rows.
    ASSERT_GE(drawn.height, 26);
    drawn.height = 26;
    // Four bytes a pixel, 26 rows: a width of 500 keeps the first 52000 bytes, the tab row, and
    // drops what lies under it.
    drawn.bgra.resize(size_t(drawn.width) * 4 * 26);
    controlscenes::ExpectReference(drawn, "formview/form-view-layout-tabs");

    // Back to one layout: the canvas alone again, the default applied.
    xmlUnlinkNode(phone);
    // xmlFreeNode does not take a node out of its tree, so the unlink has to come first or the
    // parent would still point at freed memory. The pointer must not be used after this.
    xmlFreeNode(phone);
    view->ArrangeDesignPage();
    EXPECT_EQ(view->IsLayoutBarShown(), 0);
    EXPECT_EQ(view->GetPageTabs().GetView(kDesignPage), view->GetCanvasHost());
    // With the bar gone the canvas host is a child of the view again; left under the hidden bar it
    // would be hidden too.
    EXPECT_EQ(view->GetCanvasHost()->GetParent(), view);
    EXPECT_TRUE(view->GetCanvasHost()->IsWindowVisible());
    EXPECT_FALSE(view->GetLayoutBar().IsWindowVisible());
    EXPECT_EQ(view->GetLayoutBar().GetSelectedIndex(), 0);
    EXPECT_EQ(view->GetCurrentPage(), kDesignPage);
}

TEST_F(FormViewLayouts, EnteringTheDesignPageAndShowingLayouts)
{
    CFormDesignView* view = OpenWith(kTwoLayouts);
    ASSERT_NE(view, nullptr);
    CQDPIDFormBase* form = view->GetDesignForm();
    // Collects the objects the view asks the tree to show, in order; the checks below look at the
    // last one.
    std::vector<Cy_Object*> shown;
    CFormDesignView::Site().showTreeObject = [&](CFormDesignView* in, Cy_Object* object) {
        EXPECT_EQ(in, view);
        shown.push_back(object);
    };

    // The layout bar shows the named layout: its size and steps.
    ASSERT_EQ(view->SelectLayoutTab(1), 1);
    // These are the attributes of the "phone" layout as written: width 360, height 640, stepcount
    // 2.
    EXPECT_EQ(view->GetDesignSize().width, 360);
    EXPECT_EQ(view->GetDesignSize().height, 640);
    EXPECT_EQ(view->GetDesignSize().steps, 2);
    EXPECT_EQ(form->GetSelectedCompCount(), 0) << "nothing visible was selected: the form";
    // The default layout: -1, -1 and no steps; the form keeps its size.
    ASSERT_EQ(view->SelectLayoutTab(0), 1);
    EXPECT_EQ(view->GetDesignSize().width, -1);
    EXPECT_EQ(view->GetDesignSize().height, -1);
    // Showing the default layout through the bar reports no steps although its stepcount is 3. The
    // 3 appears further down, when the design page is entered without the bar.
    EXPECT_EQ(view->GetDesignSize().steps, 0);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(form).right - Cy_PIDFormBase::GetRect(form).left, 400)
        << "the form's own width again";

    // Entering the design page without the bar and nothing selected: the
    // form selected and shown, the default layout's steps.
    view->SetLayoutBarShown(0);
    (void)form->ClearTracker(nullptr);
    // The selection was cleared just before, so the form itself has to be picked; with a component
    // still marked this would not test that case.
    view->PrepareDesignPage(true);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), form);
    EXPECT_EQ(form->GetSelectedCompCount(), 0);
    // The form's own mark is a tracker but does not count as a selected component, so the count is
    // 0 while the main tracker is set.
    EXPECT_NE(form->GetMainTracker(), nullptr) << "the form's mark";
    EXPECT_EQ(view->GetDesignSize().steps, 3);

    // A selected component shows with its place in the panes.
    std::map<int, std::string> panes;
    // The hook writes into the local map, so it is taken off again at the end of the test before
    // the map goes away.
    frameSites.setStatusText = [&](int pane, const Cy_XString& text) { panes[pane] = text.GetString(); };
    Cy_Object* a = form->GetObjectByIDList(Cy_XString("A"));
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    form->SetFocusFormLayout();
    view->RefreshDesignStatus();
    EXPECT_EQ(shown.back(), a);
    // Pane 3 takes "left,top" and pane 4 "widthxheight", so A at 40, 30 with a size of 100 by 40
    // gives "40,30" and "100x40".
    EXPECT_EQ(panes[3], "40,30");
    EXPECT_EQ(panes[4], "100x40");
    frameSites.setStatusText = nullptr;
}

TEST_F(FormViewLayouts, ApplyingADivsNamedLayoutSizesIt)
{
    CFormDesignView* view = OpenWith(kTwoLayouts);
    ASSERT_NE(view, nullptr);
    CQDPIDFormBase* form = view->GetDesignForm();
    Cy_Object* div = form->GetObjectByIDList(Cy_XString("D"));
    ASSERT_NE(div, nullptr);
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, div, 0), 1);
    CTiUndoItemList* undo = view->GetDesignUndoList();
    // Kept so that the check below counts the groups the command adds, whatever the list held
    // before.
    const int groupsBefore = undo->Count();

    (void)view->OnCmdMsg(34888, CN_COMMAND, nullptr, nullptr);
    Cy_Rect rect = Cy_PIDFormBase::GetRect(div);
    // D shrinks from 300x150 to the 180x90 of "narrow", while left stays 20 because that layout
    // does not set it.
    EXPECT_EQ(rect.right - rect.left, 180) << "the layout's width";
    EXPECT_EQ(rect.bottom - rect.top, 90);
    EXPECT_EQ(rect.left, 20);
    EXPECT_NE(DocumentText(*view).find("<Div id=\"D\" left=\"20\" top=\"120\" width=\"180\" height=\"90\">"),
              std::string::npos);
    // Count on the list gives the groups and Count on the item the changes inside one, so this
    // pins a single undo step holding two changes.
    ASSERT_EQ(undo->Count(), groupsBefore + 1) << "one group committed";
    EXPECT_EQ(undo->GetUndoItem()->Count(), 2) << "width and height recorded";

    (void)view->OnCmdMsg(34889, CN_COMMAND, nullptr, nullptr);
    rect = Cy_PIDFormBase::GetRect(div);
    // The neighbouring command addresses a second named layout; D has just one, so the rectangle
    // must come out as before.
    EXPECT_EQ(rect.right - rect.left, 180) << "no second named layout: nothing";
}

// A layout added from the view's command, in both places a form keeps its
// layouts: the strip comes, shows it and moves the form's components to
// its positions; one Undo takes it away again to the byte, Redo brings it
// back; a layout deleted from the strip is one more undo step.
TEST_F(FormViewLayouts, AddingAndDeletingLayoutsInTheViewAreUndoneInOneStep)
{
    // Both bodies have button A at left 40 in the default layout, so the same checks serve for
    // either place.
    const char* const bodies[] = {
        kOneLayout,
        "    <Layouts>\n      <Layout>\n        <Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" "
        "text=\"A\"/>\n      </Layout>\n    </Layouts>\n",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        CFormDesignView* view = OpenWith(body);
        ASSERT_NE(view, nullptr);
        const std::string before = DocumentText(*view);
        int asked = 0;
        // Stands in for the user at the dialog: it fills the new layout's element and answers OK.
        // The button with the id "A" inside it gives that layout's own position 5, 6 for the
        // component the default layout has at 40, 30.
        view->SetAddLayoutDialog([&asked](CTiObject*, _xmlNode* layout) {
            ++asked;
            Cy_XmlNode(layout).SetAttrStr("name", "Phone");
            Cy_XmlNode(layout).SetAttrStr("screenid", "");
            Cy_XmlNode(layout).SetAttrStr("width", "360");
            Cy_XmlNode(layout).SetAttrStr("height", "640");
            _xmlNode* moved = Cy_XmlNode(layout).AppendChild("Button");
            Cy_XmlNode(moved).SetAttrStr("id", "A");
            Cy_XmlNode(moved).SetAttrStr("left", "5");
            Cy_XmlNode(moved).SetAttrStr("top", "6");
            return int(IDOK);
        });
        (void)view->OnCmdMsg(lumide::wizards::kCmdAddLayout, CN_COMMAND, nullptr, nullptr);
        ASSERT_EQ(asked, 1);
        ASSERT_EQ(view->IsLayoutBarShown(), 1);
        CDlgLayout& strip = view->GetLayoutBar();
        EXPECT_EQ(BarCaptions(*view), (std::vector<std::string>{"Default", "Phone [360x640]", "+"}));
        EXPECT_EQ(strip.GetSelectedIndex(), 1);
        EXPECT_EQ(view->IsNamedLayoutMode(), 1);
        ASSERT_FALSE(layoutRecords.empty());
        // The last layout applied must be the very element behind tab 1, and not flagged as the
        // default.
        EXPECT_EQ(layoutRecords.back(), std::make_pair(strip.GetElementOfTab(1), false));
        Cy_Object* a = view->GetDesignForm()->GetObjectByIDList(Cy_XString("A"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Cy_PIDFormBase::GetRect(a).left, 5) << "the layout's own position";
        EXPECT_EQ(Cy_PIDFormBase::GetRect(a).top, 6);

        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), before) << "one step, to the byte";
        EXPECT_EQ(view->IsLayoutBarShown(), 0);
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(view->IsLayoutBarShown(), 1);
        EXPECT_EQ(BarCaptions(*view), (std::vector<std::string>{"Default", "Phone [360x640]", "+"}));
        // Taken after Redo, so that undoing the deletion below can be compared with the complete
        // document that holds the layout.
        const std::string added = DocumentText(*view);

        // Delete from the strip: the strip goes with the last named layout.
        strip.SelectLayoutByName(Cy_XString("Phone"));
        // The delete command names no layout, so the right tab has to be selected before it is
        // sent.
        ASSERT_EQ(strip.GetSelectedIndex(), 1);
        strip.SendMessage(WM_COMMAND, lumide::wizards::kCmdDeleteLayout, 0);
        EXPECT_EQ(view->IsLayoutBarShown(), 0);
        EXPECT_EQ(view->IsNamedLayoutMode(), 0);
        EXPECT_EQ(DocumentText(*view), before);
        // Deleting the shown layout brings the default one back, and A moves from 5 to its 40
        // there.
        EXPECT_EQ(Cy_PIDFormBase::GetRect(view->GetDesignForm()->GetObjectByIDList(Cy_XString("A"))).left, 40);
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), added);
        EXPECT_EQ(view->IsLayoutBarShown(), 1);
    }
}

// A named layout deleted from the middle of the form's layouts comes back
// at its own place on Undo, in both places a form keeps its layouts.
TEST_F(FormViewLayouts, ADeletedLayoutComesBackAtItsPlace)
{
    constexpr char kButton[] =
        "<Button id=\"A\" left=\"40\" top=\"30\" width=\"100\" height=\"40\" text=\"A\"/>";
    // "phone" has a layout before it and "tablet" after it, so putting it back at the end would
    // swap the two and change the saved text.
    const std::string named = "<Layout name=\"phone\" width=\"360\" height=\"640\"/>"
                              "<Layout name=\"tablet\" width=\"800\" height=\"600\"/>";
    const std::string bodies[] = {
        std::string("    <Layout>") + kButton + "</Layout>" + named + "\n    <Bind/>\n",
        std::string("    <Layouts><Layout>") + kButton + "</Layout>" + named + "</Layouts>\n    <Bind/>\n",
    };
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body);
        CFormDesignView* view = OpenWith(body.c_str());
        ASSERT_NE(view, nullptr);
        const std::string before = DocumentText(*view);
        // No layout is added here that would bring the strip up, so the test asks for it before
        // picking a tab.
        view->SetLayoutBarShown(1);
        CDlgLayout& strip = view->GetLayoutBar();
        strip.SelectLayoutByName(Cy_XString("phone"));
        ASSERT_EQ(strip.GetSelectedIndex(), 1);
        strip.SendMessage(WM_COMMAND, lumide::wizards::kCmdDeleteLayout, 0);
        const std::string deleted = DocumentText(*view);
        ASSERT_EQ(deleted.find("phone"), std::string::npos);
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), before);
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(DocumentText(*view), deleted);
        // A second Undo after Redo shows that the place is still known when the deletion has been
        // replayed, not just the first time.
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), before);
    }
}

// The engine instance of a layout's screen, as the engine set is asked
// for it: only when the screen differs from the one shown; and a pending
// tab-order edit kept by Cancel keeps the tab before.
TEST_F(FormViewLayouts, ATabsScreenPicksItsEngineAndAPendingEditCanKeepTheTab)
{
    CFormDesignView* view = OpenWith(
        "    <Layouts>\n      <Layout screenid=\"Desktop\">\n        <Button id=\"A\" left=\"40\" top=\"30\" "
        "width=\"100\" height=\"40\"/>\n      </Layout>\n"
        "      <Layout name=\"phone\" screenid=\"Phone,Tablet\" width=\"360\" height=\"640\"/>\n"
        "      <Layout name=\"pad\" screenid=\"Phone\" width=\"768\" height=\"1024\"/>\n    </Layouts>\n");
    ASSERT_NE(view, nullptr);
    // Knows one screen, "Phone", whose theme file is a.jtheme. The default layout's "Desktop" is
    // not among the screens, so it has to fall back on the launch target.
    struct Sources : lumide::wizards::ScreenKeySources {
        Cy_ObjectPtrT<Cy_XmlDoc> info{new Cy_XmlDoc()};
        _xmlNode* ScreenInfo() override { return Cy_XmlNode(info->GetRootNode()).GetFirstChild(); }
        std::vector<std::pair<Cy_XString, Cy_XString>> ApplicationThemes() override
        {
            return {{Cy_XString("a"), Cy_XString("a.jtheme")}};
        }
        Cy_XString ProjectFolder() override { return Cy_XString(); }
        Cy_XString LaunchTarget() override { return Cy_XString("Desktop Target"); }
        // Says yes to any key, so the choice of key depends on the screen alone.
        bool HasEngineInstance(const Cy_XString&) override { return true; }
    } sources;
    ASSERT_TRUE(sources.info->LoadXML(
        "<Application><ScreenInfo><Screen name=\"Phone\" themeid=\"a.jtheme\"/></ScreenInfo></Application>", -1));
    // The view is given the address of a local object, so the pointer is taken away again at the
    // end of the test.
    view->SetScreenKeySources(&sources);
    std::vector<std::string> keys;
    // The former hook is kept for two reasons: the recording one passes each request on to it, so
    // that engines are still found, and it is put back at the end because the recorder refers to
    // the local list.
    auto engines = frameSites.platformGlobal;
    frameSites.platformGlobal = [&keys, engines](const Cy_XString& key) {
        keys.push_back(key.GetString() ? key.GetString() : "");
        return engines ? engines(key) : nullptr;
    };
    CDlgLayout& strip = view->GetLayoutBar();
    // Selects a tab and returns the engine keys asked for during that switch. Empty keys are
    // dropped and equal neighbours merged, so a.jtheme asked for twice counts once, whereas a
    // change to another key and back would still show as three entries.
    auto keysOf = [&](int tab) {
        keys.clear();
        (void)strip.SelectTab(tab);
        // The layout manager is always the default engine's (the empty
        // key); the theme applied again asks for the switch's engine again.
        std::erase(keys, std::string());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        return keys;
    };
    EXPECT_EQ(keysOf(1), std::vector<std::string>{"a.jtheme"}) << "the first screen of the list";
    // The canvas's edits see the named layout and refresh its caption.
    FormCtrlView& canvasView = *view;
    ASSERT_EQ(canvasView.GetShownFormLayout(), strip.GetElementOfTab(1));
    // Changing the attribute is not enough for the tab; the caption is made again by the
    // UpdateLayoutTab call that follows.
    Cy_XmlNode(strip.GetElementOfTab(1)).SetAttrStr("width", "375");
    canvasView.UpdateLayoutTab(strip.GetElementOfTab(1));
    EXPECT_EQ(strip.GetTabText(1).ToUtf8(), "phone [375x640]");
    EXPECT_EQ(std::string(strip.GetScreenId().GetString()), "Phone,Tablet");
    EXPECT_EQ(keysOf(2), std::vector<std::string>{"a.jtheme"}) << "another screen id, the same screen";
    EXPECT_EQ(keysOf(0), std::vector<std::string>{"Desktop Target"}) << "no such screen: the launch target";
    EXPECT_EQ(keysOf(0), std::vector<std::string>{}) << "the same tab again: no switch";

    // A tab-order edit pending: "Save changes?" answered Cancel keeps Default
    // (the answer is a scripted step of the headless back end).
    if (std::string(plat::CurrentWindowBackend().Name()) == "headless") {
        ASSERT_EQ(view->GetCanvasHost()->BeginTabOrderEdit(), 1);
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"Cancel");
        (void)strip.GetTabCtrl().SetCurSel(1);
        // Setting the selection from code sends no TCN_SELCHANGE, unlike a click, so the notice is
        // built and sent by hand. The answer must already be waiting, because the box comes up
        // inside this SendMessage.
        NMHDR header{strip.GetTabCtrl().GetSafeHwnd(), CDlgLayout::kTabsId, TCN_SELCHANGE};
        (void)strip.SendMessage(WM_NOTIFY, CDlgLayout::kTabsId, reinterpret_cast<LPARAM>(&header));
        ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, u"Save changes?");
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Confirm");
        EXPECT_EQ(strip.GetSelectedIndex(), 0);
        // The tab control had already moved to tab 1 when the question came, so keeping the layout
        // means that the strip has to move the control back as well.
        EXPECT_EQ(strip.GetTabCtrl().GetCurSel(), 0);
        EXPECT_EQ(view->IsNamedLayoutMode(), 0);
    }
    frameSites.platformGlobal = engines;
    view->SetScreenKeySources(nullptr);
}

}  // namespace form_design_view_test
