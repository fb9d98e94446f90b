// The popups that ask for the data of one new layout: "Add Layout"
// (CDlgNewLayoutPopup, a form's layout with its screen) and "Add Sub
// Layout" (CDlgNewSubLayoutPopup, a component's sub layout). The caller
// appends an empty `Layout` to the owner and sets owner and element before
// DoModal: IDOK leaves name, screen id (Add Layout), width and height
// written into the element; IDCANCEL has removed the element again.
// Undo records and refreshing tabs and tree are the caller's.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/dialog/CDialog.h"
#include "lumstrings/strings/CString.h"

#include <vector>

struct _xmlNode;
class CTiObject;

namespace lumide::wizards {
enum class LayoutDialog;
}

class CDlgLayoutPopupBase : public CDialog {
public:
    void SetOwner(CTiObject* owner) { m_pOwner = owner; }
    void SetNewLayout(_xmlNode* layout) { m_pNewLayout = layout; }
    // The sizes the Width and Height fields start with; the design options'
    // default width and height (each at least 1) unless the caller sets
    // others.
    void SetStartSize(int width, int height)
    {
        m_startWidth = width;
        m_startHeight = height;
    }
    int StartWidth() const { return m_startWidth; }
    int StartHeight() const { return m_startHeight; }

    BOOL OnInitDialog() override;

protected:
    CDlgLayoutPopupBase(UINT templateId, lumide::wizards::LayoutDialog dialog, const char* prefix, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    // Writes the attributes between the name and the sizes.
    virtual void WriteMiddleAttributes(_xmlNode* layout);
    void OnKillFocusWidth();
    void OnKillFocusHeight();
    LUM_DECLARE_MESSAGE_MAP()

    CTiObject* m_pOwner = nullptr;
    _xmlNode* m_pNewLayout = nullptr;
    CEdit m_edtName;
    CComboBox m_cmbWidth;
    CComboBox m_cmbHeight;

private:
    _xmlNode* OwnerElement() const;

    lumide::wizards::LayoutDialog m_dialog;
    const char* m_prefix;
    int m_startWidth = 1;
    int m_startHeight = 1;
};

class CDlgNewLayoutPopup : public CDlgLayoutPopupBase {
public:
    explicit CDlgNewLayoutPopup(CWnd* pParent = nullptr);

    // The screen names of the active application, in their order; the
    // Screen list shows them sorted, none chosen.
    void SetScreenNames(std::vector<CString> names) { m_screenNames = std::move(names); }

    // The first "<prefix>%02d" from 00 that no `Layout` of the owner's
    // element is named.
    static Cy_XString MakeUniqueLayoutName(CTiObject* owner, const Cy_XString& prefix);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void WriteMiddleAttributes(_xmlNode* layout) override;

    CComboBox m_cmbScreen;
    std::vector<CString> m_screenNames;
};

class CDlgNewSubLayoutPopup : public CDlgLayoutPopupBase {
public:
    explicit CDlgNewSubLayoutPopup(CWnd* pParent = nullptr);

    static Cy_XString MakeUniqueLayoutName(CTiObject* owner, const Cy_XString& prefix);
};
