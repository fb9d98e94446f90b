// The composite animation: its items, the run in finishing order, stop and
// the refusal of cycles.
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Keeps a composite's items in a collection made on first use and passes creation, run, stop and
// end calls on to them. AddItem, InsertItem and set_items put new items through the same test,
// WouldHoldItself, which searches nested composites down to this depth. The script methods only
// check and convert their arguments before calling the native operations. The lifecycle methods
// share m_walking through a WalkGuard, so a walk that comes back to a composite it is already
// inside turns round there instead of recursing.
constexpr int kMaxNesting = 256;

constexpr auto kCompositeProps = std::to_array<_MAP_OBJPROP_INFO>({
    [] {
        _MAP_OBJPROP_INFO row = CyPropRow<&Cy_CompositeAnimation::get_items, &Cy_CompositeAnimation::set_items>(
            "items", 101, 0x2000, "Items Contents Property", "", 8);
        row.info.valueType = 0x6c;
        // Must stay the same text as the name the items class is published under below.
        row.info.typeName = "CompositeAnimationItems";
        // The design tools' edit type of an item collection, as the
        // component libraries' collection rows carry it.
        row.info.typeCode = 108;
        return row;
    }(),
});

// The last number of each row agrees with the argument count its method checks for, so change the
// two together.
constexpr auto kCompositeMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_CompositeAnimation::method_addItem>("addItem", "addItem(objItem)", 0, 1),
    CyMethodRow<&Cy_CompositeAnimation::method_deleteItem>("deleteItem", "deleteItem(nIndex)", 0, 1),
    CyMethodRow<&Cy_CompositeAnimation::method_insertItem>("insertItem", "insertItem(nIndex,objItem)", 0, 2),
    CyMethodRow<&Cy_CompositeAnimation::method_getItemCount>("getItemCount", "getItemCount()", 0, 0),
});

// Gives null both for a value without an object and for an object of another class; the script
// methods report either case as a wrong argument class.
Cy_Animation* AsAnimation(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Animation::_TypeCode()) ? static_cast<Cy_Animation*>(object) : nullptr;
}

// Marks a composite as being walked for the length of a scope; false when
// it already was (the walk came round to it again).
class WalkGuard {
public:
    // The old flag is read into m_entered before the body sets it, so a second guard on the same
    // composite sees true and reports that it did not enter.
    explicit WalkGuard(bool& flag) : m_flag(flag), m_entered(!flag) { m_flag = true; }
    ~WalkGuard()
    {
        // Only the guard that entered clears the flag; an inner guard doing so would open the
        // composite again while the outer walk is still running.
        if (m_entered)
            m_flag = false;
    }
    bool Entered() const { return m_entered; }

private:
    bool& m_flag;
    bool m_entered;
};

}  // namespace

// --- the items object ----------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_CompositeAnimationItems, Cy_ObjectArrayObject, 0)

const char* Cy_CompositeAnimationItems::GetTypeName() const { return _TypeName(); }
const char* Cy_CompositeAnimationItems::GetItemTypeName() const { return Cy_Animation::_TypeName(); }

// The collection can hold objects that are not animations, so the class is tested before the cast
// and callers must expect null at a valid index.
Cy_Animation* Cy_CompositeAnimationItems::GetAnimationAt(int index) const
{
    Cy_Object* object = GetObjectAt(index);
    return object && object->IsInstanceOf(Cy_Animation::_TypeCode()) ? static_cast<Cy_Animation*>(object) : nullptr;
}

// --- the composite --------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_CompositeAnimation, Cy_Animation, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CompositeAnimation, Cy_Animation, kCompositeProps, kCompositeMethods)

Cy_CompositeAnimation::Cy_CompositeAnimation() = default;

Cy_CompositeAnimation::~Cy_CompositeAnimation()
{
    m_items.Release();
    m_reserved.Release();
}

const char* Cy_CompositeAnimation::GetTypeName() const { return _TypeName(); }

// Creates the collection on first need and gives it its class object before storing it. Code that
// only reads goes through m_items directly and treats a missing collection as empty.
Cy_CompositeAnimationItems* Cy_CompositeAnimation::Items()
{
    if (!m_items) {
        Cy_CompositeAnimationItems* items = new Cy_CompositeAnimationItems;
        if (!items)
            return nullptr;
        items->SetClassObjectBase(Cy_CompositeAnimationItems::GetClassObject());
        m_items = items;
    }
    return m_items.Get();
}

