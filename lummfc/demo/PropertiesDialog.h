// The Properties dialog: a dialog made from a table, with one control of
// every kind the framework offers. Its General page edits the document's
// properties (name in an edit, font size in a digits-only edit with a
// spin, bold in a check box, alignment in a radio group inside a group
// box, colour in a drop-down list, category in a list box, priority on a
// slider that a progress bar follows); its Summary page shows the text's
// figures in a report list and the document's parts in a tree. OK moves
// the values into m_properties; Reset puts the defaults back.
#pragma once

#include "lummfc/demo/DemoDocument.h"
#include "lummfc/dialog/CDialog.h"

namespace demo {

// The dialog's table, registered under IDD_PROPERTIES.
void RegisterPropertiesDialog();

class PropertiesDialog : public CDialog {
public:
    PropertiesDialog(const DocumentProperties& properties, const CString& text, CWnd* pParent);

    DocumentProperties m_properties;

    // When set, the dialog writes its controls' screen rectangles there
    // once it shows (for drivers that click them).
    static void (*s_reportControls)(HWND dialog);

protected:
    BOOL OnInitDialog() override;
    // F12 asks the main frame for a picture (of this dialog) here too, as
    // the frame's accelerators do not reach a modal dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnReset();
    LRESULT OnShown(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void FillSummary();
    void ShowPage(int page);
    void FollowSlider();

    CString m_text;
};

}  // namespace demo
