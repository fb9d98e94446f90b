// The CSS view over a real template in the headless views scene, its
// preview on a design-time engine with the widgets registered: loading
// into the editor and the tree, the layout, typing committed by the
// one-second timer (pixels at P, 3 pixels inside ButtonD's top-left
// corner, and Q, on the form outside it), a rule that fails to parse, a
// caret moving into another rule, the property pane's edit, saving with
// and without a theme owner, the toolbar, and a view first too short for
// its preview.
#include "lumide/views/css/view/CCSSView.h"

#include "lumide/tests/controls/ControlScenes.h"
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/ViewRules.h"
#include "lumide/views/css/preview/CKestrelixPreviewForm.h"
#include "lumide/views/css/view/CDlgCSSNewSelector.h"
#include "lumide/views/css/view/CssEngineAssist.h"
#include "lumide/views/css/view/CssViewSite.h"
#include "lumcodeedit/assist/MemberList.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/MessageBox.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/util/TiPrompter.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/css/cssAttribute.h"
#include "lummfc/app/CWinApp.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace CssViewTest_ns {

using lumide::css::CssTreeItem;

struct Pixel {
    int b, g, r;
};

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool Near(Pixel a, Pixel b, int tolerance = 0)
{
    return std::abs(a.b - b.b) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.r - b.r) <= tolerance;
}

class RecordingCssSite : public lumide::css::CssViewSite {
public:
    Cy_PlatformGlobal* DesignGlobal() override { return global; }
    std::string InstallFolder() override { return folder; }
    void AddOutputLine(int kind, const CString& line) override
    {
        output.push_back(std::to_string(kind) + " " + line.ToUtf8());
    }
    bool IsSelectorToolbarVisible() override { return toolbar; }
    void ShowSelectorToolbar(bool show) override { toolbar = show; }
    bool OtherCssViewOpen(const CQDView*) override { return otherOpen; }
    void PrintEditorText(CLumcodeedit& editor, const CString& title) override
    {
        printed.push_back(title.ToUtf8() + ": " + editor.GetTextUtf8());
    }
    bool RouteToProjectExplorer(UINT id, int code, void*) override
    {
        if (code == CN_COMMAND)
            routed.push_back(id);
        return explorerFocused;
    }
    std::vector<std::string> printed;
    std::vector<UINT> routed;
    bool explorerFocused = false;
    void ShowRule(CQDView*, cssObject* rule) override { shownRules.push_back(rule); }
    int Ask(const CString& text, const char16_t* title, UINT style) override
    {
        asked.push_back(text.ToUtf8() + "|" + CString(title).ToUtf8() + "|" + std::to_string(style));
        return answer;
    }
    std::vector<std::string> asked;
    int answer = IDNO;

    // A theme's sheet: its own engine, made as the fixture's shared one
    // is (no project open: none), and the theme's images.
    Cy_PlatformGlobal* MakeOwnGlobal(const Cy_XString& applicationPath) override
    {
        applicationPaths.emplace_back(applicationPath.GetString());
        if (!projectOpen)
            return nullptr;
        auto* own = new Cy_PlatformGlobal();
        own->AddRef();
        own->SetDesignMode(1);
        modules.push_back(plat::LoadModule("lumwidgets"));
        if (own->InitClassRegistry() != 0 || own->RegisterModuleClasses(modules.back()) != 0) {
            own->Release();
            return nullptr;
        }
        made.push_back(own);
        return own;
    }
    void ReleaseOwnGlobal(Cy_PlatformGlobal* own) override
    {
        released.push_back(own);
        own->Close();
        own->Release();
    }
    ~RecordingCssSite() override
    {
        for (plat::ModuleHandle module : modules)
            plat::FreeModule(module);
    }
    std::vector<plat::ModuleHandle> modules;
    std::vector<std::string> ThemeImages(const CString& path) override
    {
        themePaths.push_back(path.ToUtf8());
        return {"theme://images/a.png"};
    }
    bool projectOpen = true;
    std::vector<std::string> applicationPaths, themePaths;
    std::vector<Cy_PlatformGlobal*> made, released;

    Cy_PlatformGlobal* global = nullptr;
    std::string folder;
    std::vector<std::string> output;
    std::vector<cssObject*> shownRules;
    bool toolbar = false;
    bool otherOpen = false;
};

class CssHost : public lumide::views::tests::RecordingViewHost {
public:
    lumide::css::CssViewSite* CssViews() override { return &site; }
    RecordingCssSite site;
};

