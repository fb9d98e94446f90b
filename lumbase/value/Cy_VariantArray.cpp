// The value array's script members and the variable list's identity.
#include "lumbase/value/Cy_VariantArray.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "value/Cy_ArrayScript_p.h"

#include <cstring>

using namespace lum::arrayscript;

namespace {

constexpr _MAP_OBJPROP_INFO kLengthProperty[] = {
    CyPropRow<&Cy_ArrayObject::get_length>("length", 101, 0, "length"),
};

// The first two rows name the base class's members, yet calls reach the overrides below, because a
// pointer to a virtual member dispatches on the object's own type.
constexpr _MAP_OBJMETHOD_INFO kVariantArrayMethods[] = {
    CyMethodRow<&Cy_ArrayObject::method_get_item>("get_item", "get_item(idx)", 201, 1),
    CyMethodRow<&Cy_ArrayObject::method_set_item>("set_item", "set_item(idx, value)", 201, 2),
    CyMethodRow<&Cy_VariantArrayObject::method_clear>("clear", "clear()", 202, 0),
    CyMethodRow<&Cy_VariantArrayObject::method_add>("add", "add(value)", 203, 1),
    CyMethodRow<&Cy_VariantArrayObject::method_insert>("insert", "insert(idx, value)", 204, 2),
    CyMethodRow<&Cy_VariantArrayObject::method_delete>("delete", "delete(idx)", 205, 1),
    CyMethodRow<&Cy_VariantArrayObject::method_descendant>("descendant", "descendant(ypename)", 206, 1),
};

bool Is(const char* text, const char* word)
{
    return std::strcmp(text, word) == 0;
}

// Whether a value answers to a kind name of "descendant" (case-sensitive).
bool IsOfKind(const Cy_Variant& element, const char* kind)
{
    // A BYREF element is judged by the value it points at, so it never falls to the default case
    // while it has a target.
    const Cy_Variant& value = element.Deref();
    switch (value.GetTag()) {
    case CY_VT_EMPTY:
    case CY_VT_NULL:
        return Is(kind, "empty") || Is(kind, "null");
    case CY_VT_BOOLEAN:
        return Is(kind, "boolean");
    case CY_VT_INT32:
        return Is(kind, "number") || Is(kind, "int");
    case CY_VT_DOUBLE:
        return Is(kind, "number") || Is(kind, "float") || Is(kind, "double");
    case CY_VT_STRING:
        return Is(kind, "string");
    case CY_VT_OBJECT: {
        const Cy_Object* object = value.GetObjectRaw();
        // A typed null also arrives here as a null pointer, so it matches no kind, neither
        // "object" nor "null".
        if (!object)
            return false;
        // Tested before the general object case: a function answers to "function" alone, not to
        // "object" or to a class name.
        if (object->IsInstanceOf("JFunctionObject") == 1)
            return Is(kind, "function");
        return Is(kind, "object") || object->IsInstanceOf(kind) == 1;
    }
    case CY_VT_ARRAY:
    case CY_VT_DATE:
        return Is(kind, "object");
    case CY_VT_DECIMAL:
        return Is(kind, "decimal");
    // What is left, such as a BLOB, matches no kind name.
    default:
        return false;
    }
}

}  // namespace

CY_IMPLEMENT_ARRAY_TYPE(Cy_VariantArrayObject, "VariantArray")
CY_IMPLEMENT_MEMBER_MAPS(Cy_VariantArrayObject, Cy_ArrayObject, kLengthProperty, kVariantArrayMethods)

int32_t Cy_VariantArrayObject::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_NOT_FOUND;
    // An empty or null index is no error: result keeps what it held and the call succeeds.
    if (!args[0].IsEmptyOrNull())
        result.Set(GetAt(args[0].ToInt32()));
    return CY_OK;
}

