// A screen reader reads a runtime window's scene on the GTK back end: a
// form holding a button and an edit, read through the desktop's
// accessibility service by the platform tests' reader as the runtime's
// exchange answers it; the button pressed through its action, the focus
// and the edit's new value heard as the nodes announce them. The reader
// needs buses made before GTK comes up, so this runs as a process of its
// own (lumengine_gtk_accessibility); elsewhere it skips.
#include "lumengine/accessibility/Cy_WinAccessible.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_Window.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#ifdef LUM_HAVE_ATK_READER
#include "AccessibleReader.h"

namespace lumrt {
namespace {

// A button that counts the presses a reader makes.
class Button : public Cy_SGControlNode {
public:
    int presses = 0;
    int AccessibleDoDefaultAction(int32_t) override
    {
        ++presses;
        return 0;
    }
};

class Cy_AccessibleDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Only the display run makes the buses; the other runs keep the
        // headless back end.
        const char* backend = std::getenv("LUM_WINDOW_BACKEND");
        skip_ = backend && std::strcmp(backend, "gtk") == 0 ? atk_reader::StartSession() : "not on the GTK back end";
    }
    static void TearDownTestSuite() { atk_reader::EndSession(); }

    void SetUp() override
    {
        if (!skip_.empty())
            GTEST_SKIP() << skip_;
    }

    template <class Node>
    Node* Place(Node* node, Cy_SGNode* parent, const Cy_Rect& bound, int32_t role, const char16_t* label)
    {
        node->SetWindow(window_);
        node->SetBoundRect(bound);
        node->SetElementHandle(++handle_);
        node->SetElement(reinterpret_cast<Cy_SGElement*>(intptr_t(handle_)));
        EXPECT_EQ(Cy_ElementHandleManager::Register(handle_, node), 1);
        EXPECT_EQ(parent->AddChildNode(node), 0);
        node->SetAccessibileRole(role);
        node->SetAccessibileLabel(Cy_XString(label));
        return node;
    }

    static inline std::string skip_;
    Cy_PlatformGlobal global_;
    Cy_Window* window_ = nullptr;
    int32_t handle_ = 9400;
};

// What the runtime's exchange answers for a node, in the reader's words.
std::string Answered(Cy_SGNode* node)
{
    void* face = nullptr;
    node->GetAccessible()->GetAccessibleInterface(nullptr, &face);
    auto* accessible = static_cast<IAccessible*>(face);
    BSTR name = nullptr;
    accessible->get_accName(CyAccChildVariant(0), &name);
    VARIANT role{};
    accessible->get_accRole(CyAccChildVariant(0), &role);
    const std::string text = Cy_XString(name, int32_t(SysStringLen(name))).ToUtf8String() + " "
                             + std::to_string(role.lVal);
    SysFreeString(name);
    accessible->Release();
    return text;
}

