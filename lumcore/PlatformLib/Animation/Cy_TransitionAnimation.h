// Cy_TransitionAnimation, the script class "TransitionAnimation": shows
// the change of a component from one look to another. It photographs the
// component's canvas before and after the change (copies of the canvas's
// own bitmap) and, while it runs, paints instead of the canvas's content a
// frame that blends the two by the eased progress with one of five effects
// (fade, flip3d, cube3d, wipe, slide) in one of four directions.
//
// The change is made either by the script between beginTransition and
// endTransition, or described by items (a property path and a value each)
// that the animation applies itself when it runs.
#pragma once

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include "lumbase/value/Cy_ArrayObject.h"

#include <memory>

// One change a transition applies: a property path relative to the target
// and its new value.
class Cy_TransitionPropItem : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_TransitionPropItem)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TransitionPropItem() = default;
    Cy_TransitionPropItem(const Cy_XString& id, const Cy_Variant& value) : propid(id), propval(value) {}

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    int32_t get_propval(Cy_Variant& out) const;
    int32_t set_propval(const Cy_Variant& value);

    Cy_XString propid;
    Cy_Variant propval;

private:
    Cy_ClassObjectBasePtr m_classObject;
};

class Cy_TransitionPropItems : public Cy_ObjectArrayObject {
    CY_DECLARE_CLASS_OBJECT(Cy_TransitionPropItems)
public:
    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

private:
    Cy_ClassObjectBasePtr m_classObject;
};

// The transition types.
enum : int32_t {
    CY_TRANSITION_NONE = 0,
    CY_TRANSITION_FADE = 8,
    CY_TRANSITION_FLIP3D = 9,
    CY_TRANSITION_CUBE3D = 10,
    CY_TRANSITION_WIPE = 11,
    CY_TRANSITION_SLIDE = 12,
};

class Cy_TransitionAnimation : public Cy_Animation {
    CY_DECLARE_CLASS_OBJECT(Cy_TransitionAnimation)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TransitionAnimation();
    ~Cy_TransitionAnimation() override;

    const char* GetTypeName() const override;
    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    void Init() override;

    int32_t DoRun(Cy_Object* target) override;
    int32_t DoBeginTransition(Cy_Object* target) override;
    int32_t DoEndTransition(Cy_Object* target) override;
    void DoEndAnimation(Cy_Canvas* canvas) override;
    Cy_Animation* Clone() override;
    int32_t OnAnimation(const Cy_Object* sender, Cy_Object* info) override;

    int32_t get_type(Cy_Variant& out) const;
    int32_t set_type(const Cy_Variant& value);
    int32_t get_items(Cy_Variant& out) const;
    int32_t set_items(const Cy_Variant& value);
    int32_t get_onstart(Cy_Variant& out) const;
    int32_t get_onend(Cy_Variant& out) const;
    int32_t method_beginTransition(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_endTransition(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_cancelTransition(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t OnStartEvent();
    int32_t OnEndEvent();

    // Native item operations (no type test).
    int AddItem(Cy_TransitionPropItem* item);
    int InsertItem(int index, Cy_TransitionPropItem* item);
    int DeleteItem(int index);
    int GetItemCount() const;

    int32_t GetType() const { return m_type; }
    bool Is3D() const { return m_type == CY_TRANSITION_FLIP3D || m_type == CY_TRANSITION_CUBE3D; }
    const Cy_XString& GetDirection() const { return m_direction; }
    int GetShown() const { return m_shown; }
    void SetShown(int shown) { m_shown = shown; }
    Cy_CanvasOwnBitmap* GetBefore() const { return m_before.get(); }
    Cy_CanvasOwnBitmap* GetAfter() const { return m_after.get(); }
    void FreeSnapshots();

    // Draws one frame of the effect at progress p over the canvas: 1.
    // Missing snapshots draw nothing.
    int DrawEffect(Cy_Canvas& canvas, Cy_Painter& painter, double p);
    // A snapshot in full at the canvas origin, with the canvas's opacity.
    static void DrawSnapshot(Cy_Canvas& canvas, Cy_Painter& painter, Cy_CanvasOwnBitmap* snapshot);

private:
    Cy_TransitionPropItems* Items();
    int32_t Snapshot(Cy_Object* argument, std::unique_ptr<Cy_CanvasOwnBitmap>& into);
    void ApplyItems(Cy_Object* target);

    int32_t m_started = 0;
    int32_t m_shown = 1;
    int32_t m_type = CY_TRANSITION_NONE;
    Cy_XString m_direction;
    std::unique_ptr<Cy_CanvasOwnBitmap> m_before;
    std::unique_ptr<Cy_CanvasOwnBitmap> m_after;
    Cy_ObjectPtrT<Cy_TransitionPropItems> m_items;
    mutable Cy_AnimationEvents m_events;
};
