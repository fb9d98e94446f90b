// The animation pane (BarAnimation.h).
#include "lumide/animation/ui/BarAnimation.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/RuntimePreview.h"
#include "lumide/animation/ui/AnimationUiResources.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "platform/window/WinMessages.h"

#include <string_view>

namespace lumide::animation {

namespace {

// Whether a page type shows a group (the table in BarAnimation.h).
bool GroupShown(int group, int pageType)
{
    switch (group) {
    case CBarAnimation::kGroupPreview:
        return true;
    case CBarAnimation::kGroupCompositeCommon:
    case CBarAnimation::kGroupCompositeInterpolation:
    case CBarAnimation::kGroupCompositeItems:
        return pageType == 2 || pageType == 3 || pageType == 4;
    case CBarAnimation::kGroupTransition:
        return pageType == 0 || pageType == 3;
    case CBarAnimation::kGroupProperty:
        return pageType == 1 || pageType == 4;
    default:
        return pageType != 2;
    }
}

bool HasClass(HWND window, std::u16string_view wanted)
{
    char16_t name[32] = {};
    return window && ::GetClassNameW(window, reinterpret_cast<LPWSTR>(name), 32) > 0 &&
           std::u16string_view(name) == wanted;
}

constexpr char kNothingToPreview[] =
    "Cannot preview animation. There are no attached target component or no selected valid components.(The "
    "User-Object does not support Animation)";

}  // namespace

LUM_IMPLEMENT_DYNAMIC(CBarAnimation, CQDPane)

LUM_BEGIN_MESSAGE_MAP(CBarAnimation, CQDPane)
    LUM_ON_MESSAGE(CBarAnimation::kSelectionChanged, OnSelectionChanged)
    LUM_ON_MESSAGE(WM_ANIPREVIEW_START, OnPreviewStart)
    LUM_ON_WM_TIMER()
LUM_END_MESSAGE_MAP()

CBarAnimation::CBarAnimation(AnimationHost& host, CWnd* parent)
    : CQDPane(IDD, parent)
    , m_host(host)
    , m_writer(host)
    , m_preview(this)
    , m_compositeCommon(this)
    , m_compositeInterpolation(this, this)
    , m_compositeItems(this)
    , m_templates(this)
    , m_common(this)
    , m_interpolation(this, this)
    , m_transition(this)
    , m_property(this)
    , m_previewState(host)
{
    RegisterAnimationUiResources();
    m_compositeCommon.m_bComposite = 1;
    m_compositeInterpolation.m_bComposite = 1;
    m_pages = {&m_preview,   &m_compositeCommon, &m_compositeInterpolation, &m_compositeItems, &m_templates,
               &m_common,    &m_interpolation,   &m_transition,             &m_property};
    // Every edit ends a running preview first.
    m_writer.SetStopPreview([this] { StopPreview(1); });
}

CBarAnimation::~CBarAnimation()
{
    StopPreview(1);
    for (int i = kGroupCount - 1; i >= 0; --i)
        if (m_pages[i] && m_pages[i]->GetSafeHwnd())
            m_pages[i]->DestroyWindow();
    if (m_taskPanel.GetSafeHwnd())
        m_taskPanel.DestroyWindow();
    m_previewState.Clear();
}

BOOL CBarAnimation::OnInitDialog()
{
    CQDPane::OnInitDialog();
    CRect body(0, 0, 0, 0);
    if (CWnd* placeholder = GetDlgItem(kMainBodyId)) {
        placeholder->GetWindowRect(&body);
        ScreenToClient(&body);
        placeholder->ShowWindow(SW_HIDE);
    }
    if (!m_taskPanel.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, body, this, kTaskPanelId))
        return TRUE;
    m_taskPanel.SetBehaviour(0);
    m_taskPanel.SetTheme(17);
    m_taskPanel.SetMargins(0, 0, 0, 0, 0);
    m_taskPanel.EnableAnimation(FALSE);
    SetResize(kTaskPanelId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));

    m_taskPanel.SetLockRedraw(TRUE);
    AddGroup(kGroupPreview, u"Preview", &m_preview, CDlgAniPreview::IDD);
    AddGroup(kGroupCompositeCommon, u"Composite Animation Properties", &m_compositeCommon, CDlgAniPropCommon::IDD);
    AddGroup(kGroupCompositeInterpolation, u"Interpolation Graph (Composite Animation)", &m_compositeInterpolation,
             CDlgAniInterpolation::IDD);
    AddGroup(kGroupCompositeItems, u"Composite Animation Items", &m_compositeItems, CDlgAniCompositeItems::IDD);
    AddGroup(kGroupTemplates, u"Templates", &m_templates, CDlgAniTemplates::IDD);
    AddGroup(kGroupCommon, u"Common Properties", &m_common, CDlgAniPropCommon::IDD);
    AddGroup(kGroupInterpolation, u"Interpolation Graph", &m_interpolation, CDlgAniInterpolation::IDD);
    AddGroup(kGroupTransition, u"Transition Animation Properties", &m_transition, CDlgAniPropTransition::IDD);
    AddGroup(kGroupProperty, u"Property Animation Properties", &m_property, CDlgAniPropProperty::IDD);
    if (m_groups[kGroupTemplates])
        m_groups[kGroupTemplates]->SetExpanded(FALSE);
    m_taskPanel.SetLockRedraw(FALSE);
    // Nothing is shown yet: every page waits for a bound animation.
    EnablePages(false);
    return TRUE;
}

