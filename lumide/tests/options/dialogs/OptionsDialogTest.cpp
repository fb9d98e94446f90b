// The options dialog run modally headless over the main tree's page
// models and a recording site: its table, the tree and the page shown
// first, a selection swapping pages, the controls bound to the models and
// stored on OK only, the pages' enable rules, and its pictures.
#include "lumide/options/pages/dialogs/CDlgOptions.h"
#include "lumide/options/pages/dialogs/CDlgOptionsDesign.h"
#include "lumide/options/pages/dialogs/CDlgOptionsEnvironment.h"
#include "lumide/options/pages/dialogs/CDlgOptionsExternalTools.h"
#include "lumide/options/pages/dialogs/CDlgOptionsFont.h"
#include "lumide/options/pages/dialogs/CDlgOptionsSCM.h"
#include "lumide/options/pages/dialogs/CQDRedrawLock.h"

#include "lumide/options/pages/model/FontCatalogue.h"
#include "lumide/options/pages/model/OptSCMPage.h"
#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/OptionsResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/options/pages/PagesScene.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace options_dialog_test {

using namespace lumide;
using namespace lumide::optpages;

// A fixed catalogue in place of the machine's fonts, so that the face list and the reference
// picture of the font page are the same wherever the test runs. Both families count as scalable
// and so list no pixel heights.
class TwoFonts : public FontCatalogue {
public:
    std::vector<std::string> Families() override { return {"Courier New", "DejaVu Sans Mono"}; }
    std::vector<FontScript> Scripts(const std::string&) override { return {{"English", 0}}; }
    bool IsScalable(const std::string&) override { return true; }
    std::vector<int> PixelHeights(const std::string&) override { return {}; }
};

// Gives a window's text as UTF-8, cut at 255 characters by the buffer. The buffer starts zeroed,
// so a window without text gives an empty string.
std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

// Sends the parent the command a button sends when clicked. The button itself gets nothing, so its
// check state stays as it was and a disabled button would not hold the command back. SendMessage
// returns only when the handler is done, so callers can check the result at once.
void Click(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// A check box clicked as the user does: its state flips, then its parent
// hears of it.
void ClickCheck(HWND page, int id)
{
    // BM_SETCHECK changes the box but notifies nobody, hence the Click that follows. The order
    // matters: a handler that reads the box must find the new state.
    const HWND box = GetDlgItem(page, id);
    (void)SendMessageW(box, BM_SETCHECK, SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED,
                       0);
    Click(page, id);
}

// Replaces the whole text of the control at once, so the old value never has to be cleared first;
// an empty string empties the field.
void Type(HWND page, int id, const char16_t* text)
{
    (void)SetWindowTextW(GetDlgItem(page, id), text);
}

// A control's own visibility, whether or not its page is the one shown.
bool Shown(HWND control)
{
    // IsWindowVisible would also ask the parents and say no for every control on a page that is
    // not selected. The style bit alone tells whether the page itself hid the control.
    return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool Visible(CWnd* window)
{
    // A null window counts as not visible, so an EXPECT_FALSE on this also holds for an entry
    // whose page has no window.
    return window != nullptr && IsWindowVisible(window->GetSafeHwnd()) != FALSE;
}

// Starts and ends each test with a reset headless platform and gives it Run, which drives one
// whole modal dialog. The tree is kept as a member so that the steps can look up its entries while
// the dialog is open.
class OptionsDialogTest : public pages_scene::PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        // The resets come before the registrations, so that the control classes and the resources
        // are set up on a fresh platform and not on what an earlier test left.
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
        RegisterIdeResources();
    }
    void TearDown() override
    {
        // Windows still open, for example after an ASSERT left a step early, go before the
        // platform state under them is reset.
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
        plat::headless::ResetServices();
        PagesTest::TearDown();
    }

    // Builds a new tree from the site's present items, opens the dialog over it and runs the step
    // while DoModal is blocked. The step has to end the dialog itself with OK or Cancel, and that
    // answer is returned. Because the tree is new on every call, a second Run in one test shows
    // what the first one really stored.
    INT_PTR Run(const std::function<void(CDlgOptions&, HWND)>& step, const char* firstPage = nullptr)
    {
        // Replaces the tree of an earlier Run. It has to outlive the dialog, which is built on a
        // reference to it.
        treeHolder = std::make_unique<CQDOptionsTree>(m_site);
        // The empty page factory means that these runs have no Source Control page; the test for
        // that page passes a factory of its own.
        BuildMainOptionsTree(*treeHolder, m_site, fonts, PageFactory());
        CDlgOptions dialog(*treeHolder);
        // Must be set before DoModal. Without a name the dialog chooses the page itself, which is
        // Environment's General.
        if (firstPage != nullptr)
            dialog.SetInitialEntry(firstPage);
        // The window exists only once DoModal runs, so the handle is fetched inside the script.
        // The captures by reference hold because the step and the dialog both live until DoModal
        // returns.
        plat::headless::ScriptWhenBlocked([&] { step(dialog, dialog.GetSafeHwnd()); });
        return dialog.DoModal();
    }

    // The tree's items, depth first, as "caption" indented by two spaces a
    // level, with "+" for an expanded item.
    static std::vector<std::string> Outline(CTiTreeCtrlBase& tree)
    {
        std::vector<std::string> lines;
        // The loop walks the siblings and the recursion goes one level down; a null item ends
        // both, so an empty tree gives no lines. A std::function is needed because the lambda
        // calls itself by name. "Startup" below "Environment", for example, is at depth 1 and
        // becomes "  Startup".
        std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
            for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
                const bool open = (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
                lines.push_back(std::string(size_t(depth) * 2, ' ') + tree.GetItemText(item).ToUtf8() +
                                (open ? " +" : ""));
                walk(tree.GetChildItem(item), depth + 1);
            }
        };
        walk(tree.GetRootItem(), 0);
        return lines;
    }

    // Declared before treeHolder and so destroyed after it: the tree was built with a reference to
    // this catalogue.
    TwoFonts fonts;
    std::unique_ptr<CQDOptionsTree> treeHolder;
};

