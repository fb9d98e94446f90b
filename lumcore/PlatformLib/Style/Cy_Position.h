// Position values. Cy_Position is where a component sits in pixels: a
// positioning kind ("absolute", or "fixed" to stay put while the form
// scrolls), the four edges as written and the rectangle they give.
// Cy_Position2 is the same placement as a form designer writes it: two of
// left, right and width and two of top, bottom and height, each in pixels
// or in percent of the form's client area; RecalcRect resolves it into the
// owner's Cy_Position.
//
// Coordinates are relative to the parent's client area; rectangles are
// left, top, right, bottom with right and bottom exclusive. Edge numbers
// of any size are accepted; arithmetic on them saturates at the 32-bit
// limits.
//
// Every member that changes a position (its kind, an edge, the rectangle,
// the owner) moves the style values' era once, after its last write;
// layout moves positions often, so the era moves with every move.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_PositionOwner.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <cstdint>

// "absolute" 2, "fixed" 3.
extern const Cy_StyleEnumInfo g_Enum_PositionType;

class Cy_Position : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Position)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_Position(Cy_PositionOwner* owner = nullptr);
    ~Cy_Position() override;
    // The edges are members: a copy would hold the original's.
    Cy_Position(const Cy_Position&) = delete;
    Cy_Position& operator=(const Cy_Position&) = delete;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // Keeps the value as it is.
    void Init() override {}
    // Edges unset and the rectangle empty; the kind stays.
    void SetDefault() override;
    int ChkDefault() const override;
    // "left top right bottom", or the kind and the four edges; -1 for fewer
    // than four parts, no edges for six or more.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The kind ("absolute" when none) and the four edges ("0" for none).
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(int64_t left, int64_t top, int64_t right, int64_t bottom);
    virtual void Init(int64_t, int64_t) {}
    // The rectangle, right and bottom raised to left and top when smaller.
    virtual void Init(const Cy_Rect& rect);
    virtual void Init(Cy_PositionOwner* owner);
    // The rectangle as given, and the edges from it. 0.
    int32_t SetValueRect(const Cy_Rect& rect);

    const Cy_Rect& GetRect() const { return m_rect; }
    Cy_Enum* GetStyle() const { return m_style; }
    Cy_Scalar* GetLeft() const { return m_edges[0]; }
    Cy_Scalar* GetTop() const { return m_edges[1]; }
    Cy_Scalar* GetRight() const { return m_edges[2]; }
    Cy_Scalar* GetBottom() const { return m_edges[3]; }
    Cy_PositionOwner* GetOwner() const { return m_owner; }

    int32_t set_style(const Cy_Variant& value);
    int32_t get_width(Cy_Variant& out) const;
    int32_t set_width(const Cy_Variant& value);
    int32_t get_height(Cy_Variant& out) const;
    int32_t set_height(const Cy_Variant& value);
    int32_t set_x(const Cy_Variant& value);
    int32_t set_y(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    enum Edge { Left, Top, Right, Bottom };
    // SetDefault without the change notice, for a member that writes on.
    void ResetEdges();
    int32_t EdgeInt(int edge) const;
    void SetEdgesFromRect();
    void RectFromEdges();
    int32_t SetEdge(int edge, const Cy_Variant& value);
    void UpdateOwner();

    Cy_ObjectPtrT<Cy_Enum> m_style;
    // The edges live inside the position: no script is ever handed one, and
    // every component has a position. Each keeps a count of its own, so the
    // holders below never free it; they are declared first so that they go
    // last.
    Cy_Scalar m_edgeValues[4];
    Cy_ObjectPtrT<Cy_Scalar> m_edges[4];  // left, top, right, bottom
    Cy_PositionOwner* m_owner = nullptr;
    Cy_Rect m_rect;
};

