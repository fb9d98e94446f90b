// The script panel's road in a document window, from a view's side: a
// script file opens through the application's template into a text view
// holding the panel; the user types a function, drops the function list
// with Alt+Down, picks the function with a click (the caret lands in its
// body), saves with Ctrl+S (the file: a byte-order mark and the text),
// types once more and closes the window, answering the question with Yes.
// The title shows " *" while the text is unsaved. The list's and the
// panel's pictures are held to the references beside the test.
//
// The road runs headless with injected input (the question answered by
// script), then on the GTK back end under Xvfb with real X input through
// xdotool (skipped without a display), where the question's Yes is
// clicked and the pictures must equal the headless ones. The steps run
// from a timer, which the question's own loop lets through.
#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/tests/views/script/ScriptPanelScene.h"
#include "tests/controls/ControlScenes.h"
#include "tests/controls/XInputRunner.h"

#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDView.h"

#include "lumdesignkit/project/CTiFile.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/docview/CDocTemplate.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace ScriptPanelRoadTest_ns {

using lumide::views::tests::RecordingViewHost;

// A text view over the panel: the editor's text is the document's, its
// save point the view's modified state.
class ScriptTextView : public CQDView {
    LUM_DECLARE_DYNCREATE(ScriptTextView)
public:
    int OnCreate(LPCREATESTRUCT create)
    {
        if (CQDView::OnCreate(create) < 0)
            return -1;
        if (!panel.Create(nullptr, this, &editor, u"TextEdit", 0x52000000, 1133))
            return -1;
        editor.SetCodePage(65001);
        panel.ShowWindow(SW_SHOW);  // the view shows its panel
        return 0;
    }
    void OnSize(UINT type, int cx, int cy)
    {
        CQDView::OnSize(type, cx, cy);
        if (panel.GetSafeHwnd() != nullptr)
            panel.MoveWindow(0, 0, cx, cy);
    }
    BOOL GetText(Cy_XString& out) override
    {
        const std::string text = editor.GetTextUtf8();
        out = Cy_XString(text.c_str(), static_cast<int>(text.size()));
        return TRUE;
    }
    BOOL IsModified() const override { return editor.GetSafeHwnd() != nullptr && editor.GetModify(); }
    void SetModified(BOOL modified) override
    {
        if (!modified && editor.GetSafeHwnd() != nullptr)
            editor.SetSavePoint();
        CQDView::SetModified(modified);
        UpdateTitle();
    }
    // UTF-8 with its mark, as the IDE writes text files.
    BOOL WriteFile(const Cy_XString& path, const Cy_XString& text) override
    {
        return CTiFile::WriteFile(path.GetString(), text, 65001) == 0;
    }
    CLumcodeedit* GetEditor(int) override { return &editor; }
    // The panel hands the editor's notifications here first.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (reinterpret_cast<const NMHDR*>(lParam)->code == 2008)
            UpdateTitle();
        *pResult = 0;
        return TRUE;
    }

    CLumcodeedit editor;
    CScriptEditor panel{nullptr};

    LUM_DECLARE_MESSAGE_MAP()
};
LUM_IMPLEMENT_DYNCREATE(ScriptTextView, CQDView)
LUM_BEGIN_MESSAGE_MAP(ScriptTextView, CQDView)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

// The main frame's accelerators: Ctrl+S is File Save.
class RoadHost : public RecordingViewHost {
public:
    bool TranslateMainAccelerator(MSG* msg) override
    {
        if (msg == nullptr || msg->message != WM_KEYDOWN || msg->wParam != 'S' ||
            (::GetKeyState(VK_CONTROL) & 0x8000) == 0)
            return false;
        ::SendMessageW(main, WM_COMMAND, CQDDocument::kCmdFileSave, 0);
        return true;
    }
    HWND main = nullptr;
};

constexpr UINT_PTR kRoadTimer = 4246;

// How the user's input reaches the screen; Busy while it is on its way.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Click(POINT at) = 0;
    virtual void Type(const std::string& text) = 0;
    // Keys held together, the last pressed last: VK codes and the names
    // xdotool knows them by.
    virtual void Keys(std::vector<UINT> keys, const char* names) = 0;
    virtual bool Busy() const { return false; }
    virtual bool Headless() const = 0;
};

