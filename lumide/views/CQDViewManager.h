// CQDViewManager: the list of the IDE's open document windows (the MDI
// child frames of every document view, in the order they were created)
// and what the rest of the IDE asks of it: the window of a file or of a
// view class, closing windows by file, by folder or all of them, stepping
// to the next or previous window, and passing option changes to the open
// views. It answers the Window menu's commands. Frames are not owned: a
// CQDFrameWnd adds itself when its window is made and removes itself when
// it goes, so every walk that destroys frames runs from the end.
//
// The main frame embeds one and makes it the process's manager, the one
// new frames register with.
#pragma once

#include "lumide/controls/cmdtarget/QDVirtualMsgMachine.h"
#include "lumide/controls/pane/QDStatus.h"
#include "lumide/views/CQDView.h"

#include <functional>
#include <vector>

class CCmdUI;
class CMDIFrameWnd;

class CQDViewManager : public CQDVirtualMsgMachine, public CQDStatus {
    LUM_DECLARE_DYNAMIC(CQDViewManager)
public:
    // Set while the manager is idle, cleared while it closes every window.
    static constexpr UINT kStatusIdle = 0x10;
    static constexpr UINT kCmdClose = 32807;
    static constexpr UINT kCmdCloseAll = 32808;
    static constexpr UINT kCmdNext = 32809;
    static constexpr UINT kCmdPrevious = 32810;
    static constexpr UINT kCmdCloseAllButThis = 32811;
    // "To apply this changes, the windows which contain the prefixid will
    // be closed."
    static constexpr UINT kIdsPrefixIdViewsClose = 16583;

    explicit CQDViewManager(CMDIFrameWnd* mainFrame = nullptr);
    ~CQDViewManager() override;

    // The manager new frames register with; the main frame sets itself
    // as it is made and clears it as it goes.
    static CQDViewManager* GetProcessManager();
    static void SetProcessManager(CQDViewManager* manager);
    void SetMainFrame(CMDIFrameWnd* mainFrame) { m_mainFrame = mainFrame; }

    void AddFrame(CQDFrameWnd* frame);
    void RemoveFrame(CQDFrameWnd* frame);
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    CQDFrameWnd* GetFrameAt(int index) const;

    // The active MDI child's view when it is a CQDView, else null.
    CQDView* GetActiveView() const;
    CQDView* GetViewAt(int index) const;
    // The first frame whose view shows the path (case ignored) and, for an
    // application-definition view, the view kind; activated when asked.
    CQDFrameWnd* FindViewByPath(const CString& path, int activate, int viewKind);
    CQDFrameWnd* FindViewByClass(CRuntimeClass* viewClass) const;
    BOOL HasOtherViews(CQDView* view) const;
    BOOL IsAnyFrameMaximized() const;

    void CloseViewsByPath(const char* path);
    // Closes every view of a file in the folder or below it; the box about
    // the prefix id before the first, when asked. TRUE when one closed.
    BOOL CloseViewsInFolder(const CString& folder, BOOL askFirst);
    void CloseAllViews();
    void CloseAllButActive();
    // Appends the modified views (the active one only when asked, a CSS
    // view that leaves itself out never); the list's size.
    int CollectModifiedViews(std::vector<CQDView*>& views, BOOL includeActive) const;
    // Tells every view that the options changed.
    void ApplyOptions();
    // Closes the views of the files in a service's folder (see
    // CloseViewsInFolder); FALSE when the prefix names no service.
    BOOL CloseViewsOfService(const Cy_XString& prefix, BOOL askFirst);
    // Writes every view's auto-recovery copy through the view host, when
    // the owner is the main frame (the timer's owner); how many written.
    int SaveRecoveryCopies(CObject* owner);

    // The project pane's save-modified step before the close-all commands
    // (1 to go on); TRUE without one. Set by the frame.
    std::function<BOOL(bool includeActive)> saveModified;
    // A service prefix's folder, made absolute through the project
    // explorer; false when the prefix names no service. Set by the frame.
    std::function<bool(const Cy_XString& prefix, CString& folder)> serviceFolder;

protected:
    void OnWindowClose();
    void OnCloseAll();
    void OnNext();
    void OnPrevious();
    void OnCloseAllButThis();
    void OnUpdateCloseAllButThis(CCmdUI* ui);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CMDIChildWnd* ActiveChild() const;
    void Step(int delta);
    static void DestroyFrame(CQDFrameWnd* frame);
    // Destroys, from the end, every frame the test picks.
    bool CloseWhere(const std::function<bool(CQDFrameWnd*)>& pick, const std::function<void()>& beforeFirst = {});

    CMDIFrameWnd* m_mainFrame = nullptr;
    std::vector<CQDFrameWnd*> m_frames;
};
