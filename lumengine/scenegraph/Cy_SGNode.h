// The scene-graph node: the base of every visible thing in a runtime
// window. A node has a kind fixed at construction (bit 0x1000 a container,
// 0x1 a control, 0x10 scrollable), a bound rectangle in its parent's
// space, and the state the painter and the hit tests read. Nodes are not
// counted: a node belongs to its parent's child list (or to the scene
// graph, for the two roots) and ends only through Destroy.
//
// The script element of a node is an opaque pointer the script layer owns
// (its persistent handle); the scene graph compares and disposes elements
// only through the hooks the script layer installs (Cy_SGElement.h).
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

class Cy_Window;
class Cy_Painter;
class Cy_Accessible;
template <class T>
class Cy_ArrayT;
class Cy_SGContainerBaseNode;
struct Cy_SGElement;
struct Cy_SGNodeArray;

enum _enumNodeType : int32_t {
    NODE_PLAIN = 0,
    NODE_IMAGE = 2,
    NODE_INPUT = 4,
    NODE_TEXT = 8,
    NODE_CANVAS = 0x20,
    NODE_WRAPPER = 0x40,
    NODE_CONTAINER = 0x1000,
    NODE_CONTROL = 0x1001,
    NODE_SCROLLABLE_CONTAINER = 0x1010,
    NODE_TABLE_CONTROL = 0x3001,
    NODE_TABLE_CELL = 0x5001,
};

inline constexpr int32_t kNodeBitContainer = 0x1000;
inline constexpr int32_t kNodeBitControl = 0x1;
inline constexpr int32_t kNodeBitScrollable = 0x10;

class LUMRT_API Cy_SGNode {
public:
    explicit Cy_SGNode(_enumNodeType kind = NODE_PLAIN);
    virtual ~Cy_SGNode();
    Cy_SGNode(const Cy_SGNode&) = delete;
    Cy_SGNode& operator=(const Cy_SGNode&) = delete;

    // Teardown (see the scene graph's Destroy for the order of the passes).
    virtual void Destroy();
    virtual void UnLinked();
    virtual void Linked();
    virtual void DeleteElementHandle();
    virtual void DisposeRefElement();

    virtual const Cy_XString& GetElementId();
    virtual int SetElementId(const Cy_XString& id);
    virtual Cy_SGNode* FindFromKeyElement(const Cy_SGElement* element);
    virtual Cy_SGNode* HitTestChild(const Cy_Point& point, int n);

    // Child list and z order: the plain node has none (-1 and 0).
    virtual int AddChildNode(Cy_SGNode* child);
    virtual int InsertChildNode(Cy_SGNode* child, Cy_SGNode* before);
    virtual int UnlinkChildNode(Cy_SGNode* child);
    virtual int DelChildNode(Cy_SGNode* child);
    virtual int BringToFront(Cy_SGNode* child);
    virtual int BringToPrev(Cy_SGNode* child);
    virtual int SendToBack(Cy_SGNode* child);
    virtual int SendToNext(Cy_SGNode* child);
    virtual int MoveToPrev(Cy_SGNode* child, Cy_SGNode* reference);
    virtual int MoveToNext(Cy_SGNode* child, Cy_SGNode* reference);
    virtual int SetChildZIndex(Cy_SGNode* child, int32_t z);
    virtual Cy_SGNodeArray* GetChildren();
    virtual int SetScale(int32_t percent);

    // Geometry (Cy_SGNodeGeometry.cpp).
    virtual void GetClientRect(Cy_Rect& rect);
    virtual void GetClientOffset(Cy_Point& point);
    virtual void GetScrollOffset(Cy_Point& point);
    virtual void GetClientRectForParent(Cy_Rect& rect);
    virtual void GetRealBoundRect(Cy_Rect& rect, int update);
    virtual void GetUpdateBoundRect(Cy_Rect& rect, int update);
    virtual int ConvFromChildBoundRect(Cy_Rect& rect);
    virtual void SetBoundRect(const Cy_Rect& rect);
    virtual int SetScrollOffset(int32_t x, int32_t y);
    virtual int SetScrollableMaxSize(int32_t width, int32_t height);

