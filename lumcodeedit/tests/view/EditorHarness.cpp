// The editor tests' recording parent (see EditorHarness.h).
#include "EditorHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

namespace editor_harness {

namespace {

// Stages one editor inside a recording popup parent, feeds it injected input and logs what it
// sends back. Proc finds its Scene through a pointer in the window's extra bytes, so that slot is
// filled before the editor is created and emptied before the parent is destroyed. Type, Press and
// Click inject first and pump afterwards, so the messages they cause are in the log on return.
constexpr char16_t kParentClass[] = u"LumCodeEditTestParent";
constexpr UINT kEditorId = 100;

}  // namespace

// Also drains what the handlers post while it runs. PreTranslateMessage is not called, so an
// accelerator table has no effect here.
void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::u16string Units(const CString& text)
{
    return std::u16string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

Scene::Scene(int width, int height)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Only a Scene that does not find the class registers it. The lookup takes wc as its output,
    // so wc is cleared again before it is filled.
    if (!GetClassInfoExW(nullptr, kParentClass, &wc)) {
        wc = WNDCLASSEXW{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &Scene::Proc;
        wc.cbWndExtra = sizeof(void*);
        wc.lpszClassName = kParentClass;
        RegisterClassExW(&wc);
    }
    m_parent = CreateWindowExW(0, kParentClass, u"parent", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr,
                               nullptr, nullptr, nullptr);
    // Messages sent during CreateWindowExW met an empty slot and took the default path. The editor
    // is created after this line, so its first notifications are logged too.
    SetWindowLongPtrW(m_parent, 0, reinterpret_cast<LONG_PTR>(this));
    SetActiveWindow(m_parent);
    m_editor = std::make_unique<CLumcodeedit>();
    CWnd* parent = CWnd::FromHandle(m_parent);
    m_editor->Create(u"", WS_VISIBLE, CRect(0, 0, width, height), parent, kEditorId);
    m_editor->SetFocus();
    Pump();
}

Scene::~Scene()
{
    // reset() empties the pointer before it deletes the editor, so a message arriving meanwhile is
    // logged with caret line -1.
    m_editor.reset();
    if (IsWindow(m_parent)) {
        SetWindowLongPtrW(m_parent, 0, 0);
        DestroyWindow(m_parent);
    }
    CWnd::DeleteTempMap();
}

// Commands come back as their wParam, because Proc stores that in lParam for WM_COMMAND.
std::vector<UINT> Scene::Codes(UINT message) const
{
    std::vector<UINT> codes;
    for (const Heard& h : heard)
        if (h.message == message)
            codes.push_back(message == WM_NOTIFY ? h.code : static_cast<UINT>(h.lParam));
    return codes;
}

size_t Scene::Count(UINT code) const
{
    size_t n = 0;
    for (const Heard& h : heard)
        n += h.message == WM_NOTIFY && h.code == code;
    return n;
}

void Scene::Type(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}

void Scene::Press(UINT key, std::initializer_list<UINT> held)
{
    for (UINT modifier : held)
        plat::headless::KeyDown(modifier);
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    for (UINT modifier : held)
        plat::headless::KeyUp(modifier);
    Pump();
}

void Scene::Click(int x, int y, bool twice)
{
    POINT at{x, y};
    ClientToScreen(m_editor->m_hWnd, &at);
    plat::headless::Click(at.x, at.y);
    if (twice)
        plat::headless::Click(at.x, at.y);
    Pump();
}

COLORREF Scene::Pixel(int x, int y)
{
    m_editor->UpdateWindow();
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(m_editor->m_hWnd, &image) || x < 0 || y < 0 || x >= image.width ||
        y >= image.height)
        return CLR_INVALID;
    // Four bytes a pixel, row after row: at width 400, pixel (3, 2) starts at (2 * 400 + 3) * 4 =
    // 3212.
    const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return RGB(p[2], p[1], p[0]);
}

bool Scene::SavePng(const std::string& path)
{
    m_editor->UpdateWindow();
    return plat::headless::SaveWindowPng(m_editor->m_hWnd, path);
}

LRESULT Scene::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Scene*>(GetWindowLongPtrW(hwnd, 0));
    if (self == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const bool owner = message == codeedit::kOwnerBookmarksChanged || message == codeedit::kOwnerBreakpointLine ||
                       message == codeedit::kOwnerToggleBreakpoint;
    if (message == WM_NOTIFY || message == WM_COMMAND || owner) {
        Heard heard;
        heard.message = message;
        heard.lParam = lParam;
        if (self->m_editor && self->m_editor->m_hWnd != nullptr)
            heard.caretLine = self->m_editor->GetCaretLine();
        if (message == WM_NOTIFY) {
            auto* record = reinterpret_cast<codeedit::CodeEditNotify*>(lParam);
            heard.code = record->hdr.code;
            heard.position = record->position;
            heard.ch = record->ch;
            heard.modificationType = record->modificationType;
            heard.linesAdded = record->linesAdded;
            // Logged before the editor or the hook sees the record, so the entry keeps the fields
            // as sent, not as answerQuery changes them.
            self->heard.push_back(heard);
            LRESULT result = 0;
            if (self->m_editor && self->m_editor->NotifyProc(wParam, lParam, &result)) {
                if (record->hdr.code == codeedit::kNotifyBraceFollowUp && self->passBackFollowUp)
                    self->m_editor->OnEditorNotify(wParam, lParam);
                if (record->hdr.code == codeedit::kNotifyAvailabilityQuery && self->answerQuery)
                    self->answerQuery(*record);
            }
            return 1;
        }
        if (message == WM_COMMAND)
            heard.lParam = static_cast<LPARAM>(wParam);
        self->heard.push_back(heard);
        // The editor may forward the command here once more; its own forwarding flag ends the
        // exchange.
        if (message == WM_COMMAND && self->echoCommands && self->m_editor)
            self->m_editor->SendMessage(WM_COMMAND, wParam, lParam);
        return 0;
    }
    if (message == WM_PAINT) {
        // An empty paint validates the window; returning 0 without it would bring WM_PAINT back
        // and keep Pump looping.
        CPaintDC dc(hwnd);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void EditorTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

void EditorTest::TearDown()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace editor_harness
