// Cy_FileUpload: the script class "FileUpload", a stacked list of file
// items inside a container. Each item is a read-only edit showing a path
// with a find button at its right end; the button opens the open-file
// dialog, and upload sends every chosen file, each path once, to a URL in
// one multipart request through the component's own HTTP object. The end
// of the upload is told through onsuccess or onerror.
//
// Items are numbered by name: the edit "filepathedit"+n and its button
// "filefindbutton"+n, a number used by one item only; list order and
// numbers may differ after deletions. The list keeps at least one item at
// run time. The current item (index, value, text) is the one last
// selected.
#pragma once

#include "lumwidgets/File/Cy_FileTransferCore.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <cstdint>
#include <vector>

class Cy_Button;
class Cy_Dataset;
class Cy_Edit;
class Cy_HttpObject;

class Cy_FileUpload : public Cy_FileTransferCore<Cy_ContainerNcComponent> {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUpload, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // An unset item height or button size, and a button size of -1.
    static constexpr int32_t kDefaultSize = 18;
    // The properties of the item style family.
    static constexpr int kItemStyleCount = 20;

    Cy_FileUpload();
    ~Cy_FileUpload() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------
    // Makes the transfer object and itemcount items, then selects index.
    int32_t OnCreated() override;
    // The inner dataset's changes refresh the items' paths; -1 without an
    // event info.
    int32_t OnRowsetChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnValueChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnColumnChanged(const Cy_Object* dataset, Cy_Object* info) override;
    int32_t OnRowPosChanged(const Cy_Object* dataset, Cy_Object* info) override;
    void OnDestroy() override;
    // Arranges the items in the client area less the padding.
    int32_t OnRecalcControls() override;
    // The bars' "onscroll" handlers, set while the canvas lives.
    int32_t OnCreateCanvas(Cy_Object* made, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* made) override;