    virtual const Cy_XString& GetTooltipText();
    virtual int32_t GetTooltipType();
    virtual int SetTooltip(const Cy_XString& text, int32_t type);
    virtual int IsVisible();
    virtual int SetVisible(int32_t flag);
    virtual int SetEnable(int32_t flag);
    virtual int SetFocus(int32_t flag);
    virtual int SetOverflowClip(int32_t flag);
    virtual int MakeRenderRequest(Cy_Painter* painter);
    virtual int PreTranslateMessage(void* message);
    virtual void PrepareMakeImage();

    // Accessibility (accessibility/Cy_SGNodeAccessibility.cpp): what the
    // node's accessible object answers screen readers. The child argument
    // is ignored; every node child has an object of its own.
    virtual int32_t GetAccessibleRole(int32_t child);
    virtual int32_t GetAccessibleEnable();
    virtual Cy_XString GetAccessibleLabel(int32_t child);
    virtual Cy_XString GetAccessibleDescription(int32_t child);
    // Focused 0x4, unavailable 0x1 and invisible 0x8000 from the node's
    // own fields, with the state bits the script set.
    virtual int32_t GetAccessibleState(int32_t child);
    virtual Cy_XString GetAccessibleValue(int32_t child);
    virtual Cy_XString GetAccessibleHotKey(int32_t child);
    virtual Cy_XString GetAccessibleText(int32_t child);
    virtual Cy_XString GetAccessibleName(int32_t child);
    // kind 1 value, 2 description, 3 name, 6 hot key; any other kind, and
    // every kind while accessibility is off for the node, empty. 0.
    virtual int GetAccessibleInfo(int32_t kind, int32_t child, Cy_XString& text);
    // -2: the node has none of its own.
    virtual int GetAccessibleDefaultAction(int32_t child, Cy_XString& text);
    virtual int GetAccessibleSelection(Cy_ArrayT<int32_t>* selection);
    // -1 with description level 1 (children hidden), else the children.
    virtual int32_t GetAccessibleChildCount();
    virtual Cy_Accessible* GetAccessibleChild(int32_t index);
    virtual Cy_SGNode* GetAccessibleParent();
    virtual int32_t FindAccessibleChild(Cy_SGNode* node);
    virtual int AccessibleHitTest(int32_t x, int32_t y);
    virtual int AccessibleSelect(int32_t flags, int32_t child);
    virtual int AccessibleFocus(int32_t child);
    virtual int AccessibleDoDefaultAction(int32_t child);
    // The real bound rectangle (update off), in window client coordinates.
    virtual int AccessibleLocation(int32_t child, Cy_Rect& rect);

    // An accessibility notification: 0 at once without a window or while
    // the window's platform global has accessibility off; with immediate 1
    // ProcessNotifyEvent runs now, otherwise the window's thread runs it
    // later, finding the node by its element handle (a node gone by then
    // is not notified). 0.
    virtual int NotifyEvent(int32_t event, int32_t childId, int32_t immediate);
    // The trace line for an IDE, then the event to the accessible object.
    virtual int ProcessNotifyEvent(int32_t event, int32_t childId);

    // The script's accessibility settings; each 0.
    int SetAccessibileRole(int32_t role);
    int SetAccessibileEnable(int32_t flag);
    int SetAccessibileDescLevel(int32_t level);
    int SetAccessibileLabel(const Cy_XString& text);
    int SetAccessibileDescription(const Cy_XString& text);
    int SetAccessibileValue(const Cy_XString& text);
    int SetAccessibileHotKey(const Cy_XString& text);
    // on 1 sets the bits, anything else clears them.
    int SetAccessibileState(int32_t bits, int32_t on);
    // The node's accessible object, made on first use; null while the
    // window's platform global has accessibility off.
    Cy_Accessible* GetAccessible();
    // The object made so far, without making one.
    Cy_Accessible* PeekAccessible() const { return m_accessible; }
    // The object is going on its own (its last reference went).
    void ForgetAccessible(const Cy_Accessible* object)
    {
        if (m_accessible == object)
            m_accessible = nullptr;
    }
    // True when the node's window's platform global has accessibility off.
    bool IsAccessibilityOff() const;

    // Point conversions between window client coordinates and the node's
    // own, through every ancestor's scale.
    Cy_Point Window2SGNode(const Cy_Point& point);
    Cy_Point SGNode2Window(const Cy_Point& point);
    // The real bound rectangle (update off) measured as if the overflow
    // flag were off: the node without its overflowing children.
    void GetOwnRealBoundRect(Cy_Rect& rect);

