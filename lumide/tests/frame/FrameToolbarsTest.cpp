// The frame's own bars and the small commands of the running IDE: the
// Build and TextStyle bars made by their classes with their full tables,
// the Standard bar's file group, the launch target following the browser
// combo, Help > About, Print Set-up over the print options and the
// application's printing of an editor's text.
#include "tests/app/StudioScene.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/about/CAboutDlg.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/toolbars/lines/CQDToolBarLineButtons.h"
#include "lumide/toolbars/textstyle/CQDTextStyleToolBar.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPControlColorSelector.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/commandbars/CXTPControlPopupColor.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMiniToolBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/print/Printing.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace frame_toolbars_test {

using studio_scene::StudioScene;

// The control ids of a bar, in order.
std::vector<UINT> ControlIds(CXTPCommandBar* bar)
{
    // A missing bar gives an empty list, so the caller's comparison fails with a readable message
    // and no null pointer is followed.
    std::vector<UINT> ids;
    for (int i = 0; bar != nullptr && i < bar->GetControlCount(); ++i)
        ids.push_back(static_cast<UINT>(bar->GetControl(i)->GetID()));
    return ids;
}

// A table's ids without its separators.
template <size_t N>
std::vector<UINT> TableIds(const UINT (&table)[N])
{
    // A zero in a table marks a separator. The other ids keep their order, so a table of 7, 0, 9
    // gives 7, 9 and can be compared with what ControlIds returns.
    std::vector<UINT> ids;
    for (UINT id : table)
        if (id != 0)
            ids.push_back(id);
    return ids;
}

// A project-less site that lists one browser.
class OneBrowserSite : public CQDLaunchToolbarSite {
public:
    // Every answer apart from the browser list is empty, so the browser combo is the only one this
    // site has entries for.
    bool IsProjectOpen() override { return false; }
    std::vector<Application> GetApplications() override { return {}; }
    DWORD_PTR GetActiveApplication() override { return 0; }
    CString GetActiveThemeId() override { return CString(); }
    std::vector<Theme> GetThemes() override { return {}; }
    CString MakeServiceUrl(const std::string&) override { return CString(); }
    std::optional<std::vector<CString>> GetScreens() override { return std::nullopt; }
    std::vector<BrowserEntry> GetBrowsers() override { return {{u"Firefox", "firefox.desktop"}}; }
};

std::string ReadAll(const std::string& path)
{
    // Read in binary so that no byte is changed on the way. A file that cannot be opened gives an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class FrameToolbars : public StudioScene {
protected:
    void Run(UINT id) { Frame()->SendMessage(WM_COMMAND, id); }
};

TEST_F(FrameToolbars, BuildAndTextStyleAreTheirClassesWithTheirWholeTables)
{
    ASSERT_TRUE(Start());
    CQDLaunchToolbar* launch = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, launch) << "Build is a launch toolbar";
    // Compares the order as well as the ids, so a button that has moved fails just like one that
    // is missing.
    EXPECT_EQ(TableIds(CQDLaunchToolbar::kButtons), ControlIds(launch));
    ASSERT_NE(nullptr, launch->GetApplicationCombo());
    ASSERT_NE(nullptr, launch->GetThemeCombo());
    ASSERT_NE(nullptr, launch->GetScreenCombo());
    ASSERT_NE(nullptr, launch->GetBrowserCombo());
    EXPECT_EQ(120, launch->GetApplicationCombo()->GetWidth()) << "made through the frame's create-control answer";
    EXPECT_EQ(xtpControlSplitButtonPopup, launch->GetControls()->FindControl(CQDLaunchToolbar::kQuickView)->GetType());
    // Without a site the combo still has its fixed first entry, and that one being selected is
    // what makes the launch target the runtime.
    ASSERT_EQ(1, launch->GetBrowserCombo()->GetCount()) << "no site: the runtime entry only";
    EXPECT_EQ(CString(CQDLaunchToolbar::kRuntimeEntry), launch->GetBrowserCombo()->GetLBText(0));
    EXPECT_TRUE(Frame()->IsLaunchTargetRuntime());

    CQDTextStyleToolBar* textStyle = Frame()->GetTextStyleToolBar();
    ASSERT_NE(nullptr, textStyle) << "TextStyle is a text-style toolbar";
    EXPECT_EQ(TableIds(CQDTextStyleToolBar::kButtons), ControlIds(textStyle));
    ASSERT_NE(nullptr, textStyle->GetFontNameCombo());
    ASSERT_NE(nullptr, textStyle->GetFontSizeCombo());
    ASSERT_NE(nullptr, textStyle->GetSizeItems());
    EXPECT_EQ(12, textStyle->NextFontSize(11, TRUE)) << "the size gallery is filled";
}

