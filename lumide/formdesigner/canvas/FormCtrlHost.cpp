// CQDFormCtrl (CQDFormCtrl.h): construction, the dialog with its docked
// invisible-object pane, command routing, the pane's operations, the
// design options, the mini toolbar and destruction.
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/core/NoSite.h"
#include "lumide/formdesigner/canvas/CXTPDockingPaneOffice2013Theme_Form.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/resources/FormCtrlResources.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/dialog/DataExchange.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMiniToolBar.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "platform/window/WinUser.h"

// Builds the canvas dialog around a design form and a docked pane of invisible objects, routes its
// messages and commands, and takes both down again. The message map ties window messages and the
// form's notifications to handlers of the class. Construction registers the dialog resources,
// OnInitDialog creates the scroll bars and the pane, and ReleaseForm lets the form go, from
// OnDestroy or else from the destructor. The frame, image lists and engine are reached through
// m_sites, so the canvas holds no direct link to them. Methods that need the form test
// m_pDesignForm first, or rely on a caller that did.
LUM_IMPLEMENT_DYNAMIC(CQDFormCtrl, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CQDFormCtrl, CQDResizeDialog)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_MOUSEWHEEL()
    LUM_ON_WM_HSCROLL()
    LUM_ON_WM_VSCROLL()
    LUM_ON_MESSAGE(QDFORM_MSG_SCROLLCHANGED, OnCanvasScrollChanged)
    LUM_ON_WM_SETCURSOR()
    LUM_ON_MESSAGE(XTPWM_DOCKINGPANE_NOTIFY, OnDockingPaneNotify)
    LUM_ON_MESSAGE(QDFORM_MSG_FORMCREATED, OnFormLoaded)
    LUM_ON_COMMAND(QDFORMCTRL_INVISIBLEPANE, OnShowInvisiblePane)
    LUM_ON_MESSAGE(CQdTabCtrl::kMsgAskViewSwitch, OnLayoutTabChanged)
    LUM_ON_MESSAGE(Cy_PIDFormBase::kZoomChangedMessage, OnPlaceLayoutTabs)
    LUM_ON_MESSAGE(QDFORM_MSG_INVID, OnInvObjectIdChanged)
    LUM_ON_MESSAGE(3024, OnPropertyValueChanged)
    LUM_ON_MESSAGE(QDFORM_MSG_SELECTION, OnSelectionPositionChanged)
    LUM_ON_MESSAGE(QDFORM_MSG_INVSELECTION, OnInvSelectionChanged)
    LUM_ON_MESSAGE(QDFORM_MSG_PROPERTY, OnUpdatePropertyMessage)
    LUM_ON_MESSAGE(2228, OnSubEditEnded)
    LUM_ON_MESSAGE(2229, OnSubEditPositionChanged)
    LUM_ON_MESSAGE(2326, OnIsLayoutNameUsed)
    LUM_ON_MESSAGE(QDFORM_MSG_UNDOPOINT, OnUndoPointMsg)
    LUM_ON_MESSAGE(Cy_SubEditLayout::kEndingMessage, OnSubEditFinished)
    LUM_ON_MESSAGE(Cy_SubEditLayout::kCancellingMessage, OnSubEditCanceled)
    LUM_ON_MESSAGE(QDFORM_MSG_CREATED, OnComponentCreated)
    LUM_ON_MESSAGE(QDFORM_MSG_DELETED, OnComponentDeleted)
    LUM_ON_MESSAGE(QDFORM_MSG_INVCREATED, OnInvObjectCreated)
    LUM_ON_MESSAGE(QDFORM_MSG_INVDELETED, OnInvObjectDeleted)
    LUM_ON_MESSAGE(QDFORM_MSG_ZORDER, OnZOrderChanged)
    LUM_ON_MESSAGE(QDFORM_MSG_INVPROPERTY, OnInvObjectPropertyChanged)
    LUM_ON_MESSAGE(3026, OnAskInvObjectFocus)
    LUM_ON_MESSAGE(2325, OnIsIdUsed)
    LUM_ON_MESSAGE(QDFORM_MSG_BINDINFO, OnBindInfoClicked)
    LUM_ON_MESSAGE(QDFORM_MSG_DBLCLKD, OnComponentDoubleClicked)
    LUM_ON_MESSAGE(QDFORM_MSG_DROPDATASET, OnDatasetDropped)
    LUM_ON_MESSAGE(QDFORM_MSG_INVISIBLEDROP, OnAnimationDropped)
    LUM_ON_MESSAGE(QDFORM_MSG_GESTURESET, OnGestureSetDropped)
    LUM_ON_MESSAGE(QDFORM_MSG_POPUPMENU, OnPopupMenuRequest)
    LUM_ON_MESSAGE(QDFORM_MSG_INVDBLCLKD, OnInvObjectDoubleClicked)
