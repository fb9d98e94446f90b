// The splitter contents editor dialog run modally headless over a real
// Splitter: what it opens with, items added by the list's New, the "+"
// tab, the page change to Source and back, a Source text that does not
// parse, OK on either page, read-only, and the format menu's refusals.
#include "tests/TiBoxAnswer.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumide/contents/core/SaveXmlDocText.h"
#include "lumide/contents/ui/DlgEditSplitter.h"
#include "lumide/resources/ContentsEditorResources.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"

#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace splitter_dialog_test {

// The id given here also ends the dialog's title, which the first test compares.
constexpr char kSplitterLayout[] =
    "    <Layout>\n"
    "      <Splitter id=\"Splitter00\" left=\"10\" top=\"10\" width=\"200\" height=\"8\"/>\n"
    "    </Layout>\n";

// The buffer starts zeroed, so a window without text gives "". A title longer than 255 characters
// would be cut.
std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

std::vector<std::string> TabTexts(CTabCtrl& tabs)
{
    std::vector<std::string> texts;
    for (int i = 0; i < tabs.GetItemCount(); ++i) {
        // A fresh zeroed buffer for each tab, so a tab whose text cannot be read gives "" and not
        // the text of the one before.
        char16_t buffer[256] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = buffer;
        item.cchTextMax = 256;
        (void)tabs.GetItem(i, &item);
        texts.push_back(CString(buffer).ToUtf8());
    }
    return texts;
}

// A click on a tab as the mouse gives it.
void ClickTab(CTabCtrl& tabs, int index)
{
    CRect place;
    // A failed ASSERT leaves this helper but not the test that called it, so a missing tab is
    // reported and the caller runs on without the click.
    ASSERT_TRUE(tabs.GetItemRect(index, &place));
    // The middle of the tab in the control's own client coordinates, which is what mouse messages
    // carry. Both messages are sent and not posted, so a page or format change is complete when
    // ClickTab returns.
    const LPARAM at = MAKELPARAM(place.CenterPoint().x, place.CenterPoint().y);
    (void)tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    (void)tabs.SendMessage(WM_LBUTTONUP, 0, at);
}

// The caption and enabled state of each item of the popup open now; then
// closed with Escape.
std::vector<std::pair<std::string, bool>> ReadOpenPopup()
{
    std::vector<std::pair<std::string, bool>> items;
    // With no popup open the list comes back empty and no key is pressed, so Escape cannot reach
    // the dialog instead.
    CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
    if (!open)
        return items;
    for (int i = 0; i < open->GetControls()->GetCount(); ++i) {
        CXTPControl* control = open->GetControl(i);
        items.push_back({CString(control->GetCaption()).ToUtf8(), control->GetEnabled() != FALSE});
    }
    // The captions are copied before this, because Escape closes the popup. Closing it also lets
    // the call that opened the menu return.
    plat::headless::KeyDown(VK_ESCAPE);
    plat::headless::KeyUp(VK_ESCAPE);
    return items;
}

