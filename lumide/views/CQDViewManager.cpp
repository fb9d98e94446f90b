// The view manager (CQDViewManager.h).
#include "lumide/views/CQDViewManager.h"

#include "lumide/core/ViewHost.h"

#include "lummfc/docview/PathCompare.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"

#include <algorithm>

namespace {

// Tracks the open document frames in one list and carries out searches, closing and stepping over
// it. Frames enter and leave the list through the process-wide pointer held here, so a manager
// must be set before the frames it is to know are created. The closing methods share CloseWhere,
// which relies on each destroyed frame removing itself. Views are not stored but looked up through
// their frame at each call, and can be null. The menu handlers ask saveModified before closing
// several windows.
CQDViewManager* g_processManager = nullptr;

bool BeginsWithNoCase(const CString& text, const CString& prefix)
{
    // The length test comes first, so a text shorter than the prefix never matches. Only the
    // leading part is compared: "/Proj/Svc/a.js" begins with "/proj/svc/".
    return text.GetLength() >= prefix.GetLength() &&
           AfxComparePath(std::u16string_view(text.str()).substr(0, prefix.str().size()), prefix.str());
}

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CQDViewManager, CQDVirtualMsgMachine)

LUM_BEGIN_MESSAGE_MAP(CQDViewManager, CQDVirtualMsgMachine)
    LUM_ON_COMMAND(CQDViewManager::kCmdClose, OnWindowClose)
    LUM_ON_COMMAND(CQDViewManager::kCmdCloseAll, OnCloseAll)
    LUM_ON_COMMAND(CQDViewManager::kCmdNext, OnNext)
    LUM_ON_COMMAND(CQDViewManager::kCmdPrevious, OnPrevious)
    LUM_ON_COMMAND(CQDViewManager::kCmdCloseAllButThis, OnCloseAllButThis)
    LUM_ON_UPDATE_COMMAND_UI(CQDViewManager::kCmdCloseAllButThis, OnUpdateCloseAllButThis)
    // Next and Previous step to another view: with one open there is none.
    LUM_ON_UPDATE_COMMAND_UI(CQDViewManager::kCmdNext, OnUpdateCloseAllButThis)
    LUM_ON_UPDATE_COMMAND_UI(CQDViewManager::kCmdPrevious, OnUpdateCloseAllButThis)
LUM_END_MESSAGE_MAP()

CQDViewManager::CQDViewManager(CMDIFrameWnd* mainFrame) : m_mainFrame(mainFrame)
{
    m_nStatus |= kStatusIdle;
}

CQDViewManager::~CQDViewManager()
{
    // Only the registered manager clears the pointer; destroying another instance leaves the
    // registration alone.
    if (g_processManager == this)
        g_processManager = nullptr;
}

CQDViewManager* CQDViewManager::GetProcessManager()
{
    return g_processManager;
}

void CQDViewManager::SetProcessManager(CQDViewManager* manager)
{
    g_processManager = manager;
}

void CQDViewManager::AddFrame(CQDFrameWnd* frame)
{
    if (frame != nullptr)
        m_frames.push_back(frame);
}

void CQDViewManager::RemoveFrame(CQDFrameWnd* frame)
{
    auto at = std::find(m_frames.begin(), m_frames.end(), frame);
    // A frame that is not in the list is ignored, so removing it twice does no harm.
    if (at != m_frames.end())
        m_frames.erase(at);
}

CQDFrameWnd* CQDViewManager::GetFrameAt(int index) const
{
    return index >= 0 && index < GetFrameCount() ? m_frames[static_cast<size_t>(index)] : nullptr;
}

CMDIChildWnd* CQDViewManager::ActiveChild() const
{
    // Null also when the main frame has no window yet, so callers need just one test.
    return m_mainFrame != nullptr && m_mainFrame->GetSafeHwnd() != nullptr ? m_mainFrame->MDIGetActive() : nullptr;
}

CQDView* CQDViewManager::GetActiveView() const
{
    CMDIChildWnd* child = ActiveChild();
    return child != nullptr ? dynamic_cast<CQDView*>(child->GetActiveView()) : nullptr;
}

CQDView* CQDViewManager::GetViewAt(int index) const
{
    CQDFrameWnd* frame = GetFrameAt(index);
    return frame != nullptr ? dynamic_cast<CQDView*>(frame->GetActiveView()) : nullptr;
}

