// CBarMessage (CBarMessage.h): the queue, message 4025 and the jump from a
// script error line to its source.
#include "lumide/panes/output/CBarMessage.h"

#include "lumbase/text/Cy_XString.h"
#include "lumcodeedit/CodeEditMessages.h"
#include "lumide/options/fonts/COptFont.h"
#include "lummfc/app/CWinThread.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/StringTable.h"
#include "platform/codepage/CodePage.h"
#include "platform/window/WinUser.h"

#include <cstring>

LUM_IMPLEMENT_DYNAMIC(CBarMessage, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarMessage, CQDPane)
    LUM_ON_MESSAGE(lumide::kBarMessageShowLine, OnShowLine)
LUM_END_MESSAGE_MAP()

namespace {

// Dialog 135: one hidden placeholder over the whole pane, where the editor
// is made.
void RegisterPaneTemplate()
{
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN;
        t.cx = 200;
        t.cy = 80;
        t.items = {DialogItemTemplate{u"Static", lumide::kBarMessageEditorId, u"", 0, 0, 200, 80, 0, 0}};
        return lummfc::RegisterDialogTemplate(nullptr, lumide::kBarMessageDialogId, t);
    }();
    (void)registered;
}

const char* KindPrefix(int kind)
{
    switch (kind) {
    case 0:
        return "[Error:] ";
    case 1:
        return "[Warning:] ";
    case 2:
        return "";
    default:
        return nullptr;
    }
}

}  // namespace

CBarMessage::CBarMessage(CWnd* pParentWnd) : CQDPane(lumide::kBarMessageDialogId, pParentWnd)
{
    RegisterPaneTemplate();
}

CBarMessage::~CBarMessage() = default;

// A null prefix is a kind the pane does not show.
int CBarMessage::Queue(const char* prefix, const char* format, va_list args, LPARAM lineEnd, Delivery delivery)
{
    if (prefix == nullptr || format == nullptr || m_editor.GetSafeHwnd() == nullptr)
        return -1;
    Cy_XString text;
    text.Formatv(format, args);
    std::string line = prefix;
    line.append(text.GetString(), size_t(text.GetLength()));
    {
        std::lock_guard<std::mutex> held(m_queueLock);
        m_queue.push_back(std::move(line));
    }
    if (delivery == Delivery::Post)
        return ::PostMessageW(m_hWnd, lumide::kBarMessageShowLine, 0, lineEnd);
    DWORD_PTR answer = 0;
    if (::SendMessageTimeoutW(m_hWnd, lumide::kBarMessageShowLine, 0, lineEnd, SMTO_BLOCK,
                              lumide::kBarMessageSendTimeoutMs, &answer))
        return 1;
    // A lapsed send is withdrawn; its line shows with a posted message
    // instead, so every queued line still has its own.
    ::PostMessageW(m_hWnd, lumide::kBarMessageShowLine, 0, lineEnd);
    return 0;
}

int CBarMessage::QueueString(const char* prefix, UINT id, va_list args)
{
    LPCWSTR text = nullptr;
    if (::LoadStringW(nullptr, id, reinterpret_cast<LPWSTR>(&text), 0) <= 0 || text == nullptr)
        return -1;
    const Cy_XString format(reinterpret_cast<const char16_t*>(text));
    return Queue(prefix, format.GetString(), args, 0, Delivery::Post);
}

#define LUMIDE_BAR_FORWARD(call)                                                                             \
    va_list args;                                                                                            \
    va_start(args, format);                                                                                  \
    const int result = call;                                                                                 \
    va_end(args);                                                                                            \
    return result

int CBarMessage::AddMessage(const char* format, ...) { LUMIDE_BAR_FORWARD(Queue("", format, args, 0, Delivery::Post)); }
int CBarMessage::AddMessage(int kind, const char* format, ...)
{
    LUMIDE_BAR_FORWARD(Queue(KindPrefix(kind), format, args, 0, Delivery::Post));
}
int CBarMessage::PostLine(const char* format, ...) { LUMIDE_BAR_FORWARD(Queue("", format, args, 1, Delivery::Post)); }
int CBarMessage::PostLine(int kind, const char* format, ...)
{
    LUMIDE_BAR_FORWARD(Queue(KindPrefix(kind), format, args, 1, Delivery::Post));
}
int CBarMessage::SendLine(const char* format, ...) { LUMIDE_BAR_FORWARD(Queue("", format, args, 1, Delivery::Send)); }
int CBarMessage::SendLine(int kind, const char* format, ...)
{
    LUMIDE_BAR_FORWARD(Queue(KindPrefix(kind), format, args, 1, Delivery::Send));
}
#undef LUMIDE_BAR_FORWARD

int CBarMessage::AddMessage(lumide::StringId id, ...)
{
    va_list args;
    va_start(args, id);
    const int result = QueueString("", id.id, args);
    va_end(args);
    return result;
}