TEST_F(FrameToolbars, TheDesignMiniBarHoldsItsControlsInOrder)
{
    ASSERT_TRUE(Start());
    CXTPCommandBarList* contextBars = Frame()->GetCommandBars()->GetContextMenus();
    // The mini bar is kept among the context menus and not with the docked toolbars, so it is
    // looked up there by its own id.
    auto* bar = dynamic_cast<CXTPMiniToolBar*>(contextBars->FindCommandBar(CMainFrame::kDesignMiniBar));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(CString(u"Design MiniBar"), bar->GetTitle());
    EXPECT_EQ(224, bar->GetFixedWidth());
    EXPECT_FALSE(bar->IsCustomizable());
    EXPECT_EQ((std::vector<UINT>{25101, 25102, 25108, 25109, 25117, 25103, 25104, 25131, 25132, 25118, 25119, 25120,
                                25121, 25133}),
              ControlIds(bar));
    auto* name = dynamic_cast<CXTPControlComboBox*>(bar->GetControls()->FindControl(25101));
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(99, name->GetWidth());
    EXPECT_EQ(44, bar->GetControls()->FindControl(25102)->GetWidth());
    // Collects the ids in a button's drop-down and checks on the way that the user cannot
    // customise it. A button without one fails here and gives an empty list, so the comparisons
    // below do not crash.
    auto popupIds = [&](int id) {
        CXTPCommandBar* popup = bar->GetControls()->FindControl(id)->GetCommandBar();
        EXPECT_NE(nullptr, popup) << id;
        EXPECT_FALSE(popup && popup->IsCustomizable()) << id;
        return popup ? ControlIds(popup) : std::vector<UINT>();
    };
    EXPECT_EQ((std::vector<UINT>{25111, 25112, 25113}), popupIds(25131));
    EXPECT_EQ((std::vector<UINT>{25114, 25115, 25116}), popupIds(25132));
    // Each of the three colour buttons has ids of its own for its colour grid and its last item:
    // 25300 and 25303, 25301 and 25304, 25302 and 25305. The id alone therefore tells which colour
    // was picked.
    EXPECT_EQ((std::vector<UINT>{25300, 25303}), popupIds(25117));
    EXPECT_EQ((std::vector<UINT>{25301, 25304}), popupIds(25118));
    EXPECT_EQ((std::vector<UINT>{25302, 25305}), popupIds(25119));
    for (int id : {25117, 25118, 25119}) {
        // The colour grid comes first, and "More Colors..." starts a new group under it.
        CXTPControls* items = bar->GetControls()->FindControl(id)->GetCommandBar()->GetControls();
        EXPECT_NE(nullptr, dynamic_cast<CXTPControlColorSelector*>(items->GetAt(0))) << id;
        EXPECT_EQ(CString(u"More Colors..."), items->GetAt(1)->GetCaption()) << id;
        EXPECT_TRUE(items->GetAt(1)->GetBeginGroup()) << id;
    }
    // The format buttons' icons are bitmap 499's six images.
    CXTPImageManager* icons = Frame()->GetCommandBars()->GetImageManager();
    for (UINT id : {25117u, 25118u, 25119u, 25120u, 25121u, 25133u})
        EXPECT_TRUE(icons->Lookup(id)) << id;
    EXPECT_EQ((std::vector<UINT>{25122, 25123, 25124, 25125, 25126}), popupIds(25120));
    EXPECT_EQ((std::vector<UINT>{25127, 25128, 25129, 25130}), popupIds(25121));
    // The last entry of the width menu is a button class that carries its width as a value, so the
    // 8 is read from the button and not from its caption.
    auto* eight = dynamic_cast<CQDToolBarLineWidthButton*>(
        bar->GetControls()->FindControl(25120)->GetCommandBar()->GetControls()->FindControl(25126));
    ASSERT_NE(nullptr, eight);
    EXPECT_EQ(8, eight->GetLineWidth());

    // Made again, it takes the place of the earlier one.
    const int before = contextBars->GetCount();
    // The count must not grow, since a second bar with the same id would make the lookup by id
    // ambiguous.
    Frame()->CreateDesignMiniBar();
    EXPECT_EQ(before, contextBars->GetCount());
}

