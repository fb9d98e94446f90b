// CQDPIDFormBase: the form object the form designer's design tab shows.
// It is the layout object (the design surface with a form layout's rows)
// told which project item it shows, so that every engine object on it
// maps to its project item and XML node, and it turns the surface's hooks
// into messages to its parent window, the canvas host. The message
// numbers below are the interface between the two. What the form object
// needs of the IDE's frame (the main window, its status bar, the property
// pane, the component information, the invisible-object pane's dialog)
// comes through the sites it is made over (DesignFormSites), which the
// canvas that makes it holds.
#pragma once

#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/controls/designobjects/CQdLayoutObject.h"
#include "lumide/core/DesignFormSites.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"

#include <cstdint>
#include <string>

class CTiFDLItem;
class Cy_PlatformGlobal;
class Cy_XmlDoc;
struct _xmlNode;

// The messages the form object sends to its parent window.
enum : unsigned {
    QDFORM_MSG_SELECTION = 2025,
    QDFORM_MSG_CREATED = 2026,
    QDFORM_MSG_DELETED = 2027,
    QDFORM_MSG_DBLCLKD = 2028,
    QDFORM_MSG_COPIED = 2029,
    QDFORM_MSG_INVSELECTION = 2035,
    QDFORM_MSG_INVCREATED = 2036,
    QDFORM_MSG_INVDELETED = 2037,
    QDFORM_MSG_INVDBLCLKD = 2038,
    QDFORM_MSG_DROPDATASET = 2039,
    QDFORM_MSG_INVISIBLEDROP = 2040,
    QDFORM_MSG_GESTURESET = 2041,
    QDFORM_MSG_PROPERTY = 2125,
    QDFORM_MSG_INVPROPERTY = 2126,
    QDFORM_MSG_UNDOPOINT = 2127,
    QDFORM_MSG_POPUPMENU = 2128,
    QDFORM_MSG_BINDINFO = 2129,
    QDFORM_MSG_ZORDER = 2130,
    QDFORM_MSG_INVID = 2131,
    QDFORM_MSG_INSERTCANCELED = 2225,
    QDFORM_MSG_SCROLLCHANGED = 2226,
    QDFORM_MSG_FORMCREATED = 3025,
};

class CQDPIDFormBase : public CQdLayoutObject {
    CY_DECLARE_TYPE()
public:
    // A form made without sites gets their answers of none.
    CQDPIDFormBase();
    explicit CQDPIDFormBase(const lumide::DesignFormSites& sites);
    ~CQDPIDFormBase() override;

    // The sites the form was made with.
    const lumide::DesignFormSites& GetSites() const { return m_sites; }

    const char* GetTypeName() const override { return _TypeName(); }

    void OnDestroy() override;
    int32_t OnCreated() override;
    long OnChangeCursor(_CYPIDCURSORTYPE type) override;
    long OnUpdateSelection() override;
    long OnUpdateInvSelection() override;
    long OnUpdateProperty(Cy_XString name, Cy_XString value) override;
    long OnUpdateInvProperty(Cy_XString name) override;
    long OnCreatedComponent(Cy_Object* object, Cy_XmlNode* node) override;
    long OnDeletedComponent(Cy_Object* object) override;
    long OnDblClkdComponent(Cy_Object* object) override;
    long OnCreatedInvObject(Cy_Object* object, Cy_XmlNode* node) override;
    long OnDeletedInvObject(Cy_Object* object) override;
    long OnDblClkdInvObject(Cy_Object* object) override;
    long OnKeyDown(unsigned int key) override;
    long OnKeyUp(unsigned int key) override;
    int IsKeyPressed(unsigned int virtualKey) override;
    long OnMouseWheel(unsigned int flags, short delta, Cy_Point point) override;
    long OnUndoPoint() override;
    long OnPopupMenu(_CYPIDLAYOUTKIND kind, int value) override;
    long OnCanceledInsertComp() override;
    long OnCanvasScrollChanged() override;
    long OnClickedBindInfo(Cy_Object* object, _CYPIDBINDINFOTYPE type) override;
    long OnZOrderChanged(Cy_Object* object, _CYPIDORDERTYPE type) override;
    void OnResetProperty() override;
    void SetSubLayoutChange(int) override {}
    int CanHandleTracker(Cy_Tracker* tracker, _CYTRCKNODE node) override;
    Cy_Object* CopyCreateComponent(Cy_Object* source, Cy_Object* parent) override;
    int CanInsertInto(Cy_Object* object) override;
    int PtInFormWindow(Cy_Point point) override;
    int ForwardSpecialAction(_CYPIDSPECACT action) override;
    int OnDropDataset(Cy_Object* component, Cy_Object* dataset) override;
    int HasBoundSimpleBind(Cy_Object* object) override;
    Cy_ImageLoadInfoList* LoadMFCResourceImage(int id) override;
    void SetFocusFormLayout() override;
    int GetHandledWndClientRect(Cy_Rect& out) override;
    int RequestStopAnimation() override { return 1; }
    int IsGraphicpathComp(Cy_Object* object) override;
    int IsTabPage(Cy_Object* object) override;
    int IsLockMessage(unsigned int message) override;
    int GetLayoutWidth(int index) override;
    int GetStepcount(int index) override;
    long OnDrawMouseTracker(Cy_Painter& painter) override;
    void GetInvalidateRect_MouseTracker(Cy_Rect& out) override;
    void OnMouseMove(Cy_Point point) override;
    void OnScroll(int bar, unsigned int code, unsigned int position) override;
    int32_t OnRecalcLayout() override;
    // An embedded form sized on the surface: its layouts checked against
    // its current step (the step itself kept).
    void OnSizeFormBaseComponent(Cy_Object* object) override;
    int GetFixedResize(Cy_Object* object) override;
    void SetFixedResize(Cy_Object* object, int fixed) override;
    // Off: sizing an embedded form checks no layouts.
    void SetSizeNotify(int notify) { m_bSizeNotify = notify; }
    int GetDefaultCompWidth(Cy_XString className) override;
    int GetDefaultCompHeight(Cy_XString className) override;