LUM_END_MESSAGE_MAP()

namespace {

// The shell's own profile wins and the application object is the fallback. Callers still test the
// result for null before they load or save with it.
CAppProfile* LayoutProfile(lumide::FrameShellSite& shell)
{
    if (CAppProfile* profile = shell.Profile())
        return profile;
    return AfxGetApp();
}

// Called inside the argument list of the base constructor, so the resources are registered before
// CQDResizeDialog receives the dialog's id. Registering in the constructor body would come after
// the base is already built.
int RegisteredFirst()
{
    lumide::RegisterFormCtrlResources();
    return QDFORMCTRL_DIALOG;
}

}  // namespace

CQDFormCtrl::CQDFormCtrl(CWnd* pParentWnd)
    : CQDFormCtrl(pParentWnd, lumide::NoSite<lumide::BindingSite>(), lumide::NoSite<lumide::ContentsEditorSite>())
{
}

CQDFormCtrl::CQDFormCtrl(CWnd* pParentWnd, const lumide::CanvasSites& sites)
    : CQDFormCtrl(pParentWnd, lumide::NoSite<lumide::BindingSite>(), lumide::NoSite<lumide::ContentsEditorSite>(),
                  sites)
{
}

// The constructor that the other two end in. The canvas starts with an empty undo group of its
// own, which the destructor deletes.
CQDFormCtrl::CQDFormCtrl(CWnd* pParentWnd, lumide::BindingSite& bindingSite, lumide::ContentsEditorSite& contentsSite,
                         const lumide::CanvasSites& sites, const lumide::DesignFormSites& designFormSites)
    : CQDResizeDialog(UINT(RegisteredFirst()), pParentWnd, 0), m_pUndoItem(new CTiUndoItem()),
      m_bindingSite(bindingSite), m_contentsSite(contentsSite), m_sites(sites), m_designFormSites(designFormSites)
{
}

void CQDFormCtrl::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, QDFORMCTRL_LAYOUTTAB, m_wndLayoutTab);
}

BOOL CQDFormCtrl::OnInitDialog()
{
    // The base runs first, so the dialog's own set-up is done before the bars and the pane are
    // added as children.
    CQDResizeDialog::OnInitDialog();

    (void)m_wndHorzBar.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 0, 0), this, QDFORMCTRL_HSCROLLBAR);
    (void)m_wndVertBar.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, QDFORMCTRL_VSCROLLBAR);
    // The object stays in m_pInvisiblePane even when Create fails, so a non-null pointer does not
    // prove a window. Code that uses the pane also tests GetSafeHwnd.
    m_pInvisiblePane = new CBarInvisibleObject(this, this);
    if (m_pInvisiblePane->Create(QDFORMCTRL_INVISIBLEDIALOG, this))
        m_pInvisiblePane->SetWindowPos(nullptr, 0, 0, 200, 200, SWP_NOZORDER | SWP_SHOWWINDOW);

    m_paneManager.InstallDockingPanes(this);
    m_paneManager.SetCustomTheme(new CXTPDockingPaneOffice2013Theme_Form());
    m_paneManager.SetDockingContextStickerStyle(1);
    m_paneManager.SetShowDockingContextStickers(TRUE);
    m_paneManager.SetThemedFloatingFrames(TRUE);
    m_paneManager.UseSplitterTracker(TRUE);
    m_paneManager.SetShowContentsWhileDragging(TRUE);
    m_paneManager.SetAlphaDockingContext(TRUE);
    // Only the docking slot is made here, 90 high at the bottom. The pane window is put into it
    // later, when OnDockingPaneNotify is told that the slot is shown.
    m_paneManager.CreatePane(QDFORMCTRL_INVISIBLEPANE, CRect(0, 0, 200, 90), xtpPaneDockBottom);
    m_paneManager.RedrawPanes();

    // A stored layout is laid over the default arrangement, so it must come after CreatePane. When
    // there is no profile or the load fails, the default of a bottom pane stays.
    std::unique_ptr<CXTPDockingPaneLayout> layout(m_paneManager.CreateLayout());
    if (CAppProfile* profile = LayoutProfile(m_sites.shell); profile && layout->Load(*profile, kInvisiblePaneLayout))
        m_paneManager.SetLayout(layout.get());
    return TRUE;
}