TEST_F(OptionsDialogTest, OpensOnGeneralWithTheTreeExpanded)
{
    // What the step finds is copied into locals, since the windows are gone by the time DoModal
    // returns.
    std::string caption;
    CRect client;
    std::vector<std::string> outline;
    std::string selected;
    const INT_PTR answer = Run([&](CDlgOptions& dialog, HWND h) {
        caption = TextOf(h);
        GetClientRect(h, &client);
        // The size is given in dialog units and mapped by the dialog itself, so the comparison
        // holds whatever pixel size its font leads to.
        CRect units(0, 0, 453, 296);
        dialog.MapDialogRect(&units);
        EXPECT_EQ(client.Size(), units.Size());
        outline = Outline(dialog.Tree());
        selected = dialog.Tree().GetItemText(dialog.Tree().GetSelectedItem()).ToUtf8();
        // The caption "General" occurs under three categories, so a page is named by its parent
        // and its own caption.
        CDlgOptionsPage* general = dialog.PageWindow("Environment", "General");
        ASSERT_NE(general, nullptr);
        EXPECT_TRUE(Visible(general));
        EXPECT_FALSE(Visible(dialog.PageWindow("Environment", "Startup")));
        // The page fills the area 2 pixels inside its mark.
        CRect area = wizardharness::ChildRect(h, kIdOptionsPageArea);
        // Two pixels go from each side, so the page is 4 pixels narrower and 4 lower than the
        // mark.
        area.DeflateRect(2, 2);
        EXPECT_EQ(wizardharness::RectInParent(general->GetSafeHwnd()), area);
        // The dialog's own answer is held against the same rectangle, so that PageRect and the
        // real window cannot drift apart.
        EXPECT_EQ(dialog.PageRect(), area);
        // The page has to look like a part of the dialog, so its window must carry no title bar.
        EXPECT_FALSE(GetWindowLongW(general->GetSafeHwnd(), GWL_STYLE) & WS_CAPTION);
        // OK one pixel left of Cancel; the separator one pixel high.
        const CRect ok = wizardharness::ChildRect(h, kIdOptionsOk);
        const CRect cancel = wizardharness::ChildRect(h, kIdOptionsCancel);
        // The right edge of a rectangle is exclusive, so this leaves one free column. If ok.right
        // were 300, the button's last column would be 299, column 300 would stay empty and Cancel
        // would start at 301.
        EXPECT_EQ(ok.right + 1, cancel.left);
        EXPECT_EQ(ok.top, cancel.top);
        EXPECT_EQ(wizardharness::ChildRect(h, kIdOptionsSeparator).Height(), 1);
        wizardharness::ExpectReferencePicture(h, "options/dialog_general");
        Click(h, kIdOptionsCancel);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(caption, "Options");
    // Only the entries with children carry the "+". Without a project and without a page factory
    // there is neither a "Position Unit" nor a "Source Control" entry.
    EXPECT_EQ(outline, (std::vector<std::string>{"Environment +", "  General", "  Startup", "  Auto Recover",
                                                  "  Font and Color", "  Project Explorer", "  Script", "  Launch",
                                                  "Debugging +", "  General", "Form Design +", "  General",
                                                  "  Paste Special", "  Layout Manager", "External Tools"}));
    // Three items have this caption; that it is Environment's is shown by the visible page checked
    // in the step.
    EXPECT_EQ(selected, "General");
}

// A selection hides the page shown before; a category shows its General
// child's page object, the same window either way.
TEST_F(OptionsDialogTest, SelectingAnEntrySwapsThePages)
{
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        CTiTreeCtrlBase& t = dialog.Tree();
        const auto& entries = treeHolder->Entries();
        // Finds the index that ItemOf expects. The caption alone would stop at the first of
        // several "General" entries, so the parent is compared too; a category has an empty parent
        // caption. The answer is -1 when nothing matches.
        auto entryOf = [&](const char* parent, const char* caption) {
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].parentCaption == parent && entries[i].caption == caption)
                    return int(i);
            return -1;
        };
        // These windows are fetched before anything is selected: pages that were not shown yet
        // have a window already, it is only hidden.
        CDlgOptionsPage* general = dialog.PageWindow("Environment", "General");
        CDlgOptionsPage* startup = dialog.PageWindow("Environment", "Startup");
        CDlgOptionsPage* debugging = dialog.PageWindow("Debugging", "General");
        ASSERT_NE(debugging, nullptr);

        (void)t.SelectItem(dialog.ItemOf(entryOf("Environment", "Startup")));
        // Lets messages still queued after the selection be handled before visibility is checked.
        wizardharness::Pump();
        EXPECT_TRUE(Visible(startup));
        EXPECT_FALSE(Visible(general));

        (void)t.SelectItem(dialog.ItemOf(entryOf("", "Debugging")));
        wizardharness::Pump();
        EXPECT_TRUE(Visible(debugging));
        EXPECT_FALSE(Visible(startup));

        (void)t.SelectItem(dialog.ItemOf(entryOf("", "Environment")));
        wizardharness::Pump();
        EXPECT_TRUE(Visible(general));
        EXPECT_FALSE(Visible(debugging));
        // The tree's record of the shown page must follow the window: it names the very model
        // object behind the General page, not merely an equal one.
        EXPECT_EQ(treeHolder->ShownPage(), &general->Model());

        // An entry with no window of its own yet shows nothing and hides
        // the page before it.
        (void)t.SelectItem(dialog.ItemOf(entryOf("Environment", "Font and Color")));
        wizardharness::Pump();
        EXPECT_FALSE(Visible(general));
        Click(h, kIdOptionsCancel);
    });
}

