// The pane base: the status word and its two hooked bits, Enter and Escape
// eaten or passed, a pane that never closes itself, no small icon, and its
// class record.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/controls/pane/QDPane.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

#include <vector>

using namespace wizardharness;

namespace QDPaneTest {

// Drives real panes built from a two-item dialog template: a probe control that asks for every
// key, and an OK button. Keys go straight into PreTranslateMessage, and whatever the pane lets
// through ends up in the global g_probe, which is emptied before each test and again once the
// probe has focus. A recording subclass notes the status word at each hook call. The template has
// to be registered before a pane creates its window, so SetUp does that.
constexpr UINT kPaneId = 29301;
constexpr int kProbeId = 1001;

// A control that wants every key, so that a key the pane lets through
// reaches it; it counts what arrives.
struct ProbeLog {
    // Message and key in order of arrival; the key test compares the whole sequence, so order
    // counts as well as content.
    std::vector<std::pair<UINT, WPARAM>> keys;
};
ProbeLog g_probe;

LRESULT ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without this answer the dialog manager would keep Enter and Escape for itself as button
    // commands, and the probe would see neither.
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR)
        g_probe.keys.emplace_back(message, wParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterTable()
{
    controlsharness::RegisterTestClass(u"QDPaneTestProbe", ProbeProc);
    DialogTemplate t = PixelDialog(89, 40, WS_POPUP | WS_VISIBLE);
    t.items = {PixelItem(u"QDPaneTestProbe", kProbeId, 9, 10, 90, 20, WS_VISIBLE | WS_TABSTOP),
               PixelItem(u"Button", IDOK, 108, 10, 45, 20, WS_VISIBLE)};
    lummfc::RegisterDialogTemplate(nullptr, kPaneId, t);
}

class CountingPane : public CQDPane {
public:
    CountingPane() : CQDPane(kPaneId, nullptr) {}
    // Stores the whole word as it stands inside the hook, which shows that the bit is already
    // changed by then and that the other bits survived.
    void OnReadOnlyChanged() override { readOnlyCalls.push_back(m_nStatus); }
    void OnEnabledChanged() override { enabledCalls.push_back(m_nStatus); }
    using CQDStatus::m_nStatus;
    std::vector<UINT> readOnlyCalls, enabledCalls;
};

class QDPaneSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        RegisterTable();
        g_probe = {};
    }
};

TEST_F(QDPaneSuite, ModifyStatusReportsOnlyRealChanges)
{
    struct Row {
        // The result is before without remove, then with add, so add wins when both name a bit:
        // 0x200 with 0x100 in both gives 0x300 and returns 1, while 0x100 gives 0x100 and returns
        // 0.
        UINT before, add, remove;
        int result;
        UINT after;
    } rows[] = {
        {0, 0x100, 0, 1, 0x100},         {0x100, 0x100, 0, 0, 0x100},  {0x300, 0, 0x100, 1, 0x200},
        {0, 0, 0x100, 0, 0},             {0x100, 0x100, 0x100, 0, 0x100}, {0x200, 0x100, 0x100, 1, 0x300},
        {0xFFFF, 0x0F00, 0, 0, 0xFFFF},  {0x1, 0, 0x1, 1, 0},
    };
    for (const Row& row : rows) {
        CQDStatus status;
        EXPECT_EQ(status.GetStatus(), 0u);
        // A new status is zero, so adding the start value loads it exactly.
        status.ModifyStatus(row.before, 0);
        EXPECT_EQ(status.ModifyStatus(row.add, row.remove), row.result) << std::hex << row.before;
        EXPECT_EQ(status.GetStatus(), row.after) << std::hex << row.before;
    }
}