// The shell is asked only while a view is attached. An empty optional means the shell did not take
// the command and the dialog handles it; a returned FALSE is an answer and ends the routing here.
BOOL CQDFormCtrl::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Commands raised inside the canvas take the IDE's normal routing.
    if (m_pView)
        if (const std::optional<BOOL> routed = m_sites.shell.RouteCommand(nID, nCode, pExtra, pHandlerInfo))
            return *routed;
    return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CQDFormCtrl::OnDockingPaneNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam == XTP_DPN_SHOWWINDOW) {
        auto* pane = reinterpret_cast<CXTPDockingPane*>(lParam);
        // Attaches only while the docking pane is not yet valid and the inner window exists, so a
        // repeated show notification does not attach again.
        if (pane && !pane->IsValid() && m_pInvisiblePane && m_pInvisiblePane->GetSafeHwnd())
            pane->Attach(m_pInvisiblePane);
        return 1;
    }
    // Pane actions are acknowledged with 1 and left to the docking manager; other notifications
    // return 0 as not handled.
    return wParam == XTP_DPN_ACTION ? 1 : 0;
}

// Returns -1 when the pane has no window, otherwise whatever the pane answered.
LRESULT CQDFormCtrl::ForwardToInvisiblePane(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_pInvisiblePane || !m_pInvisiblePane->GetSafeHwnd())
        return -1;
    return m_pInvisiblePane->SendMessage(message, wParam, lParam);
}

void CQDFormCtrl::OnShowInvisiblePane() { m_paneManager.ShowPane(QDFORMCTRL_INVISIBLEPANE, TRUE); }

BOOL CQDFormCtrl::IsInvisiblePaneFloating() const
{
    const CXTPDockingPane* pane = m_paneManager.FindPane(QDFORMCTRL_INVISIBLEPANE);
    return pane && pane->IsFloating();
}

// The flag also tells ReleaseForm not to store the layout, so a pane closed this way does not
// overwrite the saved arrangement with a closed one.
void CQDFormCtrl::CloseInvisiblePane()
{
    m_paneManager.ClosePane(QDFORMCTRL_INVISIBLEPANE);
    m_bInvisiblePaneClosed = 1;
}

void CQDFormCtrl::ShowInvisiblePane()
{
    m_paneManager.ShowPane(QDFORMCTRL_INVISIBLEPANE, TRUE);
    m_bInvisiblePaneClosed = 0;
}

void CQDFormCtrl::SaveInvisiblePaneLayout()
{
    // Without a manager window there is no layout to read, for instance when the dialog was never
    // created.
    if (!m_paneManager.GetSafeHwnd())
        return;
    std::unique_ptr<CXTPDockingPaneLayout> layout(m_paneManager.CreateLayout());
    m_paneManager.GetLayout(layout.get());
    if (CAppProfile* profile = LayoutProfile(m_sites.shell))
        (void)layout->Save(*profile, kInvisiblePaneLayout);
}