class CssView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"CssViews", "lumide-cssview-"));
        Cy_PlatformApp::SetDesignMode(1);
        global = new Cy_PlatformGlobal();
        global->AddRef();
        global->SetDesignMode(1);
        ASSERT_EQ(0, global->InitClassRegistry());
        widgets = plat::LoadModule("lumwidgets");
        ASSERT_TRUE(widgets);
        ASSERT_EQ(0, global->RegisterModuleClasses(widgets));
        host.site.global = global;
        host.site.folder = (scene.root / "install").string();
        std::filesystem::create_directories(scene.root / "install");
        auto* templ = new CQDDocTemplate(130, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                         LUM_RUNTIME_CLASS(CCSSView), host);
        templ->m_strDocStrings = u"CssView\nCss\nCssView\nStyle Sheet Files (*.css)\n.css\nCSSView.Document\nCss";
        scene.app->AddDocTemplate(templ);
    }
    void TearDown() override
    {
        scene.app->CloseAllDocuments(TRUE);
        Pump();
        if (global) {
            global->Close();
            global->Release();
        }
        if (widgets)
            plat::FreeModule(widgets);
        Cy_PlatformApp::ClearDesignMode();
        scene.Close();
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = scene.root / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Opened as the main frame's opener opens a style sheet, the view's
    // client 800 x 600 unless told otherwise.
    CCSSView* Open(const std::filesystem::path& path, int width = 800, int height = 600)
    {
        CDocument* document = scene.app->OpenDocumentFile(CString::FromUtf8(path.c_str()).GetString());
        auto* view = document != nullptr ? dynamic_cast<CCSSView*>(static_cast<CQDDocument*>(document)->GetView())
                                         : nullptr;
        if (view == nullptr)
            return nullptr;
        view->MoveWindow(0, 0, width, height);
        view->InitialiseView(QDViewOpenArgs());
        Pump();
        return view;
    }
    static HWND PreviewWindow(CCSSView* view)
    {
        CKestrelixPreviewForm* form = view->GetPreviewForm();
        return form != nullptr && form->GetFormWindow() != nullptr ? form->GetFormWindow()->GetWindowHandle()
                                                                  : nullptr;
    }
    static Pixel PixelAt(CCSSView* view, int x, int y)
    {
        Pump();
        plat::headless::Image image;
        if (!plat::headless::GetWindowImage(PreviewWindow(view), &image) || x >= image.width || y >= image.height)
            return {-1, -1, -1};
        const uint8_t* at = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
        return {at[0], at[1], at[2]};
    }
    static Pixel P(CCSSView* view) { return PixelAt(view, 84, 70); }
    static Pixel Q(CCSSView* view) { return PixelAt(view, 20, 20); }
    static std::string Text(CCSSView* view) { return view->GetEditor(0)->GetTextUtf8(); }
    static CssTreeItem* Top(CCSSView* view, int index) { return view->GetSelectorTree().GetRoot()->GetChild(index); }
    // Types over [from, from + length) of the editor's text, as the user's
    // keys do.
    static void Type(CCSSView* view, int from, int length, const std::u16string& text)
    {
        CLumcodeedit& edit = *view->GetEditor(0);
        edit.SetFocus();
        edit.SetSel(from, from + length);
        ASSERT_TRUE(plat::headless::Characters(text));
        Pump();
    }
    static void Wait(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        Pump();
    }
    static CRect ChildRect(CCSSView* view, UINT id)
    {
        CRect rect;
        CWnd* child = view->GetDlgItem(id);
        if (child == nullptr)
            return rect;
        child->GetWindowRect(&rect);
        view->ScreenToClient(&rect);
        return rect;
    }

    lumide::views::tests::ViewsScene scene;
    CssHost host;
    Cy_PlatformGlobal* global = nullptr;
    plat::ModuleHandle widgets = nullptr;
};

}  // namespace CssViewTest_ns

using namespace CssViewTest_ns;

TEST_F(CssView, LoadsIntoEditorAndTreeAndLaysOutItsWindows)
{
    const std::string sheet = "Div Button, Div Edit {}\nButton { background: #ff0000; }\n";
    CCSSView* view = Open(Write("a.css", sheet));
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    EXPECT_EQ(Text(view), sheet);
    EXPECT_EQ(edit.GetDlgCtrlID(), 1106);
    EXPECT_EQ(edit.GetLexer(), 38);
    EXPECT_EQ(edit.GetCodePage(), 65001u);
    EXPECT_FALSE(edit.CanUndo());
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->GetItemType(), 34);
    EXPECT_NE(view->GetStatus() & lumide::views::kViewLoaded, 0u);

    // The window tree mirrors the selector tree, each item carrying its own.
    CTiTreeCtrlBase& tree = view->GetTreeCtrl();
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemText(root).ToUtf8(), "CSS Document");
    HTREEITEM div = tree.GetChildItem(root);
    ASSERT_NE(div, nullptr);
    EXPECT_EQ(tree.GetItemText(div).ToUtf8(), "Div");
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(div)).ToUtf8(), "Button");
    EXPECT_EQ(reinterpret_cast<CssTreeItem*>(tree.GetItemData(div)), Top(view, 0));
    EXPECT_EQ(view->GetTreeWindowItem(Top(view, 1)), tree.GetNextSiblingItem(div));

    struct Row {
        UINT id;
        CRect rect;
    };
    const Row rows[] = {
        {CCSSView::kTreeId, CRect(3, 3, 3 + 294, 3 + 384)},
        {CCSSView::kEditorId, CRect(300, 3, 300 + 497, 3 + 594)},
        {CCSSView::kDisabledCheckId, CRect(3, 581, 3 + 294, 581 + 16)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ChildRect(view, row.id), row.rect) << row.id;
    CRect preview;
    ::GetWindowRect(PreviewWindow(view), &preview);
    view->ScreenToClient(&preview);
    EXPECT_EQ(preview, CRect(3, 390, 3 + 294, 390 + 191));
    const Cy_Rect form = view->GetPreviewForm()->GetRect();
    EXPECT_EQ(form.right - form.left, 294);
    EXPECT_EQ(form.bottom - form.top, 191);
}

// The pause of one second re-parses the rule being typed in; the tree's
// item then carries the new rule, and nothing else of the text changes.
TEST_F(CssView, TypingIsCommittedWhenTheUserPausesForASecond)
{
    const std::string sheet = "Button { background: #ff0000; }\n";
    CCSSView* view = Open(Write("b.css", sheet));
    ASSERT_NE(view, nullptr);
    const Pixel formDefault = Q(view);
    view->SelectItem(Top(view, 0));
    Pump();
    EXPECT_STREQ(view->GetPreviewForm()->GetDisplayInstance()->GetName(), "ButtonD");
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));
    EXPECT_TRUE(Near(formDefault, Q(view)));
    ASSERT_FALSE(host.site.shownRules.empty());
    cssObject* old = view->GetSheet().GetCssObject(0);
    EXPECT_EQ(host.site.shownRules.back(), old);

    const int at = int(sheet.find("ff0000"));
    Type(view, at, 6, u"0000ff");
    const std::string typed = "Button { background: #0000ff; }\n";
    EXPECT_EQ(Text(view), typed);
    EXPECT_TRUE(view->IsModified());
    Wait(999);
    EXPECT_TRUE(Near({0, 0, 255}, P(view))) << "no re-parse before the second is up";
    Wait(1);
    EXPECT_TRUE(Near({255, 0, 0}, P(view)));
    EXPECT_EQ(Text(view), typed);
    ASSERT_EQ(view->GetSheet().GetCount(), 1);
    EXPECT_NE(view->GetSheet().GetCssObject(0), old);
    EXPECT_EQ(Top(view, 0)->GetRule(), view->GetSheet().GetCssObject(0));
    CString printed;
    view->GetSheet().SaveCSS(printed);
    EXPECT_EQ(printed.ToUtf8(), typed);
}

