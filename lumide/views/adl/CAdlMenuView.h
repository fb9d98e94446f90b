// CAdlMenuView: the application menu of an application definition, its
// ApplicationMenu element, edited in place in the menu editor frame the
// view holds as its child window. The view joins the editor to the file:
// 1. it loads the editor from the element's inner dataset;
// 2. after every change the editor reports (1032) it writes the editor's
//    menu back into the element's "Dataset" and records the old and new
//    element whole as one undo step of the file item; the editor tells of
//    an added item before its bars show it, so the write is posted and
//    runs once the editor is done;
// 3. it shows the selected menu item in the property pane through a
//    design-time menu item object (a project object of item type 40), and
//    applies the pane's edits to the item, then writes back as in 2.
// A read-only view answers every editing message with nothing done.
#pragma once

#include "lumide/views/base/CQDMDIView.h"

#include "lumbase/object/Cy_Object.h"

namespace lumide::menueditor {
class CQDMEControlPopup;
class CQDMEEmbeddedFrame;
}
namespace lumide::views {
class AdlViewSite;
}
class CTiPropGridItem;

class CAdlMenuView : public CQDMDIView {
    LUM_DECLARE_DYNCREATE(CAdlMenuView)
public:
    static constexpr UINT kRemoveCommand = 34560;
    static constexpr UINT kMsgCheckDuplicateId = 2325;
    static constexpr int kItemMenuItem = 40;
    // Posted to the view itself: the editor's menu written back once the
    // editor has shown the change.
    static constexpr UINT kMsgWriteBack = WM_APP + 0x234;
    // String 15615.
    static const char16_t* const kHyphenQuestion;

    CAdlMenuView();
    ~CAdlMenuView() override;

    void InitControls() override;
    void UpdateControlState() override;
    void InitialiseView(const QDViewOpenArgs& args) override;
    // 0 for a null argument; else the editor loaded from the element: 1.
    int SetViewObject(CTiFileItem* file, CTiObject* object) override;
    CTiObject* GetSelectedObject() const override { return m_itemObject; }
    // The element read again; an existing Dataset is rewritten in the
    // editor's form at once (nothing recorded for undo).
    void OnObjectChanged(CTiObject* object) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    lumide::menueditor::CQDMEEmbeddedFrame* GetMenuEditor() const { return m_editor; }
    lumide::menueditor::CQDMEControlPopup* GetSelectedControl() const { return m_selected; }
    // The design-time object the property pane shows for the selection.
    Cy_Object* GetMenuItemObject() const { return m_menuItem.Get(); }
    // The editor's menu written into the element (1032): 0, or -1 when
    // the element cannot be written.
    int WriteBack();
    // The Remove entry's popup built for the control, as message 1033
    // shows it (the caller owns the menu).
    static void BuildContextMenu(CMenu& menu);

protected:
    void OnSize(UINT type, int cx, int cy);
    LRESULT OnItemSelected(WPARAM control, LPARAM);
    LRESULT OnShowMenuObject(WPARAM, LPARAM);
    LRESULT OnItemCopied(WPARAM copy, LPARAM source);
    LRESULT OnShowControl(WPARAM control, LPARAM);
    LRESULT OnMenuChanged(WPARAM, LPARAM);
    LRESULT OnWriteBack(WPARAM, LPARAM);
    LRESULT OnEditorContextMenu(WPARAM control, LPARAM flag);
    LRESULT OnPropertyChanged(WPARAM object, LPARAM row);
    LRESULT OnCheckDuplicateID(WPARAM object, LPARAM row);
    LUM_DECLARE_MESSAGE_MAP()

private:
    lumide::views::AdlViewSite& Site() const;
    void LoadEditor();
    void Select(lumide::menueditor::CQDMEControlPopup* control);

    lumide::menueditor::CQDMEEmbeddedFrame* m_editor = nullptr;
    lumide::menueditor::CQDMEControlPopup* m_selected = nullptr;
    lumide::menueditor::CQDMEControlPopup* m_contextControl = nullptr;
    bool m_writePosted = false;
    Cy_ObjectPtr m_menuItem;
    CTiObject* m_itemObject = nullptr;
};