    _enumNodeType GetKind() const { return m_kind; }
    bool IsContainer() const { return (m_kind & kNodeBitContainer) != 0; }
    bool IsControl() const { return (m_kind & kNodeBitControl) != 0; }
    const Cy_Rect& GetBoundRect() const { return m_bound; }
    Cy_SGNode* GetParent() const { return m_parent; }
    void SetParent(Cy_SGNode* parent) { m_parent = parent; }
    Cy_SGElement* GetElement() const { return m_element; }
    void SetElement(Cy_SGElement* element) { m_element = element; }
    int32_t GetScale() const { return m_scale; }
    int32_t GetOverflow() const { return m_overflow; }
    int32_t GetEnabled() const { return m_enabled; }
    int32_t GetFocused() const { return m_focused; }
    int32_t GetCulled() const { return m_culled; }
    void SetCulled(int32_t culled) { m_culled = culled; }
    Cy_Window* GetWindow() const { return m_window; }
    void SetWindow(Cy_Window* window) { m_window = window; }
    int32_t GetElementHandle() const { return m_elementHandle; }
    void SetElementHandle(int32_t handle) { m_elementHandle = handle; }
    int32_t GetHitArea() const { return m_hitArea; }
    void SetHitArea(int32_t area) { m_hitArea = area; }
    int32_t GetZIndex() const { return m_zIndex; }
    void SetZIndex(int32_t z) { m_zIndex = z; }
    int32_t IsUnlinked() const { return m_unlinked; }

protected:
    // The plain node's part of Destroy: the handle, the accessible object.
    void ReleaseOwnHandle();
    // Lets the accessible object go: its clients keep it as a husk.
    void ReleaseAccessible();

    // What the script thread reads to find and route a node (its kind, its
    // window, its handle, its link state) comes first; everything the
    // pre-render thread writes as it runs commands and renders (the tree,
    // the state, the rectangle) starts a cache line's width later, so
    // that the two threads do not trade one line back and forth. (Padding,
    // not alignment: nodes come from the ordinary heap.)
    _enumNodeType m_kind;
    int32_t m_elementHandle = 0;
    Cy_Window* m_window = nullptr;
    int32_t m_unlinked = 0;
    char m_scriptSideGap[64] = {};
    Cy_SGNode* m_parent = nullptr;
    Cy_SGElement* m_element = nullptr;
    int32_t m_visible = 1;
    int32_t m_enabled = 1;
    int32_t m_focused = 0;
    int32_t m_scale = 100;
    int32_t m_culled = 0;
    int32_t m_overflow = 0;
    int32_t m_hitArea = 0;
    int32_t m_zIndex = 0;
    int32_t m_accRole = 10;
    int32_t m_accEnabled = 1;
    Cy_Rect m_bound;
    Cy_XString m_accLabel;
    Cy_XString m_accDescription;
    int32_t m_accDescriptionLevel = 3;
    Cy_XString m_accValue;
    Cy_XString m_accHotKey;
    int32_t m_accState = 0;
    Cy_Accessible* m_accessible = nullptr;
};

// A new scaled copy of r by percent s: left and top truncated, right and
// bottom rounded half up (both towards zero).
LUMRT_API Cy_Rect CySGScaleRect(const Cy_Rect& r, int32_t s);
// r scaled around its own top-left corner.
LUMRT_API Cy_Rect CySGScaleRectSize(const Cy_Rect& r, int32_t s);
// (0, 0, w, h) with a negative size giving (w, .., 0, ..).
LUMRT_API Cy_Rect CySGSizeRect(int32_t width, int32_t height);
// Swaps right with left and bottom with top where they came out reversed.
LUMRT_API Cy_Rect CySGNormalize(Cy_Rect r);
inline bool CySGIsEmpty(const Cy_Rect& r) { return r.left >= r.right || r.top >= r.bottom; }
inline bool CySGContains(const Cy_Rect& r, const Cy_Point& p)
{
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}
inline bool CySGOverlaps(const Cy_Rect& a, const Cy_Rect& b)
{
    return !(a.left >= b.right || a.right <= b.left || a.top >= b.bottom || a.bottom <= b.top);
}

}  // namespace lumrt