// The editor counts bytes: behind letters of two and three bytes an edit
// still reaches its own rule, the caret's rule is found, and an error's
// line is the rule's.
TEST_F(CssView, EditsBehindLettersOfSeveralBytesReachTheirRules)
{
    const std::string sheet = "/* \xc3\xa9\xe6\x97\xa5 */\nEdit { color: #000000; }\nButton { background: #ff0000; }\n";
    const std::filesystem::path path = Write("u.css", sheet);
    CCSSView* view = Open(path);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetSheet().GetCount(), 2);
    cssObject* edit = view->GetSheet().GetCssObject(0);
    cssObject* button = view->GetSheet().GetCssObject(1);
    Type(view, int(sheet.find("ff0000")), 6, u"0000ff");
    Wait(1000);
    EXPECT_EQ(view->GetSheet().GetCssObject(0), edit);
    EXPECT_NE(view->GetSheet().GetCssObject(1), button);
    EXPECT_EQ(view->GetSelectedItem()->GetRule(), view->GetSheet().GetCssObject(1));
    CString printed;
    view->GetSheet().SaveCSS(printed);
    EXPECT_EQ(printed.ToUtf8(), Text(view));
    EXPECT_NE(Text(view).find("#0000ff"), std::string::npos);

    const int inEdit = int(sheet.find("Edit")) + 2;
    view->GetEditor(0)->SetSel(inEdit, inEdit);
    Pump();
    EXPECT_EQ(view->GetSelectedItem()->GetRule(), edit);

    button = view->GetSheet().GetCssObject(1);
    Type(view, int(Text(view).find("background:")) + 10, 1, u" ");
    Wait(1000);
    EXPECT_EQ(view->GetSheet().GetCssObject(1), button);
    ASSERT_EQ(host.site.output.size(), 1u);
    EXPECT_EQ(host.site.output.front(), "0 Fail to parse css('}' or ';' is not exist) : \"" + path.string() + "\"(3)");
}

// A rule left unparsable keeps the old one in the sheet and the preview as
// it was; the output pane gets one line naming the message, the path and
// the 1-based line.
TEST_F(CssView, ARuleThatFailsToParseKeepsTheOldOne)
{
    const std::string sheet = "Form { }\n\nButton { background: #ff0000; }\n";
    const std::filesystem::path path = Write("c.css", sheet);
    CCSSView* view = Open(path);
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 1));
    Pump();
    cssObject* old = view->GetSheet().GetCssObject(1);
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));
    // The declaration loses its colon.
    Type(view, int(sheet.find("background:")) + 10, 1, u" ");
    Wait(1000);
    ASSERT_EQ(view->GetSheet().GetCount(), 2);
    EXPECT_EQ(view->GetSheet().GetCssObject(1), old);
    EXPECT_EQ(Top(view, 1)->GetRule(), old);
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));
    ASSERT_EQ(host.site.output.size(), 1u) << Text(view);
    const std::string& line = host.site.output.front();
    EXPECT_EQ(line, "0 Fail to parse css('}' or ';' is not exist) : \"" + path.string() + "\"(3)");
}

// Moving on to another rule before the second is up commits the first at
// once, without waiting for the timer.
TEST_F(CssView, TheCaretInAnotherRuleCommitsAtOnce)
{
    const std::string sheet = "Button { color: #000000; }\nEdit { color: #000000; }\n";
    CCSSView* view = Open(Write("d.css", sheet));
    ASSERT_NE(view, nullptr);
    cssObject* first = view->GetSheet().GetCssObject(0);
    Type(view, int(sheet.find("000000")), 6, u"111111");
    view->GetEditor(0)->SetSel(int(sheet.rfind("Edit")) + 1, int(sheet.rfind("Edit")) + 1);
    Pump();
    EXPECT_NE(view->GetSheet().GetCssObject(0), first);
    EXPECT_EQ(view->GetSelectedItem(), Top(view, 1));
    CString printed;
    view->GetSheet().SaveCSS(printed);
    EXPECT_EQ(printed.ToUtf8(), "Button { color: #111111; }\nEdit { color: #000000; }\n");
}

// A value edited in the property pane goes to the shown object, is read
// back in the engine's text form, and only its bytes of the editor's text
// change. An edit refused early leaves the next one free.
TEST_F(CssView, APropertyPaneEditChangesOnlyTheValuesBytes)
{
    const std::string sheet = "/* keep */\nButton {  background:   #ff0000 ;  color: red; }\n";
    CCSSView* view = Open(Write("e.css", sheet));
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 0));
    Pump();
    cssObject* rule = Top(view, 0)->GetRule();
    CTiPropGridItem row(CString(u"background"), u"#00ff00");
    EXPECT_EQ(view->SendMessage(CCSSView::kMsgPropertyEdited, 0, reinterpret_cast<LPARAM>(&row)), -1);
    EXPECT_EQ(view->SendMessage(CCSSView::kMsgPropertyEdited, reinterpret_cast<WPARAM>(rule), 0), -1);
    EXPECT_EQ(view->SendMessage(CCSSView::kMsgPropertyEdited, reinterpret_cast<WPARAM>(rule),
                                reinterpret_cast<LPARAM>(&row)),
              0);
    EXPECT_EQ(Text(view), "/* keep */\nButton {  background:   #00ff00ff ;  color: red; }\n");
    EXPECT_TRUE(view->IsModified());
    EXPECT_TRUE(view->GetEditor(0)->CanUndo());
    EXPECT_TRUE(Near({0, 255, 0}, P(view)));
    EXPECT_EQ(view->SendMessage(CCSSView::kMsgPropertyDescription, 0, reinterpret_cast<LPARAM>(&row)), -1);
}

TEST_F(CssView, SavesUtf8WithItsMarkAndQueuesAProjectSheet)
{
    const std::filesystem::path path = Write("f.css", "Button { color: red; }\n");
    CCSSView* view = Open(path);
    ASSERT_NE(view, nullptr);
    // The typed "{" brings the block's body.
    Type(view, 0, 0, u"Edit {");
    host.calls.clear();
    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(path.c_str()), TRUE));
    EXPECT_EQ(Read(path), "\xEF\xBB\xBF" "Edit {\n\t\n}\nButton { color: red; }\n");
    EXPECT_FALSE(view->IsModified());
    const std::string queued = "queue " + path.string() + " 0 0";
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), queued), host.calls.end());

    // While the deploy wizard runs nothing is queued.
    host.calls.clear();
    host.generating = true;
    Type(view, 0, 0, u" ");
    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(path.c_str()), TRUE));
    EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), queued), host.calls.end());
}

