// The type-definition editor dialog (CDlgTypeDefinition.h).
#include "lumide/typedef/dialogs/CDlgTypeDefinition.h"

#include "lumide/images/CQDImageListArray.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/resources/TypedefResources.h"
#include "lumide/typedef/model/CQDTypedefEdit.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/WinControls.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

// The type definition's image among the project items'.
constexpr int kTypedefImage = 1;

}  // namespace

// Hosts the type definition editor's window and passes its events on to the model. The constructor
// gives each page a pointer to its part of the model, and OnInitDialog later creates the page
// windows, puts them in the tab control and starts the recovery timer. OK asks the model whether
// the dialog may close, while Cancel closes it whatever the model answers. The model pointer may
// be null, so the handlers test it before use.
LUM_BEGIN_MESSAGE_MAP(CDlgTypeDefinition, CQDResizeDialog)
    LUM_ON_WM_TIMER()
    LUM_ON_NOTIFY(TCN_SELCHANGE, kIdTypedefTabs, OnTabChanged)
LUM_END_MESSAGE_MAP()

CDlgTypeDefinition::CDlgTypeDefinition(CQDTypedefEdit* edit, CWnd* pParent)
    : CQDResizeDialog(kIdTypedefDialog, pParent, 0),
      m_pEdit(edit),
      m_modules(this, edit ? &edit->Modules() : nullptr),
      m_objects(this, edit ? &edit->Objects() : nullptr, edit ? &edit->Host() : nullptr),
      m_services(this, edit ? &edit->Services() : nullptr, edit ? &edit->Host() : nullptr),
      m_update(this, edit ? &edit->Update() : nullptr, edit ? &edit->Host() : nullptr)
{
    // Done in the constructor so that the resources are registered before OnInitDialog creates the
    // pages from their ids.
    RegisterTypedefResources();
}

CDlgTypeDefinition::~CDlgTypeDefinition() = default;

// An editor without a model counts as read-only.
bool CDlgTypeDefinition::IsReadOnly() const
{
    return m_pEdit == nullptr || m_pEdit->IsReadOnly();
}

void CDlgTypeDefinition::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdTypedefTabs, m_wndTabs);
}

BOOL CDlgTypeDefinition::OnInitDialog()
{
    // The base call comes first because its data exchange attaches m_wndTabs to the tab control,
    // which the lines below use.
    CQDResizeDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    // The points are fractions of the window size: the tab control grows with the dialog, while
    // the two buttons keep their size and follow the bottom right corner.
    SetResize(kIdTypedefTabs, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    if (m_pEdit == nullptr)
        return FALSE;

    (void)m_modules.Create(kIdTDModulesPage, &m_wndTabs);
    (void)m_objects.Create(kIdTDObjectsPage, &m_wndTabs);
    (void)m_services.Create(kIdTDServicesPage, &m_wndTabs);
    (void)m_update.Create(kIdTDUpdatePage, &m_wndTabs);

    (void)m_wndTabs.SendMessage(TCM_SETPADDING, 0, MAKELPARAM(6, 3));
    // The pages are children of the tab control, so clipping keeps its painting from drawing over
    // them.
    m_wndTabs.ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    // Each put in front, so that the tabs read Modules, Objects, Services,
    // Update from the left.
    (void)m_wndTabs.AddControl(u"Update", &m_update, 0);
    (void)m_wndTabs.AddControl(u"Services", &m_services, 0);
    (void)m_wndTabs.AddControl(u"Objects", &m_objects, 0);
    (void)m_wndTabs.AddControl(u"Modules", &m_modules, 0);
    // Must follow the AddControl calls, since ShowTab ignores an index that has no tab yet.
    ShowTab(m_nInitialTab);

    if (CQDImageListArray* lists = GetImageListArray()) {
        if (CImageList* images = lists->GetImageList(kProjectItemImageList);
            images != nullptr && images->GetImageCount() > kTypedefImage) {
            HICON icon = images->ExtractIcon(kTypedefImage);
            // FALSE sets the small icon and TRUE the large one, both from the same handle.
            SetIcon(icon, FALSE);
            SetIcon(icon, TRUE);
        }
    }
    StartRecoveryTimer();

    if (m_pEdit->IsReadOnly()) {
        m_modules.EnableEdit(false);
        m_objects.EnableEdit(false);
        m_services.EnableEdit(false);
        m_update.EnableEdit(false);
    }
    SetWindowText(CString::FromUtf8(m_pEdit->Title()).GetString());
    return TRUE;
}

// The interval is read at each start, so a changed setting takes effect after the next tick. Zero
// or a negative value becomes 1.
void CDlgTypeDefinition::StartRecoveryTimer()
{
    const int64_t interval = project::GetAutoSaveIntervalMs();
    (void)SetTimer(kIdTypedefRecoveryTimer, UINT(interval > 0 ? interval : 1), nullptr);
}

// Selecting a tab from code sends no TCN_SELCHANGE, so the page is switched here explicitly. With
// four tabs, 0 to 3 are accepted; -1, which means no selection, is ignored.
void CDlgTypeDefinition::ShowTab(int tab)
{
    if (tab < 0 || tab >= m_wndTabs.GetItemCount())
        return;
    (void)m_wndTabs.SetCurSel(tab);
    (void)m_wndTabs.SetActiveView(tab);
}

void CDlgTypeDefinition::OnTabChanged(NMHDR*, LRESULT* result)
{
    ShowTab(m_wndTabs.GetCurSel());
    *result = 0;
}

BOOL CDlgTypeDefinition::PreTranslateMessage(MSG* pMsg)
{
    // The handle is tested because messages can arrive before the tab control is attached.
    if (m_wndTabs.GetSafeHwnd() != nullptr && m_wndTabs.PreTranslateMessage(pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

void CDlgTypeDefinition::OnOK()
{
    if (m_pEdit == nullptr)
        return;
    // Any other result leaves the dialog open with the user's edits in place.
    if (m_pEdit->OnOk() == CQDTypedefEdit::kClosedOk)
        EndDialog(IDOK);
}

void CDlgTypeDefinition::OnCancel()
{
    if (m_pEdit != nullptr)
        (void)m_pEdit->OnCancel();
    EndDialog(IDCANCEL);
}

// The timer is stopped during the tick and started again afterwards. A tick that takes long or
// runs its own message loop is therefore not entered twice, and the next interval counts from its
// end.
void CDlgTypeDefinition::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == UINT_PTR(kIdTypedefRecoveryTimer)) {
        (void)KillTimer(kIdTypedefRecoveryTimer);
        if (m_pEdit != nullptr)
            m_pEdit->OnRecoveryTick();
        StartRecoveryTimer();
    }
    CQDResizeDialog::OnTimer(nIDEvent);
}
