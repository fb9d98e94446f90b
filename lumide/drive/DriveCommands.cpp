// The commands a user can reach and the state the IDE shows (DriveCommands.h).
#include "lumide/drive/DriveCommands.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/drive/DriveTargets.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_BindLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/base/CQDView.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/MdiClient.h"
#include "lummfc/window/CWnd.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/docking/DockingArrangement.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>
#include <functional>
#include <system_error>

namespace lumide::drive {

namespace {

// Describes the IDE as text, so that its state before and after an action can be compared.
// ListCommands walks the menu bar, the toolbars and, on request, the open context menu, and
// returns each visible command with its state. TakeStateShot puts that list beside window titles,
// layout, views, clipboard, trees, editor contents and watched folders, one named entry for each.
// FirstDifference then takes two such shots and names one entry that changed.
std::string Plain(const CString& caption)
{
    return PlainCaption(caption).ToUtf8();
}

// The controls of bar, depth first into drop-downs (at most a few levels:
// a bar that drops down into itself is not walked again).
void Walk(CMainFrame* frame, CXTPCommandBar* bar, const std::string& path, const std::string& kind,
          std::vector<CommandItem>& out, int depth)
{
    // The depth test ends longer loops of bars; the "drop != bar" test below catches only a bar
    // that drops down into itself. Depths 0 to 6 are walked.
    if (bar == nullptr || depth > 6)
        return;
    // Brings the controls up to date before they are read; otherwise enabled, checked and visible
    // would be as the last update left them.
    bar->UpdateControls(frame, TRUE);
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        CXTPControl* control = bar->GetControl(i);
        if (control == nullptr || !control->IsVisible())
            continue;
        // A button shows no caption: its tip names it.
        std::string caption = Plain(control->GetCaption());
        if (caption.empty())
            caption = Plain(control->GetTooltip());
        // A control with neither caption nor tip is still listed, by its number, such as "#100".
        if (caption.empty())
            caption = "#" + std::to_string(control->GetID());
        const std::string here = path.empty() ? caption : path + "/" + caption;
        // A combo's list is its own: the combo is the item.
        const bool combo = control->GetType() == xtpControlComboBox || control->GetType() == xtpControlEdit;
        CXTPCommandBar* drop = combo ? nullptr : control->GetCommandBar();
        // A drop-down without controls has nothing to walk, so its control is listed as a command
        // of its own.
        if (drop != nullptr && drop != bar && drop->GetControlCount() > 0) {
            Walk(frame, drop, here, kind, out, depth + 1);
            // A split button runs its own command besides dropping down.
            if (control->GetType() != xtpControlSplitButtonPopup)
                continue;
        }
        // Only positive ids count as commands, which leaves out controls that carry none.
        if (control->GetID() <= 0)
            continue;
        CommandItem item;
        item.id = control->GetID();
        item.path = here;
        item.kind = combo ? "combo" : kind;
        item.enabled = control->GetEnabled() != FALSE;
        item.checked = control->GetChecked() != FALSE;
        out.push_back(std::move(item));
    }
}

std::string Shorten(const std::string& text)
{
    std::string line;
    for (char c : text)
        line += c == '\n' ? ' ' : c == '\r' || c == '\t' ? ' ' : c;
    // 70 bytes pass whole; anything longer keeps 67 and gets three dots, so the result never
    // exceeds 70.
    return line.size() > 70 ? line.substr(0, 67) + "..." : line;
}

std::string WindowText(HWND window)
{
    // Holds 255 characters and the terminator; a longer title is cut, so a change beyond that does
    // not show.
    char16_t text[256] = {};
    ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 256);
    return CString(text).ToUtf8();
}

std::string Files(const std::string& folder)
{
    std::string listed;
    std::error_code error;
    // Uses the overloads that report errors instead of throwing. A missing folder gives "", and an
    // error on the way ends the list with what was found so far.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from the loop's own error, so a file that vanishes between being listed and
        // being read does not end the walk.
        std::error_code quiet;
        if (!it->is_regular_file(quiet))
            continue;
        const auto size = it->file_size(quiet);
        const auto when = it->last_write_time(quiet).time_since_epoch().count();
        // The path is written relative to the folder, with size and write time, so a file
        // rewritten at the same length still shows as changed.
        listed += it->path().string().substr(folder.size()) + ":" + std::to_string(size) + ":" +
                  std::to_string(when) + "\n";
    }
    return listed;
}