// A sheet of a theme: the theme names the title and takes the modified
// state; no generation is queued and Save As is refused.
TEST_F(CssView, AThemesSheetMarksItsThemeInsteadOfQueuing)
{
    CCSSView* owner = Open(Write("theme.css", ""));
    ASSERT_NE(owner, nullptr);
    const std::filesystem::path path = Write("g.css", "Button { color: red; }\n");
    CCSSView* view = Open(path);
    ASSERT_NE(view, nullptr);
    view->AttachToTheme(owner);
    // The theme closes its sheets before itself.
    struct CloseFirst {
        CCSSView* view;
        ~CloseFirst() { view->GetDocument()->OnCloseDocument(); }
    } closeFirst{view};
    EXPECT_EQ(view->GetLinkedView(), owner);
    CString title;
    view->GetTitle(title, FALSE);
    EXPECT_EQ(title.ToUtf8(), "theme.css - g.css");

    Type(view, 0, 0, u" ");
    host.calls.clear();
    ASSERT_TRUE(view->SaveToFile(CString::FromUtf8(path.c_str()), TRUE));
    for (const std::string& call : host.calls)
        EXPECT_NE(call.rfind("queue ", 0), 0u) << call;
    struct EnableState : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        bool enabled = true;
    } state;
    state.m_nID = 57604;
    view->OnCmdMsg(57604, CN_UPDATE_COMMAND_UI, &state, nullptr);
    EXPECT_FALSE(state.enabled);
}

// A theme's sheet previews in an engine of its own, built on an empty
// application named under the install folder's cache (never written),
// and keeps the theme's images; the engine goes with the view. Without an
// open project there is none and the preview stays on the shared engine.
TEST_F(CssView, AThemesSheetPreviewsInAnEngineOfItsOwn)
{
    CCSSView* owner = Open(Write("theme.css", ""));
    ASSERT_NE(owner, nullptr);
    CCSSView* view = Open(Write("g.css", "Button { background: #ff0000; }\n"));
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 0));
    Pump();
    ASSERT_EQ(view->GetPreviewForm()->GetPlatformGlobal(), global);

    const auto before = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
    view->AttachToTheme(owner);
    const auto after = static_cast<int32_t>(static_cast<uint32_t>(std::time(nullptr)));
    ASSERT_EQ(host.site.made.size(), 1u);
    Cy_PlatformGlobal* own = host.site.made[0];
    EXPECT_EQ(view->GetPlatformGlobal(), own);
    EXPECT_EQ(view->GetPreviewForm()->GetPlatformGlobal(), own);
    EXPECT_STREQ(view->GetPreviewForm()->GetDisplayInstance()->GetName(), "ButtonD");
    EXPECT_TRUE(Near({0, 0, 255}, P(view))) << "the selected rule shown again in the new engine";
    ASSERT_EQ(host.site.applicationPaths.size(), 1u);
    const std::string prefix = host.site.folder + "/cache/empty_css_";
    const std::string& path = host.site.applicationPaths[0];
    ASSERT_EQ(path.rfind(prefix, 0), 0u) << path;
    ASSERT_GT(path.size(), prefix.size() + 5);
    ASSERT_EQ(path.substr(path.size() - 5), ".jadl");
    const long seconds = std::stol(path.substr(prefix.size(), path.size() - prefix.size() - 5));
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_STREQ(view->GetApplicationPath().GetString(), path.c_str());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(host.site.themePaths, std::vector<std::string>{owner->GetFilePath().ToUtf8()});
    EXPECT_EQ(view->GetThemeImages(), std::vector<std::string>{"theme://images/a.png"});

    view->GetDocument()->OnCloseDocument();
    Pump();
    EXPECT_EQ(host.site.released, std::vector<Cy_PlatformGlobal*>{own});

    host.site.projectOpen = false;
    view = Open(Write("h.css", "Button { background: #ff0000; }\n"));
    ASSERT_NE(view, nullptr);
    view->AttachToTheme(owner);
    struct CloseFirst {
        CCSSView* view;
        ~CloseFirst() { view->GetDocument()->OnCloseDocument(); }
    } closeFirst{view};
    EXPECT_EQ(host.site.made.size(), 1u);
    EXPECT_EQ(view->GetPreviewForm()->GetPlatformGlobal(), global);
    EXPECT_EQ(view->GetPlatformGlobal(), nullptr);
}

TEST_F(CssView, TheSelectorToolbarFollowsTheOpenViews)
{
    CCSSView* view = Open(Write("h.css", "Button {}\n"));
    ASSERT_NE(view, nullptr);
    view->OnFrameActivate(1);
    EXPECT_TRUE(host.site.toolbar);
    host.site.otherOpen = true;
    view->OnCloseView();
    EXPECT_TRUE(host.site.toolbar);
    host.site.otherOpen = false;
    view->OnCloseView();
    EXPECT_FALSE(host.site.toolbar);
}

// A view too short for the preview has none at first; a later, larger
// size makes it, with the template's datasets.
TEST_F(CssView, APreviewTooTallForTheViewIsMadeOnALargerSize)
{
    CCSSView* view = Open(Write("i.css", "Button { background: #ff0000; }\n"), 800, 150);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PreviewWindow(view), nullptr);
    view->MoveWindow(0, 0, 800, 600);
    Pump();
    ASSERT_NE(PreviewWindow(view), nullptr);
    view->SelectItem(Top(view, 0));
    Pump();
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));
    EXPECT_NE(view->GetPreviewForm()->GetInvisibleObject(Cy_XString("Dataset0"), 0), nullptr);
}

// A rule typed again under a selector the sheet holds is not the sheet's
// rule yet: the pause leaves the first one as it was.
TEST_F(CssView, ARuleTypedAgainUnderItsSelectorLeavesTheFirstAlone)
{
    const std::string sheet = "Button { background: #ff0000; }\n";
    CCSSView* view = Open(Write("j.css", sheet));
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 0));
    Pump();
    cssObject* first = view->GetSheet().GetCssObject(0);
    Type(view, int(sheet.size()), 0, u"Button { background: #0000ff; }\n");
    Wait(1000);
    ASSERT_EQ(view->GetSheet().GetCount(), 1);
    EXPECT_EQ(view->GetSheet().GetCssObject(0), first);
    CString printed;
    view->GetSheet().SaveCSS(printed);
    EXPECT_EQ(printed.ToUtf8(), sheet);
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));
}

