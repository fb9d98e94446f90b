// CQdZoomButton: the form design view's zoom button. Its drop-down part
// offers the zoom menu (400 % down to 50 %, and a custom value); a click
// on the rest puts the design form back to 100 % and gives it the focus.
// It draws on its own charcoal face. The design form and the view that
// holds the zoom bar are reached through CQdZoomForm and CQdZoomView, so
// the button and the zoom tab strip run before and without the design
// view.
#pragma once

#include "lumdesignkit/controls/button/CTiButtonControl.h"

class CMenu;
class CScrollBar;

// What the zoom controls ask of the design form.
class CQdZoomForm {
public:
    virtual ~CQdZoomForm() = default;
    virtual int GetZoom() = 0;
    virtual void SetZoom(int percent) = 0;
    virtual void SetFocus() = 0;
};

class CQdZoomButton;

// The design view, the zoom tab strip's parent.
class CQdZoomView {
public:
    virtual ~CQdZoomView() = default;
    // Null while the view has no design form.
    virtual CQdZoomForm* GetZoomForm() = 0;
    virtual CScrollBar* GetZoomBar() = 0;
    virtual CQdZoomButton* GetZoomButton() = 0;
};

namespace lumide::controls {

inline constexpr UINT kZoomMenuId = 495;
// The zoom menu's commands.
inline constexpr UINT kZoomCommand400 = 34722, kZoomCommand300 = 34712, kZoomCommand200 = 34713,
                      kZoomCommand150 = 34721, kZoomCommand100 = 34714, kZoomCommand75 = 34717,
                      kZoomCommand50 = 34715, kZoomCommandCustom = 34718;
// Registers menu 495 with the window layer (once) and loads it; the
// caller owns the menu.
HMENU LoadZoomMenu();
// The fixed percentage of a zoom command; 0 for the custom command and
// any other.
int ZoomOfCommand(UINT command);
// The text a zoom percentage shows: "75%".
CString ZoomText(int percent);
// Sets the form's zoom, the bar's position and the button's text.
void ApplyZoom(CQdZoomForm& form, CScrollBar& bar, CWnd* button, int percent);

}  // namespace lumide::controls

class CQdZoomButton : public CTiPButtonControl {
    LUM_DECLARE_DYNCREATE(CQdZoomButton)
public:
    CQdZoomButton();
    ~CQdZoomButton() override;

    CQdZoomForm* m_pZoomForm = nullptr;
    CScrollBar* m_pZoomBar = nullptr;

protected:
    void OnDraw(CDC* pDC) override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    // The command chosen from the zoom menu shown at a screen point (0:
    // none); the kit's popup tracking.
    virtual UINT TrackZoomMenu(CMenu& popup, CPoint at);
    // The custom zoom asked from the user, starting at current.
    virtual int AskCustomZoom(int current);
    LUM_DECLARE_MESSAGE_MAP()
};