// What the user types reaches the option items only through OK, held to
// the pages' ranges; Cancel leaves the file as it was.
TEST_F(OptionsDialogTest, OkStoresTheTypedValuesAndCancelNothing)
{
    // Taken before the first dialog, as the text the cancelled run must leave untouched.
    const std::string before = ConfigurationText();
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        const HWND general = dialog.PageWindow("Environment", "General")->GetSafeHwnd();
        Type(general, kIdOptRecentFile, u"8");
        Click(h, kIdOptionsCancel);
    });
    EXPECT_EQ(ConfigurationText(), before);
    EXPECT_EQ(m_site.configurationSaves, 0);

    const INT_PTR answer = Run([&](CDlgOptions& dialog, HWND h) {
        const HWND general = dialog.PageWindow("Environment", "General")->GetSafeHwnd();
        // The second dialog shows 4 again, so the 8 typed before Cancel has not survived in the
        // items its tree is built from.
        EXPECT_EQ(TextOf(GetDlgItem(general, kIdOptRecentFile)), "4");
        // No project is open, and the base library path belongs to one; with a project the same
        // two controls are enabled.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(general, kIdOptBaseLibPath)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(general, kIdOptBaseLibPathBrowse)));
        // One value in range and several that are not. The expected results below are 8 kept as 8,
        // 99 lowered to 16, an auto save time of 0 raised to 1 and 45 lowered to 30. The emptied
        // work folder comes back as a default path.
        Type(general, kIdOptRecentFile, u"8");
        Type(general, kIdOptRecentProject, u"99");
        Type(general, kIdOptWorkFolder, u"");
        Type(general, kIdOptGeneratePath, u"/out/here");
        // The pages from here on are never selected. Their controls can be set all the same, and
        // OK must store every page, not only the one on view.
        const HWND startup = dialog.PageWindow("Environment", "Startup")->GetSafeHwnd();
        ClickCheck(startup, kIdOptBsFileLink);
        const HWND recover = dialog.PageWindow("Environment", "Auto Recover")->GetSafeHwnd();
        ClickCheck(recover, kIdOptUseAutoRecovery);
        Type(recover, kIdOptAutoSaveTime, u"0");
        const HWND script = dialog.PageWindow("Environment", "Script")->GetSafeHwnd();
        Type(script, kIdOptIntellisense, u"45");
        const HWND debugging = dialog.PageWindow("Debugging", "General")->GetSafeHwnd();
        ClickCheck(debugging, kIdOptShowWarning);
        Click(h, kIdOptionsOk);
    });
    EXPECT_EQ(answer, IDOK);
    // Five pages were changed, yet the configuration is saved once for the whole dialog.
    EXPECT_EQ(m_site.configurationSaves, 1);
    const CQdOptionItems& items = m_site.items;
    EXPECT_EQ(items.envGeneral.recentfile, 8);
    EXPECT_EQ(items.envGeneral.recentprj, 16);
    EXPECT_STREQ(items.envGeneral.workfolder, "/docs/lumetra/projects");
    EXPECT_STREQ(items.html5.outputpath, "/out/here");
    EXPECT_EQ(items.startUp.bsfilelink, 1);
    EXPECT_EQ(items.startUp.whatsnew, 0);
    EXPECT_EQ(items.autoRecover.useautorecovery, 1);
    EXPECT_EQ(items.autoRecover.autosavetime, 1);
    EXPECT_EQ(items.script.intellisense, 30);
    // The click turned this box off, so it started checked, unlike the file link and auto recovery
    // boxes, which went on.
    EXPECT_EQ(items.debuggingOutput.showwaring, 0);
    // The items in memory are right by now; this looks at the text that was written from them.
    const std::string written = ConfigurationText();
    EXPECT_NE(written.find("recentfile=\"8\""), std::string::npos) << written;
}

// The pages' rules as the user meets them: the interval follows its
// check, "None" turns "at Project Explorer" off and shows the note.
TEST_F(OptionsDialogTest, PagesFollowTheirChecksAndRadios)
{
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        // The page is not the selected one, so the checks below ask for the controls' own enabled
        // state and style, which do not depend on the page being on view.
        const HWND recover = dialog.PageWindow("Environment", "Auto Recover")->GetSafeHwnd();
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(recover, kIdOptAutoSaveTime)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(recover, kIdOptAutoSaveSpin)));
        EXPECT_EQ(TextOf(GetDlgItem(recover, kIdOptAutoSaveTime)), "10");
        ClickCheck(recover, kIdOptUseAutoRecovery);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(recover, kIdOptAutoSaveTime)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(recover, kIdOptAutoSaveSpin)));
        // 999 is above the top of the spin control's range, so its position reads as 120, the
        // highest value it allows.
        Type(recover, kIdOptAutoSaveTime, u"999");
        EXPECT_EQ(SendMessageW(GetDlgItem(recover, kIdOptAutoSaveSpin), UDM_GETPOS32, 0, 0), 120);
        // Switched back, to see that the rule works in both directions and not only on the first
        // change.
        ClickCheck(recover, kIdOptUseAutoRecovery);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(recover, kIdOptAutoSaveTime)));

        const HWND explorer = dialog.PageWindow("Environment", "Project Explorer")->GetSafeHwnd();
        // No project: the services field stays off whatever is chosen.
        Click(explorer, kIdOptParseAll);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(explorer, kIdOptTreeTitle)));
        EXPECT_FALSE(Shown(GetDlgItem(explorer, kIdOptExplorerNote)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(explorer, kIdOptServices)));
        Click(explorer, kIdOptParseNone);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(explorer, kIdOptTreeTitle)));
        EXPECT_TRUE(Shown(GetDlgItem(explorer, kIdOptExplorerNote)));

        const HWND startup = dialog.PageWindow("Environment", "Startup")->GetSafeHwnd();
        // Shown and not Visible is used here: on an unselected page Visible would be false for
        // each control and prove nothing.
        EXPECT_FALSE(Shown(GetDlgItem(startup, kIdOptWhatsNew)));
        EXPECT_FALSE(Shown(GetDlgItem(startup, kIdOptWhatsNewGroup)));
        Click(h, kIdOptionsCancel);
    });
}