int CBarMessage::AddMessage(int kind, lumide::StringId id, ...)
{
    if (KindPrefix(kind) == nullptr)
        return -1;
    va_list args;
    va_start(args, id);
    const int result = QueueString(KindPrefix(kind), id.id, args);
    va_end(args);
    return result;
}

size_t CBarMessage::QueuedLines() const
{
    std::lock_guard<std::mutex> held(m_queueLock);
    return m_queue.size();
}

void CBarMessage::Clear()
{
    if (m_editor.GetSafeHwnd() == nullptr)
        return;
    m_editor.SetTextUtf8("");
    m_editor.ClearUndoBuffer();
    m_editor.SetSavePoint();
}

void CBarMessage::ApplyFont()
{
    if (m_editor.GetSafeHwnd() == nullptr)
        return;
    if (m_fonts != nullptr)
        m_fonts->ApplyMessageStyle(&m_editor);
    m_editor.SendMessage(codeedit::kMsgGetLexer, 0, 0);
}

BOOL CBarMessage::OnInitDialog()
{
    CQDPane::OnInitDialog();
    RECT area{0, 0, 0, 0};
    if (const HWND placeholder = ::GetDlgItem(m_hWnd, lumide::kBarMessageEditorId)) {
        ::GetWindowRect(placeholder, &area);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&area), 2);
        ::DestroyWindow(placeholder);
    }
    if (!m_editor.Create(u"Message", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area, this,
                         lumide::kBarMessageEditorId))
        return TRUE;
    // The system code page is UTF-8 here, so the pane's text is too.
    m_editor.SetCodePage(plat::GetACP());
    m_editor.SetMsgWndFlag(TRUE);
    m_editor.SetReadOnly(TRUE);
    // No line numbers, markers or folding in a message window.
    m_editor.SetMarginWidth(0, 0);
    m_editor.SetMarginWidth(1, 0);
    m_editor.SetMarginWidth(2, 0);
    m_editor.SetLineNumberDigits(1000);
    ApplyFont();
    Clear();
    SetResize(lumide::kBarMessageEditorId, m_editor.GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

BOOL CBarMessage::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_editor.GetSafeHwnd() != nullptr && m_editor.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQDPane::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CBarMessage::PreTranslateMessage(MSG* pMsg)
{
    if (m_editor.GetSafeHwnd() != nullptr && pMsg->hwnd == m_editor.GetSafeHwnd() &&
        m_editor.PreTranslateMessage(pMsg))
        return TRUE;
    if (TranslateFrameAccelerator(pMsg))
        return TRUE;
    if (pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == m_editor.GetSafeHwnd() && JumpToScriptError())
        return TRUE;
    return CQDPane::PreTranslateMessage(pMsg);
}

BOOL CBarMessage::JumpToScriptError()
{
    if (m_editor.GetSafeHwnd() == nullptr)
        return FALSE;
    const Cy_XString line(reinterpret_cast<const char16_t*>(
        static_cast<LPCWSTR>(m_editor.GetLine(m_editor.GetCaretLine()))));
    const std::string text(line.GetString(), size_t(line.GetLength()));
    const size_t error = text.find("Script Error :");
    if (error == std::string::npos)
        return FALSE;
    const std::string from = text.substr(error);
    m_editor.SendMessage(codeedit::kMsgSetSelectionMode, 2, 0);
    const size_t open = from.find('[');
    const size_t mark = open == std::string::npos ? std::string::npos : from.find("][line:", open + 1);
    if (mark == std::string::npos || m_navigator == nullptr)
        return FALSE;
    const std::string file = from.substr(open + 1, mark - open - 1);
    const size_t digits = mark + 7;
    const size_t close = from.find(']', digits);
    const Cy_XString number(from.substr(digits, close == std::string::npos ? std::string::npos : close - digits).c_str());
    return m_navigator->GoToSource(file, number.ToInt32());
}

LRESULT CBarMessage::OnShowLine(WPARAM, LPARAM lParam)
{
    if (m_editor.GetSafeHwnd() == nullptr)
        return 0;
    std::string line;
    {
        std::lock_guard<std::mutex> held(m_queueLock);
        if (m_queue.empty())
            return 0;
        line = std::move(m_queue.front());
        m_queue.pop_front();
    }
    const bool atEnd = m_editor.GetCurrentPos() == m_editor.GetLength();
    if (!line.empty())
        m_editor.AppendTextUtf8(line.data(), int(line.size()));
    if (lParam != 0 || line.empty() || line.back() != '\n')
        m_editor.AppendTextUtf8("\n", 1);
    if (atEnd) {
        m_editor.SetCurrentPos(m_editor.GetLength());
        m_editor.EnsureCaretVisible();
        m_editor.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return 0;
}