// A window that records the notifications and commands it is sent, as
// the frame hands them to the active view.
class SelectionRecorder : public CWnd {
public:
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override
    {
        // MFC packs a control notification into the code argument, with the notification in the
        // low word and WM_NOTIFY in the high word. The extra pointer is then an AFX_NOTIFY, whose
        // header is the start of the larger NMXTPCONTROL record, which is why the cast reaches the
        // control.
        if (info == nullptr && code == static_cast<int>(MAKELONG(CBN_XTP_EXECUTE, WM_NOTIFY))) {
            auto* notify = reinterpret_cast<NMXTPCONTROL*>(static_cast<AFX_NOTIFY*>(extra)->pNMHDR);
            // An execute notification from another kind of control is still taken, but it leaves
            // no entry.
            if (auto* selector = dynamic_cast<CXTPControlColorSelector*>(notify->pControl))
                events.push_back({id, selector->GetColor()});
            return TRUE;
        }
        if (info == nullptr && code == CN_COMMAND) {
            // CLR_NONE marks an entry as a plain command, which has no colour to report.
            events.push_back({id, CLR_NONE});
            return TRUE;
        }
        // Everything else, such as update requests and questions about handlers, takes the normal
        // route, so the recorder does not enable items by itself.
        return CWnd::OnCmdMsg(id, code, extra, info);
    }
    // (id, the colour for a selector's notification, CLR_NONE for a command)
    std::vector<std::pair<UINT, COLORREF>> events;
};

TEST_F(FrameToolbars, AColourPickedInAMiniBarPopupReachesItsCommand)
{
    ASSERT_TRUE(Start());
    CXTPCommandBarList* contextBars = Frame()->GetCommandBars()->GetContextMenus();
    CXTPCommandBar* bar = contextBars->FindCommandBar(CMainFrame::kDesignMiniBar);
    ASSERT_NE(nullptr, bar);
    auto* fill = dynamic_cast<CXTPControlPopupColor*>(bar->GetControls()->FindControl(25118));
    ASSERT_NE(nullptr, fill);
    auto* drop = dynamic_cast<CXTPPopupBar*>(fill->GetCommandBar());
    ASSERT_NE(nullptr, drop);
    auto* selector = dynamic_cast<CXTPControlColorSelector*>(drop->GetControls()->GetAt(0));
    ASSERT_NE(nullptr, selector);
    // A child window of the frame that is named as owner when the popup is tracked, so the
    // notifications and the command come to it.
    SelectionRecorder view;
    ASSERT_TRUE(view.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), Frame(), 4712));

    plat::headless::Image picture;
    // Tracking the popup blocks, so the picture and the click have to come from a script that runs
    // meanwhile. The cell's centre is in the popup's client coordinates and is turned into screen
    // coordinates for the click.
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_TRUE(plat::headless::GetComposedImage(drop->GetSafeHwnd(), &picture));
        // Cell 26: yellow.
        POINT at{selector->GetCellRect(26).CenterPoint().x, selector->GetCellRect(26).CenterPoint().y};
        ::ClientToScreen(drop->GetSafeHwnd(), &at);
        plat::headless::Click(at.x, at.y);
    });
    // Returns once the click has closed the popup, and by then both events have been recorded.
    CXTPCommandBars::TrackPopupMenu(drop, 0, 300, 200, &view);
    EXPECT_EQ((std::vector<std::pair<UINT, COLORREF>>{{25301, RGB(255, 255, 0)}, {25301, CLR_NONE}}), view.events)
        << "the colour first, then the command";
    // The button that opened the popup takes over the picked colour as well.
    EXPECT_EQ(RGB(255, 255, 0), fill->GetColor());
    const std::string written = ::testing::TempDir() + "lumide-mini-bar-colours.png";
    EXPECT_TRUE(plat::headless::SaveImagePng(picture, written));
    // The picture must be at least as wide as one full row of colour cells.
    EXPECT_GE(picture.width, CXTPControlColorSelector::kColumns * CXTPControlColorSelector::kCellSize);
    // The recorder is a local object, so its window is destroyed while the object still exists.
    view.DestroyWindow();
}

