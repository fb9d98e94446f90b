// The clipboard and undo commands routed to the focus (FocusCommands.h).
#include "lumide/frame/FocusCommands.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "lummfc/object/CCmdUI.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Clipboard.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <cstring>

namespace lumide {

namespace {

// Routes seven clipboard and undo commands by the kind of window that has the focus. ClassifyFocus
// turns a window handle into a FocusTarget, and RouteFocusCommand switches on its kind to reach
// one routing helper. Each helper serves two requests: with CN_UPDATE_COMMAND_UI it enables or
// disables the command, otherwise it runs it. TRUE means the request is settled, even when the
// command was disabled or nothing happened; FALSE leaves it to the caller. No state is kept, so a
// target should be used while its window still exists.
constexpr UINT kCopy = 57634, kCut = 57635, kPaste = 57637, kDelete = 32778, kSelectAll = 57642, kUndo = 57643,
               kRedo = 57644;

// Walks the runtime class chain from the window's own class to its bases, so a derived class
// matches its base's name too.
bool IsOfClassNamed(const CWnd* window, const char* name)
{
    for (const CRuntimeClass* type = window->GetRuntimeClass(); type != nullptr; type = type->GetBaseClass())
        if (std::strcmp(type->m_lpszClassName, name) == 0)
            return true;
    return false;
}

// Looks only at windows that have a permanent CWnd object. A plain window in between is skipped
// and the climb goes on.
CWnd* AncestorOfClass(HWND window, const char* name)
{
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (CWnd* made = CWnd::FromHandlePermanent(at); made && IsOfClassNamed(made, name))
            return made;
    return nullptr;
}

bool IsEditWindow(HWND window)
{
    // A longer class name is cut to 15 characters, which still cannot equal "Edit". The comparison
    // is exact, case included.
    char16_t name[16] = {};
    return ::GetClassNameW(window, name, 16) > 0 && std::u16string_view(name) == u"Edit";
}

// Checks the window and its direct parent, then stops, so an editor further up is not found.
CLumcodeedit* CodeEditorOf(HWND window)
{
    // The editor itself, or its text area below it.
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (auto* editor = dynamic_cast<CLumcodeedit*>(CWnd::FromHandlePermanent(at)))
            return editor;
        else if (at != window)
            break;
    return nullptr;
}

bool EditHasSelection(HWND edit)
{
    // The positions are read through the pointers because the message's return value packs them
    // into 16 bits each. A bare caret gives two equal positions.
    DWORD start = 0, end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

bool EditIsReadOnly(HWND edit)
{
    return (static_cast<DWORD>(::GetWindowLongW(edit, GWL_STYLE)) & ES_READONLY) != 0;
}

bool ClipboardHasText()
{
    return ::IsClipboardFormatAvailable(CF_UNICODETEXT) || ::IsClipboardFormatAvailable(CF_TEXT);
}

// Returns TRUE for a disabled command as well, since the update request has been answered either
// way.
BOOL Answer(void* pExtra, bool enabled)
{
    if (pExtra != nullptr)
        static_cast<CCmdUI*>(pExtra)->Enable(enabled ? TRUE : FALSE);
    return TRUE;
}

// A command the focus has no use for: disabled, and taken so that no
// later handler acts on some other window.
BOOL NotTaken(int nCode, void* pExtra)
{
    return nCode == CN_UPDATE_COMMAND_UI ? Answer(pExtra, false) : TRUE;
}

// Returns TRUE on both paths: a target without a handler for the command still ends the routing
// here. The null handler info asks the target to act and not just report its handler.
BOOL OfferTo(CWnd& target, UINT id, int nCode, void* pExtra)
{
    return target.OnCmdMsg(id, nCode, pExtra, nullptr) ? TRUE : NotTaken(nCode, pExtra);
}

BOOL RouteCodeEditor(CLumcodeedit& editor, UINT id, int nCode, void* pExtra, bool projectOpen)
{
    // The project gate applies to these update answers; the command switch below does not test
    // projectOpen.
    if (nCode == CN_UPDATE_COMMAND_UI) {
        switch (id) {
        case kCopy:
        case kCut: return Answer(pExtra, editor.HasSelection() != FALSE);
        // Delete stays enabled without a selection.
        case kDelete: return Answer(pExtra, true);
        case kPaste: return Answer(pExtra, projectOpen);
        case kSelectAll: return Answer(pExtra, projectOpen);
        case kUndo: return Answer(pExtra, projectOpen && editor.CanUndo());
        case kRedo: return Answer(pExtra, projectOpen && editor.CanRedo());
        }
        return FALSE;
    }
    switch (id) {
    case kCopy: editor.Copy(); break;
    case kCut: editor.Cut(); break;
    case kPaste: editor.Paste(); break;
    case kDelete: editor.Clear(); break;
    case kSelectAll: editor.SelectAll(); break;
    case kUndo: editor.Undo(); break;
    case kRedo: editor.Redo(); break;
    }
    return TRUE;
}

BOOL RouteEdit(HWND edit, UINT id, int nCode, void* pExtra, bool projectOpen)
{
    if (nCode == CN_UPDATE_COMMAND_UI) {
        switch (id) {
        case kCopy: return Answer(pExtra, EditHasSelection(edit));
        case kCut: return Answer(pExtra, EditHasSelection(edit) && !EditIsReadOnly(edit));
        case kDelete: return Answer(pExtra, true);
        case kPaste: return Answer(pExtra, projectOpen && !EditIsReadOnly(edit) && ClipboardHasText());
        case kSelectAll: return Answer(pExtra, projectOpen && ::GetWindowTextLengthW(edit) > 0);
        // A standard edit control keeps one undo step, and undoing again restores the change. One
        // query and one message therefore serve both undo and redo.
        case kUndo:
        case kRedo: return Answer(pExtra, projectOpen && ::SendMessageW(edit, EM_CANUNDO, 0, 0) != 0);
        }
        return FALSE;
    }
    switch (id) {
    case kCopy: ::SendMessageW(edit, WM_COPY, 0, 0); break;
    case kCut: ::SendMessageW(edit, WM_CUT, 0, 0); break;
    case kPaste: ::SendMessageW(edit, WM_PASTE, 0, 0); break;
    // The Delete key is simulated because it also removes the character after the caret when
    // nothing is selected, which WM_CLEAR would not do.
    case kDelete:
        ::SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 0);
        ::SendMessageW(edit, WM_KEYUP, VK_DELETE, 0);
        break;
    // The range 0 to -1 selects the whole text.
    case kSelectAll:
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
        break;
    case kUndo:
    case kRedo: ::SendMessageW(edit, EM_UNDO, 0, 0); break;
    }
    return TRUE;
}

BOOL RouteReportList(CXTPReportControl& list, UINT id, int nCode, void* pExtra)
{
    // FALSE for the other four commands lets RouteFocusCommand disable or swallow them.
    if (id != kCopy && id != kCut && id != kPaste)
        return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI)
        return Answer(pExtra, id == kCopy ? list.CanCopy() : id == kCut ? list.CanCut() : list.CanPaste());
    if (id == kCopy)
        list.Copy();
    else if (id == kCut)
        list.Cut();
    else
        list.Paste();
    return TRUE;
}

// The walk up the focus's parents; not met, the command is disabled.
BOOL RouteToParents(HWND focus, UINT id, int nCode, void* pExtra, bool projectOpen)
{
    const bool undo = id == kUndo || id == kRedo;
    if (undo && !projectOpen)
        return Answer(pExtra, false);
    for (HWND at = focus; at != nullptr; at = ::GetParent(at)) {
        CWnd* made = CWnd::FromHandlePermanent(at);
        // A window without a CWnd object cannot be asked for its class, so the climb passes over
        // it.
        if (made == nullptr)
            continue;
        // Undo and redo accept a different set of parents than the clipboard commands. With
        // CBarDataset above the focus, for example, undo is offered to it, while copy climbs on.
        // This test must precede the CQDView stop below, or undo would never reach a document
        // view.
        const bool takes = IsOfClassNamed(made, "CFormDesignView") ||
                           (undo && IsOfClassNamed(made, "CQDView")) ||
                           (!undo && IsOfClassNamed(made, "CBarInvisibleObject")) ||
                           (undo && IsOfClassNamed(made, "CBarDataset") && !IsEditWindow(focus));
        if (takes)
            return OfferTo(*made, id, nCode, pExtra);
        if (IsOfClassNamed(made, "CQDView"))
            break;  // a document view does no clipboard command of its own
    }
    return NotTaken(nCode, pExtra);
}

}  // namespace