// Owns the document and the dialog of one test. The usual path is Run: it loads a Formats text,
// opens the dialog modally, hands it to the test's step and returns the dialog's answer. The
// dialog object outlives the run, so a test can ask for its contents text afterwards.
class SplitterDialogTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kSplitterLayout); }
    // The dialog goes before the document and the form it was built on. The recorded message boxes
    // are cleared as well, since they are not part of the fixture and would otherwise count in the
    // next test.
    void TearDown() override
    {
        dialog.reset();
        doc.reset();
        TiBoxAnswer::ResetBoxes();
        form_design_view_test::FormViewTreeFixture::TearDown();
    }
    Cy_Object* Splitter() { return form->GetObjectByIDList(Cy_XString("Splitter00")); }

    // Runs the dialog on the Formats text, the step run once it waits.
    INT_PTR Run(const std::string& formats, const std::function<void(CDlgEditSplitter&, HWND)>& step,
                bool readOnly = false, const std::string& formatId = "default")
    {
        doc.reset(xmlReadMemory(formats.c_str(), int(formats.size()), "f.xml", nullptr, XML_PARSE_NOBLANKS));
        EXPECT_NE(doc, nullptr);
        // The design object, contents, format id and read-only flag are all given before DoModal,
        // so the dialog has them when it creates its pages.
        dialog = std::make_unique<CDlgEditSplitter>(nullptr, scene->Global(), Splitter());
        dialog->SetDesignObject(item->FindObjectItem(Splitter()));
        EXPECT_TRUE(dialog->LoadContents(xmlDocGetRootElement(doc.get())));
        dialog->SetFormatId(formatId);
        dialog->SetReadOnly(readOnly ? 1 : 0);
        // Set before DoModal, which blocks. An ASSERT that fails in the step returns from the step
        // alone, so the closing code after it still runs and DoModal comes back instead of waiting
        // for ever.
        plat::headless::ScriptWhenBlocked([&] {
            step(*dialog, dialog->GetSafeHwnd());
            // A step that left the dialog open closes it.
            if (::IsWindow(dialog->GetSafeHwnd()) && ::IsWindowVisible(dialog->GetSafeHwnd()))
                (void)SendMessageW(dialog->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        });
        return dialog->DoModal();
    }
    // The message a click on the button would send. SendMessage returns after the dialog has
    // handled it, so the effects can be checked at once.
    void Press(HWND h, int id) { (void)SendMessageW(h, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // New on the item list: the dialog three parents up adds the item.
    void New(CDlgEditSplitter& d) { d.ItemsPage().m_wndList.BeginItemEdit(TRUE); }

    // Declared before the dialog, so that the dialog is destroyed first even without TearDown.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{nullptr, xmlFreeDoc};
    std::unique_ptr<CDlgEditSplitter> dialog;
};

TEST_F(SplitterDialogTest, ItemsAndAFormatAddedComeBackOnOk)
{
    std::string title;
    std::vector<std::string> formats, pages, rows;
    const INT_PTR answer = Run("<Formats/>", [&](CDlgEditSplitter& d, HWND h) {
        // The title and tabs are read before anything is added, so they show the dialog as it
        // opened.
        title = TextOf(h);
        formats = TabTexts(d.FormatTabs());
        pages = TabTexts(d.PageTabs());
        EXPECT_EQ(d.PageTabs().GetActiveView(), &d.ItemsPage());
        New(d);
        New(d);
        for (int i = 0; i < d.ItemsPage().m_wndList.GetCount(); ++i) {
            CString row;
            d.ItemsPage().m_wndList.GetText(i, row);
            rows.push_back(row.ToUtf8());
        }
        // The item added last is selected, and the grid shows that same object. The typing further
        // down therefore lands in item01 and not in item00.
        EXPECT_EQ(d.ItemsPage().m_wndList.GetCurSel(), 1);
        EXPECT_EQ(d.ItemsPage().m_wndGrid.m_pObject, d.Model().Item(1));
        // Waiting messages are handled first, so that the window has painted the two new rows
        // before its picture is compared.
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(h, "contents/splitter_contents");
        // The offset row typed into and Enter: the item's element takes it.
        CTiPropGridItem* offset = d.ItemsPage().m_wndGrid.FindItem(CString(u"offset"), 0);
        // Leaves the step when the row is missing; Run then closes the dialog.
        ASSERT_NE(offset, nullptr);
        CRect value = offset->GetValueRect();
        // The value's rectangle is relative to the grid view, while the click takes screen
        // coordinates.
        d.ItemsPage().m_wndGrid.GetGridView().ClientToScreen(&value);
        plat::headless::Click(value.CenterPoint().x, value.CenterPoint().y);
        // The click has to be handled before the characters are sent, since it is what opens the
        // edit that receives them.
        wizardharness::PumpPreTranslated();
        plat::headless::Characters(u"24");
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
        // The keys go through the dialog's message translation, where Enter could be taken for OK.
        // The check below shows that the grid's edit got it first.
        wizardharness::PumpPreTranslated();
        EXPECT_TRUE(::IsWindowVisible(h)) << "Enter in the grid's edit is the edit's";
        // "+" adds format00 and shows it, empty.
        ClickTab(d.FormatTabs(), 1);
        // The new format is put before "+", which stays the last tab. Its list is empty although
        // "default" has two items.
        EXPECT_EQ(TabTexts(d.FormatTabs()), (std::vector<std::string>{"default", "format00", "+"}));
        EXPECT_EQ(d.FormatTabs().GetCurSel(), 1);
        EXPECT_EQ(d.ItemsPage().m_wndList.GetCount(), 0);
        // Enter on the items page is OK.
        (void)d.ItemsPage().SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(title, "Splitter Contents Editor - Splitter00");
    EXPECT_EQ(formats, (std::vector<std::string>{"default", "+"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"EditItems", "Source"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"item00", "item01"}));
    EXPECT_EQ(answer, IDOK);
    // The typed 24 is in item01 alone, and the items stayed with "default" when the second format
    // was shown. The format that never got an item is saved without a container.
    EXPECT_EQ(dialog->GetContentsText(),
              "<Formats>\n"
              "  <Format id=\"default\">\n"
              "    <SplitterItems id=\"items\">\n"
              "      <SplitterItem id=\"item00\" bindtype=\"move\" position=\"leftortop\" offset=\"0\" style=\"\"/>\n"
              "      <SplitterItem id=\"item01\" bindtype=\"move\" position=\"leftortop\" offset=\"24\" style=\"\"/>\n"
              "    </SplitterItems>\n"
              "  </Format>\n"
              "  <Format id=\"format00\"/>\n"
              "</Formats>");
}

// One item, so the list counts read 1 on the items page and 0 while Source is shown.
constexpr char kOneItem[] =
    "<Formats><Format id=\"default\"><SplitterItems id=\"items\">"
    "<SplitterItem id=\"a\" offset=\"4\" style=\"\"/>"
    "</SplitterItems></Format></Formats>";

TEST_F(SplitterDialogTest, TheSourcePageRoundTripsRefusesBadTextAndOkTakesItExactly)
{
    std::string before, after, shown;
    int pageAfterBadText = -1;
    CRect itemsPlace, sourcePlace;
    const std::string typed = "<Formats><Format id=\"x\"/></Formats>";
    const INT_PTR answer = Run(kOneItem, [&](CDlgEditSplitter& d, HWND) {
        // The place of the page tabs is taken on the items page first and again on Source, so that
        // the two can be compared after the run.
        d.PageTabs().GetWindowRect(&itemsPlace);
        before = lumide::contents::SaveXmlDocText(d.Model().Root());
        ClickTab(d.PageTabs(), CDlgEditSplitter::kSourcePage);
        EXPECT_EQ(d.ShownPage(), CDlgEditSplitter::kSourcePage);
        EXPECT_EQ(d.PageTabs().GetActiveView(), &d.SourceEditor());
        // The items are let go while the text is being edited and are built again from it on the
        // way back, where the count is 1 once more.
        EXPECT_EQ(d.ItemsPage().m_wndList.GetCount(), 0);
        d.PageTabs().GetWindowRect(&sourcePlace);
        shown = d.SourceEditor().GetTextUtf8();
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(d.GetSafeHwnd(), "contents/splitter_source");
        ClickTab(d.PageTabs(), CDlgEditSplitter::kItemsPage);
        after = lumide::contents::SaveXmlDocText(d.Model().Root());
        EXPECT_EQ(d.ItemsPage().m_wndList.GetCount(), 1);

        ClickTab(d.PageTabs(), CDlgEditSplitter::kSourcePage);
        // Neither tag is closed, so the text cannot be parsed and the change of page has to be
        // refused.
        d.SourceEditor().SetTextUtf8("<Formats><Format>");
        // The answer is arranged before the click, because the click does not return until the box
        // it raises has been closed.
        TiBoxAnswer::AnswerBox(u"OK");
        ClickTab(d.PageTabs(), CDlgEditSplitter::kItemsPage);
        pageAfterBadText = d.ShownPage();
        // After the refusal the tab control must still show the editor and not merely report the
        // old page, so that the text can be corrected.
        EXPECT_EQ(d.PageTabs().GetActiveView(), &d.SourceEditor());
        d.SourceEditor().SetTextUtf8(typed);
        // OK is pressed with Source still showing, so the result is the text as typed: on one
        // line, without the indentation that saving a document adds.
        Press(d.GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(shown, before);
    EXPECT_EQ(after, before);
    // Source shows the page tabs over the format tabs' strip.
    EXPECT_LT(sourcePlace.top, itemsPlace.top);
    EXPECT_EQ(pageAfterBadText, CDlgEditSplitter::kSourcePage);
    const auto boxes = TiBoxAnswer::BoxesShown();
    // One box for the bad text and none for the final OK, which parsed.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, UINT(MB_ICONERROR));
    EXPECT_FALSE(boxes[0].text.empty());
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog->GetContentsText(), typed);
}

TEST_F(SplitterDialogTest, ReadOnlyShowsButChangesNothing)
{
    std::string itemsShown;
    bool sourceReadOnly = false;
    // The component's format is empty and the other one holds an item. A list count of 0 after the
    // click on "b" thus proves that the items shown did not change; a switch would have made it 1.
    const INT_PTR answer = Run(
        "<Formats><Format id=\"default\"/><Format id=\"b\"><SplitterItems><SplitterItem id=\"x\"/></SplitterItems>"
        "</Format></Formats>",
        [&](CDlgEditSplitter& d, HWND h) {
            sourceReadOnly = d.SourceEditor().GetReadOnly() != FALSE;
            EXPECT_FALSE(d.ItemsPage().m_wndList.IsEditEnabled());
            EXPECT_EQ(d.ItemsPage().m_wndGrid.m_bReadOnly, 1);
            // The same call that adds an item in the editable dialog must leave the list empty
            // here.
            New(d);
            EXPECT_EQ(d.ItemsPage().m_wndList.GetCount(), 0);
            // A tab click selects the tab but the items shown stay.
            ClickTab(d.FormatTabs(), 1);
            EXPECT_EQ(d.ItemsPage().m_wndList.GetCount(), 0);
            // The third tab is "+". No format is added, so the count stays at 3.
            ClickTab(d.FormatTabs(), 2);
            EXPECT_EQ(d.FormatTabs().GetItemCount(), 3);
            // No format menu.
            CRect tab;
            d.FormatTabs().GetItemRect(0, &tab);
            // The right button's release is handed straight to PreTranslateMessage, where the
            // dialog looks for it to open the format menu.
            MSG up{d.FormatTabs().GetSafeHwnd(), WM_RBUTTONUP, 0,
                   MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y), 0, {0, 0}};
            (void)d.PreTranslateMessage(&up);
            EXPECT_EQ(CXTPCommandBars::GetOpenPopup(), nullptr);
            Press(h, IDOK);
        },
        true);
    EXPECT_TRUE(sourceReadOnly);
    // Read-only does not turn OK into Cancel: the dialog answers IDOK and gives the contents back,
    // indented by the saving but with the same elements.
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog->GetContentsText(),
              "<Formats>\n  <Format id=\"default\"/>\n  <Format id=\"b\">\n    <SplitterItems>\n"
              "      <SplitterItem id=\"x\"/>\n    </SplitterItems>\n  </Format>\n</Formats>");
}

// The format menu over the tabs: none on "+", Delete Format greyed with one
// format, deleting the component's format asks first, a rename to the
// format's own name refused.
TEST_F(SplitterDialogTest, TheFormatMenuAndItsRefusals)
{
    std::vector<std::pair<std::string, bool>> oneFormat;
    // Starts true, so the test also fails if the step never gets as far as the check on "+".
    bool menuOnPlus = true;
    std::vector<std::string> afterDelete;
    const INT_PTR answer = Run("<Formats><Format id=\"default\"/></Formats>", [&](CDlgEditSplitter& d, HWND h) {
        // Sends the release of the right button over the middle of a tab through the dialog's
        // message translation, as the read-only test does.
        auto rightClick = [&](int index) {
            CRect tab;
            d.FormatTabs().GetItemRect(index, &tab);
            MSG up{d.FormatTabs().GetSafeHwnd(), WM_RBUTTONUP, 0,
                   MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y), 0, {0, 0}};
            (void)d.PreTranslateMessage(&up);
        };
        // The reader is set before the click, because an open menu blocks the click until it is
        // closed. ReadOpenPopup notes the items and then closes the menu.
        plat::headless::ScriptWhenBlocked([&] { oneFormat = ReadOpenPopup(); });
        rightClick(0);
        bool opened = false;
        plat::headless::ScriptWhenBlocked([&] { opened = CXTPCommandBars::GetOpenPopup() != nullptr; });
        rightClick(1);
        // Looks both at what the script saw and at what is open now, so a menu that does not block
        // would be noticed too.
        menuOnPlus = opened || CXTPCommandBars::GetOpenPopup() != nullptr;
        wizardharness::Pump();

        // Rename to its own name: refused, with a beep.
        plat::headless::ScriptWhenBlocked([&] {
            // The rename dialog is the active window and its field still holds the present name,
            // so OK submits "default" for "default". The answer to the refusal is arranged first,
            // because the box opens while IDOK is being handled.
            TiBoxAnswer::AnswerBox(u"OK");
            (void)SendMessageW(::GetActiveWindow(), WM_COMMAND, IDOK, 0);
        });
        (void)SendMessageW(h, WM_COMMAND, 33126, 0);
        // A second format, then the component's one deleted after the
        // question.
        (void)SendMessageW(h, WM_COMMAND, 33123, 0);
        // Adding a format makes it the current one. Going back to the first tab makes "default"
        // the one to be deleted, which is the component's format and so brings the question.
        ClickTab(d.FormatTabs(), 0);
        // OK agrees to the deletion this time. The model's own test covers the Cancel case.
        TiBoxAnswer::AnswerBox(u"OK");
        (void)SendMessageW(h, WM_COMMAND, 33124, 0);
        afterDelete = TabTexts(d.FormatTabs());
        // format00 is no format the component uses: no question.
        Press(h, IDOK);
    });
    // Asserted, because the lines below index the four entries.
    ASSERT_EQ(oneFormat.size(), 4u);
    EXPECT_EQ(oneFormat[0], (std::pair<std::string, bool>{"&Rename", true}));
    EXPECT_EQ(oneFormat[1], (std::pair<std::string, bool>{"&Add Format", true}));
    // Greyed because the menu was read while there was a single format; the deletion further on
    // works once there are two. In the last caption "&&" stands for one visible ampersand, while a
    // single "&" marks the access key.
    EXPECT_EQ(oneFormat[2], (std::pair<std::string, bool>{"&Delete Format", false}));
    EXPECT_EQ(oneFormat[3], (std::pair<std::string, bool>{"&Copy && Add Format", true}));
    EXPECT_FALSE(menuOnPlus);
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"format00", "+"}));
    const auto boxes = TiBoxAnswer::BoxesShown();
    // In the order they came: the refused rename, then the question before deleting. The final OK
    // adds none.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, u"ID 'default' is already exist.");
    EXPECT_EQ(boxes[0].caption, u"Error");
    EXPECT_EQ(boxes[1].text, u"This format is being used. Do you want to delete?");
    EXPECT_EQ(boxes[1].caption, u"Confirm");
    // The low four bits of a message box type hold its set of buttons, so the icon does not
    // disturb the comparison.
    EXPECT_EQ(boxes[1].type & 0xF, UINT(MB_OKCANCEL));
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog->GetContentsText(), "<Formats>\n  <Format id=\"format00\"/>\n</Formats>");
}