TEST_F(QDPaneSuite, BitSettersCallTheirHookOnChangeOnlyAndKeepOtherBits)
{
    CountingPane pane;  // no window: the hooks run regardless
    // Bits that neither setter owns; they must show up in each recorded value.
    pane.ModifyStatus(0x8001, 0);
    pane.SetStatusBit100(1);
    pane.SetStatusBit100(7);  // any non-zero is on: no change, no hook
    pane.SetStatusBit200(-1);
    pane.SetStatusBit200(1);
    pane.SetStatusBit100(0);
    pane.SetStatusBit100(0);
    pane.SetStatusBit200(0);
    // Seven setter calls make four changes: 0x8101, 0x8301, 0x8201, then 0x8001, split here
    // between the two hooks.
    EXPECT_EQ(pane.readOnlyCalls, (std::vector<UINT>{0x8101, 0x8201}));
    EXPECT_EQ(pane.enabledCalls, (std::vector<UINT>{0x8301, 0x8001}));
    EXPECT_EQ(pane.GetStatus(), 0x8001u);
    EXPECT_EQ(pane.m_bIgnoreEnterEscape, 1);
}

TEST_F(QDPaneSuite, EnterAndEscapeAreEatenOrPassedButNeverClose)
{
    for (int ignore : {1, 0}) {
        CountingPane pane;
        pane.m_bIgnoreEnterEscape = ignore;
        ASSERT_TRUE(pane.Create(kPaneId));
        const HWND probe = ::GetDlgItem(pane.GetSafeHwnd(), kProbeId);
        ::SetFocus(probe);
        g_probe = {};
        std::vector<std::pair<UINT, WPARAM>> sent;
        for (WPARAM key : {WPARAM(VK_RETURN), WPARAM(VK_ESCAPE)}) {
            for (UINT message : {UINT(WM_KEYDOWN), UINT(WM_CHAR), UINT(WM_KEYUP)}) {
                MSG msg{probe, message, key, 0, 0, {}};
                const BOOL eaten = pane.PreTranslateMessage(&msg);
                // The dialog manager takes whatever the pane passes on.
                EXPECT_TRUE(eaten) << ignore << " " << message << " " << key;
                // Only the key-down is eaten, and only when ignoring; characters and key-ups reach
                // the probe in both modes.
                if (!(ignore && message == WM_KEYDOWN))
                    sent.emplace_back(message, key);
            }
        }
        // Translated characters wait in the queue until this pump, so they follow the six messages
        // delivered directly.
        Pump();
        // A key-down passed on is also translated into a character.
        if (!ignore)
            sent.insert(sent.end(), {{WM_CHAR, VK_ESCAPE}, {WM_CHAR, VK_RETURN}});
        EXPECT_EQ(g_probe.keys, sent) << "ignore " << ignore;
        pane.SendMessage(WM_COMMAND, IDOK);
        pane.SendMessage(WM_COMMAND, IDCANCEL);
        // Lets any posted close take effect before the window is checked.
        Pump();
        EXPECT_TRUE(::IsWindow(pane.GetSafeHwnd()));
        EXPECT_TRUE(pane.IsWindowVisible());
        EXPECT_EQ(pane.GetIcon(FALSE), nullptr);
        EXPECT_EQ(pane.GetIcon(TRUE), nullptr);
        pane.DestroyWindow();
    }
}

TEST_F(QDPaneSuite, ClassRecordRecognisesAnyPane)
{
    CountingPane pane;
    const CRuntimeClass* record = CQDPane::GetThisClass();
    EXPECT_STREQ(record->m_lpszClassName, "CQDPane");
    EXPECT_EQ(record->GetBaseClass(), CQDResizeDialog::GetThisClass());
    // The record offers no dynamic creation.
    EXPECT_EQ(record->CreateObject(), nullptr);
    EXPECT_TRUE(pane.IsKindOf(record));
    EXPECT_TRUE(pane.IsKindOf(LUM_RUNTIME_CLASS(CQDPane)));
    // The relation runs one way: a plain base dialog is not a pane.
    EXPECT_FALSE(CQDResizeDialog(kPaneId, nullptr, 0).IsKindOf(record));
}

}  // namespace QDPaneTest