// The check box shows the component disabled, with the sheet's disabled
// rule; the root shows nothing and clears the property pane.
TEST_F(CssView, TheCheckBoxAndTheRootChangeWhatIsShown)
{
    CCSSView* view = Open(Write("k.css", "Button { background: #ff0000; }\nButton:disabled { background: #e2e2e2; }\n"));
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 0));
    Pump();
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));
    auto* check = static_cast<CButton*>(view->GetDlgItem(CCSSView::kDisabledCheckId));
    ASSERT_NE(check, nullptr);
    check->SetCheck(1);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(CCSSView::kDisabledCheckId, BN_CLICKED), LPARAM(check->GetSafeHwnd()));
    EXPECT_TRUE(Near({0xe2, 0xe2, 0xe2}, P(view)));
    check->SetCheck(0);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(CCSSView::kDisabledCheckId, BN_CLICKED), LPARAM(check->GetSafeHwnd()));
    EXPECT_TRUE(Near({0, 0, 255}, P(view)));

    view->SelectItem(view->GetSelectorTree().GetRoot());
    Pump();
    EXPECT_EQ(view->GetPreviewForm()->GetDisplayInstance(), nullptr);
    ASSERT_FALSE(host.site.shownRules.empty());
    EXPECT_EQ(host.site.shownRules.back(), nullptr);
}

// The view as it looks after each step of an edit: loaded, the Button
// item selected, the typed colour committed, the pane's value carried in.
TEST_F(CssView, ItsPictureFollowsEachStep)
{
    const std::string sheet = "Form { background: #ffffff; }\nButton { background: #ff0000; }\n";
    CCSSView* view = Open(Write("pictures.css", sheet));
    ASSERT_NE(view, nullptr);
    controlscenes::ExpectShownReference(view->GetSafeHwnd(), "css/loaded");
    view->SelectItem(Top(view, 1));
    Pump();
    controlscenes::ExpectShownReference(view->GetSafeHwnd(), "css/selected");
    Type(view, int(sheet.find("ff0000")), 6, u"0000ff");
    Wait(1000);
    controlscenes::ExpectShownReference(view->GetSafeHwnd(), "css/committed");
    CTiPropGridItem row(CString(u"background"), u"#00ff00");
    ASSERT_EQ(view->SendMessage(CCSSView::kMsgPropertyEdited, reinterpret_cast<WPARAM>(Top(view, 1)->GetRule()),
                                reinterpret_cast<LPARAM>(&row)),
              0);
    Pump();
    controlscenes::ExpectShownReference(view->GetSafeHwnd(), "css/pane-edit");
}

// Print takes the editor's text under the sheet's path; Save goes to the
// project explorer while it has the focus, and is the view's otherwise.
TEST_F(CssView, PrintAndSaveFollowWhereTheyBelong)
{
    const std::filesystem::path path = Write("l.css", "Button {}\n");
    CCSSView* view = Open(path);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->OnCmdMsg(57607, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(host.site.printed, (std::vector<std::string>{path.string() + ": Button {}\n"}));

    Type(view, 0, 0, u" ");
    host.site.explorerFocused = true;
    EXPECT_TRUE(view->OnCmdMsg(57603, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(Read(path), "Button {}\n") << "the explorer's save";
    host.site.explorerFocused = false;
    view->GetDocument()->OnCmdMsg(57603, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Read(path), "\xEF\xBB\xBF Button {}\n");
    EXPECT_EQ(host.site.routed, (std::vector<UINT>{57603}));
}

// The selector commands from the tree: Delete asks and takes the rules of
// the item and below; Compress All and a rename change only their rules'
// bytes; Go to Source selects the rule's selector, past a mention of it in
// another rule's comment. After each the editor's text is the sheet's.
TEST_F(CssView, SelectorCommandsEditTheSheetAndTheText)
{
    const std::string sheet = "Form { background: #00ff00; }\nDiv { x:; }\nDiv Edit, Div Button { a:1; }\n"
                              "Span { /* Div Edit */ b:2; }\n";
    CCSSView* view = Open(Write("commands.css", sheet));
    ASSERT_NE(view, nullptr);
    auto command = [&](UINT id) { view->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); Pump(); };
    auto sheetText = [&] {
        CString out;
        view->GetSheet().SaveCSS(out);
        return out.ToUtf8();
    };

    // Go to Source on "Div Edit": the comment in Span's block is passed over.
    CssTreeItem* div = Top(view, 1);
    ASSERT_EQ("Div", div->GetText().ToUtf8());
    view->SelectItem(div->FindChild(CString(u"Edit")));
    Pump();
    command(CCSSView::kCmdGoToSource);
    const int from = view->GetEditor(0)->GetSelStart(), to = view->GetEditor(0)->GetSelEnd();
    EXPECT_EQ(int(sheet.find("Div Edit,")), from);
    EXPECT_EQ(from + 8, to);

    // A rename of Edit below Div, as the tree's label edit ends.
    std::u16string label = u"Static";
    NMTVDISPINFOW info{};
    info.hdr.idFrom = CCSSView::kTreeId;
    info.hdr.code = TVN_ENDLABELEDITW;
    info.item.hItem = view->GetTreeWindowItem(div->FindChild(CString(u"Edit")));
    info.item.pszText = label.data();
    EXPECT_EQ(FALSE, view->SendMessage(WM_NOTIFY, CCSSView::kTreeId, reinterpret_cast<LPARAM>(&info)));
    const std::string renamed = "Form { background: #00ff00; }\nDiv { x:; }\nDiv Static, Div Button { a:1; }\n"
                                "Span { /* Div Edit */ b:2; }\n";
    EXPECT_EQ(renamed, Text(view));
    EXPECT_EQ(renamed, sheetText());
    EXPECT_EQ("Static", CString(view->GetTreeCtrl().GetItemText(info.item.hItem)).ToUtf8());

    command(CCSSView::kCmdCompressAll);
    const std::string compressed = "Form { background: #00ff00; }\nDiv { }\nDiv Static, Div Button { a:1; }\n"
                                   "Span { /* Div Edit */ b:2; }\n";
    EXPECT_EQ(compressed, Text(view));

    // Delete asks first; only Yes deletes.
    view->SelectItem(Top(view, 1));
    Pump();
    host.site.answer = IDNO;
    command(CCSSView::kCmdDeleteSelector);
    ASSERT_EQ(1u, host.site.asked.size());
    EXPECT_EQ("Are you sure you want to delete the selectors(s)?|Confirm|35", host.site.asked[0]);
    EXPECT_EQ(compressed, Text(view));
    host.site.answer = IDYES;
    command(CCSSView::kCmdDeleteSelector);
    const std::string left = "Form { background: #00ff00; }\nSpan { /* Div Edit */ b:2; }\n";
    EXPECT_EQ(left, Text(view));
    EXPECT_EQ(left, sheetText());
    ASSERT_EQ(2, view->GetSelectorTree().GetRoot()->GetChildCount());

    // Deleting Form sets the preview form's style back to a white one.
    view->SelectItem(Top(view, 0));
    Pump();
    Cy_Variant background;
    (void)static_cast<Cy_Object*>(view->GetPreviewForm())
        ->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("background: #00ff00;")));
    GetObjStyleProperty(view->GetPreviewForm(), "background", background, nullptr);
    EXPECT_EQ(std::string("#00ff00ff"), background.ToString().GetString());
    command(CCSSView::kCmdDeleteSelector);
    EXPECT_EQ("Span { /* Div Edit */ b:2; }\n", Text(view));
    GetObjStyleProperty(view->GetPreviewForm(), "background", background, nullptr);
    EXPECT_EQ(std::string("#ffffffff"), background.ToString().GetString());

    // The root: every rule goes, the tree holds the root alone.
    view->SelectItem(view->GetSelectorTree().GetRoot());
    Pump();
    command(CCSSView::kCmdDeleteSelector);
    EXPECT_EQ("", Text(view));
    EXPECT_EQ(0, view->GetSelectorTree().GetRoot()->GetChildCount());
    EXPECT_EQ(1u, view->GetTreeCtrl().GetCount());
}

