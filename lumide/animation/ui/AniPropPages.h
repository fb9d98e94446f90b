// The animation pane's property pages: the common page (1748: identity,
// timing, target and easing of every kind), the property page (1751: the
// animated property of a property animation) and the transition page
// (1750: the effect and its list of property changes). Each loads its
// fields when the pane binds an animation and writes a field back the
// moment it is committed, through the pane's undoable setter.
//
// A typed field commits when it loses the focus (the ID also on Enter) and
// only when its text differs from the last loaded or committed one; a list
// choice commits always, even the entry already shown.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumbase/text/Cy_XString.h"

#include <map>
#include <memory>
#include <vector>

class CTiReportControl;
class Cy_Object;

namespace lumide::animation {

class CBarAnimation;

class CDlgAniPropPage : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgAniPropPage)

public:
    CDlgAniPropPage(UINT templateId, CBarAnimation* pane);

    // Fills the fields from an animation (a project item stands for its
    // engine object); anything else leaves them.
    virtual void Load(Cy_Object* object) = 0;
    virtual void EnableControls(BOOL enable);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    CString FieldText(int id) const;
    CBarAnimation* Pane() const { return m_pane; }

protected:
    void OnOK() override {}
    void OnCancel() override {}

    static Cy_Object* AnimationOf(Cy_Object* object);
    // The field shows the text and remembers it as the committed one.
    void ShowField(int id, const Cy_XString& text);
    void FillList(int id, const std::vector<Cy_XString>& entries);
    CString ListChoice(int id) const;
    // A typed field: written when its text changed since the last load or
    // commit. True when written.
    bool CommitText(int id, const char* property);
    // A list choice: written whatever was shown.
    bool CommitChoice(int id, const char* property);
    void Write(const char* property, const Cy_XString& value);

    CBarAnimation* m_pane;
    std::map<int, CString> m_committed;
};

class CDlgAniPropCommon : public CDlgAniPropPage {
    LUM_DECLARE_DYNAMIC(CDlgAniPropCommon)

public:
    static constexpr UINT IDD = 1748;
    static constexpr int kIdId = 1124;
    static constexpr int kIdDuration = 1781;
    static constexpr int kIdStartTime = 1833;
    static constexpr int kIdTarget = 1834;
    static constexpr int kIdInterpolation = 1835;

    explicit CDlgAniPropCommon(CBarAnimation* pane);

    void Load(Cy_Object* object) override;
    // Writes the ID field when it changed (Enter and the loss of focus).
    void CommitId();
    // The output pane's warning when the typed target names a user object.
    void WarnOfUserObjectTarget();
    void RefreshTargetList();

    // Set on the pane's instance that serves composite animations.
    int m_bComposite = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void AfterInterpolationChoice();
};

class CDlgAniPropProperty : public CDlgAniPropPage {
    LUM_DECLARE_DYNAMIC(CDlgAniPropProperty)

public:
    static constexpr UINT IDD = 1751;
    static constexpr int kIdTargetProp = 1848;
    static constexpr int kIdFromValue = 1849;
    static constexpr int kIdToValue = 1760;
    static constexpr int kIdByValue = 1761;
    static constexpr int kIdEndingMode = 1850;

    explicit CDlgAniPropProperty(CBarAnimation* pane);
    void Load(Cy_Object* object) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CDlgAniPropTransition : public CDlgAniPropPage {
    LUM_DECLARE_DYNAMIC(CDlgAniPropTransition)

public:
    static constexpr UINT IDD = 1750;
    static constexpr int kIdType = 1469;
    static constexpr int kIdDirection = 1851;
    static constexpr int kIdChanges = 1076;
    static constexpr int kIdAdd = 1077;
    static constexpr int kIdRemove = 1052;

    explicit CDlgAniPropTransition(CBarAnimation* pane);
    ~CDlgAniPropTransition() override;

    void Load(Cy_Object* object) override;
    void EnableControls(BOOL enable) override;
    // "+": a new empty change at the end of "items" (made when missing).
    void AddChange();
    // "-" and Delete: every row with a selected cell, the last first.
    void DeleteChanges();
    bool HasSelectedChanges();
    CTiReportControl& Changes() { return *m_changes; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The animation the changes belong to: the edited member, else the
    // shown animation.
    Cy_Object* Edited() const;
    bool IsChangeSelected(int row);
    void WriteChanges(Cy_Object* edited);

    std::unique_ptr<CTiReportControl> m_changes;
};

}  // namespace lumide::animation