void CBarAnimation::AddGroup(Group group, const char16_t* caption, CDialog* page, UINT templateId)
{
    CXTPTaskPanelGroup* item = m_taskPanel.AddGroup(kTaskPanelId + 1 + group);
    m_groups[group] = item;
    if (!item)
        return;
    item->SetCaption(CString(caption));
    if (page && page->Create(templateId, &m_taskPanel)) {
        page->ShowWindow(SW_SHOW);
        item->AddControlItem(page->GetSafeHwnd());
    }
}

int CBarAnimation::GetPageType(Cy_Object* object, int asItem)
{
    if (!object)
        return -1;
    if (object->IsInstanceOf(Cy_TransitionAnimation::_TypeCode()))
        return asItem ? 3 : 0;
    if (object->IsInstanceOf(Cy_PropertyAnimation::_TypeCode()))
        return asItem ? 4 : 1;
    if (object->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        return 2;
    if (object->IsInstanceOf(Cy_MoveAnimation::_TypeCode()))
        return 5;
    return -1;
}

void CBarAnimation::ShowPages(int pageType)
{
    if (pageType == m_pageType)
        return;
    m_taskPanel.SetLockRedraw(TRUE);
    for (int group = kGroupCompositeCommon; group < kGroupCount; ++group)
        if (m_groups[group])
            m_groups[group]->SetVisible(GroupShown(group, pageType));
    m_taskPanel.SetLockRedraw(FALSE);
    m_pageType = pageType;
}

void CBarAnimation::Bind(Cy_Object* object, int asItem)
{
    if (object && object->IsInstanceOf(CTiObject::_TypeCode())) {
        m_writer.SetItem(static_cast<CTiObject*>(object));
        object = static_cast<CTiObject*>(object)->GetObject();
    }
    if (!m_writer.GetItem() || !object || !object->IsInstanceOf(Cy_Animation::_TypeCode())) {
        Unbind();
        return;
    }
    SetStatusBit200(1);
    ShowPages(GetPageType(object, asItem));
    if (asItem) {
        m_writer.SetSubItem(object);
        m_compositeInterpolation.SetAnimation(m_animation);
    } else {
        m_compositeCommon.Load(object);
        m_compositeInterpolation.SetAnimation(object);
        m_compositeItems.Fill(object);
        m_animation = object;
        m_writer.SetSubItem(nullptr);
    }
    m_editingSubItem = asItem;
    m_templates.Load(object);
    m_common.Load(object);
    m_interpolation.SetAnimation(object);
    m_transition.Load(object);
    m_property.Load(object);
}

void CBarAnimation::Unbind()
{
    m_writer.SetItem(nullptr);
    m_writer.SetSubItem(nullptr);
    m_animation = nullptr;
    SetStatusBit200(0);
}

LRESULT CBarAnimation::OnSelectionChanged(WPARAM wParam, LPARAM)
{
    auto* list = reinterpret_cast<CTiObjectList*>(wParam);
    CTiObject* first = list && list->GetCount() > 0 ? static_cast<CTiObject*>(list->GetAt(0)) : nullptr;
    if (!first)
        return -1;
    Cy_Object* object = first->GetObject();
    if (list->GetCount() == 1 && object && object->IsInstanceOf(Cy_Animation::_TypeCode())) {
        Bind(first, 0);
        return 0;
    }
    // The first object stays the one the pane speaks of, but nothing of it
    // can be edited or previewed.
    m_animation = object;
    SetStatusBit200(0);
    return 0;
}

void CBarAnimation::IsFocusInPane(int* inside)
{
    if (!inside)
        return;
    HWND focus = ::GetFocus();
    *inside = focus && m_hWnd && (focus == m_hWnd || ::IsChild(m_hWnd, focus)) ? 1 : 0;
}

CTiUndoItem* CBarAnimation::GetUndoManager()
{
    return GetOwnerKind() == kOwnerNone ? nullptr : m_host.UndoGroupOf(GetCurrentItem());
}

int CBarAnimation::MarkUndoPoint()
{
    return GetOwnerKind() == kOwnerNone ? 0 : m_host.MarkUndoPoint(GetCurrentItem());
}

bool CBarAnimation::IsCompositeSender(const CWnd* sender) const
{
    return sender && (sender == m_pages[kGroupCompositeCommon] || sender == m_pages[kGroupCompositeItems]);
}

// The writer ends a running preview (through the host) before it changes
// anything.
int CBarAnimation::RenameAnimation(const Cy_XString&, const Cy_XString& value, CWnd* sender)
{
    return m_writer.RenameAnimation(value, IsCompositeSender(sender));
}

int CBarAnimation::SetAnimationProperty(const Cy_XString& name, const Cy_XString& value, CWnd* sender)
{
    return m_writer.SetAnimationProperty(name, value, IsCompositeSender(sender));
}

int CBarAnimation::WriteItems(CWnd*)
{
    return m_writer.WriteItems();
}

void CBarAnimation::ShowComposite()
{
    ShowPages(2);
    m_editingSubItem = 0;
    if (CTiObject* item = GetCurrentItem())
        m_animation = item->GetObject();
    m_writer.SetSubItem(nullptr);
}

Cy_PIDFormBase* CBarAnimation::DesignForm() const
{
    CTiObject* item = m_previewState.GetItem() ? m_previewState.GetItem() : GetCurrentItem();
    CTiObject* form = item ? item->GetFDLItem() : nullptr;
    return form ? m_host.DesignFormOf(form) : nullptr;
}

LRESULT CBarAnimation::OnPreviewStart(WPARAM wParam, LPARAM lParam)
{
    auto* item = reinterpret_cast<CTiObject*>(wParam);
    if (!item)
        return -1;
    if (m_previewState.IsRunning())
        StopPreview(1);
    Cy_PIDFormBase* surface = nullptr;
    if (GetOwnerKind() == kOwnerForm && item->GetFDLItem()) {
        surface = m_host.DesignFormOf(item->GetFDLItem());
        if (surface) {
            surface->SetAnimationLock(1);
            surface->InvalidateForm();
        }
    }
    if (!m_previewState.Begin(item, int(lParam))) {
        if (surface)
            surface->SetAnimationLock(0);
        m_host.AddOutputLine(0, Cy_XString(kNothingToPreview));
        return -1;
    }
    SetTimer(kPreviewStopTimer, StopTimerMs(m_previewState.GetMode(), m_previewState.GetLongestDuration()), nullptr);
    m_previewState.SetRunning(1);
    return 0;
}

int CBarAnimation::StopPreview(int callStop)
{
    if (!m_previewState.IsRunning())
        return 0;
    // Cleared first: the stop and the restore may send edits back here.
    m_previewState.SetRunning(0);
    const int mode = m_previewState.GetMode();
    Cy_PIDFormBase* surface = mode == kPreviewForm ? DesignForm() : nullptr;
    if (mode == kPreviewForm && callStop) {
        CTiObject* item = m_previewState.GetItem();
        if (Cy_Object* animation = item ? item->GetObject() : nullptr) {
            Cy_Variant result;
            animation->CallMethod(Cy_XString("stop"), nullptr, 0, result);
        }
    } else if (mode == kPreviewGlobal) {
        m_preview.Shutdown();
    }
    m_previewState.Restore();
    if (surface)
        surface->SetAnimationLock(0);
    if (m_hWnd)
        KillTimer(kPreviewStopTimer);
    if (m_preview.GetSafeHwnd())
        m_preview.SetPreviewCaption();
    return 0;
}

void CBarAnimation::OnTimer(UINT_PTR id)
{
    if (id == kPreviewStopTimer)
        StopPreview(0);
    Default();
}

void CBarAnimation::EnablePages(bool enable)
{
    for (int group = 0; group < kGroupCount; ++group)
        if (m_groups[group])
            m_groups[group]->SetEnabled(enable);
    if (m_preview.GetSafeHwnd())
        m_preview.EnableControls(enable);
    for (CDlgAniPropPage* page : std::initializer_list<CDlgAniPropPage*>{&m_compositeCommon, &m_common, &m_transition,
                                                                         &m_property})
        if (page->GetSafeHwnd())
            page->EnableControls(enable);
    if (m_compositeItems.GetSafeHwnd())
        m_compositeItems.EnableControls(enable);
    if (m_templates.GetSafeHwnd())
        m_templates.EnableControls(enable);
    m_compositeInterpolation.SetGraphEnabled(enable);
    m_interpolation.SetGraphEnabled(enable);
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CBarAnimation::OnReadOnlyChanged()
{
    EnablePages(!(GetStatus() & kStatusReadOnly) && (GetStatus() & kStatusEnabled));
}

void CBarAnimation::OnEnabledChanged()
{
    const bool bound = GetStatus() & kStatusEnabled;
    if (!bound) {
        m_writer.SetItem(nullptr);
        m_writer.SetSubItem(nullptr);
    }
    if (!(GetStatus() & kStatusReadOnly))
        EnablePages(bound);
    else if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool CBarAnimation::FilterKey(CWnd*, MSG* msg)
{
    if (!msg)
        return false;
    // The frame's guard comes first: what it takes goes no further.
    if (m_host.FilterInputWhileDatasetEditing(msg->hwnd, msg->message))
        return true;
    if (msg->message == WM_KEYDOWN) {
        HWND focus = ::GetFocus();
        HWND parent = focus ? ::GetParent(focus) : nullptr;
        if (msg->wParam == VK_DELETE) {
            // The key edits the text where it was pressed; it never reaches
            // the frame's Delete command, which would delete the animation.
            if (HasClass(focus, u"Edit")) {
                ::SendMessageW(focus, msg->message, msg->wParam, msg->lParam);
                return true;
            }
            if (HasClass(parent, u"ComboBox")) {
                ::SendMessageW(parent, msg->message, msg->wParam, msg->lParam);
                return true;
            }
            if (parent && parent == m_transition.GetSafeHwnd()) {
                // Rows with a selected cell go; without one the report
                // empties its focused cell itself.
                if (m_transition.HasSelectedChanges())
                    m_transition.DeleteChanges();
                else
                    ::SendMessageW(focus, msg->message, msg->wParam, msg->lParam);
                return true;
            }
        } else if (msg->wParam == VK_F2) {
            CWnd* window = CWnd::FromHandlePermanent(focus);
            if (HasClass(focus, u"ListBox") || LUM_DYNAMIC_DOWNCAST(CXTPReportControl, window))
                ::SendMessageW(focus, msg->message, msg->wParam, msg->lParam);
            return true;
        } else if (msg->wParam == VK_RETURN) {
            // Enter commits the ID and goes on to the page.
            for (CDlgAniPropCommon* page : {&m_common, &m_compositeCommon})
                if (parent && parent == page->GetSafeHwnd())
                    page->CommitId();
        }
    }
    return TranslateFrameAccelerator(msg) != FALSE;
}

BOOL CBarAnimation::PreTranslateMessage(MSG* pMsg)
{
    if (FilterKey(this, pMsg))
        return TRUE;
    return CQDPane::PreTranslateMessage(pMsg);
}

}  // namespace lumide::animation