void CQDFormCtrl::ApplyDesignOptions()
{
    if (!m_pDesignForm)
        return;
    const CQdOptionItems& options = GetOptionItems();
    const COptDesignGeneral& general = options.designGeneral;
    const COptLayoutManager& layout = options.layoutManager;
    // One option drives the arrow-key step and both grid axes: a gridsize of 8 gives moves of 8
    // and cells of 8 by 8.
    const auto grid = unsigned(general.gridsize);
    m_pDesignForm->SetKeyMoveAmount(grid);
    m_pDesignForm->SetGridUnit(grid, grid);
    m_pDesignForm->ShowGrid(general.dots != 0);
    m_pDesignForm->EnableGridMagnetic(general.fitto != 0);
    m_pDesignForm->EnableMagnetic(general.magnetic != 0);
    m_pDesignForm->ShowRuler(general.ruler != 0);
    m_pDesignForm->ShowRuler_GuideLines(general.guidelines != 0);
    m_pDesignForm->ShowRuler_MousePosition(general.mousepos != 0);
    m_pDesignForm->ShowStep_Edit(layout.stepedit != 0);
    m_pDesignForm->ShowStep_Border(layout.border != 0);
}

// CWnd::FromHandle may return a temporary wrapper, so use the result at once and do not store it.
CWnd* CQDFormCtrl::GetDesignFormWnd() const
{
    const HWND window = FormWindow();
    return window ? CWnd::FromHandle(window) : nullptr;
}

// The handle is checked with IsWindow as well, so a form whose window is already destroyed yields
// null just like a missing form.
HWND CQDFormCtrl::FormWindow() const
{
    const HWND window = m_pDesignForm ? m_pDesignForm->GetWindowHandle() : nullptr;
    return window && IsWindow(window) ? window : nullptr;
}

// 1 means the request was passed to the form, not that anything moved, since the form's own result
// is dropped. 0 means no form or a read-only one.
int CQDFormCtrl::AlignSelected(uint32_t flags)
{
    if (!m_pDesignForm || m_pDesignForm->GetReadOnly())
        return 0;
    (void)m_pDesignForm->AlignComponents(flags);
    return 1;
}

void CQDFormCtrl::SetReadOnly(int flag)
{
    if (m_pDesignForm)
        m_pDesignForm->SetReadOnly(flag);
}

// 0 also covers the case of no form, so it does not by itself mean that editing is possible.
int CQDFormCtrl::IsReadOnly() const { return m_pDesignForm ? m_pDesignForm->GetReadOnly() : 0; }

int CQDFormCtrl::ShowMiniToolbar(int x, int y, CXTPPopupBar* pPopup, int commandFlag)
{
    CXTPCommandBars* bars = m_sites.shell.CommandBars();
    CXTPCommandBar* bar = nullptr;
    if (bars) {
        CXTPCommandBarList* menus = bars->GetContextMenus();
        for (int i = 0; menus && i < menus->GetCount() && !bar; ++i)
            if (menus->GetAt(i) && menus->GetAt(i)->GetBarID() == QDFORMCTRL_CONTEXTBAR)
                bar = menus->GetAt(i);
    }
    // The cast gives null both when no context bar matched and when the match is another kind of
    // bar; either way nothing is shown and 0 is returned.
    auto* mini = LUM_DYNAMIC_DOWNCAST(CXTPMiniToolBar, bar);
    if (!mini)
        return 0;
    CXTPControls* controls = mini->GetControls();
    // The bar is shared between calls, so the format button is added only when missing and removed
    // only when present. Two calls in a row with commandFlag set leave one button.
    CXTPControl* format = controls->FindControl(QDFORMCTRL_FORMATBUTTON);
    if (commandFlag && !format)
        (void)controls->Add(xtpControlButton, QDFORMCTRL_FORMATBUTTON);
    else if (!commandFlag && format)
        controls->Remove(format);
    if (pPopup)
        (void)mini->TrackPopupMenu(pPopup, 0, x, y);
    else
        (void)mini->TrackMiniBar(0, x, y);
    return 1;
}