bool IsFocusCommand(UINT id)
{
    return id == kCopy || id == kCut || id == kPaste || id == kDelete || id == kSelectAll || id == kUndo ||
           id == kRedo;
}

FocusTarget ClassifyFocus(HWND focus)
{
    if (focus == nullptr)
        return {};
    // The editor is tested first so that its text area counts as the editor, whatever its own
    // window class is.
    if (CLumcodeedit* editor = CodeEditorOf(focus))
        return {FocusKind::CodeEditor, editor->GetSafeHwnd(), nullptr};
    if (IsEditWindow(focus))
        return {FocusKind::Edit, focus, nullptr};
    if (dynamic_cast<CXTPReportControl*>(CWnd::FromHandlePermanent(focus)) != nullptr) {
        // The search starts at the list's parent. The editor found becomes the owner, which
        // receives the commands in place of the list.
        if (CWnd* editor = AncestorOfClass(::GetParent(focus), "CDatasetContentsView"))
            return {FocusKind::DatasetList, focus, editor};
        return {FocusKind::ReportList, focus, nullptr};
    }
    return {FocusKind::Parents, focus, nullptr};
}

BOOL RouteFocusCommand(const FocusTarget& focus, UINT id, int nCode, void* pExtra, bool projectOpen)
{
    if (!IsFocusCommand(id))
        return FALSE;
    // This gate covers update requests for all focus kinds, including lists and parents whose own
    // routing does not test the project for paste or select all.
    if ((id == kPaste || id == kSelectAll) && !projectOpen && nCode == CN_UPDATE_COMMAND_UI)
        return Answer(pExtra, false);
    switch (focus.kind) {
    case FocusKind::None: return NotTaken(nCode, pExtra);
    case FocusKind::CodeEditor:
        // ClassifyFocus chose this kind after the same cast succeeded on this window, so the
        // result is dereferenced directly. That holds only while the window keeps its object.
        return RouteCodeEditor(*dynamic_cast<CLumcodeedit*>(CWnd::FromHandlePermanent(focus.window)), id, nCode,
                               pExtra, projectOpen);
    case FocusKind::Edit: return RouteEdit(focus.window, id, nCode, pExtra, projectOpen);
    case FocusKind::DatasetList:
        // Only copy, cut and paste go to the contents editor; the rest stop here.
        if (id != kCopy && id != kCut && id != kPaste)
            return NotTaken(nCode, pExtra);
        return OfferTo(*focus.owner, id, nCode, pExtra);
    case FocusKind::ReportList:
        if (RouteReportList(*dynamic_cast<CXTPReportControl*>(CWnd::FromHandlePermanent(focus.window)), id, nCode,
                            pExtra))
            return TRUE;
        return NotTaken(nCode, pExtra);
    case FocusKind::Parents: return RouteToParents(focus.window, id, nCode, pExtra, projectOpen);
    }
    return FALSE;
}

}  // namespace lumide