// Ctrl+Page Down and Up in the item list switch the pages as a click does.
TEST_F(SplitterDialogTest, CtrlPageDownAndUpSwitchThePages)
{
    std::vector<int> shown;
    Run(kOneItem, [&](CDlgEditSplitter& d, HWND) {
        // The focus is put in the list first, because the keys go to the focused window and it is
        // from there that the dialog must pick them up.
        d.ItemsPage().m_wndList.SetFocus();
        for (const UINT key : {UINT(VK_NEXT), UINT(VK_PRIOR)}) {
            plat::headless::KeyDown(VK_CONTROL);
            plat::headless::KeyDown(key);
            plat::headless::KeyUp(key);
            plat::headless::KeyUp(VK_CONTROL);
            // The keys are still waiting at this point. They have to pass through the dialog's
            // message translation, which a plain send to the list would skip.
            wizardharness::PumpPreTranslated();
            shown.push_back(d.ShownPage());
            // The page shown and the tab marked are recorded side by side, so a change that moved
            // one without the other would be caught: 1, 1 after Page Down and 0, 0 after Page Up.
            shown.push_back(d.PageTabs().GetCurSel());
        }
        // The item is back after the trip through Source. The step leaves the dialog open, and Run
        // cancels it.
        EXPECT_EQ(d.ItemsPage().m_wndList.GetCount(), 1);
    });
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0}));
}

