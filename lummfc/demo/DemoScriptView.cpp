// The script view: the editor filling the view, its styling, the member
// list after "." and the breakpoint margin.
#include "lummfc/demo/DemoScriptView.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lummfc/demo/DemoDocument.h"

namespace demo {

namespace {

using namespace codeedit;

// Fills a view with a code editor and keeps the editor's text and the document's text in step.
// OnCreate makes and styles the editor, then OnInitialUpdate loads the document into it. Edits
// come back through OnNotify and go into the document, while changes made elsewhere arrive through
// OnUpdate. The m_writingBack flag ties the two directions together and stops an edit from echoing
// back into the editor.
constexpr UINT kEditorId = 1;
// The mask clears the top byte that the complement sets, leaving a plain RGB value: RGB(255, 255,
// 240) becomes RGB(0, 0, 15), nearly black.
constexpr COLORREF kInverse = ~kScriptBack & 0x00FFFFFF;
constexpr COLORREF kKeyword = RGB(0, 0, 255);
constexpr COLORREF kComment = RGB(0, 128, 0);
constexpr COLORREF kString = RGB(160, 0, 160);

// Sets only font, size and colours; bold and underline are separate calls after it. The line
// number style alone passes its own back colour.
void Apply(CLumcodeedit& edit, int style, COLORREF fore, COLORREF back = kScriptBack)
{
    edit.StyleSetFont(style, u"DejaVu Sans Mono");
    edit.StyleSetSize(style, 10);
    edit.StyleSetFore(style, fore);
    edit.StyleSetBack(style, back);
}

}  // namespace

void ApplyScriptStyling(CLumcodeedit& edit)
{
    edit.SetForceUndraw(FALSE);
    edit.SendMessage(kMsgSetCaretFore, kInverse);
    edit.SendMessage(kMsgSetSelectionFore, kInverse, 0);
    edit.SendMessage(kMsgSetCaretWidth, 2);
    // Clearing and resetting come before the first Apply, so that the styles set below are not
    // undone.
    edit.StyleClearAll();
    edit.SendMessage(kMsgStyleResetDefault);
    Apply(edit, kStyleDefault, RGB(0, 0, 0));
    edit.SetTabWidth(4);
    edit.SetIndent(4);
    edit.SetUseTabs(TRUE);
    // The literal style numbers here and below cover 0 to 19, each in one group only. A number
    // listed twice would take the colour of the later call.
    for (int style : {0, 10, 11, 8, 13, 14, 19})
        Apply(edit, style, RGB(0, 0, 0));
    Apply(edit, kStyleUnavailable, RGB(255, 0, 0));
    edit.StyleSetUnderline(kStyleUnavailable, TRUE);
    Apply(edit, kStyleLineNumber, RGB(0, 0, 0), RGB(0xc9, 0xc9, 0xc9));
    Apply(edit, kStyleBraceLight, RGB(0, 0, 0));
    edit.StyleSetBold(kStyleBraceLight, TRUE);
    Apply(edit, kStyleBraceBad, RGB(255, 0, 0));
    edit.StyleSetBold(kStyleBraceBad, TRUE);
    edit.SendMessage(kMsgSetIndentationGuides, 1);
    edit.SendMessage(kMsgSetAutoIndentFlag, 1);
    Apply(edit, kStyleIndentGuide, kInverse);
    for (int style : {5, 16, 9})
        Apply(edit, style, kKeyword);
    for (int style : {1, 3, 2, 15, 17, 18})
        Apply(edit, style, kComment);
    Apply(edit, 4, RGB(128, 0, 0));
    for (int style : {6, 7, 12})
        Apply(edit, style, kString);
    edit.SetForceUndraw(TRUE);
    // Static, so the pointer handed over stays valid after this function returns.
    static const char kWords[] = "var function if return this";
    edit.SendMessage(kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(kWords));
    edit.SendMessage(kMsgStylesApplied);
}

LUM_IMPLEMENT_DYNCREATE(DemoScriptView, CView)

LUM_BEGIN_MESSAGE_MAP(DemoScriptView, CView)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_MESSAGE(kOwnerToggleBreakpoint, OnToggleBreakpoint)
LUM_END_MESSAGE_MAP()

int DemoScriptView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1)
        return -1;
    // The view's size at creation; OnSize keeps the editor fitted from then on.
    const RECT rect{0, 0, lpcs->cx, lpcs->cy};
    if (!m_edit.Create(u"", WS_CHILD | WS_VISIBLE, rect, this, kEditorId))
        return -1;
    ApplyScriptStyling(m_edit);
    m_edit.SetLexer(kLexerScript);
    m_edit.SetMarginWidth(0, 30);
    m_edit.SetMarginWidth(1, 16);
    return 0;
}