TEST_F(FrameToolbars, TheMiniBarShowsTheFormatIcons)
{
    ASSERT_TRUE(Start());
    CXTPCommandBarList* contextBars = Frame()->GetCommandBars()->GetContextMenus();
    auto* bar = dynamic_cast<CXTPMiniToolBar*>(contextBars->FindCommandBar(CMainFrame::kDesignMiniBar));
    ASSERT_NE(nullptr, bar);
    plat::headless::Image picture;
    // The picture is taken while the bar is on screen; Escape then ends the tracking without a
    // choice.
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_TRUE(plat::headless::GetComposedImage(bar->GetSafeHwnd(), &picture));
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    // TPM_RETURNCMD makes a tracked menu return the chosen id and send no command, and here
    // nothing is chosen anyway.
    bar->TrackMiniBar(TPM_RETURNCMD, 300, 200, Frame());
    EXPECT_TRUE(plat::headless::SaveImagePng(picture, ::testing::TempDir() + "lumide-mini-bar.png"));
    // Each format button draws its icon (greyed: no view takes the
    // commands): more than the bar's face where the icon sits (left of a
    // drop-down arrow, above a colour bar), and never the strip's mask
    // colour.
    const auto pixel = [&picture](int x, int y) {
        // Pixels lie row by row at four bytes each, in the order blue, green, red, alpha. In a
        // picture 100 wide, the point (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
        const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
        return RGB(picture.bgra[at + 2], picture.bgra[at + 1], picture.bgra[at]);
    };
    for (int id : {25117, 25118, 25119, 25120, 25121, 25133}) {
        const CRect rc = bar->GetControls()->FindControl(id)->GetRect();
        // One pixel in from the corner lies outside the icon and gives the button's own face
        // colour to compare with.
        const COLORREF face = pixel(rc.left + 1, rc.top + 1);
        int drawn = 0, mask = 0;
        for (int y = rc.top; y < rc.bottom - 6; ++y)
            for (int x = rc.left; x < rc.left + 20; ++x) {
                // Each comparison adds 1 when it holds, so both variables count pixels. The first
                // counts those that differ from the face, the second those that still have the
                // strip's mask colour.
                drawn += pixel(x, y) != face;
                mask += pixel(x, y) == RGB(0x58, 0x59, 0x5B);
            }
        EXPECT_GT(drawn, 20) << id;
        EXPECT_EQ(0, mask) << id;
    }
}