std::string Clipboard()
{
    // Another window may hold the clipboard open; the shot then says so instead of waiting.
    if (!::OpenClipboard(nullptr))
        return "(busy)";
    std::string formats;
    // Starts with 0 and ends when 0 comes back. The clipboard stays open throughout, which both
    // this call and GetClipboardData need.
    for (UINT format = ::EnumClipboardFormats(0); format != 0; format = ::EnumClipboardFormats(format)) {
        // The handle stays the clipboard's property, so it is locked for reading but never freed
        // here.
        const auto data = static_cast<HGLOBAL>(::GetClipboardData(format));
        // Formats other than Unicode text are told apart by number and size only; new contents of
        // equal size look the same.
        formats += std::to_string(format) + ":" + std::to_string(data != nullptr ? ::GlobalSize(data) : 0) + " ";
        if (format == CF_UNICODETEXT && data != nullptr) {
            if (const auto* text = static_cast<const char16_t*>(::GlobalLock(data))) {
                formats += CString(text).ToUtf8() + " ";
                ::GlobalUnlock(data);
            }
        }
    }
    ::CloseClipboard();
    return formats;
}

// A tree's rows as shown: each open row's caption and marks (selected,
// cut, bold, expanded), the rows below a closed one left out.
std::string TreeRows(HWND tree)
{
    std::string rows;
    auto item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // The limit of 5000 rows keeps a very large tree from making the shot endless.
    for (int count = 0; item != nullptr && count < 5000; ++count) {
        char16_t text[128] = {};
        TVITEMW row{};
        row.mask = TVIF_TEXT | TVIF_STATE;
        row.hItem = item;
        // Only the low eight bits are asked for; the overlay and state image numbers lie above
        // them. A selected, expanded row has 2 + 32 among its bits, so it reads 34 when no other
        // is set.
        row.stateMask = 0xFF;
        row.pszText = reinterpret_cast<LPWSTR>(text);
        row.cchTextMax = 128;
        ::SendMessageW(tree, TVM_GETITEMW, 0, LPARAM(&row));
        rows += CString(text).ToUtf8() + ":" + std::to_string(row.state & 0xFF) + ";";
        item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, LPARAM(item)));
    }
    return rows;
}

// The updates of a context menu's drop-down as its opening brings them:
// the window the menu serves first, then the frame it lies in.
class PopupOwnerRouting : public CCmdTarget {
public:
    explicit PopupOwnerRouting(CWnd* owner) : m_owner(owner)
    {
        // An owner that is itself a frame leaves m_frame null, so it is not asked a second time.
        if (m_owner != nullptr && dynamic_cast<CFrameWnd*>(m_owner) == nullptr)
            m_frame = m_owner->GetParentFrame();
    }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // The first target that handles the command ends the route; the frame is asked only when
        // the owner did not.
        if (m_owner != nullptr && m_owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_frame != nullptr && m_frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

private:
    // Neither pointer is owned. The object is made on the stack for a single update, so both
    // windows outlive it.
    CWnd* m_owner = nullptr;
    CFrameWnd* m_frame = nullptr;
};

bool IsPopupBar(HWND window)
{
    // Looks only among windows that already have a lasting object and makes no temporary one; for
    // other windows the null result fails the cast.
    return dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(window)) != nullptr;
}

}  // namespace