// The Font and Color page: the 23 display items, a group head's face
// carried to its children, a child's colour its own, and the preview in
// the page's font; OK writes the items back.
TEST_F(OptionsDialogTest, FontPageEditsTheItemsThroughItsControls)
{
    // The flags start with the opposite of what is expected, so a step that an ASSERT ends early
    // cannot pass the checks after the dialog.
    std::vector<std::string> listed;
    int itemHeight = 0;
    bool faceEnabledForChild = true;
    bool previewFontSet = false;
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        const auto& entries = treeHolder->Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].caption == "Font and Color")
                (void)dialog.Tree().SelectItem(dialog.ItemOf(int(i)));
        wizardharness::Pump();
        // Cast to the page's own class, because PreviewFont is needed further down; the ASSERT
        // stops the step if another page, or none, sits at this entry.
        auto* page = dynamic_cast<CDlgOptionsFont*>(dialog.PageWindow("Environment", "Font and Color"));
        ASSERT_NE(page, nullptr);
        const HWND f = page->GetSafeHwnd();
        const HWND list = GetDlgItem(f, kIdOptFontItems);
        itemHeight = int(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        for (int i = 0; i < int(SendMessageW(list, LB_GETCOUNT, 0, 0)); ++i) {
            // LB_GETTEXT is given no buffer size, so the array has to be longer than the longest
            // item with its indent.
            char16_t text[64] = {};
            (void)SendMessageW(list, LB_GETTEXT, WPARAM(i), LPARAM(text));
            listed.push_back(CString(text).ToUtf8());
        }
        // CB_SETCURSEL changes the choice without telling the parent, so the notification a user's
        // choice would cause is sent by hand, with the control's handle in lParam.
        auto choose = [&](int id, int index) {
            (void)SendMessageW(GetDlgItem(f, id), CB_SETCURSEL, WPARAM(index), 0);
            (void)SendMessageW(f, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(GetDlgItem(f, id)));
        };
        // The same for the item list: LB_SETCURSEL is silent too, and the page loads the chosen
        // item into its controls only when it hears of the change.
        auto select = [&](int position) {
            (void)SendMessageW(list, LB_SETCURSEL, WPARAM(position), 0);
            (void)SendMessageW(f, WM_COMMAND, MAKEWPARAM(kIdOptFontItems, LBN_SELCHANGE), LPARAM(list));
        };
        select(2);  // Script
        const HWND faces = GetDlgItem(f, kIdOptFontFace);
        // A start of -1 searches the whole list. A face that is missing gives a negative index,
        // which the ASSERT catches before it would be used as a choice.
        const int dejaVu = int(SendMessageW(faces, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(u"DejaVu Sans Mono")));
        ASSERT_GE(dejaVu, 0);
        choose(kIdOptFontFace, dejaVu);
        select(3);  // its Keyword
        // A child takes its face from the group head, so the list is disabled here but still has
        // to show the face just given to the head.
        faceEnabledForChild = IsWindowEnabled(faces) != FALSE;
        EXPECT_EQ(TextOf(faces), "DejaVu Sans Mono");
        const HWND fore = GetDlgItem(f, kIdOptForeColour);
        const int blue = int(SendMessageW(fore, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(u"#0000ff")));
        ASSERT_GE(blue, 0);
        // Made while item 3 is selected, so the colour belongs to Keyword alone.
        choose(kIdOptForeColour, blue);
        // Compares handles: the preview control must use the font object the page holds, not
        // another font that looks alike.
        previewFontSet = HFONT(SendMessageW(GetDlgItem(f, kIdOptFontPreview), WM_GETFONT, 0, 0)) ==
                         HFONT(page->PreviewFont().GetSafeHandle());
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(h, "options/dialog_font");
        Click(h, kIdOptionsOk);
    });
    EXPECT_EQ(itemHeight, 15);
    // An ASSERT, because the lines below index up to 22.
    ASSERT_EQ(listed.size(), 23u);
    EXPECT_EQ(listed[0], "General");
    // Four leading spaces mark a child of the group head above it; a head such as "General" has
    // none.
    EXPECT_EQ(listed[3], "    Keyword");
    EXPECT_EQ(listed[22], "    Comment");
    EXPECT_FALSE(faceEnabledForChild);
    EXPECT_TRUE(previewFontSet);
    const COptFont& font = m_site.items.font;
    // Entry 2 is the head that was changed and 3 to 6 are its children. Entry 7 lies outside the
    // group and must keep its face.
    for (int i : {2, 3, 4, 5, 6})
        EXPECT_STREQ(font.GetEntry(i)->name, "DejaVu Sans Mono") << i;
    EXPECT_STRNE(font.GetEntry(7)->name, "DejaVu Sans Mono");
    EXPECT_STREQ(font.GetEntry(3)->forecolor, "#0000ff");
    // The next child stays as it was: a face spreads through the group, a colour does not.
    EXPECT_STRNE(font.GetEntry(4)->forecolor, "#0000ff");
}