TEST_F(Cy_AccessibleDisplay, AReaderReadsTheSceneActsAndHearsTheChanges)
{
    global_.m_accessibilityEnabled = 1;
    window_ = new Cy_Window;
    window_->AddRef();
    ASSERT_EQ(window_->Create(WS_POPUP | WS_VISIBLE, 40, 60, 300, 200, nullptr, 0), 1);
    window_->SetPlatformGlobal(&global_);
    window_->scene.SetSceneSize(300, 200);
    SetWindowTextW(window_->hwnd, u"Accessible scene");
    auto* form = Place(new Cy_SGControlNode, window_->scene.GetRoot(), {0, 0, 300, 200}, 10, u"Login form");
    auto* ok = Place(new Button, form, {10, 20, 90, 50}, 43, u"OK");
    ok->SetAccessibileState(0x100000 | 0x100, 1);  // focusable, default
    auto* edit = Place(new Cy_SGControlNode, form, {110, 20, 290, 50}, 42, u"User name");
    edit->SetAccessibileState(0x100000, 1);
    edit->SetAccessibileDescription(Cy_XString(u"Login name"));
    edit->SetAccessibileValue(Cy_XString(u"alice"));
    EXPECT_EQ(Answered(form), "Login form 10");
    EXPECT_EQ(Answered(ok), "OK 43");
    EXPECT_EQ(Answered(edit), "User name 42");

    // Once the reader listens, the focus moves between the button and the
    // edit, each move announced as a script would, until the reader heard
    // the edit take it; the first move also gives the edit a new value.
    bool toEdit = false;
    const atk_reader::ReaderRun run =
        atk_reader::RunReader(window_->hwnd, {"Accessible scene", "OK", "User name", "User name"}, [&] {
            toEdit = !toEdit;
            ok->SetFocus(toEdit ? 0 : 1);
            edit->SetFocus(toEdit ? 1 : 0);
            (toEdit ? static_cast<Cy_SGNode*>(edit) : ok)->NotifyEvent(0x8005, 0, 1);
            if (edit->GetAccessibleValue(0) == u"alice") {
                edit->SetAccessibileValue(Cy_XString(u"bob"));
                edit->NotifyEvent(0x800E, 0, 1);
            }
        });
    window_->Destroy();
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    const int presses = ok->presses;
    window_->Release();
    ASSERT_TRUE(run.finished) << "the reader did not finish:\n" << run.printed;
    if (run.exitCode == 77)
        GTEST_SKIP() << run.printed;
    EXPECT_EQ(run.printed,
              "window 'Accessible scene' [enabled showing] @40,60 300x200\n"
              "  panel 'Login form' [enabled showing] @0,0 300x200\n"
              "    push button 'OK' [enabled focusable showing default] @10,20 80x30 action 'Press'\n"
              "    entry 'User name' [enabled focusable editable showing] @110,20 180x30"
              " description 'Login name' text 'alice'\n"
              "listening\n"
              "focus entry 'User name'\n"
              "inserted 'bob'\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(presses, 1);
}

// The order form of the services' end to end, decorated by the command
// table's operations: what the reader walks is what the exchange answers,
// the disabled button read as not enabled.
TEST_F(Cy_AccessibleDisplay, TheDecoratedFormReadsAsTheExchangeAnswers)
{
    global_.m_accessibilityEnabled = 1;
    window_ = new Cy_Window;
    window_->AddRef();
    ASSERT_EQ(window_->Create(WS_POPUP | WS_VISIBLE, 60, 50, 320, 200, nullptr, 0), 1);
    window_->SetPlatformGlobal(&global_);
    window_->scene.SetSceneSize(320, 200);
    SetWindowTextW(window_->hwnd, u"Order");
    Cy_SceneGraph* g = &window_->scene;
    auto* form = Place(new Cy_SGControlNode, g->GetRoot(), {0, 0, 320, 200}, 10, u"Order form");
    auto* field = Place(new Cy_SGControlNode, form, {20, 20, 200, 48}, 42, u"Customer");
    field->SetAccessibileState(0x100000, 1);
    field->SetAccessibileValue(Cy_XString(u"alice"));
    auto* save = Place(new Button, form, {20, 130, 120, 166}, 43, u"Save");
    auto* cancel = Place(new Button, form, {140, 130, 240, 166}, 43, u"Cancel");
    for (Cy_SGNode* button : {static_cast<Cy_SGNode*>(save), static_cast<Cy_SGNode*>(cancel)}) {
        EXPECT_EQ(Cy_SGCMD_SetBorderType::ExecuteCommand(g, button, 1, 0xF, 8, 8), 0);
        auto* shadow = new tagCY_SG_EFFECT_SHADOW_INFO;
        shadow->blur = 4;
        shadow->offsetX = 4;
        shadow->offsetY = 4;
        EXPECT_EQ(Cy_SGCMD_SetShadowEffect::ExecuteCommand(g, button, shadow), 0);
        button->SetAccessibileState(0x100000, 1);
    }
    EXPECT_EQ(Cy_SGCMD_SetToolTip::ExecuteCommand(g, save, Cy_XString(u"Saves the order"), 1), 0);
    EXPECT_EQ(Cy_SGCMD_SetEnable::ExecuteCommand(g, cancel, 0), 0);
    EXPECT_EQ(Answered(form), "Order form 10");
    EXPECT_EQ(Answered(field), "Customer 42");
    EXPECT_EQ(Answered(save), "Save 43");
    EXPECT_EQ(Answered(cancel), "Cancel 43");

    bool toField = false;
    const atk_reader::ReaderRun run =
        atk_reader::RunReader(window_->hwnd, {"Order", "Save", "Customer"}, [&] {
            toField = !toField;
            save->SetFocus(toField ? 0 : 1);
            field->SetFocus(toField ? 1 : 0);
            (toField ? static_cast<Cy_SGNode*>(field) : save)->NotifyEvent(0x8005, 0, 1);
        });
    window_->Destroy();
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    const int presses = save->presses;
    window_->Release();
    ASSERT_TRUE(run.finished) << "the reader did not finish:\n" << run.printed;
    if (run.exitCode == 77)
        GTEST_SKIP() << run.printed;
    EXPECT_EQ(run.printed,
              "window 'Order' [enabled showing] @60,50 320x200\n"
              "  panel 'Order form' [enabled showing] @0,0 320x200\n"
              "    entry 'Customer' [enabled focusable editable showing] @20,20 180x28 text 'alice'\n"
              "    push button 'Save' [enabled focusable showing] @20,130 100x36 action 'Press'\n"
              "    push button 'Cancel' [focusable showing] @140,130 100x36 action 'Press'\n"
              "listening\n"
              "focus entry 'Customer'\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace lumrt
#endif