// The result runs from menu to toolbars to context menu. A command that sits in several places is
// listed once for each, with the path telling them apart. Without a frame or its bars the list is
// empty.
std::vector<CommandItem> ListCommands(CMainFrame* frame, bool withContext)
{
    std::vector<CommandItem> items;
    CXTPCommandBars* bars = frame != nullptr ? frame->GetCommandBars() : nullptr;
    if (bars == nullptr)
        return items;
    Walk(frame, bars->GetMenuBar(), "", "menu", items, 0);
    for (int i = 0; i < bars->GetCount(); ++i) {
        CXTPCommandBar* bar = bars->GetAt(i);
        // The menu bar was walked above under its own kind; taking it again here would list its
        // commands as a toolbar's.
        if (bar == nullptr || bar == bars->GetMenuBar())
            continue;
        const std::string title = Plain(bar->GetTitle());
        // A bar without a title is named by its id, so its commands still get a path of their own.
        Walk(frame, bar, "Toolbar " + (title.empty() ? std::to_string(bar->GetBarID()) : title), "toolbar", items,
             0);
    }
    // The context menu open now: the outermost popup that drops down from
    // no control (its sub-menus are walked from it).
    CXTPCommandBar* open = CXTPCommandBars::GetOpenPopup();
    // Climbs from the popup found open to the bar it hangs from, at most 16 steps. A menu opened
    // from the menu bar ends at the menu bar, which the test below leaves out because it has been
    // walked.
    for (int depth = 0; open != nullptr && depth < 16; ++depth) {
        auto* popup = dynamic_cast<CXTPPopupBar*>(open);
        CXTPControlPopup* from = popup != nullptr ? popup->GetControlPopup() : nullptr;
        if (from == nullptr || from->GetParent() == nullptr)
            break;
        open = from->GetParent();
    }
    if (withContext && open != nullptr && open != bars->GetMenuBar()) {
        // Its owner updates it as it opened: the frame's routing does not
        // reach the pane's own handlers.
        std::vector<CommandItem> context;
        // Goes one level down only: a control inside a drop-down that has a drop-down of its own
        // is passed over.
        for (int i = 0; i < open->GetControlCount(); ++i) {
            CXTPControl* control = open->GetControl(i);
            if (control == nullptr || !control->IsVisible())
                continue;
            const std::string caption = Plain(control->GetCaption());
            if (CXTPCommandBar* drop = control->GetCommandBar(); drop != nullptr && drop->GetControlCount() > 0) {
                // A drop-down not opened yet shows what it was built with.
                if (CWnd* owner = CWnd::FromHandlePermanent(CXTPCommandBars::GetOpenPopupOwner())) {
                    // Lives just for this update and asks the window the menu serves before its
                    // frame, so a pane's own handlers decide the state.
                    PopupOwnerRouting routing(owner);
                    drop->UpdateControls(&routing, dynamic_cast<CFrameWnd*>(owner) != nullptr);
                }
                for (int k = 0; k < drop->GetControlCount(); ++k) {
                    CXTPControl* inner = drop->GetControl(k);
                    if (inner == nullptr || !inner->IsVisible() || inner->GetID() <= 0 ||
                        inner->GetCommandBar() != nullptr)
                        continue;
                    context.push_back({inner->GetID(), caption + "/" + Plain(inner->GetCaption()), "context",
                                       inner->GetEnabled() != FALSE, inner->GetChecked() != FALSE});
                }
                continue;
            }
            if (control->GetID() > 0)
                context.push_back({control->GetID(), caption, "context", control->GetEnabled() != FALSE,
                                   control->GetChecked() != FALSE});
        }
        items.insert(items.end(), context.begin(), context.end());
    }
    return items;
}

std::vector<HWND> SideWindows(CMainFrame* frame)
{
    std::vector<HWND> shown;
    const HWND main = frame != nullptr ? frame->GetSafeHwnd() : nullptr;
    // Starts at the top of the desktop's stacking order, so the windows come front to back.
    // Bringing another one forward changes the order and thus the shot.
    for (HWND window = ::GetTopWindow(nullptr); window != nullptr; window = ::GetWindow(window, GW_HWNDNEXT)) {
        if (window == main || !::IsWindowVisible(window) || IsPopupBar(window))
            continue;
        const LONG style = ::GetWindowLongW(window, GWL_STYLE);
        // WS_CAPTION is made of two bits, the border and the dialog frame. Comparing with the
        // whole value keeps out a window that has only a border.
        if ((style & WS_CAPTION) != WS_CAPTION)
            continue;
        shown.push_back(window);
    }
    return shown;
}