class HeadlessDriver : public Driver {
public:
    void Click(POINT at) override
    {
        plat::headless::Click(at.x, at.y);
        plat::headless::AdvanceClock(1000);
    }
    void Type(const std::string& text) override { plat::headless::Characters(CString::FromUtf8(text).GetString()); }
    void Keys(std::vector<UINT> keys, const char*) override
    {
        for (UINT key : keys)
            plat::headless::KeyDown(key);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            plat::headless::KeyUp(*key);
    }
    bool Headless() const override { return true; }
};

// xdotool beside the loop (XInputRunner).
class XDriver : public Driver {
public:
    void Click(POINT at) override
    {
        m_x.Run("mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " sleep 0.1 click 1", "0.3");
    }
    void Type(const std::string& text) override { m_x.Run("type --delay 30 '" + text + "'", "0.3"); }
    void Keys(std::vector<UINT>, const char* names) override { m_x.Run(std::string("key ") + names, "0.3"); }
    bool Busy() const override { return m_x.Busy(); }
    bool Headless() const override { return false; }

private:
    controlscenes::XInputRunner m_x;
};

class ScriptPanelRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scene.Open(u"ScriptPanelRoad", "lumide-scriptroad-"));
        host.main = scene.main->GetSafeHwnd();
        auto* templ = new CMultiDocTemplate(186, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                            LUM_RUNTIME_CLASS(ScriptTextView));
        templ->m_strDocStrings = u"TxtEditView\nXml\nTxtEditView\nlumetra platform XML Files (*.txt)\n.txt\n"
                                 u"TXTEditView.Document\nlumetra platform XML";
        scene.app->AddDocTemplate(templ);
        std::ofstream(scene.root / "s.jjs") << "var a = 1;\n";
    }
    void TearDown() override { scene.Close(); }

    std::string Read(const char* name) const
    {
        std::ifstream in(scene.root / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    CString Title() const
    {
        CString title;
        if (view != nullptr)
            view->GetWindowText(title);
        return title;
    }
    static POINT ScreenPoint(HWND window, int x, int y)
    {
        POINT p{x, y};
        ::ClientToScreen(window, &p);
        return p;
    }

    void RunRoad(Driver& input, std::vector<std::function<void(Driver&)>> steps, UINT tick)
    {
        size_t next = 0;
        int quiet = 0;
        bool finished = false;
        HWND timerWindow = scene.main->GetSafeHwnd();
        onTick = [&] {
            if (input.Busy()) {
                quiet = 0;
                return;
            }
            if (++quiet < 2)
                return;
            quiet = 0;
            if (next < steps.size()) {
                steps[next++](input);
                return;
            }
            finished = true;
        };
        ::SetTimer(timerWindow, kRoadTimer, tick, &ScriptPanelRoad::Tick);
        current = this;
        MSG msg{};
        while (!finished && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (LumPreTranslateMessage(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::KillTimer(timerWindow, kRoadTimer);
        current = nullptr;
        EXPECT_EQ(steps.size(), next) << "the road ended early";
    }
    static void Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        if (current != nullptr && current->onTick)
            current->onTick();
    }

    void TheRoad(Driver& input, UINT tick)
    {
        auto* document = dynamic_cast<CQDDocument*>(
            scene.app->OpenDocumentFile(CString::FromUtf8((scene.root / "s.jjs").c_str()).GetString()));
        ASSERT_NE(nullptr, document);
        view = dynamic_cast<ScriptTextView*>(document->GetView());
        ASSERT_NE(nullptr, view);
        view->AttachTreeItem(nullptr);
        view->editor.SetTextUtf8("var a = 1;\n");
        view->SetModified(FALSE);  // as a view that loaded its text
        view->editor.SetCurrentPos(view->editor.GetLength());
        view->editor.SetFocus();
        scene.main->UpdateWindow();
        ASSERT_EQ("s.jjs", Title().ToUtf8());

        const std::string typed = "function hello(x) { return x; }";
        const std::string saved = "var a = 1;\n" + typed;
        using Step = std::function<void(Driver&)>;
        std::vector<Step> steps;
        HWND* list = new HWND(nullptr);
        std::unique_ptr<HWND> holdList(list);
        steps.push_back([&](Driver& in) { in.Type(typed); });
        steps.push_back([&](Driver& in) {
            EXPECT_EQ(saved, view->editor.GetTextUtf8());
            EXPECT_EQ("s.jjs *", Title().ToUtf8());
            in.Keys({VK_MENU, VK_DOWN}, "alt+Down");
        });
        steps.push_back([&, list](Driver& in) {
            CQDFindFunctionCombo& combo = view->panel.GetCombo();
            EXPECT_TRUE(combo.GetDroppedState()) << "Alt+Down drops the list";
            *list = ::FindWindowW(u"ComboLBox", nullptr);
            ASSERT_NE(nullptr, *list);
            ASSERT_EQ(1, combo.GetCount());
            EXPECT_EQ("hello(x)", combo.GetLBText(0).ToUtf8());
            ::UpdateWindow(*list);
            controlscenes::ExpectShownReference(*list, "../views/script/road-1-list");
            in.Click(ScreenPoint(*list, 40, combo.GetItemHeight(0) / 2));
        });
        steps.push_back([&](Driver& in) {
            EXPECT_FALSE(view->panel.GetCombo().GetDroppedState());
            EXPECT_EQ(static_cast<int>(saved.find("return")), view->editor.GetCurrentPos()) << "the jump";
            in.Keys({VK_CONTROL, 'S'}, "ctrl+s");
        });
        steps.push_back([&](Driver& in) {
            EXPECT_EQ("\xEF\xBB\xBF" + saved, Read("s.jjs"));
            EXPECT_EQ("s.jjs", Title().ToUtf8());
            // The picture without the caret, whose blink is the clock's:
            // the combo shows the choice.
            scene.main->SetFocus();
            view->panel.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            controlscenes::ExpectShownReference(view->panel.GetSafeHwnd(), "../views/script/road-2-saved");
            view->editor.SetFocus();
            view->editor.SetCurrentPos(view->editor.GetLength());
            in.Type(" ");
        });
        steps.push_back([&](Driver& in) {
            EXPECT_EQ("s.jjs *", Title().ToUtf8());
            if (in.Headless())
                plat::headless::AnswerMessageBox(IDYES);
            view->GetParentFrame()->PostMessage(WM_CLOSE);
        });
        if (!input.Headless()) {
            // The question's drawn box: its Yes clicked.
            steps.push_back([&](Driver& in) {
                HWND box = ::FindWindowW(nullptr, u"Confirm");
                ASSERT_NE(nullptr, box);
                HWND yes = ::GetDlgItem(box, IDYES);
                ASSERT_NE(nullptr, yes);
                RECT r;
                ::GetWindowRect(yes, &r);
                in.Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
            });
        }
        steps.push_back([&](Driver&) {
            EXPECT_EQ(0, scene.manager->GetFrameCount());
            EXPECT_EQ("\xEF\xBB\xBF" + saved + " ", Read("s.jjs"));
            ASSERT_FALSE(host.calls.empty());
            EXPECT_EQ("timer off", host.calls.back()) << "the last view stops the timer";
            view = nullptr;
        });
        RunRoad(input, std::move(steps), tick);
    }

    RoadHost host;
    lumide::views::tests::ViewsScene scene;
    ScriptTextView* view = nullptr;
    std::function<void()> onTick;
    static inline ScriptPanelRoad* current = nullptr;
};

TEST_F(ScriptPanelRoad, TypePickSaveAndCloseByInjectedInput)
{
    if (controlscenes::OnDisplay())
        GTEST_SKIP() << "the headless road";
    HeadlessDriver input;
    TheRoad(input, 40);
}

TEST_F(ScriptPanelRoad, TheSameRoadByXInputOnTheDisplay)
{
    if (!controlscenes::CanDriveXInput())
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    // The question is the framework's drawn box, which a click answers.
    lummfc::InstallMessageBoxFace();
    XDriver input;
    TheRoad(input, 150);
    lummfc::RemoveMessageBoxFace();
}

} // namespace ScriptPanelRoadTest_ns
