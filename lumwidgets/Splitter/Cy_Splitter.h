// Cy_Splitter: the script classes "Splitter", "HSplitter" and "VSplitter"
// (one class object serves all three): a thin bar between other components
// of its form. Dragging it moves it along one axis ("horizontal": left and
// right, "vertical": up and down) and the components its items name follow
// it, each moved whole or resized on its near edge so that it keeps its
// gap to the bar. The items are grouped into named layouts, the formats,
// kept as XML ("Formats" of "Format" elements, each with one
// "SplitterItems") and switched by id at run time.
//
// A drag, told by the push state and the dragging flag:
//
//   press (capture, 71) ─▶ first move along the axis: dragging, onsplitterbeginmove
//     │                       │ every move: cansplittermove, then the bar moves
//     │                       │ (live) or the tracker bar shows where (preview false)
//     ▼                       ▼
//   release (70): tracker mode moves the bar now; onsplitterendmove when a drag
//   took place; onclick when released at the press's axis coordinate.
//
// The bar never leaves its container's client area less the container's
// padding, nor goes below "min" or (when set) beyond "max"; "max" wins.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SplitterItem;
class Cy_SplitterItems;
class Cy_XmlDoc;

class Cy_Splitter : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Splitter, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum Type : int32_t { kHorizontal = 0, kVertical = 1 };
    enum : int16_t {
        kReleased = 70,
        kPressed = 71,
        kPressedOutside = 72,
        kHoverInside = 80,
        kHoverOutside = 81,
    };

    Cy_Splitter();
    ~Cy_Splitter() override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;
    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;

    // --- lifecycle ---------------------------------------------------------------------
    // The component's creation, then the definition's "Formats".
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    // The "Formats" child is the splitter's contents, not a child object.
    int32_t LoadChildItem(const char* id, Cy_XmlNode& node) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    Cy_Canvas* CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form) override;
    int32_t LoadContents(Cy_XmlNode& node) override;
    int32_t SerializeXML_Contents(Cy_XmlNode* node) override;

    // --- looks -------------------------------------------------------------------------
    Cy_XString GetCSSObjTypeName() const override;
    // A separator to assistive tools, whatever the child.
    int GetAccessibleRole(int child) override;
    int GetDefaultCursor() override;
    void GetInplaceEditorPropID(Cy_XString& out) override { out = ""; }
    int32_t OnDrawClient(Cy_Object* painter) override;

    // --- moves and input (Cy_SplitterInput.cpp) ----------------------------------------
    void OnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    void OnMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseMove(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseEnter(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnMouseLeave(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;
    int OnHotKeyDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info) override;

    // --- the operations this class adds, in their fixed order --------------------------
    virtual int32_t OnPushStateChange(void* info);
    virtual int32_t OnMouseOverStateChange(void* info);
    virtual int32_t OnAuxStateChange(void* info);
    // The item pass: every item applied to its component, in item order.
    virtual int32_t MoveChild();

    // Moves the bar by the step, held inside the container and min/max;
    // 1 when the bar moved (tracker mode only shows where: 0).
    int MoveSplitter(int dx, int dy, int trackerMode, CY_WINDOW_MESSAGE_ARGUMENT* record);
    // One item onto its component: 0, -1 when the component is not found.
    int ArrangeItem(const Cy_SplitterItem* item);
    int IsDragging() const { return m_dragging; }
    int IsTrackerShown() const;
    Cy_Rect GetTrackerRect() const;

    // --- items -------------------------------------------------------------------------
    // The new item's index; -1 when its id or component id is in use.
    int AddItem(Cy_SplitterItem* item);
    int AddItem(const Cy_XString& id, const Cy_XString& componentId, const Cy_XString& bindType, int offset,
                const Cy_XString& position);
    int InsertItem(int index, Cy_SplitterItem* item);
    int InsertItem(int index, const Cy_XString& id, const Cy_XString& componentId, const Cy_XString& bindType,
                   int offset, const Cy_XString& position);
    // 1 removed, -1 no such item.
    int DeleteItem(int index);
    int DeleteItem(const Cy_XString& id);
    int ClearItem();
    // 1 moved, 0 not.
    int MoveItem(int from, int to);
    int MoveItem(const Cy_XString& from, const Cy_XString& to);
    int FindItem(const Cy_XString& id) const;
    int FindItemByCompId(const Cy_XString& componentId) const;
    int Count() const;
    Cy_SplitterItem* ItemAt(int index) const;
    Cy_XString GetComponentId(int index) const;
    Cy_XString GetComponentId(const Cy_XString& id) const;

    // --- formats (Cy_SplitterFormats.cpp) ------------------------------------------------
    _xmlNode* GetFormatRoot() const;
    _xmlNode* GetFormatByID(const Cy_XString& id) const;
    _xmlNode* GetFormatByIdx(int index) const;
    int GetFormatIndexByID(const Cy_XString& id) const;
    int GetFormatCount() const;
    int LoadFormatByNode(_xmlNode* format);
    int LoadFormatByIdx(int index);
    int LoadFormatByID(const Cy_XString& id);
    int LoadFormatDefault();
    int LoadFormatInit();
    int ClearFormat() { return ClearItem(); }
    // One element as indented UTF-8 text without declaration; -1 for none.
    int SaveFormatByNode(_xmlNode* format, Cy_XString& out) const;
    // The live items as one format, in the written form.
    Cy_XString SaveFormatCurrent() const;
    // Every stored format, the current one as the live items.
    Cy_XString SaveContents() const;
    // The stored formats as text; empty when nothing is stored.
    Cy_XString GetFormatString() const;
    // Stores the formats of text (parsed safely and bounded); 0, -1 when
    // the text does not parse (nothing is stored then).
    int LoadFormatsText(const Cy_XString& text);
    int32_t FireFormatEvent(int reason, const Cy_Variant& oldValue, const Cy_Variant& newValue);
    // The format id change of set_formatid and setFormat: 1 when it
    // differed and the format loaded.
    int ChangeFormatId(const Cy_XString& id);

    const Cy_XString& GetFormatId() const { return m_formatId; }
    int32_t GetType() const { return m_type; }
    int32_t GetMin() const { return m_min; }
    int32_t GetMax() const { return m_max; }

    // --- script natives -------------------------------------------------------------------
    int32_t get_items(Cy_Variant& out);
    int32_t set_items(const Cy_Variant& value);
    int32_t get_formats(Cy_Variant& out);
    int32_t set_formats(const Cy_Variant& value);
    int32_t get_formatid(Cy_Variant& out);
    int32_t set_formatid(const Cy_Variant& value);
    int32_t get_min(Cy_Variant& out);
    int32_t set_min(const Cy_Variant& value);
    int32_t get_max(Cy_Variant& out);
    int32_t set_max(const Cy_Variant& value);
    int32_t get_preview(Cy_Variant& out);
    int32_t set_preview(const Cy_Variant& value);
    int32_t get_type(Cy_Variant& out);
    int32_t set_type(const Cy_Variant& value);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_moveItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_findItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getComponentId(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getCurFormatString(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setFormat(const Cy_Variant* args, int argc, Cy_Variant& result);

    Cy_ObjectPtrT<Cy_EventObject> onsplitterbeginmove;
    Cy_ObjectPtrT<Cy_EventObject> onsplitterendmove;
    Cy_ObjectPtrT<Cy_EventObject> cansplittermove;
    Cy_ObjectPtrT<Cy_EventObject> onsplittermoved;
    Cy_ObjectPtrT<Cy_EventObject> onformatchanged;

private:
    Cy_SplitterItems* Items(bool make);
    Cy_SplitterItem* NewItem(const Cy_XString& id, const Cy_XString& componentId, const Cy_XString& bindType,
                             int offset, const Cy_XString& position);
    // The item pass after a change of the items, unless still being made.
    void ItemsChanged();
    // The component an item's component id names among the splitter's
    // siblings (a user instance stands for its component), or null.
    Cy_Component* BoundComponent(const Cy_XString& componentId) const;
    // The container the bar moves in (the parent, or the component a user
    // instance parent stands for), or null.
    Cy_Component* Container() const;
    void DragTo(const Cy_Point& point, int trackerMode, CY_WINDOW_MESSAGE_ARGUMENT* record);
    void SetPush(int16_t state);
    void SetHover(int16_t state);
    void ShowTracker(const Cy_Rect& rect);
    void HideTracker();
    void DropTracker();
    int AxisOf(const Cy_Point& point) const { return m_type == kVertical ? point.y : point.x; }

    int16_t m_push = 0, m_previousPush = 0;
    int16_t m_hover = kHoverOutside, m_previousHover = kHoverOutside;
    int32_t m_min = 0;
    int32_t m_max = -1;
    int32_t m_preview = 1;
    int32_t m_type = kHorizontal;
    Cy_ObjectPtrT<Cy_SplitterItems> m_items;
    Cy_XString m_formatId;
    // The stored formats: a document whose root is the "Formats" element.
    Cy_ObjectPtrT<Cy_XmlDoc> m_formats;
    Cy_Point m_down;
    Cy_Point m_lastWindow;
    Cy_Point m_downWindow;
    int32_t m_dragging = 0;
    // The hatched bar that shows where the bar goes while preview is false.
    Cy_ObjectPtrT<Cy_Component> m_tracker;
};