class Cy_Position2 : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Position2)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The six edges, in the order of their prefixes "l:" "t:" "r:" "b:"
    // "w:" "h:"; an edge's percent flag is 1 << (4 * edge).
    enum Edge { Left, Top, Right, Bottom, Width, Height, EdgeCount };

    explicit Cy_Position2(Cy_PositionOwner* owner = nullptr);
    ~Cy_Position2() override;
    Cy_Position2(const Cy_Position2&) = delete;
    Cy_Position2& operator=(const Cy_Position2&) = delete;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    // Keeps the value as it is.
    void Init() override {}
    // Edges unset and flags cleared; the kind stays.
    void SetDefault() override;
    int ChkDefault() const override;
    // Four or more parts "l:10px", "w:50%", ... (five: the kind first);
    // -1 for fewer than four. A text that leaves a direction open gives the
    // default placement.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // The kind, then the set edges in the order l, r, w, t, b, h.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    virtual void Init(Cy_PositionOwner* owner);

    // Resolves the edges against the form's client size into the owner's
    // Cy_Position.
    void RecalcRect();
    // The rectangle the edges give in a parent of the given size: the near
    // edge and the size, the far edge and the size winning over the near
    // edge; percentages rounded (round 1) or truncated (round 0).
    Cy_Rect ResolveRect(int32_t width, int32_t height, int round) const;

    // A variant that is empty, null or an empty text clears the edge (its
    // partner then fixed at its current size); 0x05000003 for a rejected
    // text.
    int32_t SetLeft(const Cy_Variant& value) { return SetEdge(Left, value); }
    int32_t SetTop(const Cy_Variant& value) { return SetEdge(Top, value); }
    int32_t SetRight(const Cy_Variant& value) { return SetEdge(Right, value); }
    int32_t SetBottom(const Cy_Variant& value) { return SetEdge(Bottom, value); }
    int32_t SetWidth(const Cy_Variant& value) { return SetEdge(Width, value); }
    int32_t SetHeight(const Cy_Variant& value) { return SetEdge(Height, value); }
    // Two edges at once, the third of their direction cleared.
    int32_t SetLeftWidth(const Cy_Variant& a, const Cy_Variant& b) { return SetPair(Left, Width, Right, a, b); }
    int32_t SetRightWidth(const Cy_Variant& a, const Cy_Variant& b) { return SetPair(Right, Width, Left, a, b); }
    int32_t SetLeftRight(const Cy_Variant& a, const Cy_Variant& b) { return SetPair(Left, Right, Width, a, b); }
    int32_t SetTopHeight(const Cy_Variant& a, const Cy_Variant& b) { return SetPair(Top, Height, Bottom, a, b); }
    int32_t SetBottomHeight(const Cy_Variant& a, const Cy_Variant& b) { return SetPair(Bottom, Height, Top, a, b); }
    int32_t SetTopBottom(const Cy_Variant& a, const Cy_Variant& b) { return SetPair(Top, Bottom, Height, a, b); }
    // A set edge as its text; an unset one, with flag and an owner, as its
    // current pixel amount; else an empty text. 0.
    int32_t GetLeft(Cy_Variant& out, int flag) const { return GetEdge(Left, out, flag); }
    int32_t GetTop(Cy_Variant& out, int flag) const { return GetEdge(Top, out, flag); }
    int32_t GetRight(Cy_Variant& out, int flag) const { return GetEdge(Right, out, flag); }
    int32_t GetBottom(Cy_Variant& out, int flag) const { return GetEdge(Bottom, out, flag); }
    int32_t GetWidth(Cy_Variant& out, int flag) const { return GetEdge(Width, out, flag); }
    int32_t GetHeight(Cy_Variant& out, int flag) const { return GetEdge(Height, out, flag); }
    // An edge in pixels (unit 0, truncated) or percent (unit 1); with
    // inPlace the edge is rewritten in that unit. 1; 0 for another unit or
    // name.
    int ConvToUnit(const Cy_XString& name, int unit, Cy_Variant& out, int inPlace);
    // 1 when the named edge (any case) is a percentage.
    int GetUnitIndex(const Cy_XString& name) const;

    Cy_Enum* GetStyle() const { return m_style; }
    // Read only: an edge written from outside would miss the percent flags
    // and the era.
    const Cy_Scalar* GetEdgeScalar(int edge) const { return m_edges[edge]; }
    uint32_t GetPercentFlags() const { return m_percent; }
    Cy_PositionOwner* GetOwner() const { return m_owner; }

    int32_t set_style(const Cy_Variant& value);

protected:
    void OnDestroy() override;

private:
    bool IsSet(int edge) const { return m_edges[edge] && !m_edges[edge]->ChkDefault(); }
    bool IsPercent(int edge) const { return (m_percent >> (4 * edge)) & 1; }
    // SetDefault without the change notice, for a member that writes on.
    void ResetEdges();
    void RecomputeFlags();
    void ClearEdge(int edge);
    void LoadDefaultPlacement();
    // The form's client size along the edge's direction; 0 without an
    // owner or a form.
    int32_t ClientExtent(int edge) const;
    // The edge resolved to pixels the way RecalcRect does (round 1) or
    // the designer's conversion does (round 0).
    int32_t PixelAmount(int edge, int32_t extent, int round = 1) const;
    // The edge's size as the owner's rectangle shows it now.
    int32_t CurrentAmount(int edge) const;
    int32_t SetEdge(int edge, const Cy_Variant& value);
    int32_t SetPair(int first, int second, int third, const Cy_Variant& a, const Cy_Variant& b);
    int32_t GetEdge(int edge, Cy_Variant& out, int flag) const;
    // What a script reads of an edge.
    int32_t GetEdgeNow(int edge, Cy_Variant& out) const { return GetEdge(edge, out, 0); }
    int32_t SetEdgeAndUpdate(int edge, const Cy_Variant& value);

    Cy_ObjectPtrT<Cy_Enum> m_style;
    // Kept inside as Cy_Position keeps its edges.
    Cy_Scalar m_edgeValues[EdgeCount];
    Cy_ObjectPtrT<Cy_Scalar> m_edges[EdgeCount];
    Cy_PositionOwner* m_owner = nullptr;
    uint32_t m_percent = 0;
};