int32_t Cy_VariantArrayObject::method_set_item(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc != 2 || !args)
        return CY_NOT_FOUND;
    if (args[0].IsEmptyOrNull())
        return CY_E_INVALID_ASSIGNMENT;
    // Copying a BYREF would keep it a BYREF, tying the element to a variable somebody else owns;
    // Deref stores the present value instead.
    SetAt(args[0].ToInt32(), args[1].Deref());
    return CY_OK;
}

int32_t Cy_VariantArrayObject::method_clear(const Cy_Variant*, int, Cy_Variant&)
{
    RemoveAll();
    return CY_OK;
}

int32_t Cy_VariantArrayObject::method_add(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_NOT_FOUND;
    const int index = Add(args[0].Deref());
    if (index >= 0)
        result.Set(static_cast<int32_t>(index));
    return CY_OK;
}

int32_t Cy_VariantArrayObject::method_insert(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args)
        return CY_NOT_FOUND;
    const int position = InsertAt(args[0].ToInt32(), args[1].Deref());
    if (position < 0)
        return CY_NOT_FOUND;
    result.Set(static_cast<int32_t>(position));
    return CY_OK;
}

int32_t Cy_VariantArrayObject::method_delete(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if ((argc != 1 && argc != 2) || !args)
        return CY_NOT_FOUND;
    // The count is optional: delete(2) removes one element at index 2, delete(2, 3) asks for three
    // from there.
    const int n = argc == 2 ? args[1].ToInt32() : 1;
    result.SetBoolean(RemoveAt(args[0].ToInt32(), n));
    return CY_OK;
}

int32_t Cy_VariantArrayObject::method_descendant(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_XString kind = args[0].ToString();
    Cy_VariantArray matches;
    // Created before the search, so that no match still gives an empty array.
    if (!matches.Create())
        return CY_E_INTERNAL;
    // The result is set only after the whole pass, so running out of memory midway leaves it
    // untouched.
    for (const Cy_Variant& element : *this)
        if (IsOfKind(element, kind.GetString()) && matches.Add(element.Deref()) < 0)
            return CY_E_INTERNAL;
    result.Set(matches);
    return CY_OK;
}

CY_IMPLEMENT_ARRAY_TYPE(Cy_VariableArrayObject, "VariableArray")

void Cy_VariableArrayObject::operator delete(Cy_VariableArrayObject* list, std::destroying_delete_t) noexcept
{
    // A destroying delete receives the list still alive and must run the destructor itself. The
    // room pointer is a member of the list, so it is read first.
    Cy_VariableArrayRoom* const room = list->m_room.room;
    list->~Cy_VariableArrayObject();
    if (!room) {
        Cy_CachedStorage::Free(list, sizeof(Cy_VariableArrayObject));
        return;
    }
    // The owner may be going on another thread at the same time: whichever
    // of the two clears its bit last gives the block back (the list's bit
    // is set until now, so clearing it is a subtraction).
    const uint8_t kListLives = Cy_VariableArrayRoom::kListLives;
    // fetch_sub returns the bits as they were: 3 means the owner still lives and will free the
    // block, 2 means it has gone and the block is freed here. After a 3 the room must not be
    // touched again, since the owner may free it at any moment.
    if (room->holders.fetch_sub(kListLives, std::memory_order_acq_rel) == kListLives)
        Cy_CachedStorage::Free(room->block, room->blockBytes);
}

// Call only when EndsWithOwner has returned true: the room is used without a null check, and the
// remaining count is never released.
void Cy_VariableArrayObject::EndWithOwner(Cy_VariableArrayObject* list)
{
    Cy_VariableArrayRoom* const room = list->m_room.room;
    list->~Cy_VariableArrayObject();
    // With no other holder, a plain store can replace the atomic subtraction. It leaves only the
    // owner's bit, so OwnerLeaves then returns true from its load alone and the owner frees the
    // block.
    room->holders.store(Cy_VariableArrayRoom::kOwnerLives, std::memory_order_relaxed);
}

// The shared instance, with an empty name and an EMPTY value, that Cy_TraitT<Cy_Variable>::Null()
// returns by reference.
const Cy_Variable Cy_Variable::_CyNullVariable{};