int CQDFormCtrl::FilterInputWhileDatasetEditing(HWND window, unsigned message)
{
    return m_sites.shell.FilterInputWhileDatasetEditing(window, message);
}

CImageList* CQDFormCtrl::GetImageList(int index)
{
    return m_sites.images.ImageList(index);
}

Cy_PlatformGlobal* CQDFormCtrl::PlatformGlobal(const Cy_XString& screenName) const
{
    return m_sites.engine.PlatformGlobal(screenName);
}

Cy_XString CQDFormCtrl::FormFilePath() const
{
    return m_pFDLItem ? m_pFDLItem->get_filepath() : Cy_XString();
}

// Reads the form without testing it, so the caller must hold a live one. ReleaseForm calls it
// before the form is let go.
void CQDFormCtrl::StoreGuideLines()
{
    CQDOptionsFileItem* options = CQDOptionsFileItem::GetInstance();
    if (!options)
        return;
    const Cy_XString service = m_pView ? m_pView->GetServiceId() : Cy_XString();
    const Cy_XString path = FormFilePath();
    options->SetGuideline(service, path, true, m_pDesignForm->GetGuideLine(1));
    options->SetGuideline(service, path, false, m_pDesignForm->GetGuideLine(0));
}

void CQDFormCtrl::ForgetFormClass(Cy_PlatformGlobal* global)
{
    if (!global || !m_pDesignForm)
        return;
    const Cy_XString path = m_pDesignForm->GetUrl();
    // The form's class may be registered in either manager, so both are searched by the form's
    // URL, and a null path skips the lookup.
    for (Cy_ClassObjectManager* registry : {&global->GetClassObjectManager(), &global->GetUserClassObjectManager()})
        if (Cy_ClassObjectBase* entry = path.GetString() ? registry->Find(path.GetString()) : nullptr)
            (void)registry->DeleteClassObject(entry);
}

void CQDFormCtrl::OnDestroy()
{
    // The form's own window is a child of the canvas: the form lets it go
    // while it still exists, before the children are destroyed.
    ReleaseForm();
    CQDResizeDialog::OnDestroy();
}

// May run twice, from OnDestroy and again from the destructor: the first run clears m_pDesignForm
// and the second returns at once. Guide lines and the form's URL are read from the form, so those
// steps come before its OnDestroy.
void CQDFormCtrl::ReleaseForm()
{
    if (!m_pDesignForm)
        return;
    if (!m_bInvisiblePaneClosed)
        SaveInvisiblePaneLayout();
    StoreGuideLines();
    ForgetFormClass(PlatformGlobal(Cy_XString("")));
    m_pDesignForm->OnDestroy();
    m_pDesignForm->SetParentObject(nullptr);
    m_pDesignForm = nullptr;
}

CQDFormCtrl::~CQDFormCtrl()
{
    // Does the work only if the window was never destroyed through OnDestroy.
    ReleaseForm();
    delete m_pUndoItem;
    m_pUndoItem = nullptr;
    if (m_pInvisiblePane) {
        // The window goes before its C++ object, so no message can reach a deleted pane.
        if (m_pInvisiblePane->GetSafeHwnd())
            m_pInvisiblePane->DestroyWindow();
        delete m_pInvisiblePane;
        m_pInvisiblePane = nullptr;
    }
    // This cursor was made by the canvas in OnSetCursor, so it is freed here.
    if (m_hInsertCursor)
        (void)DestroyCursor(m_hInsertCursor);
    // Blanks the status texts in panes 2, 3 and 4. The shell is still called at this point, so it
    // must outlive the canvas.
    for (int pane : {2, 3, 4})
        m_sites.shell.SetStatusText(pane, Cy_XString(""));
}

// wParam carries the clicked object as a pointer. Without a view the click is dropped, and the
// answer is 0 in both cases.
LRESULT CQDFormCtrl::OnComponentDoubleClicked(WPARAM wParam, LPARAM)
{
    if (m_pView)
        m_pView->OnComponentDoubleClicked(reinterpret_cast<Cy_Object*>(wParam));
    return 0;
}
