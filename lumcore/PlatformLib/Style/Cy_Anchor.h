// Cy_Anchor: the sides of its parent a component keeps its distance to
// when the parent changes size (any of left, top, right and bottom, or
// all, or none). The sides are boolean parts that scripts read and write;
// a change makes the component re-derive its designer position at once.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_Component;
struct Cy_Rect;

class Cy_Anchor : public Cy_PropertyValue_Interface {
    CY_DECLARE_STYLE_VALUE(Cy_Anchor)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The owner is kept only when it is a component.
    explicit Cy_Anchor(Cy_VisualObject* owner = nullptr);
    ~Cy_Anchor() override;

    using Cy_PropertyValue_Interface::Load;
    using Cy_PropertyValue_Interface::Save;
    using Cy_PropertyValue_Interface::Init;
    void SetDefault() override;
    int ChkDefault() const override;
    // Words in any order and case: the side names, "all" (which ends the
    // text) and "none"; other words are ignored. Once a side is named, the
    // sides not named are false. 0; -1 for a text of blanks.
    int32_t Load(const Cy_XString& text, const Cy_XString& separator) override;
    // "all", "none", or the true sides in the order left, top, right,
    // bottom; empty in the default state.
    int32_t Save(Cy_XString& out, const Cy_XString& separator) const override;
    void OnDestroy() override;
    virtual void Init(const Cy_XString& text, const Cy_Rect& rect, Cy_VisualObject* owner);
    virtual void Init(const Cy_XString& text, Cy_VisualObject* owner);
    virtual void Init(Cy_VisualObject* owner);

    // 1 when the named side (case ignored) is set and true.
    int GetValue(const char* side) const;
    // The side as anchoring moves by it: a side at its default counts as
    // true for left and top and false for right and bottom.
    int GetEffectiveValue(const char* side) const;
    // The container rectangle the last anchoring pass measured against.
    Cy_Rect GetParentRect() const;
    void SetParentRect(const Cy_Rect& rect);
    Cy_Component* GetOwner() const { return m_owner; }

    int32_t get_left(Cy_Variant& out) const;
    int32_t set_left(const Cy_Variant& value);
    int32_t get_top(Cy_Variant& out) const;
    int32_t set_top(const Cy_Variant& value);
    int32_t get_right(Cy_Variant& out) const;
    int32_t set_right(const Cy_Variant& value);
    int32_t get_bottom(Cy_Variant& out) const;
    int32_t set_bottom(const Cy_Variant& value);

private:
    enum Side { Left, Top, Right, Bottom, SideCount };
    void TakeOwner(Cy_VisualObject* owner);
    // SetDefault's and Load's work without the era's move, which their
    // callers make once the whole change is done.
    void ResetSides();
    int32_t ReadText(const Cy_XString& text, const Cy_XString& separator);
    void KeepRect(const Cy_Rect& rect);
    bool IsTrue(Side side) const;
    int32_t SetSide(Side side, const Cy_Variant& value);

    int32_t m_rect[4] = {0, 0, 0, 0};
    Cy_Component* m_owner = nullptr;
    Cy_ObjectPtrT<Cy_Boolean> m_sides[SideCount];
};
