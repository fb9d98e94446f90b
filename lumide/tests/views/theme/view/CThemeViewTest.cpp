// The theme view over a real package in the headless views scene: the
// package extracted into a numbered work folder once the view shows, the
// tree with its marks, a mark clicked through extern and packed, the save
// moving the marked file out and packing the rest, a view without a
// project item saving nothing, and a style sheet opened in a CSS view tied
// to the theme and closed with it.
#include "lumide/views/theme/view/CThemeView.h"

#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/themes/ThemePackages.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/views/theme/view/ThemeViewSite.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"
#include "lummfc/app/CWinApp.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace CThemeViewTest_ns {

namespace fs = std::filesystem;

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RecordingThemeSite : public lumide::theme::ThemeViewSite {
public:
    std::string CacheFolder() override { return cache; }
    CQDView* OpenCssView(const CString& path) override
    {
        // As the frame's opener opens a style sheet.
        CDocument* document = cssTemplate != nullptr ? cssTemplate->OpenDocumentFile(path.GetString()) : nullptr;
        CQDView* view = document != nullptr ? static_cast<CQDDocument*>(document)->GetView() : nullptr;
        if (view != nullptr) {
            view->InitialiseView(QDViewOpenArgs());
            view->AttachTreeItem(nullptr);
        }
        return view;
    }
    void ThemeSaved(const std::string& path, bool anyExtern) override
    {
        saved.push_back(path + (anyExtern ? " extern" : " packed"));
    }
    void AddOutputLine(int kind, const CString& line) override
    {
        output.push_back(std::to_string(kind) + " " + line.ToUtf8());
    }
    int Ask(const CString& text, const char16_t* title, UINT style) override
    {
        asked.push_back(text.ToUtf8() + "|" + CString(title).ToUtf8() + "|" + std::to_string(style));
        return IDOK;
    }
    std::vector<std::string> asked;
    std::string cache;
    CDocTemplate* cssTemplate = nullptr;
    std::vector<std::string> saved, output;
};

class ThemeHost : public lumide::views::tests::RecordingViewHost {
public:
    lumide::theme::ThemeViewSite* ThemeViews() override { return &site; }
    RecordingThemeSite site;
};

class ThemeView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"ThemeViews", "lumide-themeview-"));
        host.site.cache = (scene.root / "cache").string();
        themeTemplate = new CQDDocTemplate(193, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                           LUM_RUNTIME_CLASS(CThemeView), host);
        themeTemplate->m_strDocStrings =
            u"ThemeEditView\nTheme\nTheme\nQDStudio Theme Files (*._qd_jtheme_)\n._qd_jtheme_\nTheme.Document\nTheme Document";
        scene.app->AddDocTemplate(themeTemplate);
        auto* css = new CQDDocTemplate(130, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                       LUM_RUNTIME_CLASS(CCSSView), host);
        css->m_strDocStrings = u"CssView\nCss\nCssView\nStyle Sheet Files (*.css)\n.css\nCSSView.Document\nCss";
        scene.app->AddDocTemplate(css);
        host.site.cssTemplate = css;
    }
    void TearDown() override
    {
        scene.app->CloseAllDocuments(TRUE);
        Pump();
        scene.Close();
    }
    // A package of theme.css, images/a.png and an empty images/b.png.
    fs::path MakePackage(const fs::path& folder)
    {
        const fs::path source = scene.root / "source";
        fs::create_directories(source / "images");
        std::ofstream(source / "theme.css", std::ios::binary) << "Button { }";
        std::ofstream(source / "images/a.png", std::ios::binary) << "AAAA";
        std::ofstream(source / "images/b.png", std::ios::binary);
        fs::create_directories(folder);
        const fs::path package = folder / "orders.jtheme";
        EXPECT_TRUE(lumide::themes::BuildThemePackageFromFolder(source.string(), package.string(), false));
        return package;
    }
    // Opened as the frame opens a theme, shown and given a project item
    // unless told otherwise, then loaded by its timer.
    CThemeView* Open(const fs::path& path, bool withItem = true)
    {
        CDocument* document = themeTemplate->OpenDocumentFile(CString::FromUtf8(path.c_str()).GetString());
        auto* view = document != nullptr ? dynamic_cast<CThemeView*>(static_cast<CQDDocument*>(document)->GetView())
                                         : nullptr;
        if (view == nullptr)
            return nullptr;
        view->MoveWindow(0, 0, 600, 400);
        QDViewOpenArgs args;
        args.item = withItem ? reinterpret_cast<HTREEITEM>(uintptr_t(0x10)) : nullptr;
        view->InitialiseView(args);
        plat::headless::AdvanceClock(CThemeView::kLoadDelayMs);
        Pump();
        return view;
    }
    // A left click on the item's mark.
    static void ClickMark(CThemeView* view, HTREEITEM item)
    {
        CThemeTreeCtrl& tree = view->GetTreeCtrl();
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        const int y = label.CenterPoint().y;
        for (int x = label.left - 1; x >= 0; --x) {
            UINT where = 0;
            if (tree.HitTest(CPoint(x, y), &where) == item && (where & TVHT_ONITEMSTATEICON) != 0) {
                tree.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
                tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
                Pump();
                return;
            }
        }
        FAIL() << "no mark to click";
    }

    lumide::views::tests::ViewsScene scene;
    ThemeHost host;
    CDocTemplate* themeTemplate = nullptr;
};