// The Form Design pages: the category shows the shared page, whose
// number fields are held to their minimums on OK and whose dependent
// boxes follow their checks without losing their state; the radios, the
// hidden border check and the paste checks reach their items.
TEST_F(OptionsDialogTest, FormDesignPagesFollowTheirRulesAndStore)
{
    // Remembered because the check box for it is hidden: OK must hand back this value, whatever it
    // is.
    const int border = m_site.items.layoutManager.border;
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        const auto& entries = treeHolder->Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].caption == "Form Design")
                (void)dialog.Tree().SelectItem(dialog.ItemOf(int(i)));
        wizardharness::Pump();
        CDlgOptionsPage* design = dialog.PageWindow("Form Design", "General");
        ASSERT_NE(design, nullptr);
        EXPECT_TRUE(Visible(design));
        const HWND d = design->GetSafeHwnd();
        EXPECT_EQ(TextOf(GetDlgItem(d, kIdOptUndoMax)), "1024");
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, kIdOptGridSize)));
        // Clicked twice, so the dots are on again at the end and the grid size, now typed into, is
        // enabled.
        ClickCheck(d, kIdOptDots);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, kIdOptGridSize)));
        ClickCheck(d, kIdOptDots);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, kIdOptGridSize)));
        // The ruler stays off from here to OK, which is what the guidelines result after the
        // dialog rests on.
        ClickCheck(d, kIdOptRuler);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, kIdOptGuideLines)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, kIdOptMousePos)));
        EXPECT_EQ(IsDlgButtonChecked(d, kIdOptGuideLines), UINT(BST_CHECKED)) << "disabled, not cleared";
        // Three ways to fall below a minimum: the grid size 1 becomes 2, the undo limit 0 becomes
        // 1 and an empty width becomes 1.
        Type(d, kIdOptGridSize, u"1");
        Type(d, kIdOptUndoMax, u"0");
        Type(d, kIdOptDefaultWidth, u"");
        wizardharness::Pump();
        wizardharness::ExpectReferencePicture(h, "options/dialog_form_design");

        // The rest of the test works on pages that are not selected; their controls take messages
        // just the same.
        const HWND layout = dialog.PageWindow("Form Design", "Layout Manager")->GetSafeHwnd();
        EXPECT_FALSE(Shown(GetDlgItem(layout, kIdOptBorder)));
        (void)SendMessageW(GetDlgItem(layout, kIdOptTabStyleRadios[0]), BM_SETCHECK, BST_UNCHECKED, 0);
        (void)SendMessageW(GetDlgItem(layout, kIdOptTabStyleRadios[3]), BM_SETCHECK, BST_CHECKED, 0);
        const HWND paste = dialog.PageWindow("Form Design", "Paste Special")->GetSafeHwnd();
        ClickCheck(paste, kIdOptPasteChecks[3]);
        Click(h, kIdOptionsOk);
    });
    const CQdOptionItems& items = m_site.items;
    EXPECT_EQ(items.designGeneral.gridsize, 2);
    EXPECT_EQ(items.designGeneral.undomax, 1);
    EXPECT_EQ(items.designGeneral.defaultwidth, 1);
    EXPECT_EQ(items.designGeneral.ruler, 0);
    // Still 1 with the ruler at 0: the box was only disabled, so its check is stored as it stood.
    EXPECT_EQ(items.designGeneral.guidelines, 1);
    // The position of the checked radio is the value stored: radio 3 gives 3. The test clears
    // radio 0 itself, because BM_SETCHECK changes only the button it is sent to and leaves the
    // others in the group alone.
    EXPECT_EQ(items.layoutManager.layoutstyle, 3);
    EXPECT_EQ(items.layoutManager.border, border);
    // Only the paste box that was clicked changes its item; its neighbour stays at 1.
    EXPECT_EQ(items.pasteSpecial.pasteoptionevent, 0);
    EXPECT_EQ(items.pasteSpecial.pasteoptionnormal, 1);
    EXPECT_EQ(m_site.menuRebuilds, 0) << "no project: no Position Unit page";
}

// The Position Unit page, there only with a project: the built-in units
// without an Options element, all six written on OK and the menu loaded
// again.
TEST_F(OptionsDialogTest, PositionUnitShowsTheDefaultsAndWritesAllSix)
{
    // Has to come before Run, because the tree is built there and gets this page only if a project
    // is open.
    OpenProject("<Services/>");
    std::vector<int> shown;
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        CDlgOptionsPage* units = dialog.PageWindow("Form Design", "Position Unit");
        ASSERT_NE(units, nullptr);
        // Read before anything is chosen, so these are the values shown for a project that stores
        // none.
        for (int combo : kIdOptUnitCombos)
            shown.push_back(int(SendMessageW(GetDlgItem(units->GetSafeHwnd(), combo), CB_GETCURSEL, 0, 0)));
        (void)SendMessageW(GetDlgItem(units->GetSafeHwnd(), kIdOptUnitCombos[0]), CB_SETCURSEL, 0, 0);
        Click(h, kIdOptionsOk);
    });
    // Index 0 is "px" and 1 is "%". The step then sets the first box from 1 to 0, which is why
    // left is written as "px" while width and right keep their "%".
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(m_site.menuRebuilds, 1);
    // The five units nobody touched must be in the text as well, not only the changed one.
    const std::string environment = EnvironmentText();
    for (const char* unit : {"left=\"px\"", "top=\"px\"", "width=\"%\"", "height=\"px\"", "right=\"%\"",
                             "bottom=\"px\""})
        EXPECT_NE(environment.find(unit), std::string::npos) << unit << " in " << environment;
}

// With a project open the base library field is on, and the services
// typed with spaces mark exactly those services on OK.
TEST_F(OptionsDialogTest, ProjectFieldsReachTheProjectOnOk)
{
    // One service is marked from the start, so the test can tell replacing the marks from adding
    // to them.
    OpenProject("<Services><Service id=\"Old\" specifiedservice=\"true\"/></Services>");
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        const HWND general = dialog.PageWindow("Environment", "General")->GetSafeHwnd();
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(general, kIdOptBaseLibPath)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(general, kIdOptBaseLibPathBrowse)));
        Type(general, kIdOptBaseLibPath, u"/opt/lib14");
        const HWND explorer = dialog.PageWindow("Environment", "Project Explorer")->GetSafeHwnd();
        // The field starts with the service that the project marks already.
        EXPECT_EQ(TextOf(GetDlgItem(explorer, kIdOptServices)), "Old");
        // Needed before typing: the services field is enabled by this choice together with the
        // open project.
        Click(explorer, kIdOptParseServices);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(explorer, kIdOptServices)));
        // The semicolon separates the names and the spaces around it must be trimmed: the result
        // is "Base" and "Form", without blanks in the ids.
        Type(explorer, kIdOptServices, u"Base ; Form");
        Click(h, kIdOptionsOk);
    });
    // Exactly one entry: the path is handed to the project once.
    EXPECT_EQ(m_site.baseLibraries, (std::vector<std::string>{"/opt/lib14"}));
    const std::string environment = EnvironmentText();
    EXPECT_NE(environment.find("<Service id=\"Base\" specifiedservice=\"true\"/>"), std::string::npos) << environment;
    EXPECT_NE(environment.find("<Service id=\"Form\" specifiedservice=\"true\"/>"), std::string::npos) << environment;
    // The searched text stops after the attribute's name, so it is the mark on "Old" that must be
    // gone; an element for it without the mark would be allowed.
    EXPECT_EQ(environment.find("<Service id=\"Old\" specifiedservice"), std::string::npos) << environment;
}

