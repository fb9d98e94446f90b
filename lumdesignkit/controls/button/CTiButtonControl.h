// The IDE's push buttons with icons, tooltips and the IDE's themes:
// CTiButtonControl on the kit's older button (its theme made from the run-
// time class given), CTiPButtonControl on the newer one, and
// CTiStyleButtonControl, a CTiPButtonControl that always draws with
// CTiStyleButtonTheme.
//
// Tooltips: a tip text set before EnableToolTips is only kept; the first
// EnableToolTips(TRUE) makes the tip window with it.
#pragma once

#include "lummfc/controls/CToolTipCtrl.h"
#include "lumuikit/controls/CXTButton.h"
#include "lumuikit/controls/CXTPButton.h"

// The tip window, text and switch both button families carry.
class CTiButtonTips {
public:
    void Enable(CWnd* button, BOOL enable);
    void SetText(CWnd* button, const CString& text);
    // Mouse messages reach the tip window while tips are on.
    void Relay(MSG* pMsg);
    BOOL IsEnabled() const { return m_bEnabled; }
    const CString& GetText() const { return m_strText; }
    CToolTipCtrl& GetToolTip() { return m_ctrlToolTip; }

private:
    CToolTipCtrl m_ctrlToolTip;
    CString m_strText;
    BOOL m_bEnabled = FALSE;
};

class CTiButtonControl : public CXTButton {
    LUM_DECLARE_DYNCREATE(CTiButtonControl)

public:
    explicit CTiButtonControl(CRuntimeClass* pThemeFactoryClass = nullptr);
    ~CTiButtonControl() override;

    using CXTButton::SetIcon;
    BOOL SetIcon(HICON hIcon, CSize size);
    // FALSE while the button has no icon.
    BOOL SetDisableIcon(HICON hIcon);
    void EnableToolTips(BOOL bEnable);
    void SetTooltipText(const CString& text);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CTiButtonTips& GetTips() { return m_tips; }

private:
    CTiButtonTips m_tips;
};

class CTiPButtonControl : public CXTPButton {
    LUM_DECLARE_DYNCREATE(CTiPButtonControl)

public:
    CTiPButtonControl();
    ~CTiPButtonControl() override;

    BOOL SetDisableIcon(HICON hIcon);
    void EnableToolTips(BOOL bEnable);
    void SetTooltipText(const CString& text);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CTiButtonTips& GetTips() { return m_tips; }

private:
    CTiButtonTips m_tips;
};

class CTiStyleButtonControl : public CTiPButtonControl {
    LUM_DECLARE_DYNCREATE(CTiStyleButtonControl)

public:
    CTiStyleButtonControl();
    ~CTiStyleButtonControl() override;
};