TEST_F(ThemeView, LoadsMarksAndSavesWithTheExternFile)
{
    const fs::path package = MakePackage(scene.root / "app");
    CThemeView* view = Open(package);
    ASSERT_NE(view, nullptr);
    const fs::path work = scene.root / "cache/TEMPORARY/orders.jtheme0";
    EXPECT_EQ(work.string(), view->GetWorkFolder());
    CThemeTreeCtrl& tree = view->GetTreeCtrl();
    HTREEITEM sheet = view->FindItem((work / "theme.css").string());
    HTREEITEM a = view->FindItem((work / "images/a.png").string());
    HTREEITEM b = view->FindItem((work / "images/b.png").string());
    ASSERT_TRUE(sheet && a && b);
    EXPECT_EQ(tree.GetRootItem(), sheet) << "style sheets first";
    EXPECT_EQ(lumide::theme::kPackedMark, tree.GetMark(a));
    EXPECT_EQ(lumide::theme::kNoMark, tree.GetMark(b)) << "empty, nothing of its name outside";
    EXPECT_EQ(lumide::theme::kNoMark, tree.GetMark(sheet));
    EXPECT_FALSE(view->IsModified());

    // The mark alternates between extern and packed; the view is modified.
    controlscenes::ExpectShownReference(view->GetSafeHwnd(), "theme/loaded");
    ClickMark(view, a);
    EXPECT_EQ(lumide::theme::kExternMark, tree.GetMark(a));
    EXPECT_TRUE(view->IsModified());
    ClickMark(view, a);
    EXPECT_EQ(lumide::theme::kPackedMark, tree.GetMark(a));
    ClickMark(view, a);

    // A second view of a theme of the same name takes the next folder.
    CThemeView* second = Open(MakePackage(scene.root / "other"), false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ((scene.root / "cache/TEMPORARY/orders.jtheme1").string(), second->GetWorkFolder());
    // Without a project item it saves nothing.
    const std::string before = Read(scene.root / "other/orders.jtheme");
    EXPECT_FALSE(second->SaveToFile(CString::FromUtf8((scene.root / "other/orders.jtheme").c_str()), TRUE));
    EXPECT_EQ(before, Read(scene.root / "other/orders.jtheme"));

    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(package.c_str()), TRUE));
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(std::vector<std::string>{package.string() + " extern"}, host.site.saved);
    EXPECT_EQ("AAAA", Read(scene.root / "app/orders/images/a.png"));
    CJThemeReader reader;
    ASSERT_EQ(1, reader.Load(package.c_str()));
    Cy_Buffer bytes;
    EXPECT_EQ(1, reader.GetItemEx("images\\a.png", bytes));
    EXPECT_EQ(0, bytes.GetLength()) << "the packed copy is a placeholder";
    EXPECT_EQ(1, reader.GetItemEx("theme.css", bytes));
    EXPECT_EQ(10, bytes.GetLength());
    EXPECT_TRUE(host.site.output.empty());

    // Closing deletes the work folder.
    view->GetDocument()->OnCloseDocument();
    Pump();
    EXPECT_FALSE(fs::exists(work));
}