    // --- the scroll hooks: a vertical bar once the items outgrow the client
    // area, never a horizontal one -----------------------------------------------------------
    int32_t GetScrollType() override;
    int32_t CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal) override;
    int32_t CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& vertical) override;
    int32_t CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical) override;
    // Either bar moved: the items follow.
    virtual int32_t OnScrollBarScroll(const Cy_Object* sender, Cy_Object* info);

    // --- the items (Cy_FileUploadItems.cpp) ------------------------------------------------
    int ItemCount() const { return int(m_edits.size()); }
    Cy_Edit* EditAt(int index) const;
    Cy_Button* ButtonAt(int index) const;
    // The path item i shows; empty for none.
    Cy_XString PathAt(int index) const;
    // Items in from..to (negative from: 0; negative or too large to: the
    // last) whose path is not empty.
    int CountItemsWithValue(int from, int to) const;
    // Whether an item in from..to holds path, ASCII letters in any case.
    bool HasDuplicatePath(const Cy_XString& path, int from, int to) const;
    // Makes item i current (-1 for none), reporting value and text.
    int32_t SelectItem(int index);
    void ClearCurrent();

    // --- handlers of the items' events -----------------------------------------------------
    virtual int32_t OnItemEditClick(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnFindButtonClick(const Cy_Object* sender, Cy_Object* info);
    // The transfer object's onsuccess: onsuccess or onerror of the
    // component by the load result's code.
    virtual int32_t OnTransferCompleted(const Cy_Object* sender, Cy_Object* info);
    // An item control's mouse event, relayed as the component's own with
    // the item's index (Cy_FileUploadItems.cpp lists the ten).
    template <auto Event, bool FromEdit>
    int32_t RelayMouse(const Cy_Object* sender, Cy_Object* info);
    // The buttons on the component's own area fire its events with the
    // index -1; a release there also ends the current item.
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnRButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // The component's onkeydown, then the key acts on the current item's
    // path text (its caret and selection: the path is read-only).
    int OnKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    // Fires event with a mouse event info of index -1: the handlers'
    // answer, 0 when it did not fire.
    int32_t FireOwnMouse(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* info);

    // --- script members ------------------------------------------------------------------
    int32_t get_currenttext(Cy_Variant& out);
    int32_t get_value(Cy_Variant& out);
    int32_t set_value(const Cy_Variant& value);
    int32_t get_index(Cy_Variant& out);
    int32_t set_index(const Cy_Variant& value);
    int32_t get_innerdataset(Cy_Variant& out);
    int32_t set_innerdataset(const Cy_Variant& value);
    int32_t get_itemcount(Cy_Variant& out);
    int32_t set_itemcount(const Cy_Variant& value);
    int32_t get_itemheight(Cy_Variant& out);
    int32_t set_itemheight(const Cy_Variant& value);
    int32_t get_buttonsize(Cy_Variant& out);
    int32_t set_buttonsize(const Cy_Variant& value);
    int32_t get_buttontext(Cy_Variant& out);
    int32_t set_buttontext(const Cy_Variant& value);
    // The item style family (editfont, buttonbackground, ...): values the
    // component holds, resolved per look like its own styles, which the
    // item edits or find buttons ask for through OnRequestRefStyleValue
    // (slot k of kItemStyles in Cy_FileUpload.cpp).
    template <int Slot>
    int32_t get_itemstyle(Cy_Variant& out);
    template <int Slot>
    int32_t set_itemstyle(const Cy_Variant& value);
    int32_t method_appendItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_upload(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemIndex(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_nothing(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t set_filecolumn(const Cy_Variant& value);

    // An item's background, gradation, border, border type, padding,
    // margin, font and colour: the component's item style of that name in
    // the item's pseudo state; unset, the component's own align (edits),
    // font and colour; no value for any other requester or name.
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo, int a, int b) override;
    int32_t OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                   Cy_Variant& out, int pseudo) override;

    Cy_XString uploadUrl;
    Cy_XString fileColumn;
    Cy_Variant innerDataset;
    bool async = false;
    bool multiSelect = false;
    Cy_ObjectPtrT<Cy_EventObject> onappenditem, ondeleteitem, onsuccess, onerror, onitemclick, onfindclick,
        onqtpfindclick, onqtpitemclick, onitemchanged;

private:
    // Adds one item at the end (its number the highest free one not above
    // the item count); false when it could not be made.
    bool CreateItem();
    void DeleteItemAt(int index);
    void DeleteAllItems();
    void ArrangeItems();
    // The dataset innerdataset names (a dataset, or a name the form
    // knows), and the items' paths from its filecolumn, row by row.
    Cy_Dataset* InnerDataset() const;
    void FillItemsFromDataset();
    // Follows the changes of the inner dataset (none: lets go of the one
    // followed), and the items' paths refreshed from it: every edit
    // emptied, then filled row by row.
    void BindInnerDataset();
    void RefreshItemsFromDataset();
    void SetButtonTexts();
    int ItemHeight() const;
    // Turns a new item's look styles into references to the component; an
    // edit also copies the selection colours.
    void ReferItemStyles(Cy_Component& item, bool isEdit);
    Cy_Object* HeldItemStyle(int slot);
    int ButtonWidth() const;
    // The position of the sender among the edits or the find buttons.
    int IndexOfEdit(const Cy_Object* sender) const;
    int IndexOfButton(const Cy_Object* sender) const;
    // Fires event with an item event info (not cancellable unless asked);
    // the answer, 1 when it did not fire.
    int32_t FireItemEvent(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int stopOnFalse);

    Cy_ObjectPtrT<Cy_Dataset> m_boundDataset;
    int32_t m_index = -1;
    Cy_Variant m_value;
    Cy_XString m_text;
    int32_t m_itemCount = 1;
    int32_t m_itemHeight = 0;  // 0: unset
    int32_t m_buttonSize = 0;  // 0: unset
    Cy_XString m_buttonText;
    Cy_StyleProperty m_itemStyles[kItemStyleCount];
    std::vector<Cy_ObjectPtrT<Cy_Edit>> m_edits;
    std::vector<Cy_ObjectPtrT<Cy_Button>> m_buttons;
    // For each item, the path the user chose for it in the find dialog
    // (empty: none): sent without the access check, as the dialog's own
    // files are, while that item still holds exactly that path. A path
    // typed or set by script is checked like any other, in any item; an
    // item seen typed over loses its choice for good.
    std::vector<Cy_XString> m_pickedPaths;
    // Whether item index's path is the user's choice for it; drops a choice
    // the item no longer holds.
    bool IsPickedPath(int index, const Cy_XString& path);
};