TEST_F(FrameToolbars, TheBarsKeepTheirControlsOverASavedLayout)
{
    ASSERT_TRUE(Start());
    // The first run is closed so that its layout is saved, and a second application then starts
    // over that layout. The checks below are therefore about bars that were restored and not
    // freshly built.
    Close();
    m_exited = true;
    app.reset();
    app = std::make_unique<CQdStudioApp>();
    // The hooks belong to the application object, so the new one needs them again before it
    // starts.
    app->m_hooks.sleep = [](int) {};
    app->m_hooks.startManagers = false;
    ASSERT_TRUE(Start());
    m_exited = false;
    CQDLaunchToolbar* launch = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, launch);
    EXPECT_EQ(TableIds(CQDLaunchToolbar::kButtons), ControlIds(launch));
    ASSERT_NE(nullptr, launch->GetBrowserCombo()) << "the restored bar's combos are bound";
    // The bar keeps a pointer to its combo, and it has to be the very control that is now in the
    // bar. A pointer kept from before the restore would fail here.
    EXPECT_EQ(launch->GetBrowserCombo(), launch->GetControls()->FindControl(CQDLaunchToolbar::kBrowser));
    EXPECT_EQ(1, launch->GetBrowserCombo()->GetCount());
    ASSERT_NE(nullptr, Frame()->GetTextStyleToolBar()->GetFontSizeCombo());
    // The same rule for the text style bar: its font size combo and the control found by id must
    // be one object.
    EXPECT_EQ(Frame()->GetTextStyleToolBar()->GetFontSizeCombo(),
              Frame()->GetTextStyleToolBar()->GetControls()->FindControl(CQDTextStyleToolBar::kFontSize));
}

TEST_F(FrameToolbars, TheStandardBarsFileGroupEndsWithSaveAll)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ((std::vector<UINT>{57600, 57601, 57603, 32774, 57635, 57634, 57637, 33081, 25047}),
              ControlIds(Frame()->GetToolBar(u"Standard")));
}

TEST_F(FrameToolbars, ABrowserPickedInTheBuildBarMakesTheLaunchTargetABrowser)
{
    ASSERT_TRUE(Start());
    OneBrowserSite site;
    // Setting the site refills the combo at once: the fixed runtime entry and Firefox make two.
    // The selection stays on the runtime entry until something is picked.
    Frame()->SetLaunchToolbarSite(&site);
    CXTPControlComboBox* browsers = Frame()->GetLaunchToolbar()->GetBrowserCombo();
    ASSERT_EQ(2, browsers->GetCount());
    EXPECT_TRUE(Frame()->IsLaunchTargetRuntime());
    // As the combo tells its site after a pick.
    const struct {
        int pick;
        bool runtime;
    } picks[] = {{1, false}, {0, true}};
    for (const auto& pick : picks) {
        // Selecting an entry does not tell the site; OnExecute does that, as after a pick by the
        // user. Entry 1 is the browser, and going back to entry 0 makes the runtime the target
        // again.
        browsers->SetCurSel(pick.pick);
        browsers->OnExecute();
        EXPECT_EQ(pick.runtime, Frame()->IsLaunchTargetRuntime()) << "entry " << pick.pick;
    }
    // The site is a local object, so the frame must give it up before the test returns.
    Frame()->SetLaunchToolbarSite(nullptr);
}