// A package that cannot be read leaves the tree empty and says so.
TEST_F(ThemeView, AnUnreadablePackageIsTold)
{
    fs::create_directories(scene.root / "bad");
    std::ofstream(scene.root / "bad/orders.jtheme", std::ios::binary) << "not a theme";
    CThemeView* view = Open(scene.root / "bad/orders.jtheme");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(nullptr, view->GetTreeCtrl().GetRootItem());
    EXPECT_EQ(std::vector<std::string>{"0 Fail to open file : \"" + (scene.root / "bad/orders.jtheme").string() + "\""},
              host.site.output);
}

// Edit opens the style sheet in a CSS view tied to the theme: its changes
// make the theme modified, and it closes with the theme.
TEST_F(ThemeView, AStyleSheetOpensTiedToTheThemeAndClosesWithIt)
{
    CThemeView* view = Open(MakePackage(scene.root / "app"));
    ASSERT_NE(view, nullptr);
    CThemeTreeCtrl& tree = view->GetTreeCtrl();
    HTREEITEM sheet = view->FindItem(view->GetWorkFolder() + "/theme.css");
    ASSERT_NE(nullptr, sheet);
    tree.SelectItem(sheet);
    Pump();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(CThemeView::kCmdEdit, 0), 0);
    Pump();
    CDocTemplate* css = host.site.cssTemplate;
    POSITION at = css->GetFirstDocPosition();
    ASSERT_NE(nullptr, at);
    auto* child = dynamic_cast<CCSSView*>(static_cast<CQDDocument*>(css->GetNextDoc(at))->GetView());
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(view, child->GetLinkedView());
    EXPECT_FALSE(view->IsModified());
    // Typed, as the user's keys do.
    child->GetEditor(0)->SetFocus();
    ASSERT_TRUE(plat::headless::Characters(u" "));
    Pump();
    EXPECT_TRUE(child->IsModified());
    EXPECT_TRUE(view->IsModified());
    const HWND childWindow = child->GetSafeHwnd();
    view->GetDocument()->OnCloseDocument();
    Pump();
    EXPECT_FALSE(::IsWindow(childWindow));
}

NMTVDISPINFOW LabelEdit(HTREEITEM item, UINT code, char16_t* text)
{
    NMTVDISPINFOW info{};
    info.hdr.idFrom = CThemeView::kTreeId;
    info.hdr.code = code;
    info.item.hItem = item;
    info.item.pszText = reinterpret_cast<LPWSTR>(text);
    return info;
}