// Uncompress lists the selected component's style properties in name
// order: a value the rule had stays, the others are empty, and a name the
// component does not style is dropped.
TEST_F(CssView, UncompressListsTheComponentsStyleProperties)
{
    const std::string head = "Form { background: #ffffff; }\n";
    CCSSView* view = Open(Write("uncompress.css", head + "Button { color: #ff0000; nothing: 1; }\n"));
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 1));
    Pump();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(CCSSView::kCmdUncompress, 0), 0);
    Pump();
    const std::string text = Text(view);
    ASSERT_EQ(0u, text.find(head + "Button {\n\t"));
    EXPECT_NE(std::string::npos, text.find("\tcolor\t: #ff0000;"));
    EXPECT_NE(std::string::npos, text.find("\tbackground\t: ;"));
    EXPECT_EQ(std::string::npos, text.find("nothing"));
    // Names in byte order.
    std::vector<std::string> names;
    for (size_t at = text.find("\n\t"); at != std::string::npos; at = text.find("\n\t", at + 1))
        names.push_back(text.substr(at + 2, text.find('\t', at + 2) - at - 2));
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_GT(names.size(), 3u);
    CString saved;
    view->GetSheet().SaveCSS(saved);
    EXPECT_EQ(text, saved.ToUtf8());
}

// Typing "{" after a selector writes the block's body with the caret on
// its tab line; "/" without a selection is a slash.
TEST_F(CssView, TypingAnOpenBraceWritesTheBlock)
{
    CCSSView* view = Open(Write("brace.css", "Button {}\n"));
    ASSERT_NE(view, nullptr);
    Type(view, 10, 0, u"Edit{");
    EXPECT_EQ("Button {}\nEdit{\n\t\n}\n", Text(view));
    EXPECT_EQ(17, view->GetEditor(0)->GetCurrentPos());
    view->SendMessage(WM_COMMAND, MAKEWPARAM(32919, 0), 0);
    EXPECT_EQ("Button {}\nEdit{\n\t/\n}\n", Text(view));
    EXPECT_EQ(18, view->GetEditor(0)->GetCurrentPos());
}

// The lists come from the engine's classes: type names at a line's start,
// a Button's pseudo states after ":" ("enabled" once), nothing in a
// comment.
TEST_F(CssView, TypingOffersTheEnginesNames)
{
    const std::string sheet = "Edit {}\n\n/* note */\nCombo {}\n";
    CCSSView* view = Open(Write("assist.css", sheet));
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    Type(view, 8, 0, u"B");
    codeedit::MemberListView list = codeedit::DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"Button"), list.rows.end());
    Type(view, 9, 0, u"utton:");
    list = codeedit::DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_EQ(1, std::count(list.rows.begin(), list.rows.end(), u"enabled"));
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"focused"), list.rows.end());
    plat::headless::Characters(u"\x1b");
    Pump();
    Type(view, int(sheet.find("note")) + 7, 0, u"B");
    EXPECT_FALSE(codeedit::DescribeMemberList(edit).shown);
}

// Far into a long sheet a typed character reads the text around it: type
// names at a line's start, Button's pseudo states after its ":", the block
// after "{".
TEST_F(CssView, TypingFarIntoALongSheetReadsTheTextAroundIt)
{
    std::string sheet;
    for (int i = 0; i < 400; ++i)
        sheet += "Div.c" + std::to_string(i) + " { color: #000000; }\n";
    CCSSView* view = Open(Write("long.css", sheet));
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // Inside a block no type names are offered.
    const int inBlock = int(sheet.find("; }", sheet.size() / 2)) + 2;
    Type(view, inBlock, 0, u"B");
    codeedit::MemberListView inside = codeedit::DescribeMemberList(edit);
    EXPECT_FALSE(inside.shown && std::find(inside.rows.begin(), inside.rows.end(), u"Button") != inside.rows.end());
    plat::headless::Characters(u"\x1b\b");
    Pump();
    ASSERT_EQ(Text(view), sheet);
    const int end = int(sheet.size());
    Type(view, end, 0, u"B");
    codeedit::MemberListView list = codeedit::DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"Button"), list.rows.end());
    Type(view, end + 1, 0, u"utton:");
    list = codeedit::DescribeMemberList(edit);
    ASSERT_TRUE(list.shown);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"focused"), list.rows.end());
    plat::headless::Characters(u"\x1b");
    Pump();
    Type(view, end + 7, 0, u"focused{");
    EXPECT_EQ(Text(view).substr(size_t(end)), "Button:focused{\n\t\n}\n");
}