// The General page's "..." buttons sit 4 pixels right of their edits and
// 1 pixel inside their top and bottom.
TEST_F(OptionsDialogTest, BrowseButtonsAreAlignedToTheirEdits)
{
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        const HWND general = dialog.PageWindow("Environment", "General")->GetSafeHwnd();
        for (auto [edit, browse] : {std::pair{kIdOptWorkFolder, kIdOptWorkFolderBrowse},
                                    std::pair{kIdOptGeneratePath, kIdOptGeneratePathBrowse},
                                    std::pair{kIdOptBaseLibPath, kIdOptBaseLibPathBrowse}}) {
            const CRect e = wizardharness::ChildRect(general, edit);
            const CRect b = wizardharness::ChildRect(general, browse);
            // An edit from x 100 to 200 and y 20 to 40, say, puts its button's left edge at 204,
            // its top at 21 and its bottom at 39.
            EXPECT_EQ(b.left, e.right + 4) << browse;
            EXPECT_EQ(b.top, e.top + 1) << browse;
            EXPECT_EQ(b.bottom, e.bottom - 1) << browse;
        }
        Click(h, kIdOptionsCancel);
    });
}

// A tool added through the add dialog passes the page's check there
// (the dialog stays open on a refusal), shows as a row, and reaches the
// configuration on OK with the menu and the toolbar rebuilt.
TEST_F(OptionsDialogTest, ExternalToolsAddsACheckedToolAndStoresItOnOk)
{
    // A program every machine has: the picture shows its path.
    const std::string tool = "/bin/sh";
    std::vector<std::string> captions;
    std::vector<int> widths;
    std::vector<size_t> boxesWhileOpen;
    bool stillOpen = false;
    bool deleteEnabled = false;
    int rows = 0;
    // Run is not used here because two dialogs block one inside the other and each needs a script.
    // The tree and the dialog are therefore set up by hand, in the same way.
    BuildMainOptionsTree(*(treeHolder = std::make_unique<CQDOptionsTree>(m_site)), m_site, fonts, PageFactory());
    CDlgOptions dialog(*treeHolder);
    plat::headless::ScriptWhenBlocked([&] {
        const auto& entries = treeHolder->Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].caption == "External Tools")
                (void)dialog.Tree().SelectItem(dialog.ItemOf(int(i)));
        wizardharness::Pump();
        auto* page = dynamic_cast<CDlgOptionsExternalTools*>(dialog.PageWindow("", "External Tools"));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Visible(page));
        CXTPReportColumns* columns = page->Grid().GetColumns();
        // Starts behind the fixed columns, which hold no tool data, so that only the three real
        // columns are compared.
        for (int c = page->Grid().GetFixedColumnCount(); c < columns->GetCount(); ++c) {
            captions.push_back(columns->GetAt(c)->GetCaption().ToUtf8());
            widths.push_back(columns->GetAt(c)->GetWidth());
        }
        // With no tools there is no row to delete, so the button is off until the first one is
        // added.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page->GetSafeHwnd(), kIdOptToolsDelete)));
        // Opens the add dialog and returns only after it has closed. The second script runs
        // meanwhile, so the row count on the next line includes the new tool.
        page->OnAdd();
        rows = page->Grid().GetRowCount();
        wizardharness::Pump();
        deleteEnabled = IsWindowEnabled(GetDlgItem(page->GetSafeHwnd(), kIdOptToolsDelete)) != FALSE;
        wizardharness::ExpectReferencePicture(dialog.GetSafeHwnd(), "options/dialog_external_tools");
        Click(dialog.GetSafeHwnd(), kIdOptionsOk);
    });
    // Queued second, so it runs at the second block: the first script is still inside OnAdd while
    // this one fills in the add dialog.
    plat::headless::ScriptWhenBlocked([&] {
        // The page creates the add dialog itself, so the test reaches it as the active window.
        const HWND add = GetActiveWindow();
        EXPECT_EQ(TextOf(add), "Add External Tool");
        Click(add, IDOK);  // no ID
        // The message count after each refusal, 1 and then 2, shows that each wrong entry brings
        // one message of its own.
        boxesWhileOpen.push_back(m_site.messages.size());
        Type(add, kIdAddToolId, u"Lint");
        Type(add, kIdAddToolPath, u"/no/such/tool");
        Click(add, IDOK);
        boxesWhileOpen.push_back(m_site.messages.size());
        // Recorded after both refusals: the dialog must still be there with its fields for the
        // user to correct.
        stillOpen = IsWindow(add) && IsWindowVisible(add);
        // Only the path is replaced. The ID "Lint" from the refused try is still in its field and
        // is accepted with it.
        Type(add, kIdAddToolPath, CString(tool.c_str()).GetString());
        Type(add, kIdAddToolArgument, u"-v --all");
        Click(add, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(captions, (std::vector<std::string>{"ID", "Path", "Argument"}));
    EXPECT_EQ(widths, (std::vector<int>{100, 250, 100}));
    EXPECT_EQ(boxesWhileOpen, (std::vector<size_t>{1, 2}));
    EXPECT_TRUE(stillOpen);
    // Still two at the end, so the accepted third try brought no message.
    ASSERT_EQ(m_site.messages.size(), 2u);
    EXPECT_EQ(m_site.messages[0].id, 16509u);
    EXPECT_EQ(m_site.messages[0].text, "ID is empty. Enter ID.");
    EXPECT_EQ(m_site.messages[1].id, 16510u);
    EXPECT_EQ(m_site.messages[1].text, "This file is not exist.\n\"/no/such/tool\"");
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(deleteEnabled) << "the new row is selected";
    EXPECT_EQ(m_site.toolbarRebuilds, 1);
    EXPECT_EQ(m_site.menuRebuilds, 1);
    const std::string written = ConfigurationText();
    EXPECT_NE(written.find("<extrnaltool id=\"Lint\" path=\"" + tool + "\" arg=\"-v --all\"/>"), std::string::npos)
        << written;
}

// The source-control manager as the page sees it: two adaptors, each with
// the manager's own check first, then a text, a file and an unknown kind.
class TwoAdaptors : public ScmChoice {
public:
    std::vector<std::string> ToolNames() override { return {"svn", "git"}; }
    // Keeps the name, and Options builds its first caption from it. The grid's caption therefore
    // shows which adaptor was bound.
    bool Bind(const std::string& tool) override
    {
        current = tool;
        return true;
    }
    std::vector<std::pair<std::string, std::string>> Options() override
    {
        return {{"Check " + current + " status when opened project", "BOOL"},
                {"Repository", "STRING"},
                {"Diff program", "FILENAME"},
                {"Retries", "INT"}};
    }
    // Kept in the order of the calls, so that the test can compare the sequence as well as the
    // values.
    void SetOption(const std::string& name, const std::string& value) override { sent.emplace_back(name, value); }
    void ReopenProject() override {}
    void RebuildToolbar(bool inUse) override { toolbars.push_back(inUse); }

    std::string current;
    std::vector<std::pair<std::string, std::string>> sent;
    std::vector<bool> toolbars;
};

// The Source Control page is there only with a manager that found an
// adaptor; its drop-down lists "Not Used." and the adaptors, the chosen
// one's options become grid rows by kind (an unknown kind none), a file
// row's browse makes the command with the chosen program quoted, and OK
// stores the choice and hands every value to the adaptor.
TEST_F(OptionsDialogTest, SourceControlListsTheAdaptorsOptionsAndStoresThemOnOk)
{
    TwoAdaptors choice;
    std::vector<std::string> tools, captions, afterBrowse;
    bool fileRowBrowses = false, boolRowChooses = false;
    std::string gridCategory;
    // The factory supplies the page over the stub above; without one the tree would have no Source
    // Control entry.
    BuildMainOptionsTree(*(treeHolder = std::make_unique<CQDOptionsTree>(m_site)), m_site, fonts,
                         [&] { return std::make_unique<OptSCMPage>(m_site, choice); });
    CDlgOptions dialog(*treeHolder);
    // Stands in for the file dialog, which would block the script. The path has a space in it, so
    // the command is usable only if the program is quoted.
    CTiPropGridScmFileBox::Chooser() = [] { return std::string("/opt/my tools/diff"); };
    plat::headless::ScriptWhenBlocked([&] {
        const auto& entries = treeHolder->Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].caption == "Source Control")
                (void)dialog.Tree().SelectItem(dialog.ItemOf(int(i)));
        wizardharness::Pump();
        auto* page = dynamic_cast<CDlgOptionsSCM*>(dialog.PageWindow("", "Source Control"));
        ASSERT_NE(page, nullptr);
        const HWND combo = GetDlgItem(page->GetSafeHwnd(), kIdOptScmTools);
        for (int i = 0; i < int(SendMessageW(combo, CB_GETCOUNT, 0, 0)); ++i) {
            char16_t text[64] = {};
            (void)SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
            tools.push_back(CString(text).ToUtf8());
        }
        EXPECT_EQ(0, SendMessageW(combo, CB_GETCURSEL, 0, 0)) << "nothing stored: Not Used.";
        EXPECT_EQ(kIdOptScmGrid, GetDlgCtrlID(page->Grid().GetSafeHwnd()));
        (void)SendMessageW(combo, CB_SETCURSEL, 2, 0);
        (void)SendMessageW(page->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kIdOptScmTools, CBN_SELCHANGE), LPARAM(combo));
        // The list is "Not Used.", "svn", "git", so the index 2 chosen just above is git. The
        // change was also announced by hand, since CB_SETCURSEL does not do so, and the page fills
        // the grid in answer to it.
        CXTPPropertyGridItem* category = page->Grid().GetCategories()->GetAt(0);
        gridCategory = category->GetCaption().ToUtf8();
        CXTPPropertyGridItems* rows = category->GetChilds();
        for (int i = 0; i < rows->GetCount(); ++i)
            captions.push_back(rows->GetAt(i)->GetCaption().ToUtf8());
        // Four options were offered, but the one of kind "INT" gets no row. The ASSERT also guards
        // the fixed indexes below.
        ASSERT_EQ(3, rows->GetCount());
        // A yes or no option is offered as a list of two values.
        boolRowChooses = rows->GetAt(0)->GetConstraints()->GetCount() == 2;
        auto* file = dynamic_cast<CTiPropGridScmFileBox*>(rows->GetAt(2));
        ASSERT_NE(file, nullptr);
        fileRowBrowses = true;
        // Acts as the row's browse button; the program comes from the chooser set above.
        file->OnInplaceButtonDown(nullptr);
        rows->GetAt(1)->SetValue(u"https://example.org/repo");
        // Read before OK, as the grid is gone once the dialog closes.
        for (int i = 0; i < rows->GetCount(); ++i)
            afterBrowse.push_back(rows->GetAt(i)->GetValue().ToUtf8());
        Click(dialog.GetSafeHwnd(), kIdOptionsOk);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The chooser is shared by all such rows, so it is taken out again and cannot answer in a
    // later test.
    CTiPropGridScmFileBox::Chooser() = nullptr;
    EXPECT_EQ(tools, (std::vector<std::string>{"Not Used.", "svn", "git"}));
    EXPECT_EQ(gridCategory, "Options");
    EXPECT_EQ(captions, (std::vector<std::string>{"Check git status when opened project", "Repository", "Diff program"}));
    EXPECT_TRUE(boolRowChooses);
    EXPECT_TRUE(fileRowBrowses);
    // The program in quotes, followed by two quoted places for file names, is what browsing makes
    // of "/opt/my tools/diff".
    const std::string command = "\"/opt/my tools/diff\" \"%s\" \"%s\"";
    EXPECT_EQ(afterBrowse, (std::vector<std::string>{"False", "https://example.org/repo", command}));
    // The values arrive in row order, the untouched "False" among them. "Retries" had no row and
    // is not sent.
    EXPECT_EQ(choice.sent, (std::vector<std::pair<std::string, std::string>>{
                               {"Check git status when opened project", "False"},
                               {"Repository", "https://example.org/repo"},
                               {"Diff program", command}}));
    EXPECT_EQ(choice.toolbars, std::vector<bool>{true}) << "the choice changed";
    EXPECT_EQ(m_site.Items().scm.type.GetString(), std::string("git"));
    EXPECT_EQ(m_site.Items().scm.inUse, 1);
}

// An in-place edit the check refuses (an ID another tool has in other
// letter case) shows its message and the stored ID again; an accepted
// one reaches the list; Delete removes the selected row.
TEST_F(OptionsDialogTest, ExternalToolsEditsInPlaceThroughTheCheck)
{
    // rfind puts the tools in front of the closing tag of the root element, so the text stays well
    // formed and keeps all its default settings.
    std::string text = DefaultConfiguration();
    text.insert(text.rfind("</Configure>"), "<extrnaltools><extrnaltool id=\"Lint\" path=\"/bin/sh\" arg=\"\"/>"
                                            "<extrnaltool id=\"Zip\" path=\"/bin/sh\" arg=\"-c\"/></extrnaltools>");
    // Must happen before Run, which builds the page from the loaded items.
    LoadConfiguration(text);
    std::vector<std::string> ids;
    (void)Run([&](CDlgOptions& dialog, HWND h) {
        auto* page = dynamic_cast<CDlgOptionsExternalTools*>(dialog.PageWindow("", "External Tools"));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Visible(page)) << "opened on its page";
        EXPECT_FALSE(Visible(dialog.PageWindow("Environment", "General")));
        CTiReportControl& grid = page->Grid();
        ASSERT_EQ(grid.GetRowCount(), 2);
        // Does what an edit in the grid ends with: the value is put in the cell, then the page
        // gets the value-changed notification with the cell's item. The page's check runs on that
        // notification, after the cell has the new text.
        auto typeInto = [&](int row, int column, const char16_t* value) {
            (void)grid.SetCellData(row, column, value);
            XTP_NM_REPORTRECORDITEM notify{};
            notify.hdr.hwndFrom = grid.GetSafeHwnd();
            notify.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
            notify.hdr.code = XTP_NM_REPORT_VALUECHANGED;
            notify.pItem = grid.GetCellItem(row, column);
            (void)SendMessageW(page->GetSafeHwnd(), WM_NOTIFY, notify.hdr.idFrom, LPARAM(&notify));
        };
        // Row 0 has "Lint", so "LINT" counts as taken. The cell is read back at once and must show
        // "Zip" again.
        typeInto(1, 0, u"LINT");
        CString shown;
        (void)grid.GetCellData(1, 0, shown);
        ids.push_back(shown.ToUtf8());
        typeInto(1, 2, u"-c -x");
        // Selects "Lint", the row Delete is to remove, which leaves "Zip" as the only row.
        grid.SetSelectedRowItems(0, FALSE);
        Click(page->GetSafeHwnd(), kIdOptToolsDelete);
        for (int r = 0; r < grid.GetRowCount(); ++r) {
            (void)grid.GetCellData(r, 0, shown);
            ids.push_back(shown.ToUtf8());
        }
        Click(h, kIdOptionsOk);
    }, "External Tools");
    // The first "Zip" is the ID put back after the refusal, the second is the one row left after
    // Delete.
    EXPECT_EQ(ids, (std::vector<std::string>{"Zip", "Zip"}));
    // One message in all: neither the accepted argument nor the deletion asks or warns.
    ASSERT_EQ(m_site.messages.size(), 1u);
    EXPECT_EQ(m_site.messages[0].id, 16508u);
    EXPECT_EQ(m_site.messages[0].text, "ID is already exist.\n\"LINT\"");
    const std::string written = ConfigurationText();
    EXPECT_EQ(written.find("id=\"Lint\""), std::string::npos) << written;
    EXPECT_NE(written.find("<extrnaltool id=\"Zip\" path=\"/bin/sh\" arg=\"-c -x\"/>"), std::string::npos) << written;
}