    // The dimension lines and corner coordinates of one rectangle (window
    // pixels): below and right of it for the form's own size (formFlag),
    // above and left otherwise; percentages of parent with percentFlag.
    void DrawMeasure(Cy_Painter& painter, Cy_Rect rect, int formFlag, int percentFlag, const Cy_Rect& parent);
    // Grows rect to cover the marks of the given corners.
    void GetMeasureInvalidateRect(Cy_Rect& rect, int left, int top, int right, int bottom);

    virtual int NotifyGestureSetBinding(Cy_Object* component, Cy_Object* gestureSet);

    // Undo and Redo put recorded values back through these
    // (CQDPIDFormValues.cpp). Each finds its object by the record's dotted
    // id path, writes the engine object and its project item without
    // recording anything, and shows the result; a path that names nothing,
    // or an object without an item, changes nothing.
    //
    // A property value of a component (or of the form itself); contents is
    // the grid formats recorded with it, or null.
    virtual void ApplyComponentValue(const Cy_XString& path, const Cy_XString& name, const Cy_XString& value,
                                     const Cy_XString& pseudo, _xmlNode* contents);
    virtual void ApplyInvObjectValue(const Cy_XString& path, const Cy_XString& name, const Cy_XString& value);
    // The contents of an animation (its items) or a dataset.
    virtual void ApplyInvObjectContents(const Cy_XString& path, _xmlNode* contents);
    // The item's element, or its first child named as the element, becomes
    // a copy of the element.
    virtual void ReplaceComponentNode(const Cy_XString& path, _xmlNode* element);

    // The project items the form shows; not owned.
    void SetFDLItem(CTiFDLItem* item) { m_pFDLItem = item; }
    CTiFDLItem* GetFDLItem() const { return m_pFDLItem; }
    void SetADLItem(CTiObject* item) { m_pADLItem = item; }
    CTiObject* GetADLItem() const { return m_pADLItem; }
    void SetFormDoc(Cy_XmlDoc* doc);
    Cy_XmlDoc* GetFormDoc() const { return m_pFormDoc.Get(); }
    const CTiObjectList& GetSelectedItems() const { return m_selectedItems; }
    CTiObjectList& GetSelectedInvItems() { return m_selectedInvItems; }
    const Cy_Pen& GetMeasurePen() const { return m_penMeasure; }

    void AttachPlatformGlobal(Cy_PlatformGlobal* global);
    void SetLayoutSize(int width, int height, int stepCount, int addTracker);
    // The canvas host tells the surface its window's new client size.
    using Cy_PIDFormBase::ResizeFormBaseWindow;
    void SyncLayoutRect();
    void EndInplaceEdit();
    void ResetInputState();
    void SetStepEditLock(int lock) { m_bStepEditLock = lock; }
    int GetStepEditLock() const { return m_bStepEditLock; }
    int IsInsertClassInvisible();
    int NotifyInvisibleDrop(Cy_Object* component, Cy_Object* invisible);
    // Repaints the area one component covers, not the whole surface.
    void InvalidateCompRect(Cy_Object* component);
    // Changes the z-order of the selection (1 front, 2 back, 4 forward,
    // 8 backward); answers 0.
    int ChangeOrder(int order);
    // Moves and sizes the selection by the flags of the Design menu's
    // align, space, size and position commands; 0, or -1 when too few are
    // selected or the interval was not given.
    int AlignComponents(uint32_t flags);

private:
    HWND ParentWindow() const;
    // Sends to the parent; -1 without window or parent.
    long Notify(unsigned message, WPARAM wParam, LPARAM lParam);
    long NotifyStopped(unsigned message, WPARAM wParam, LPARAM lParam);
    int NotifyAnswered(unsigned message, Cy_Object* first, Cy_Object* second);
    CTiObject* ItemOf(Cy_Object* object) const;
    int IsSubEditedItem(Cy_Object* object) const;
    int SelectionChanged(int selected);
    void RefillSelectedItems(int selected);
    int AlignWithinParent(uint32_t flags);
    int AlignSpacing(uint32_t flags);
    int AlignToReference(uint32_t flags);
    int EndAlignGroup(int moved);
    int StepLayoutWidth() const;
    int DefaultSize(const char* className, const char* attribute, int fallback, int depth);
    Cy_Rect ResizingFormRect();
    Cy_XString CornerText(Cy_Point corner, int percentFlag, const Cy_Rect& rect, const Cy_Rect& parent,
                          const char* x, const char* y);
    int StepCountAtLeastOne() const;
    // The component a recorded path names; the form's own name alone names
    // the form.
    Cy_Object* RecordedComponent(const Cy_XString& path);
    // False when a grid method failed: the caller stops there.
    bool AlignGridFormats(Cy_Object* grid, _xmlNode* element, const Cy_XString& name, const Cy_XString& value,
                          _xmlNode* contents);
    void RefreshComponentRows(Cy_Object* component, const Cy_XString& name);

    lumide::DesignFormSites m_sites;
    Cy_Pen m_penMeasure;
    CTiFDLItem* m_pFDLItem = nullptr;
    CTiObject* m_pADLItem = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> m_pFormDoc;
    CTiObjectList m_selectedItems;
    CTiObjectList m_selectedInvItems;
    int32_t m_bSizeNotify = 1;
    int m_bStepEditLock = 0;
};
