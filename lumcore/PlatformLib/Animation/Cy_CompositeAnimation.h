// Cy_CompositeAnimation, the script class "CompositeAnimation": groups
// animations of any kind and starts them together on one target. It has no
// step of its own; run starts every item in the order in which they will
// finish, so that items finishing first are also stepped first. The
// composite's duration, starttime and easing are defaults for items that
// lack them, and stay on the items once given.
//
// A composite never holds itself, directly or through other composites:
// adding such an item is refused, and every walk over the items stops at a
// composite it is already inside (items can also be changed through the
// items object itself).
#pragma once

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"

class Cy_CompositeAnimationItems : public Cy_ObjectArrayObject, public Cy_ItemCollection {
    CY_DECLARE_CLASS_OBJECT(Cy_CompositeAnimationItems)
public:
    const char* GetTypeName() const override;
    // The animation base's type name: items may be animations of any kind
    // (the kinds a tool offers are its own choice).
    const char* GetItemTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    // The item at an index when it is an animation, else null.
    Cy_Animation* GetAnimationAt(int index) const;

private:
    Cy_ClassObjectBasePtr m_classObject;
};

class Cy_CompositeAnimation : public Cy_Animation {
    CY_DECLARE_CLASS_OBJECT(Cy_CompositeAnimation)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_CompositeAnimation();
    ~Cy_CompositeAnimation() override;

    const char* GetTypeName() const override;
    int32_t OnCreated() override;
    int32_t DoRun(Cy_Object* target) override;
    void DoStop(Cy_Object* target) override;
    void DoEndAnimation(Cy_Canvas* canvas) override;

    // Native item operations (no type test): the index of the new item,
    // or -1 when the item is missing or would make the composite hold
    // itself. DeleteItem: 1, or -1 for a bad index or no items.
    [[nodiscard]] int AddItem(Cy_Animation* item);
    int InsertItem(int index, Cy_Animation* item);
    int DeleteItem(int index);
    int GetItemCount() const;
    Cy_Animation* GetItem(int index) const;

    // Whether this composite holds animation, directly or inside composite
    // items.
    bool Holds(const Cy_Animation* animation) const;

    int32_t get_items(Cy_Variant& out) const;
    int32_t set_items(const Cy_Variant& value);
    int32_t method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_CompositeAnimationItems* Items();
    bool WouldHoldItself(const Cy_Animation* item) const;
    bool HoldsWithin(const Cy_Animation* animation, int depth) const;

    Cy_ObjectPtrT<Cy_CompositeAnimationItems> m_items;
    Cy_ObjectPtr m_reserved;
    // Set while a walk over the items runs through this composite.
    bool m_walking = false;
};