// Records the redraw switches it is sent.
class RedrawRecorder : public CWnd {
public:
    // Notes the switch and then passes the message on, so redrawing is really turned off and on
    // and the update area can be checked.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETREDRAW)
            switches.push_back(int(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> switches;
};

TEST_F(OptionsDialogTest, RedrawLockTurnsDrawingOffUntilItEndsThenRedrawsAll)
{
    RedrawRecorder window;
    ASSERT_TRUE(window.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0));
    // The pump and the ValidateRect after it leave nothing waiting to be drawn. Any update area
    // found at the end must come from the lock.
    wizardharness::Pump();
    (void)ValidateRect(window.GetSafeHwnd(), nullptr);
    {
        // The lock sends FALSE when it is made and TRUE when the block ends, so the block's end is
        // the event under test.
        CQDRedrawLock lock(&window);
        EXPECT_EQ(window.switches, (std::vector<int>{FALSE}));
    }
    EXPECT_EQ(window.switches, (std::vector<int>{FALSE, TRUE}));
    CRect update;
    // Asks for the area without erasing; the whole client area of 40 by 30 has to be due for
    // drawing.
    EXPECT_TRUE(GetUpdateRect(window.GetSafeHwnd(), &update, FALSE));
    EXPECT_EQ(update, CRect(0, 0, 40, 30));
    window.DestroyWindow();
    // A lock without a window must be made and ended without trying to send anything.
    CQDRedrawLock none(nullptr);
}

}  // namespace options_dialog_test