int Cy_CompositeAnimation::GetItemCount() const { return m_items ? m_items->GetCount() : 0; }

Cy_Animation* Cy_CompositeAnimation::GetItem(int index) const
{
    return m_items ? m_items->GetAnimationAt(index) : nullptr;
}

// Searches depth first, comparing each item before descending into it. It is const and cannot use
// the walking flag, so the depth count is what ends the search in a cycle.
bool Cy_CompositeAnimation::HoldsWithin(const Cy_Animation* animation, int depth) const
{
    // Past the depth limit the answer is true, so an item nested too deeply to be checked is
    // refused like one that closes a cycle. Without a collection the answer is false.
    if (!m_items || depth > kMaxNesting)
        return depth > kMaxNesting;
    for (int i = 0; i < m_items->GetCount(); ++i) {
        const Cy_Animation* item = m_items->GetAnimationAt(i);
        if (!item)
            continue;
        if (item == animation)
            return true;
        if (item->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()) &&
            static_cast<const Cy_CompositeAnimation*>(item)->HoldsWithin(animation, depth + 1))
            return true;
    }
    return false;
}

bool Cy_CompositeAnimation::Holds(const Cy_Animation* animation) const { return HoldsWithin(animation, 0); }

// An item is refused when it is this composite or a composite that holds
// it: the composite would then run, stop and create itself forever.
bool Cy_CompositeAnimation::WouldHoldItself(const Cy_Animation* item) const
{
    // The item is used without a null test here; callers check it first.
    if (item == this)
        return true;
    return item->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()) &&
           static_cast<const Cy_CompositeAnimation*>(item)->Holds(this);
}

// The same animation may be added twice; only a missing item or a cycle is refused.
int Cy_CompositeAnimation::AddItem(Cy_Animation* item)
{
    if (!item || WouldHoldItself(item))
        return -1;
    Cy_CompositeAnimationItems* items = Items();
    return items ? items->Add(Cy_ObjectPtr(item)) : -1;
}

int Cy_CompositeAnimation::InsertItem(int index, Cy_Animation* item)
{
    if (!item || WouldHoldItself(item))
        return -1;
    Cy_CompositeAnimationItems* items = Items();
    // A negative index inserts at the front, while one past the end is handed to the collection as
    // it is.
    return items ? items->InsertAt(index < 0 ? 0 : index, Cy_ObjectPtr(item)) : -1;
}

int Cy_CompositeAnimation::DeleteItem(int index)
{
    if (!m_items || index < 0 || index >= m_items->GetCount())
        return -1;
    return m_items->RemoveAt(index, 1);
}

// --- script members -----------------------------------------------------------------------

int32_t Cy_CompositeAnimation::get_items(Cy_Variant& out) const
{
    // Reading the property creates the collection if needed, so a script can fill the items of a
    // new composite through it; the const_cast allows for that.
    Cy_CompositeAnimationItems* items = const_cast<Cy_CompositeAnimation*>(this)->Items();
    out.SetObjectValue(items, 0);
    return 0;
}

// A value of the wrong class is ignored and still returns 0, so the script sees no error.
int32_t Cy_CompositeAnimation::set_items(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_CompositeAnimationItems::_TypeCode()))
        return 0;
    auto* items = static_cast<Cy_CompositeAnimationItems*>(object);
    // Each item is tested before the assignment, so one refused item leaves the old collection
    // fully in place. Entries that are not animations are passed over.
    for (int i = 0; i < items->GetCount(); ++i)
        if (const Cy_Animation* item = items->GetAnimationAt(i); item && WouldHoldItself(item))
            return 0;
    // The collection is taken over as an object, not copied item by item, so later changes to it
    // show in this composite.
    m_items = items;
    return 0;
}

int32_t Cy_CompositeAnimation::method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_ANIM_E_ARGUMENT_COUNT;
    Cy_Animation* item = AsAnimation(args[0]);
    if (!item)
        return CY_ANIM_W_ARGUMENT_CLASS;
    // A refused item is no script error: the call succeeds and its result is -1.
    result.Set(int32_t(AddItem(item)));
    return 0;
}

int32_t Cy_CompositeAnimation::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_ANIM_E_ARGUMENT_COUNT;
    result.Set(int32_t(DeleteItem(args[0].ToInt32())));
    return 0;
}