namespace CssViewTest_ns {

// The new selector dialog the view's commands open, as the user works it
// while it runs: the element chosen by its row, pseudo states ticked, the
// id typed, then Add or Cancel.
class NewSelectorDialog {
public:
    NewSelectorDialog() : m_window(::GetActiveWindow())
    {
        m_dialog = dynamic_cast<CDlgCSSNewSelector*>(CWnd::FromHandlePermanent(m_window));
    }
    CDlgCSSNewSelector* operator->() const { return m_dialog; }
    explicit operator bool() const { return m_dialog != nullptr; }
    std::string Caption() const { return WindowText(m_window); }
    std::string Selector() const { return WindowText(::GetDlgItem(m_window, CDlgCSSNewSelector::kSelectorEditId)); }
    std::vector<std::string> Rows(CListCtrl& list) const
    {
        std::vector<std::string> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, 0).ToUtf8());
        return rows;
    }
    bool Choose(const char* element)
    {
        CListCtrl& list = m_dialog->Elements();
        const std::vector<std::string> rows = Rows(list);
        const auto found = std::find(rows.begin(), rows.end(), element);
        if (found == rows.end())
            return false;
        list.SetItemState(int(found - rows.begin()), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Pump();
        return true;
    }
    void Tick(const char* state)
    {
        CTiCheckListCtrl& list = m_dialog->PseudoStates();
        const std::vector<std::string> rows = Rows(list);
        const auto found = std::find(rows.begin(), rows.end(), state);
        ASSERT_NE(found, rows.end()) << state;
        list.SetCheck(int(found - rows.begin()), TRUE);
        m_dialog->SendMessage(WM_CHECKLIST_CHANGED, 1, LPARAM(found - rows.begin()));
    }
    void TypeId(const char16_t* id)
    {
        ::SendMessageW(::GetDlgItem(m_window, CDlgCSSNewSelector::kIdCheckId), BM_SETCHECK, BST_CHECKED, 0);
        m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CDlgCSSNewSelector::kIdCheckId, BN_CLICKED), 0);
        HWND edit = ::GetDlgItem(m_window, CDlgCSSNewSelector::kIdEditId);
        ::SetWindowTextW(edit, reinterpret_cast<LPCWSTR>(id));
        m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CDlgCSSNewSelector::kIdEditId, EN_CHANGE), LPARAM(edit));
    }
    void Press(int button) { ::PostMessageW(m_window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }
    HWND Window() const { return m_window; }

private:
    static std::string WindowText(HWND window)
    {
        char16_t text[256] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 256);
        return CString(text).ToUtf8();
    }
    HWND m_window;
    CDlgCSSNewSelector* m_dialog = nullptr;
};

}  // namespace CssViewTest_ns

// Each command opens the dialog in its mode: the caption, the elements
// listed and the text composed from the choice; Add makes one rule for
// each ticked state, Cancel nothing.
TEST_F(CssView, TheNewSelectorDialogComposesForEachCommand)
{
    const std::string sheet = "Form { background: #ffffff; }\nDiv { x:1; }\nCombo:disabled { y:1; }\n";
    CCSSView* view = Open(Write("new.css", sheet));
    ASSERT_NE(view, nullptr);
    auto run = [&](UINT id, std::function<void(NewSelectorDialog&)> step) {
        plat::headless::ScriptWhenBlocked([step] {
            NewSelectorDialog dialog;
            ASSERT_TRUE(dialog);
            step(dialog);
        });
        view->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        Pump();
    };
    const struct {
        UINT command;
        int item;  // the top-level item selected first, -1 for none
        const char* caption;
        const char* element;
        const char* text;
    } rows[] = {
        {CCSSView::kCmdNewSelector, -1, "New Selector", "Button", "Button"},
        {CCSSView::kCmdAddDescendant, 1, "Add Descendant Selector", "Button", "Div Button"},
        {CCSSView::kCmdAddChild, 2, "Add Child Selector", "comboedit", "Combo>#comboedit"},
        // A form that is no frame lists the classes.
        {CCSSView::kCmdAddChild, 0, "Add Child Selector", "Button", "Form>Button"},
    };
    for (const auto& row : rows) {
        if (row.item >= 0)
            view->SelectItem(Top(view, row.item));
        Pump();
        bool ran = false;
        run(row.command, [&](NewSelectorDialog& dialog) {
            ran = true;
            EXPECT_EQ(row.caption, dialog.Caption());
            const std::vector<std::string> elements = dialog.Rows(dialog->Elements());
            ASSERT_FALSE(elements.empty());
            EXPECT_EQ("(none)", elements[0]);
            // The classes come in byte order of their names.
            if (row.command != CCSSView::kCmdAddChild || row.item == 0)
                EXPECT_TRUE(std::is_sorted(elements.begin() + 1, elements.end())) << row.text;
            EXPECT_TRUE(dialog.Choose(row.element)) << row.text;
            EXPECT_EQ(row.text, dialog.Selector());
            dialog.Press(IDCANCEL);
        });
        EXPECT_TRUE(ran) << row.text;
        EXPECT_EQ(sheet, Text(view)) << "cancelled: " << row.text;
    }

    // New Selector with Button, "(none)" and focused ticked: two rules,
    // the pseudo list showing "enabled" once.
    view->SelectItem(nullptr);
    run(CCSSView::kCmdNewSelector, [&](NewSelectorDialog& dialog) {
        ASSERT_TRUE(dialog.Choose("Button"));
        const std::vector<std::string> states = dialog.Rows(dialog->PseudoStates());
        ASSERT_FALSE(states.empty());
        EXPECT_EQ("(none)", states[0]);
        EXPECT_TRUE(dialog->PseudoStates().GetCheck(0));
        EXPECT_EQ(1, std::count(states.begin(), states.end(), "enabled"));
        dialog.Tick("focused");
        Pump();
        controlscenes::ExpectShownReference(dialog.Window(), "css/new-selector");
        dialog.Press(IDOK);
    });
    std::vector<CString> properties;
    ASSERT_TRUE(lumide::css::CssEngineAssistSource(global).StyleProperties(CString(u"Button"), properties));
    ASSERT_FALSE(properties.empty());
    std::string block = "\n{\n";
    for (const CString& name : properties)
        block += "\t" + name.ToUtf8() + "\t: ;\n";
    block += "}";
    const std::string added = sheet + "\n\nButton" + block + "\n\nButton:focused" + block;
    EXPECT_EQ(added, Text(view));
    CString saved;
    view->GetSheet().SaveCSS(saved);
    EXPECT_EQ(added, saved.ToUtf8());
    // Go to Source selects the last rule's selector.
    EXPECT_EQ(int(added.rfind("Button:focused")), view->GetEditor(0)->GetSelStart());
}

