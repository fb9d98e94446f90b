// CBarAnimation: the docking pane "Animation Editor" (3917, dialog 374).
// It shows the one animation a selection reports and edits it in place
// through a task panel of nine collapsible groups, each hosting one page;
// every edit goes back into the project item that declares the animation
// with its undo record (AnimationWriter).
//
// The groups a page type shows:
//   type 0 transition       1, 5-8
//   type 1 property         1, 5-7, 9
//   type 2 composite        1-4
//   type 3 composite's transition item  1-8
//   type 4 composite's property item    1-7, 9
//   type 5 move             1, 5-7
// Group 1 (the preview) is always shown.
//
// Status: the lock bit (0x100) disables every page; otherwise the bound bit
// (0x200) enables them. Clearing the bound bit forgets the shown item.
//
// Preview: the preview group asks for a start (WM_ANIPREVIEW_START); the
// pane locks the form, records what the animation will change and arms the
// stop timer (10001). The run ends, and everything is put back, on the
// Stop button, the timer, the runtime's end, a new start, and before every
// edit the pages or a rename make. Only the button, the runtime's end and
// an edit tell a form animation to stop; when the timer fires it has run
// its course.
#pragma once

#include "lumide/animation/core/AniPreviewState.h"
#include "lumide/animation/core/AnimationWriter.h"
#include "lumide/animation/ui/AniPropPages.h"
#include "lumide/animation/ui/DlgAniCompositeItems.h"
#include "lumide/animation/ui/DlgAniInterpolation.h"
#include "lumide/animation/ui/DlgAniPreview.h"
#include "lumide/animation/ui/PaneKeyFilter.h"
#include "lumide/controls/pane/QDPane.h"

#include "lumuikit/docking/CXTPTaskPanel.h"

#include <array>

class CTiObject;
class CTiUndoItem;
class Cy_Object;
class Cy_PIDFormBase;

namespace lumide::animation {

class AnimationHost;

class CBarAnimation : public CQDPane, public PaneKeyFilter {
    LUM_DECLARE_DYNAMIC(CBarAnimation)

public:
    static constexpr UINT IDD = 374;
    static constexpr UINT kPaneId = 3917;
    static constexpr int kMainBodyId = 1829;
    static constexpr UINT kTaskPanelId = 100;
    static constexpr UINT kSelectionChanged = 2035;
    static constexpr UINT kFormUndoPoint = 2127;
    static constexpr int kGroupCount = 9;

    // The groups, in the panel's order.
    enum Group {
        kGroupPreview,
        kGroupCompositeCommon,
        kGroupCompositeInterpolation,
        kGroupCompositeItems,
        kGroupTemplates,
        kGroupCommon,
        kGroupInterpolation,
        kGroupTransition,
        kGroupProperty,
    };

    CBarAnimation(AnimationHost& host, CWnd* parent);
    ~CBarAnimation() override;

    static int GetPageType(Cy_Object* object, int asItem);
    void ShowPages(int pageType);
    void Bind(Cy_Object* object, int asItem);
    // wParam a CTiObjectList of the selected project items.
    LRESULT OnSelectionChanged(WPARAM wParam, LPARAM lParam);
    void IsFocusInPane(int* inside);

    CTiUndoItem* GetUndoManager();
    int MarkUndoPoint();
    int RenameAnimation(const Cy_XString& name, const Cy_XString& value, CWnd* sender);
    int SetAnimationProperty(const Cy_XString& name, const Cy_XString& value, CWnd* sender);
    int WriteItems(CWnd* sender);
    // Ends a running preview; callStop tells a form animation to stop.
    int StopPreview(int callStop);
    LRESULT OnPreviewStart(WPARAM wParam, LPARAM lParam);
    // Back to the composite itself from one of its members.
    void ShowComposite();

    bool FilterKey(CWnd* page, MSG* msg) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetPageTypeShown() const { return m_pageType; }
    int GetOwnerKind() const { return m_writer.GetOwnerKind(); }
    CTiObject* GetCurrentItem() const { return m_writer.GetItem(); }
    Cy_Object* GetCurrentAnimation() const { return m_animation; }
    Cy_Object* GetCurrentSubItem() const { return m_writer.GetSubItem(); }
    int IsEditingSubItem() const { return m_editingSubItem; }
    CXTPTaskPanel& TaskPanel() { return m_taskPanel; }
    CXTPTaskPanelGroup* GroupAt(int group) const { return m_groups[group]; }
    CDlgAniInterpolation& InterpolationPage() { return m_interpolation; }
    CDlgAniInterpolation& CompositeInterpolationPage() { return m_compositeInterpolation; }
    CDlgAniPreview& PreviewPage() { return m_preview; }
    CDlgAniPropCommon& CompositeCommonPage() { return m_compositeCommon; }
    CDlgAniPropCommon& CommonPage() { return m_common; }
    CDlgAniCompositeItems& CompositeItemsPage() { return m_compositeItems; }
    CDlgAniTemplates& TemplatesPage() { return m_templates; }
    CDlgAniPropTransition& TransitionPage() { return m_transition; }
    CDlgAniPropProperty& PropertyPage() { return m_property; }
    CQdAniPreviewState& PreviewState() { return m_previewState; }
    AnimationHost& Host() { return m_host; }

    // A sender whose edits go to the composite even while a member is edited.
    bool IsCompositeSender(const CWnd* sender) const;

protected:
    BOOL OnInitDialog() override;
    void OnReadOnlyChanged() override;
    void OnEnabledChanged() override;
    void OnTimer(UINT_PTR id);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void AddGroup(Group group, const char16_t* caption, CDialog* page, UINT templateId);
    void EnablePages(bool enable);
    void Unbind();
    Cy_PIDFormBase* DesignForm() const;

    AnimationHost& m_host;
    AnimationWriter m_writer;
    CXTPTaskPanel m_taskPanel;
    CDlgAniPreview m_preview;
    CDlgAniPropCommon m_compositeCommon;
    CDlgAniInterpolation m_compositeInterpolation;
    CDlgAniCompositeItems m_compositeItems;
    CDlgAniTemplates m_templates;
    CDlgAniPropCommon m_common;
    CDlgAniInterpolation m_interpolation;
    CDlgAniPropTransition m_transition;
    CDlgAniPropProperty m_property;
    CQdAniPreviewState m_previewState;
    std::array<CXTPTaskPanelGroup*, kGroupCount> m_groups{};
    std::array<CWnd*, kGroupCount> m_pages{};
    Cy_Object* m_animation = nullptr;
    int m_pageType = -1;
    int m_editingSubItem = 0;
};

}  // namespace lumide::animation
