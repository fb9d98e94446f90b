// CTiMessageBox and CTiListMessageBox: the IDE's own message boxes, a
// resizable dialog (template 3052) with a grey panel, one of four 32 x 32
// icons, one to three buttons in the system's button sets and the
// system's answer codes. The list box shows a list of texts (the files an
// operation concerns, say) under the message.
//
// Callers set text, caption and style, call DoModal and read GetReturn:
// DoModal answers IDOK after a button and IDCANCEL after Escape or the
// close box, which only some button sets honour (see OnCancel).
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumdesignkit/dialogs/messagebox/CTiIconArea.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/resize/CXTPResizeDialog.h"

class CTiMessageBox : public CXTPResizeDialog {
    LUM_DECLARE_DYNCREATE(CTiMessageBox)

public:
    explicit CTiMessageBox(UINT nType = 0);
    CTiMessageBox(const CString& text, const CString& caption, UINT nType);
    ~CTiMessageBox() override;

    int GetReturn() const { return m_nReturn; }
    const CString& GetText() const { return m_strText; }
    const CString& GetCaption() const { return m_strCaption; }
    int GetButtonCount() const { return m_nButtonCount; }
    // The style as given: button set and icon kind.
    UINT GetType() const { return m_nButtonSet | m_nIconKind; }
    int GetTextOffset() const { return m_nTextOffset; }

    BOOL OnInitDialog() override;

    // Window-relative places of the first (right-most) button: its
    // distance from the client's right and bottom edges, and its size.
    static constexpr int kButtonRight = 85;
    static constexpr int kButtonBottom = 33;
    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 23;
    static constexpr int kButtonStep = 76;

protected:
    void CheckType(UINT nType);
    void SetButtons();
    void CheckReturn(const CString& caption);
    virtual void InitResize();
    virtual void ResizeMessageBox();
    virtual void ResizeToMessage();

    void OnBnClickedBtn1();
    void OnBnClickedBtn2();
    void OnBnClickedBtn3();
    void OnCancel() override;
    void OnOK() override;
    void OnSize(UINT nType, int cx, int cy);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void DoDataExchange(CDataExchange* pDX) override;
    LUM_DECLARE_MESSAGE_MAP()

    // The answer of a clicked button, then the end of the dialog.
    void Answer(CButton& button);
    BOOL AllControlsExist() const;
    // Places the buttons in a client of w x h; answers their top.
    int PlaceButtons(int w, int h);
    COLORREF PanelColor() const { return m_bList ? RGB(225, 225, 225) : RGB(206, 206, 206); }

    CString m_strText;
    CString m_strCaption;
    UINT m_nButtonSet = 0;
    UINT m_nIconKind = 0;
    int m_nReturn = 0;
    int m_nButtonCount = 0;
    int m_nTextOffset = 0;
    CTiIconArea m_stcIcon;
    CStatic m_stcText;
    CButton m_btn1;
    CButton m_btn2;
    CButton m_btn3;
    BOOL m_bList = FALSE;
    CBrush m_brBack;
    CImageList m_imgIcons;
    HICON m_hIcon = nullptr;
};

class CTiListMessageBox : public CTiMessageBox {
    LUM_DECLARE_DYNCREATE(CTiListMessageBox)

public:
    explicit CTiListMessageBox(UINT nType = 0);
    CTiListMessageBox(const CString& text, const CString& caption, UINT nType);
    ~CTiListMessageBox() override;

    // Keeps every non-empty text of the array, in order, for the list.
    void SetList(const Cy_XStrArray& list);
    const Cy_XStrArray& GetList() const { return m_list; }

    BOOL OnInitDialog() override;

    // The smallest the list box may be made.
    static constexpr int kMinWidth = 517;
    static constexpr int kMinHeight = 406;

protected:
    void InitResize() override;
    void ResizeMessageBox() override;
    virtual void InitList();
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void MakeListBrush();

    CListCtrl m_lstItems;
    Cy_XStrArray m_list;
};