CQDFrameWnd* CQDViewManager::FindViewByPath(const CString& path, int activate, int viewKind)
{
    for (int i = 0; i < GetFrameCount(); ++i) {
        // Null for a frame whose active view is not a CQDView; such frames are passed over here. A
        // viewKind of -1 accepts an application-definition view of any kind.
        CQDView* view = GetViewAt(i);
        if (view == nullptr || !AfxComparePath(view->GetDocumentPath().str(), path.str()))
            continue;
        // Application-definition views of one file show different items.
        if (view->IsKindOf(LUM_RUNTIME_CLASS(CQDMDIView)) && viewKind != -1 && view->GetViewKind() != viewKind)
            continue;
        CQDFrameWnd* frame = m_frames[static_cast<size_t>(i)];
        if (activate != 0)
            frame->MDIActivate();
        return frame;
    }
    return nullptr;
}

CQDFrameWnd* CQDViewManager::FindViewByClass(CRuntimeClass* viewClass) const
{
    for (int i = 0; i < GetFrameCount(); ++i) {
        CView* view = m_frames[static_cast<size_t>(i)]->GetActiveView();
        if (view != nullptr && view->IsKindOf(viewClass))
            return m_frames[static_cast<size_t>(i)];
    }
    return nullptr;
}

BOOL CQDViewManager::HasOtherViews(CQDView* view) const
{
    if (m_frames.empty())
        return FALSE;
    // Two frames always include another view, and a null view excludes nothing. With a single
    // frame the answer depends on whether its view is the one given.
    if (m_frames.size() >= 2 || view == nullptr)
        return TRUE;
    return GetViewAt(0) != view;
}

BOOL CQDViewManager::IsAnyFrameMaximized() const
{
    // With no frame open the answer is TRUE, where any_of over an empty list would give false.
    if (m_frames.empty())
        return TRUE;
    return std::any_of(m_frames.begin(), m_frames.end(),
                       [](CQDFrameWnd* frame) { return (frame->GetStyle() & WS_MAXIMIZE) != 0; });
}

void CQDViewManager::DestroyFrame(CQDFrameWnd* frame)
{
    frame->DestroyWindow();
}

bool CQDViewManager::CloseWhere(const std::function<bool(CQDFrameWnd*)>& pick, const std::function<void()>& beforeFirst)
{
    bool closed = false;
    // A destroyed frame takes itself out of the list.
    for (int i = GetFrameCount() - 1; i >= 0; --i) {
        // Destroying one frame can take others with it, so the index is tested again. If five
        // frames shrink to two after the last is destroyed, indexes 3 and 2 are skipped and the
        // walk resumes at 1.
        if (i >= GetFrameCount())
            continue;
        CQDFrameWnd* frame = m_frames[static_cast<size_t>(i)];
        if (!pick(frame))
            continue;
        // Runs once at most, and only when a frame was picked, so no message appears if nothing is
        // going to close.
        if (!closed && beforeFirst)
            beforeFirst();
        closed = true;
        DestroyFrame(frame);
    }
    return closed;
}

void CQDViewManager::CloseViewsByPath(const char* path)
{
    const CString wanted = CString::FromUtf8(path != nullptr ? path : "");
    CloseWhere([&](CQDFrameWnd* frame) {
        auto* view = dynamic_cast<CQDView*>(frame->GetActiveView());
        return view != nullptr && AfxComparePath(view->GetDocumentPath().str(), wanted.str());
    });
}

BOOL CQDViewManager::CloseViewsInFolder(const CString& folder, BOOL askFirst)
{
    // With its separator, so a sibling whose name begins with the folder's
    // name is not taken for a subfolder.
    CString prefix = folder;
    // Either separator counts as already present. IsEmpty is tested first because back() needs at
    // least one character.
    if (prefix.IsEmpty() || (prefix.str().back() != u'/' && prefix.str().back() != u'\\'))
        prefix += u"/";
    const std::function<void()> ask = [this] {
        ::MessageBoxW(m_mainFrame != nullptr ? m_mainFrame->GetSafeHwnd() : nullptr,
                      u"To apply this changes, the windows which contain the prefixid will be closed.", u"Information",
                      MB_OK | MB_ICONINFORMATION);
    };
    return CloseWhere(
               [&](CQDFrameWnd* frame) {
                   auto* view = dynamic_cast<CQDView*>(frame->GetActiveView());
                   return view != nullptr && BeginsWithNoCase(view->GetDocumentPath(), prefix);
               },
               askFirst ? ask : std::function<void()>())
               ? TRUE
               : FALSE;
}