// New Folder and New CSS take the next free name in the target folder;
// a rename stays inside its folder and on its side of the style-sheet
// boundary, and the main sheet keeps its name; Insert refuses a name the
// folder holds; Remove takes a folder with its files.
TEST_F(ThemeView, TheTreesCommandsEditTheWorkFolder)
{
    CThemeView* view = Open(MakePackage(scene.root / "app"));
    ASSERT_NE(view, nullptr);
    CThemeTreeCtrl& tree = view->GetTreeCtrl();
    const fs::path work = view->GetWorkFolder();
    auto command = [&](UINT id) {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        Pump();
    };
    command(CThemeView::kNewFolderId);
    tree.SelectItem(nullptr);
    command(CThemeView::kNewFolderId);
    EXPECT_TRUE(fs::is_directory(work / "NewFolder0"));
    EXPECT_TRUE(fs::is_directory(work / "NewFolder1"));
    ASSERT_NE(nullptr, view->FindItem((work / "NewFolder1").string()));
    EXPECT_TRUE(view->IsModified());

    HTREEITEM a = view->FindItem((work / "images/a.png").string());
    ASSERT_NE(nullptr, a);
    tree.SelectItem(a);
    command(CThemeView::kNewCssId);
    EXPECT_TRUE(fs::exists(work / "images/NewCSS0.css"));
    ASSERT_NE(nullptr, view->FindItem((work / "images/NewCSS0.css").string()));

    // Renames, as the label edit ends.
    tree.SelectItem(a);
    Pump();
    const struct {
        const char16_t* text;
        const char* label;   // the label afterwards
        const char* output;  // the output line, "" for none
    } rows[] = {
        {u"a.css", "a.png", "0 File to rename. Cannot change file extension non-css to '*.css'."},
        {u"../out.png", "a.png", "0 Fail to rename. \"../out.png\" is no name in the theme."},
        {u"", "a.png", ""},
        {u"c.png", "c.png", ""},
    };
    for (const auto& row : rows) {
        host.site.output.clear();
        std::u16string text = row.text;
        NMTVDISPINFOW info = LabelEdit(a, TVN_ENDLABELEDITW, text.data());
        view->SendMessage(WM_NOTIFY, CThemeView::kTreeId, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(row.label, CString(tree.GetItemText(a)).ToUtf8()) << row.label;
        EXPECT_EQ(std::string(row.output).empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{row.output},
                  host.site.output);
    }
    EXPECT_TRUE(fs::exists(work / "images/c.png"));
    EXPECT_FALSE(fs::exists(work / "images/a.png"));
    EXPECT_FALSE(fs::exists(scene.root / "app/out.png"));
    EXPECT_EQ(a, view->FindItem((work / "images/c.png").string()));

    // The main sheet is not renamed.
    HTREEITEM sheet = view->FindItem((work / "theme.css").string());
    tree.SelectItem(sheet);
    Pump();
    NMTVDISPINFOW begin = LabelEdit(sheet, TVN_BEGINLABELEDITW, nullptr);
    EXPECT_EQ(TRUE, view->SendMessage(WM_NOTIFY, CThemeView::kTreeId, reinterpret_cast<LPARAM>(&begin)));

    // Insert copies what the folder does not hold yet, in any letter
    // case, packed; the rest is refused and told.
    const fs::path outside = scene.root / "pick";
    fs::create_directories(outside);
    std::ofstream(outside / "x.png", std::ios::binary) << "XX";
    std::ofstream(outside / "C.PNG", std::ios::binary) << "CC";
    tree.SelectItem(a);
    Pump();
    plat::headless::AnswerFileDialog({CString::FromUtf8((outside / "x.png").c_str()).GetString(),
                                      CString::FromUtf8((outside / "C.PNG").c_str()).GetString()});
    command(CThemeView::kInsertId);
    EXPECT_EQ("XX", Read(work / "images/x.png"));
    EXPECT_FALSE(fs::exists(work / "images/C.PNG"));
    HTREEITEM inserted = view->FindItem((work / "images/x.png").string());
    ASSERT_NE(nullptr, inserted);
    EXPECT_EQ(lumide::theme::kPackedMark, tree.GetMark(inserted));
    EXPECT_EQ((std::vector<std::string>{"The File is already exist. Cannot Insert.\n\"C.PNG\"|Error|16"}),
              host.site.asked);

    // A folder goes with its files.
    HTREEITEM images = view->FindItem((work / "images").string());
    tree.SelectItem(images);
    Pump();
    command(CThemeView::kDeleteId);
    EXPECT_FALSE(fs::exists(work / "images"));
    EXPECT_EQ(nullptr, view->FindItem((work / "images/c.png").string()));
}

// The tree's menu: menu 332 with the marks' entries, each enabled as its
// command; an entry chosen by its key runs in the view.
TEST_F(ThemeView, TheTreesMenuReachesItsCommands)
{
    CThemeView* view = Open(MakePackage(scene.root / "app"));
    ASSERT_NE(view, nullptr);
    const fs::path work = view->GetWorkFolder();
    view->GetTreeCtrl().SelectItem(view->FindItem((work / "images/a.png").string()));
    Pump();
    std::vector<std::string> shown;
    plat::headless::ScriptWhenBlocked([&shown] {
        if (CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup())
            for (int i = 0; i < popup->GetControlCount(); ++i)
                if (CXTPControl* control = popup->GetControl(i); control != nullptr && control->GetID() != 0)
                    shown.push_back(std::to_string(control->GetID()) + (control->GetEnabled() ? "" : "-"));
        (void)plat::headless::KeyDown('N');
        (void)plat::headless::KeyUp('N');
    });
    CRect tree;
    view->GetTreeCtrl().GetWindowRect(&tree);
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetTreeCtrl().GetSafeHwnd()), MAKELPARAM(tree.left + 5, tree.top + 5));
    Pump();
    // Edit is a style sheet's.
    EXPECT_EQ((std::vector<std::string>{"34520-", "34521", "34525", "34522", "34523", "34527", "34702", "34701"}),
              shown);
    EXPECT_TRUE(fs::is_directory(work / "images/NewFolder0"));
}

}  // namespace CThemeViewTest_ns