void DemoScriptView::OnInitialUpdate()
{
    if (const auto* doc = static_cast<const DemoDocument*>(GetDocument()))
        m_edit.SetText(doc->GetText());
    m_edit.SetCurrentPos(0);
    // Cleared after the text is loaded, so that undo cannot take the loaded text away; the save
    // point then marks this state as the unchanged one.
    m_edit.ClearUndoBuffer();
    m_edit.SetSavePoint();
    CView::OnInitialUpdate();
}

// Gets the line height from the caret's y on the first two lines, so the text needs a second line:
// tops at 0 and 16 give a height of 16.
CRect DemoScriptView::FirstLineOnScreen()
{
    const int keep = m_edit.GetCurrentPos();
    m_edit.GotoLine(0);
    const int top = m_edit.GetCaretPoint().y;
    m_edit.GotoLine(1);
    const int height = m_edit.GetCaretPoint().y - top;
    m_edit.SetCurrentPos(keep);
    CRect client;
    m_edit.GetClientRect(&client);
    CRect line(client.left, top, client.right, top + height);
    // The caret points are in the editor's client coordinates, so the editor, not the view,
    // converts them.
    m_edit.ClientToScreen(&line);
    return line;
}

void DemoScriptView::OnDraw(CDC*)
{
    // The editor covers the whole view.
}

BOOL DemoScriptView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void DemoScriptView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size or focus message can come while the editor has no window.
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.MoveWindow(0, 0, cx, cy);
}

void DemoScriptView::OnSetFocus(CWnd*)
{
    if (m_edit.GetSafeHwnd() != nullptr)
        m_edit.SetFocus();
}

BOOL DemoScriptView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a notification the editor accepts may be read as CodeEditNotify below; one from another
    // control may be a shorter structure.
    if (!m_edit.NotifyProc(wParam, lParam, pResult))
        return CView::OnNotify(wParam, lParam, pResult);
    const auto* notify = reinterpret_cast<const CodeEditNotify*>(lParam);
    if (notify->hdr.code == kNotifyCharAdded && notify->ch == '.') {
        m_edit.ClearMemberString();
        m_edit.AddMemberString(kMembers, kMemberTips, 7);
        m_edit.SendMessage(WM_COMMAND, kCommandShowMemberList);
    } else if (notify->hdr.code == kNotifyBraceFollowUp) {
        m_edit.OnEditorNotify(wParam, lParam);
    } else if (notify->hdr.code == kNotifyModified && !m_writingBack) {
        // Every edit goes into the document, so saving writes what is shown.
        if (auto* doc = static_cast<DemoDocument*>(GetDocument())) {
            // Any update that SetText causes before it returns finds the flag set, and OnUpdate
            // leaves the editor alone.
            m_writingBack = true;
            doc->SetText(m_edit.GetText());
            m_writingBack = false;
        }
    }
    return TRUE;
}

void DemoScriptView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    const auto* doc = static_cast<const DemoDocument*>(GetDocument());
    // Equal text is not written again, which would needlessly disturb the caret and the undo
    // history.
    if (!m_writingBack && doc && m_edit.GetSafeHwnd() && m_edit.GetText() != doc->GetText())
        m_edit.SetText(doc->GetText());
    CView::OnUpdate(pSender, lHint, pHint);
}

LRESULT DemoScriptView::OnToggleBreakpoint(WPARAM, LPARAM)
{
    // Both message parameters are ignored: the line is the one the caret is on.
    m_edit.ToggleBreakpoint(m_edit.GetLineFromPosition(m_edit.GetCurrentPos()));
    return 0;
}

}  // namespace demo