BOOL CQDViewManager::CloseViewsOfService(const Cy_XString& prefix, BOOL askFirst)
{
    CString folder;
    // An empty folder must stop here: CloseViewsInFolder would turn it into the prefix "/", which
    // matches every path that starts at the root.
    if (!serviceFolder || !serviceFolder(prefix, folder) || folder.IsEmpty())
        return FALSE;
    return CloseViewsInFolder(folder, askFirst);
}

int CQDViewManager::SaveRecoveryCopies(CObject* owner)
{
    // The null test matters when no main frame is set, since a null owner would then compare equal
    // to it.
    if (owner == nullptr || owner != m_mainFrame)
        return 0;
    int written = 0;
    for (int i = 0; i < GetFrameCount(); ++i)
        if (CQDView* view = GetViewAt(i)) {
            view->GetViewHost().SaveRecoveryCopy(view);
            // Counts the views handed to their host, whatever came of the copy.
            ++written;
        }
    return written;
}

void CQDViewManager::CloseAllViews()
{
    // The idle status is off for the whole run and set again after the last frame, so other code
    // can tell a close-all from a single close.
    ModifyStatus(0, kStatusIdle);
    CMDIChildWnd* active = ActiveChild();
    // CloseWhere works from the end, which makes the front frame the last to go. Activating it
    // first keeps the active window off the frames destroyed before it.
    if (active != nullptr && !m_frames.empty() && active != m_frames.front())
        m_frames.front()->MDIActivate();
    CloseWhere([](CQDFrameWnd*) { return true; });
    ModifyStatus(kStatusIdle, 0);
}

void CQDViewManager::CloseAllButActive()
{
    CMDIChildWnd* active = ActiveChild();
    // Without this return a null active child would differ from every frame, and all of them would
    // be closed.
    if (active == nullptr)
        return;
    CloseWhere([active](CQDFrameWnd* frame) { return frame != active; });
}

int CQDViewManager::CollectModifiedViews(std::vector<CQDView*>& views, BOOL includeActive) const
{
    CQDView* active = GetActiveView();
    for (int i = 0; i < GetFrameCount(); ++i) {
        CQDView* view = GetViewAt(i);
        if (view == nullptr || !view->IsViewModified() || (view == active && !includeActive))
            continue;
        if (view->IsExcludedFromSaveAll())
            continue;
        views.push_back(view);
    }
    // The size includes what the caller's list already held: two entries before and three added
    // give 5.
    return static_cast<int>(views.size());
}

void CQDViewManager::ApplyOptions()
{
    for (int i = 0; i < GetFrameCount(); ++i)
        if (CQDView* view = GetViewAt(i))
            view->OnOptionsChanged();
}

void CQDViewManager::Step(int delta)
{
    CMDIChildWnd* active = ActiveChild();
    // The active child may be a window that never registered as a frame; there is then no position
    // to step from.
    auto at = std::find(m_frames.begin(), m_frames.end(), active);
    if (active == nullptr || at == m_frames.end())
        return;
    const int count = GetFrameCount();
    // Adding count keeps the sum from going negative. With three frames, stepping back from index
    // 0 gives (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0.
    const int next = (static_cast<int>(at - m_frames.begin()) + delta + count) % count;
    CQDFrameWnd* frame = m_frames[static_cast<size_t>(next)];
    // m_mainFrame needs no test here, because ActiveChild answers null without one.
    if (frame->GetSafeHwnd() != nullptr && ::IsWindow(frame->GetSafeHwnd()))
        ::SendMessageW(m_mainFrame->m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()), 0);
}

void CQDViewManager::OnWindowClose()
{
    // Posted, so the window handles WM_CLOSE itself after this command returns, unlike the direct
    // destruction in CloseWhere.
    if (CMDIChildWnd* active = ActiveChild())
        active->PostMessage(WM_CLOSE);
}

void CQDViewManager::OnCloseAll()
{
    // A false answer from saveModified cancels the command; with no callback set the windows close
    // at once. The argument true includes the active view.
    if (!saveModified || saveModified(true))
        CloseAllViews();
}

void CQDViewManager::OnNext()
{
    Step(1);
}

void CQDViewManager::OnPrevious()
{
    Step(-1);
}

void CQDViewManager::OnCloseAllButThis()
{
    // The active view stays open, so false leaves it out of the save step.
    if (!saveModified || saveModified(false))
        CloseAllButActive();
}

void CQDViewManager::OnUpdateCloseAllButThis(CCmdUI* ui)
{
    if (ui != nullptr)
        ui->Enable(m_frames.size() > 1 ? TRUE : FALSE);
}