int32_t Cy_CompositeAnimation::method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_ANIM_E_ARGUMENT_COUNT;
    // The item is the second argument here and is checked before the index in the first is
    // converted.
    Cy_Animation* item = AsAnimation(args[1]);
    if (!item)
        return CY_ANIM_W_ARGUMENT_CLASS;
    result.Set(int32_t(InsertItem(args[0].ToInt32(), item)));
    return 0;
}

int32_t Cy_CompositeAnimation::method_getItemCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(GetItemCount()));
    return 0;
}

// --- lifecycle and running -------------------------------------------------------------------

int32_t Cy_CompositeAnimation::OnCreated()
{
    WalkGuard guard(m_walking);
    if (!guard.Entered())
        return -1;
    // Items are created before the composite itself, and what they return does not affect the
    // result.
    for (int i = 0; i < GetItemCount(); ++i)
        if (Cy_Animation* item = GetItem(i))
            item->RunOnCreated();
    return Cy_Animation::OnCreated();
}

int32_t Cy_CompositeAnimation::DoRun(Cy_Object* target)
{
    WalkGuard guard(m_walking);
    if (!guard.Entered())
        return -1;
    // Collects the items first, so starting them works from this list and not from a collection
    // that may change meanwhile.
    std::vector<Cy_ObjectPtrT<Cy_Animation>> order;
    for (int i = 0; i < GetItemCount(); ++i) {
        Cy_Animation* item = GetItem(i);
        if (!item)
            continue;
        // The defaults must be filled in before sorting, as the finishing times depend on them.
        // Zero counts as missing: with a composite of duration 1000 and start 200, an item with 0
        // and 0 ends at 1200 and runs after one with 300 and 500, which ends at 800.
        if (item->GetDuration() <= 0)
            item->SetDuration(m_duration);
        if (item->GetStartTime() <= 0)
            item->SetStartTime(m_startTime);
        if (!item->GetEasing())
            item->SetEasing(m_easing);
        order.emplace_back(item);
    }
    auto endTime = [](const Cy_ObjectPtrT<Cy_Animation>& item) {
        // Widened to 64 bits so that two large values cannot overflow the sum. A nested composite
        // is placed by its own duration and start time, not by those of its items.
        return int64_t(item->GetDuration()) + item->GetStartTime();
    };
    // The stable sort keeps items that finish together in collection order.
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto& a, const auto& b) { return endTime(a) < endTime(b); });
    // The first item to return -1 ends the run; items already started are left running and the
    // later ones are not started. A nested composite met again in a cycle also returns -1 and so
    // ends the whole run.
    for (const auto& item : order)
        if (item->DoRun(target) == -1)
            return -1;
    return 0;
}

void Cy_CompositeAnimation::DoStop(Cy_Object* target)
{
    WalkGuard guard(m_walking);
    if (!guard.Entered())
        return;
    // The pointer holds the item while it stops, and the count is read again each round in case
    // stopping changes the collection.
    for (int i = 0; i < GetItemCount(); ++i)
        if (Cy_ObjectPtrT<Cy_Animation> item = GetItem(i))
            item->DoStop(target);
}

// A composite is never begun on a canvas itself: its items run as clones
// of their own. Ending it on a canvas ends what its items run there.
void Cy_CompositeAnimation::DoEndAnimation(Cy_Canvas* canvas)
{
    {
        WalkGuard guard(m_walking);
        if (!guard.Entered())
            return;
        // Without a canvas or a component on it no item is stopped, but the clone is still
        // finished below.
        Cy_Object* component = canvas ? Cy_ComponentLookup::Get().AsObject(canvas->GetComponent()) : nullptr;
        for (int i = 0; i < GetItemCount(); ++i)
            if (Cy_ObjectPtrT<Cy_Animation> item = GetItem(i); item && component)
                item->DoStop(component);
    }
    // The guard's scope has closed by now, so it clears m_walking before the clone is given up,
    // and nothing in this object is touched after FinishClone.
    if (m_origin) {
        m_origin->DelClone(this);
        m_origin = nullptr;
        FinishClone();
    }
}

CY_PUBLISH_CLASS(Platform, 9, "CompositeAnimationItems", Cy_CompositeAnimationItems, 0, CY_CLASSGROUP_SUBOBJECT)
CY_PUBLISH_CLASS(Platform, 10, "CompositeAnimation", Cy_CompositeAnimation, 0, CY_CLASSGROUP_ANIMATION)