// Contents that could not be copied: no tabs, an empty source, and OK
// hands back nothing (IDCANCEL).
TEST_F(SplitterDialogTest, WithoutADocumentOkAnswersCancel)
{
    // The dialog is built here and not through Run, which expects the contents to load.
    dialog = std::make_unique<CDlgEditSplitter>(nullptr, scene->Global(), Splitter());
    EXPECT_FALSE(dialog->LoadContents(nullptr));
    // Neither -1 nor "?" is what the test expects, so the checks below fail if the script does not
    // run.
    int tabs = -1;
    std::string source = "?";
    plat::headless::ScriptWhenBlocked([&] {
        tabs = dialog->FormatTabs().GetItemCount();
        source = dialog->SourceEditor().GetTextUtf8();
        // Nothing else closes the dialog here, so OK has to end it by itself. The answer is still
        // IDCANCEL, which tells the caller that there is no text to take.
        Press(dialog->GetSafeHwnd(), IDOK);
    });
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    EXPECT_EQ(tabs, 0);
    EXPECT_EQ(source, "");
    EXPECT_EQ(dialog->GetContentsText(), "");
}

// The formats the IDE saved for the sample's splitter (the fixture of the
// end to end) load into the engine's Splitter: it keeps both formats and
// shows the default one's items (of the two new ones, bound to no
// component, the engine keeps the first).
TEST_F(SplitterDialogTest, TheSavedFormatsLoadIntoTheEnginesSplitter)
{
    // Read in binary mode, so the bytes reach the parser without any change of line ends.
    std::ifstream in(LUM_IDE_FIXTURES "/contents/splitter-split-formats.xml", std::ios::binary);
    const std::string formats((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(formats.empty());
    // LoadContents is given the component's element with the formats inside it, so the saved text
    // is wrapped in a Splitter first.
    const std::string element = "<Splitter id=\"Splitter00\" type=\"vertical\">" + formats + "</Splitter>";
    doc.reset(xmlReadMemory(element.c_str(), int(element.size()), "s.xml", nullptr, 0));
    ASSERT_NE(doc, nullptr);
    Cy_XmlNode node(xmlDocGetRootElement(doc.get()));
    ASSERT_GE(Splitter()->LoadContents(node), 0);
    // Calls a method of the component by name, with the arguments as pointer and count. A result
    // other than 0 is reported with the method's name, and the variant is returned either way.
    auto call = [&](const char* method, std::vector<Cy_Variant> args) {
        Cy_Variant result;
        EXPECT_EQ(Splitter()->CallMethod(Cy_XString(method), args.data(), int(args.size()), result), 0) << method;
        return result;
    };
    const std::string kept = call("getFormatString", {}).ToString().GetString();
    // The engine's own text is parsed again, so the check rests on the formats in it and not on
    // how the engine lays out its XML.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> held(xmlReadMemory(kept.c_str(), int(kept.size()), "k.xml", nullptr, 0),
                                                    xmlFreeDoc);
    ASSERT_NE(held, nullptr) << kept;
    std::vector<std::string> ids;
    for (xmlNode* format = xmlFirstElementChild(xmlDocGetRootElement(held.get())); format;
         format = xmlNextElementSibling(format)) {
        // xmlGetProp returns a copy that the caller has to free, so the id is copied into the
        // vector first. A format without an id would be listed as "" and fail the comparison.
        xmlChar* id = xmlGetProp(format, BAD_CAST "id");
        ids.push_back(id ? reinterpret_cast<const char*>(id) : "");
        xmlFree(id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"default", "format00"}));
    EXPECT_EQ(call("getItemCount", {}).Deref().ToInt32(), 2);
    EXPECT_EQ(std::string(call("getComponentId", {Cy_Variant(int32_t(0))}).ToString().GetString()), "stTop");
}

}  // namespace splitter_dialog_test