StateShot TakeStateShot(CMainFrame* frame, const std::vector<std::string>& watched)
{
    StateShot shot;
    // Without a frame the shot is empty, with no entries at all.
    if (frame == nullptr)
        return shot;
    shot["title"] = WindowText(frame->GetSafeHwnd());
    std::string status;
    // Disabled panes are left out, so switching one on or off shows even when its text stays the
    // same.
    for (int pane = 0; pane < frame->m_wndStatusBar.GetPaneCount(); ++pane)
        if (frame->m_wndStatusBar.IsPaneEnabled(pane))
            status += CString(frame->m_wndStatusBar.GetPaneText(pane)).ToUtf8() + "|";
    shot["status"] = status;
    shot["layout"] = CString(lumuikit::docking::Write(frame->m_paneManager.GetArrangement()).c_str()).ToUtf8();
    std::string shownBars;
    if (CXTPCommandBars* bars = frame->GetCommandBars())
        for (int i = 0; i < bars->GetCount(); ++i)
            if (CXTPCommandBar* bar = bars->GetAt(i); bar != nullptr && ::IsWindowVisible(bar->GetSafeHwnd()))
                shownBars += Plain(bar->GetTitle()) + ",";
    shot["toolbars"] = shownBars;
    std::string marks;
    // Leaves the context menu out, so opening one does not by itself add to this entry. An
    // enabled, unchecked command 100 reads "100e ", a disabled, checked one "100dc ".
    for (const CommandItem& item : ListCommands(frame, false))
        marks += std::to_string(item.id) + (item.enabled ? "e" : "d") + (item.checked ? "c " : " ");
    shot["commands"] = marks;
    std::string views;
    // The views come in stacking order, topmost first, so activating another one changes this
    // entry even if none has moved.
    for (HWND child = ::GetWindow(frame->m_hWndMDIClient, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
    {
        RECT place{};
        ::GetWindowRect(child, &place);
        // A maximized view fills the client without a frame of its own.
        views += WindowText(child) + (::IsWindowVisible(child) ? "" : "(hidden)") +
                 (::LumMdiIsMaximized(frame->m_hWndMDIClient, child) ? "(maximized)" : ::IsIconic(child) ? "(minimized)" : "") + "@" +
                 std::to_string(place.left) +
                 "," + std::to_string(place.top) + "," + std::to_string(place.right) + "," +
                 std::to_string(place.bottom) + ";";
    }
    shot["views"] = views;
    CMDIChildWnd* active = frame->MDIGetActive();
    shot["active"] = active != nullptr ? WindowText(active->GetSafeHwnd()) : "";
    if (CBarMessage* output = lumide::FrameOutputPane(*frame))
        shot["output"] = output->Editor().GetTextUtf8();
    shot["clipboard"] = Clipboard();
    if (CBarProject* project = lumide::FrameProjectPane(*frame)) {
        shot["tree"] = TreeRows(project->GetTree().GetSafeHwnd());
        // The filtered tree is added to the same entry, so switching the filter on shows even if
        // the full tree is unchanged.
        if (project->GetTree().IsFilteredVisible())
            shot["tree"] += "filtered:" + TreeRows(project->GetTree().GetFilteredTree().GetSafeHwnd());
    }
    // GetFocus knows only the windows of the calling thread, so the shot has to be taken on the
    // thread that runs the IDE's windows.
    const HWND focus = ::GetFocus();
    char16_t name[64] = {};
    if (focus != nullptr)
        ::GetClassNameW(focus, reinterpret_cast<LPWSTR>(name), 64);
    // The control id tells apart two controls of the same class; with no focus the entry is "#0".
    shot["focus"] = CString(name).ToUtf8() + "#" + std::to_string(focus != nullptr ? ::GetDlgCtrlID(focus) : 0);
    auto* view = active != nullptr ? dynamic_cast<CQDView*>(active->GetActiveView()) : nullptr;
    // Entries about the view exist only while one is active, so closing the last view makes them
    // disappear, which FirstDifference reports as "gone".
    if (view != nullptr) {
        shot["modified"] = view->IsModified() ? "yes" : "no";
        shot["readonly"] = view->IsReadOnly() ? "yes" : "no";
        // The editor object can exist without its window, which the IsWindow test catches.
        if (CLumcodeedit* editor = view->GetEditor(0); editor != nullptr && ::IsWindow(editor->GetSafeHwnd())) {
            shot["editor"] = editor->GetTextUtf8();
            shot["caret"] = std::to_string(editor->GetSelStart()) + "-" + std::to_string(editor->GetSelEnd());
        }
        Cy_XString text;
        // The null test matters because building a std::string from a null pointer is undefined.
        if (view->GetText(text))
            shot["text"] = text.GetString() != nullptr ? text.GetString() : "";
    }
    // The cast gives null for a null view too, so no separate test is needed.
    if (auto* form = dynamic_cast<CFormDesignView*>(view); form != nullptr && form->GetCanvasHost() != nullptr) {
        std::string selected;
        // Asks twice, with 0 and then 1 for invisible, and closes each group with ";". One id in
        // the first group alone reads "Button0,;;", so an id that changes group shows.
        for (int invisible = 0; invisible < 2; ++invisible) {
            Cy_XStrArray ids;
            form->GetCanvasHost()->GetSelectionIds(ids, invisible);
            for (int i = 0; i < ids.GetSize(); ++i)
                selected += std::string(ids.GetAt(i).GetString() != nullptr ? ids.GetAt(i).GetString() : "") + ",";
            selected += ";";
        }
        shot["selection"] = selected;
        shot["page"] = std::to_string(form->GetCurrentPage());
        // The canvas's editing modes: each shows its own marks on the form.
        if (const Cy_PIDFormBase* design = form->GetDesignForm()) {
            const Cy_TabOrderLayout* tabOrder = design->GetTabOrderLayoutPtr();
            const Cy_BindLayout* binds = design->GetBindLayoutPtr();
            // Modes that are on together are all named; with none on the entry is empty but still
            // there.
            shot["canvas mode"] = std::string(design->IsSubEdit() ? "sub-edit " : "") +
                                  (design->IsTransforming() ? "transform " : "") +
                                  (design->IsResizing() ? "resize " : "") +
                                  (tabOrder != nullptr && tabOrder->IsLayoutFocus() ? "tab order " : "") +
                                  (binds != nullptr && binds->IsLayoutFocus() ? "bind state " : "");
        }
    }
    std::string windows;
    for (HWND window : SideWindows(frame))
        windows += WindowText(window) + ";";
    shot["windows"] = windows;
    for (const std::string& folder : watched)
        shot["files " + folder] = Files(folder);
    return shot;
}

std::string FirstDifference(const StateShot& before, const StateShot& after)
{
    for (const auto& [name, value] : after) {
        const auto found = before.find(name);
        // An entry missing before counts as empty, so a new one is reported only when it holds
        // something.
        const std::string old = found != before.end() ? found->second : std::string();
        if (old == value)
            continue;
        // The first place the two differ, with a little before it.
        size_t at = 0;
        // Stops at the first differing character or at the end of the shorter text, so the
        // position fits both and substr cannot throw.
        while (at < old.size() && at < value.size() && old[at] == value[at])
            ++at;
        // A difference at 50 is shown from 30, one at 20 or earlier from the start, so Shorten's
        // 70 characters include the change itself.
        const size_t from = at > 20 ? at - 20 : 0;
        return name + ": " + Shorten(old.substr(from)) + " -> " + Shorten(value.substr(from));
    }
    // Reached only when no entry of the later shot differs; what is left is an entry that no
    // longer exists.
    for (const auto& [name, value] : before)
        if (after.find(name) == after.end())
            return name + ": gone";
    // An empty string means that the two shots show no difference.
    return std::string();
}

}  // namespace lumide::drive