// The id: typed after its check box, refused with the name check's
// message when it is no id; the space key types nothing.
TEST_F(CssView, TheNewSelectorDialogChecksTheIdAndSwallowsTheSpaceKey)
{
    // The model's message boxes, answered and recorded.
    struct Prompter : TiPrompter {
        std::vector<std::string> asked;
        bool LoadAppString(int, CString&) override { return false; }
        bool GetAppName(CString&) override { return false; }
        int Ask(HWND, const CString& text, const CString& caption, UINT style) override
        {
            asked.push_back(text.ToUtf8() + "|" + caption.ToUtf8() + "|" + std::to_string(style));
            return IDOK;
        }
        void AskWithList(const CString&, const Cy_XStrArray&, const CString&, UINT) override {}
        void TellPlain(const CString&) override {}
        bool EditText(CString&, const CString&) override { return false; }
        int ChooseFolder(HWND, const Cy_XString&, Cy_XString&) override { return 0; }
        int ChooseFilePath(const Cy_XString&, const Cy_XString&, const Cy_XString&, Cy_XString&, int, int) override
        {
            return 0;
        }
    } prompter;
    TiPrompter* before = TiSetPrompter(&prompter);
    CCSSView* view = Open(Write("id.css", "Div { x:1; }\n"));
    ASSERT_NE(view, nullptr);
    std::string composed, afterSpace;
    bool stayed = false;
    plat::headless::ScriptWhenBlocked([&] {
        NewSelectorDialog dialog;
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog.Choose("Button"));
        dialog.TypeId(u"1x");
        ::SetFocus(::GetDlgItem(dialog.Window(), CDlgCSSNewSelector::kSelectorEditId));
        ASSERT_TRUE(plat::headless::KeyDown(VK_SPACE));
        ASSERT_TRUE(plat::headless::KeyUp(VK_SPACE));
        dialog.Press(IDOK);
    });
    plat::headless::ScriptWhenBlocked([&] {
        NewSelectorDialog dialog;
        ASSERT_TRUE(dialog);
        stayed = true;
        afterSpace = dialog.Selector();
        dialog.TypeId(u"btn1");
        composed = dialog.Selector();
        dialog.Press(IDOK);
    });
    view->SendMessage(WM_COMMAND, MAKEWPARAM(CCSSView::kCmdNewSelector, 0), 0);
    Pump();
    EXPECT_TRUE(stayed);
    EXPECT_EQ("Button#1x", afterSpace);
    EXPECT_EQ("Button#btn1", composed);
    TiSetPrompter(before);
    EXPECT_EQ(std::vector<std::string>{"Number cannot be used as a first character.|Error|16"}, prompter.asked);
    EXPECT_NE(std::string::npos, Text(view).find("\n\nButton#btn1\n{\n"));
}

// The tree's menu: a right click shows menu 185 without Add Adjacent and
// Add Descendant, the Apps key with them, each item enabled as its
// command; a chosen item runs in the view. The Delete key asks to delete.
TEST_F(CssView, TheTreesMenuAndKeysReachTheSelectorCommands)
{
    CCSSView* view = Open(Write("menu.css", "Div { x:; }\nDiv Button { y:1; }\n"));
    ASSERT_NE(view, nullptr);
    view->SelectItem(Top(view, 0));
    Pump();
    // Each open popup as "id" or "id-" (disabled), separators left out.
    std::vector<std::vector<std::string>> shown;
    auto look = [&](UINT key) {
        plat::headless::ScriptWhenBlocked([&shown, key] {
            std::vector<std::string> items;
            if (CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup())
                for (int i = 0; i < popup->GetControlCount(); ++i)
                    if (CXTPControl* control = popup->GetControl(i); control != nullptr && control->GetID() != 0)
                        items.push_back(std::to_string(control->GetID()) + (control->GetEnabled() ? "" : "-"));
            shown.push_back(items);
            (void)plat::headless::KeyDown(key);
            (void)plat::headless::KeyUp(key);
        });
    };
    CRect tree;
    view->GetTreeCtrl().GetWindowRect(&tree);
    look(VK_ESCAPE);
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetTreeCtrl().GetSafeHwnd()), MAKELPARAM(tree.left + 5, tree.top + 5));
    Pump();
    view->GetTreeCtrl().SetFocus();
    look(VK_ESCAPE);
    ASSERT_TRUE(plat::headless::KeyDown(VK_APPS));
    Pump();
    ASSERT_EQ(2u, shown.size());
    // A Div takes child selectors; Div has a child and is collapsed.
    EXPECT_EQ((std::vector<std::string>{"34536", "32973", "32968", "32953", "32954", "34614", "34616", "32955",
                                        "32956-"}),
              shown[0]);
    EXPECT_EQ((std::vector<std::string>{"34536", "32973", "32967", "32968", "32969", "32953", "32954", "34614",
                                        "34616", "32955", "32956-"}),
              shown[1]);

    // Compress All chosen from the menu by its key, "m".
    plat::headless::ScriptWhenBlocked([] {
        (void)plat::headless::KeyDown('M');
        (void)plat::headless::KeyUp('M');
    });
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view->GetTreeCtrl().GetSafeHwnd()), MAKELPARAM(tree.left + 5, tree.top + 5));
    Pump();
    EXPECT_EQ("Div { }\nDiv Button { y:1; }\n", Text(view));

    view->GetTreeCtrl().SetFocus();
    host.site.answer = IDNO;
    ASSERT_TRUE(plat::headless::KeyDown(VK_DELETE));
    Pump();
    EXPECT_EQ((std::vector<std::string>{"Are you sure you want to delete the selectors(s)?|Confirm|35"}), host.site.asked);
}