TEST_F(FrameToolbars, HelpAboutOpensTheAboutBox)
{
    ASSERT_TRUE(Start());
    // The results are kept outside the script because the box is gone by the time they are
    // checked. If the script finds no window, both keep their starting values and the test fails.
    bool shown = false;
    int productStatic = 0;
    plat::headless::ScriptWhenBlocked([&] {
        CWnd* box = CWnd::FromHandlePermanent(::GetActiveWindow());
        shown = dynamic_cast<CAboutDlg*>(box) != nullptr;
        productStatic = box != nullptr && box->GetDlgItem(lumide::about::kProductName) != nullptr;
        // The cancel is posted so that the script can finish before the box closes; without it the
        // box would stay open and Run would not return.
        if (box != nullptr)
            box->PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Run(57664);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(productStatic);
}

TEST_F(FrameToolbars, PrintSetupKeepsConfirmedMarginsInTheOptions)
{
    ASSERT_TRUE(Start());
    std::vector<DWORD> flags;
    bool confirm = true;
    // Takes the place of the system's page set-up dialog. It notes the flags the application
    // passed in, fills in margins as a user would, and returns whether the dialog was confirmed.
    app->m_pageSetupDialog = [&](lumide::printing::PageSetupRecord& record) {
        flags.push_back(record.flags);
        EXPECT_EQ(Frame()->GetSafeHwnd(), record.owner);
        // The order is left, top, right, bottom, and four different numbers make a swapped pair
        // show up in the options.
        record.margins = {1000, 1500, 2000, 2500};
        return confirm;
    };
    Run(57606);
    // A reference to the live options and not a copy, so the checks after the second run see the
    // values of that moment.
    const COptPrintInfo& info = GetOptionItems().printInfo;
    EXPECT_EQ((std::vector<int>{1000, 1500, 2000, 2500}),
              (std::vector<int>{info.lmargin, info.tmargin, info.rmargin, info.bmargin}));
    EXPECT_NE(std::string::npos, ReadAll(std::string(static_cast<const char*>(GetConfigurationPath()))).find("lmargin=\"1000\""))
        << "saved with the configuration";
    confirm = false;
    Run(57606);
    EXPECT_EQ(1000, info.lmargin) << "a cancelled dialog changes nothing";
    ASSERT_EQ(2u, flags.size());
    EXPECT_EQ(0u, flags[0]) << "no margins set: the dialog starts from its own";
    // By the second run the options hold margins from the first, so the dialog is told to start
    // from those.
    EXPECT_EQ(lumide::printing::PSD_MARGINS, flags[1]);
}

TEST_F(FrameToolbars, TheApplicationPrintsAnEditorWithTheOptionsMargins)
{
    ASSERT_TRUE(Start());
    CLumcodeedit editor;
    ASSERT_TRUE(editor.Create(u"", WS_CHILD, CRect(0, 0, 300, 200), Frame(), 100));
    editor.SetTextUtf8("first line\nsecond line\n");
    // The option counts in hundredths of a millimetre, so 5000 is 50 mm.
    GetOptionItems().printInfo.lmargin = 5000;  // 50 mm
    // 254 dots to the inch make exactly 10 dots to the millimetre, so the expected position is a
    // whole number.
    app->m_printer.dpiX = 254;
    // The list of finished jobs may already hold jobs from earlier tests, so the new one is found
    // by the growth of the list and read from its end.
    const size_t jobsBefore = plat::headless::PrintJobsDone().size();
    app->PrintEditorText(&editor, u"notes.js", 0);
    EXPECT_FALSE(app->m_lastPrint.cancelled);
    EXPECT_EQ(1, app->m_lastPrint.pageCount);
    // The footer is the page number and the total, and two short lines of text fit on one page.
    EXPECT_EQ((std::vector<std::u16string>{u"1 / 1"}), app->m_lastPrint.footers);
    EXPECT_TRUE(app->m_lastPrint.headerDrawn);
    // 50 mm at 10 dots each is 500. The printer's offset is taken off because positions are
    // counted from the edge of the printable area and not of the paper. Under an inch measurement
    // the same margin number means another length, so the check applies to metric only.
    if (lumide::printing::IsMetricMeasurement())
        EXPECT_EQ(500 - app->m_printer.offsetX, app->m_lastPrint.printRect.left) << "50 mm at 254 dpi";
    const std::vector<plat::headless::PrintedJob> jobs = plat::headless::PrintJobsDone();
    ASSERT_EQ(jobsBefore + 1, jobs.size());
    EXPECT_EQ("Doc", jobs.back().jobName);
    EXPECT_EQ(Frame()->GetSafeHwnd(), jobs.back().owner) << "the main frame owns the job";
    EXPECT_EQ(1u, jobs.back().pages.size());
    editor.DestroyWindow();
}

TEST_F(FrameToolbars, EveryTableButtonDrawsACellOfItsBarsBitmap)
{
    ASSERT_TRUE(Start());
    CXTPImageManager* images = Frame()->GetCommandBars()->GetImageManager();
    // The frame's bars (the Objects bar builds its own buttons) and the
    // Properties and Project Explorer panes' bars: one 16 x 16 cell a
    // button, so a table that gains a button without its cell is caught.
    using namespace lumide;
    constexpr UINT kExplorerBar = 325;
    // The explorer pane registers its table when first made.
    { CBarProject explorer(nullptr); }
    for (UINT bar : {IDR_MAINFRAME, IDR_TOOLBAR_BUILD, IDR_TOOLBAR_ALIGN, IDR_TOOLBAR_TEXTSTYLE, IDR_TOOLBAR_DEBUG,
                     IDR_TOOLBAR_BOOKMARK, IDR_TOOLBAR_CSS, IDR_TOOLBAR_PROPERTY, kExplorerBar}) {
        // A bar's bitmap and its button table are resources of different types under the same id,
        // so one number finds both.
        const lummfc::ResourceBlock* strip = lummfc::FindResourceBlockInModules(RT_BITMAP, MAKEINTRESOURCEW(bar));
        ASSERT_NE(nullptr, strip) << bar;
        CBitmap cells;
        ASSERT_TRUE(cells.LoadFromMemory(strip->data, strip->size)) << bar;
        const lummfc::ResourceBlock* table = lummfc::FindResourceBlockInModules(RT_TOOLBAR, MAKEINTRESOURCEW(bar));
        ASSERT_NE(nullptr, table) << bar;
        const auto* ids = static_cast<const UINT*>(table->data);
        const std::vector<UINT> buttons = [&] {
            std::vector<UINT> out;
            // The size of a table counts ids and not bytes. Zeros are separators and have no cell
            // in the bitmap, so they are left out.
            for (size_t i = 0; i < table->size; ++i)
                if (ids[i] != 0)
                    out.push_back(ids[i]);
            return out;
        }();
        EXPECT_EQ(16, cells.GetHeight()) << bar;
        // The strip is one row of cells, so nine buttons, for example, need a width of 144 pixels.
        EXPECT_EQ(16 * static_cast<int>(buttons.size()), cells.GetWidth()) << bar;
        // For the panes' two bars only the size of the strip is checked; the frame's image manager
        // is not asked for their images.
        if (bar == IDR_TOOLBAR_PROPERTY || bar == kExplorerBar)
            continue;
        for (UINT id : buttons)
            EXPECT_NE(nullptr, images->GetImage(id, 16)) << bar << " " << id;
    }

    // Drawn: the Standard bar's Open shows its folder (enabled) and Cut
    // (nothing to cut) its greyed form, neither the bar's plain face.
    CXTPToolBar* standard = Frame()->GetToolBar(u"Standard");
    ASSERT_NE(nullptr, standard);
    // The layout gives the buttons their places, the idle step brings their enabled states up to
    // date, and pumping lets the bar repaint. The picture has to be taken after all three, or it
    // could show older states.
    Frame()->RecalcLayout();
    app->OnIdle(0);
    Pump();
    plat::headless::Image picture;
    ASSERT_TRUE(plat::headless::GetComposedImage(standard->GetSafeHwnd(), &picture));
    EXPECT_TRUE(plat::headless::SaveImagePng(picture, ::testing::TempDir() + "lumide-standard-bar.png"));
    // Counts two kinds of pixel in a button. The spread is the distance between the largest and
    // the smallest of the three colour bytes: over 60 counts as coloured, under 8 as grey if it is
    // also darker than 200. A light face of (240, 240, 240) has a spread of 0 but is too bright,
    // so it counts as neither.
    const auto colours = [&picture](const CRect& rc) {
        int tinted = 0, grey = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const uint8_t* px = &picture.bgra[(static_cast<size_t>(y) * picture.width + x) * 4];
                const int spread = std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
                tinted += spread > 60;
                grey += spread < 8 && px[0] < 200;
            }
        return std::pair(tinted, grey);
    };
    const auto [openTinted, openGrey] = colours(standard->GetControls()->FindControl(57601)->GetRect());
    EXPECT_GT(openTinted, 30) << "the folder's colours";
    const CXTPControl* cut = standard->GetControls()->FindControl(57635);
    // Nothing is selected, so Cut has to be off here; the grey check below means nothing for an
    // enabled button.
    ASSERT_FALSE(cut->GetEnabled());
    const auto [cutTinted, cutGrey] = colours(cut->GetRect());
    EXPECT_EQ(0, cutTinted) << "a disabled button's icon is greyed";
    EXPECT_GT(cutGrey, 10) << "and drawn";
}

}  // namespace frame_toolbars_test
