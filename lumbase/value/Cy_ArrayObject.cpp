// The object arrays' script members, text forms and teardown; the integer
// index list; type names and null elements of the named-item arrays.
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"
#include "value/Cy_ArrayScript_p.h"

#include <cmath>
#include <utility>

using namespace lum::arrayscript;

Cy_ItemCollection::~Cy_ItemCollection() = default;

// --- tables ------------------------------------------------------------------------------

namespace {

// Both object arrays publish this one table, so a row added here shows up in each of their member
// maps.
constexpr _MAP_OBJPROP_INFO kLengthProperty[] = {
    CyPropRow<&Cy_ArrayObject::get_length>("length", 101, 0, "length"),
};

// get_item and set_item are named through Cy_ArrayObject because both are virtual there: a call
// through that member pointer reaches the override of the actual array. The other rows name this
// class, which declares those methods itself.
constexpr _MAP_OBJMETHOD_INFO kObjectArrayMethods[] = {
    CyMethodRow<&Cy_ArrayObject::method_get_item>("get_item", "get_item(idx)", 201, 1),
    CyMethodRow<&Cy_ArrayObject::method_set_item>("set_item", "set_item(idx, value)", 201, 2),
    CyMethodRow<&Cy_ObjectArrayObject::method_clear>("clear", "clear()", 202, 0),
    CyMethodRow<&Cy_ObjectArrayObject::method_add>("add", "add(value)", 203, 1),
    CyMethodRow<&Cy_ObjectArrayObject::method_insert>("insert", "insert(idx, value)", 204, 2),
    CyMethodRow<&Cy_ObjectArrayObject::method_delete>("delete", "delete(idx)", 205, 1),
    CyMethodRow<&Cy_ObjectArrayObject::method_descendant>("descendant", "descendant(ypename)", 206, 1),
};

// The numbers are not interchangeable with the table above: 204 is insert there but delete here,
// and add takes an id as well as a value. A hash array publishes no insert.
constexpr _MAP_OBJMETHOD_INFO kObjectHashArrayMethods[] = {
    CyMethodRow<&Cy_ArrayObject::method_get_item>("get_item", "get_item(idx)", 201, 1),
    CyMethodRow<&Cy_ArrayObject::method_set_item>("set_item", "set_item(idx, value)", 201, 2),
    CyMethodRow<&Cy_ObjectHashArrayObject::method_clear>("clear", "clear()", 202, 0),
    CyMethodRow<&Cy_ObjectHashArrayObject::method_add>("add", "add(id, value)", 203, 2),
    CyMethodRow<&Cy_ObjectHashArrayObject::method_delete>("delete", "delete(idx)", 204, 1),
    CyMethodRow<&Cy_ObjectHashArrayObject::method_descendant>("descendant", "descendant(ypename)", 206, 1),
};

// The text forms of both object arrays: each non-null element's text (its
// own, or "[object Type]" when it gives none), a comma after every position
// but the last, null elements adding nothing.
template <class OBJECT_AT>
void JoinObjectTexts(Cy_XString& out, int count, OBJECT_AT objectAt, const char* locale, bool withLocale)
{
    // The text is gathered here and assigned to out only after the loop, so out keeps its former
    // value while the elements are being converted. Elements A, null, B give "A,B"; A, null gives
    // "A,", because the comma depends on the position and not on what follows.
    Cy_XString text;
    for (int i = 0; i < count; ++i) {
        const Cy_Object* object = objectAt(i);
        if (!object)
            continue;
        Cy_XString part;
        const int converted = withLocale ? object->ConvToLocaleString(part, locale) : object->ConvToString(part);
        if (converted == 0) {
            // A conversion result of 0 means the element gave no text; the assignment replaces
            // whatever it may have left in part.
            part = "[object ";
            part += object->GetTypeName();
            part += "]";
        }
        text += part;
        if (i != count - 1)
            text += ",";
    }
    out = text;
}

}  // namespace

// --- Cy_ObjectArrayObject --------------------------------------------------------------

CY_IMPLEMENT_ARRAY_TYPE(Cy_ObjectArrayObject, "ObjectArray")
CY_IMPLEMENT_MEMBER_MAPS(Cy_ObjectArrayObject, Cy_ArrayObject, kLengthProperty, kObjectArrayMethods)

void Cy_ObjectArrayObject::FromObject(const Cy_Object* other)
{
    // The cast yields null both for a null argument and for another kind of object, and then this
    // array is left as it was. The test against this matters because RemoveAll would otherwise
    // empty the source before it is copied.
    const auto* source = dynamic_cast<const Cy_ObjectArrayObject*>(other);
    if (!source || source == this)
        return;
    RemoveAll();
    // No result to report through: when memory runs out the array stays empty.
    (void)Copy(*source);
}

int Cy_ObjectArrayObject::ConvToString(Cy_XString& out) const
{
    JoinObjectTexts(out, GetCount(), [this](int i) { return GetObjectAt(i); }, nullptr, false);
    return 1;
}

int Cy_ObjectArrayObject::ConvToLocaleString(Cy_XString& out, const char* locale) const
{
    JoinObjectTexts(out, GetCount(), [this](int i) { return GetObjectAt(i); }, locale, true);
    return 1;
}

int Cy_ObjectArrayObject::GetNextEnumerable(int index, Cy_XString& name, int) const
{
    // The caller starts with -1 and passes back each returned position until it gets -2. With
    // three elements the calls go -1 to 0, 0 to 1, 1 to 2, and 2 to -2. A null element clears the
    // name but still returns its position, so the walk goes on past it.
    if (index >= -1 && index < m_nCount - 1) {
        const int position = index + 1;
        if (GetObjectAt(position))
            name = Cy_XString::FromInteger(position);
        else
            name.Release();
        return position;
    }
    name.Release();
    return -2;
}

void Cy_ObjectArrayObject::OnDestroy()
{
    // Elements torn down may reach back into this array: walk a snapshot.
    // Without memory for one, the elements themselves become the snapshot,
    // and the array reads as empty while they are torn down.
    Cy_ObjectPtrArrayT<Cy_Object> elements;
    // A negative result from Copy is the out-of-memory case. The move takes over the storage
    // already held, so it needs no new block.
    if (elements.Copy(*this) < 0)
        elements = std::move(static_cast<Cy_ObjectPtrArrayT<Cy_Object>&>(*this));
    for (const Cy_ObjectPtr& element : elements)
        if (element) {
            // Destroy comes before the parent is cleared, so an element can still reach its parent
            // while it is being torn down.
            element->Destroy();
            element->SetParentObject(nullptr);
        }
    // Releases the references held by the array itself, along with anything put into it during the
    // teardown. The snapshot drops its own when the function returns.
    RemoveAll();
}

namespace {

// The (n + 1)-th non-null element named name, counting in order, or -1.
int NthNamed(const Cy_ObjectPtrArrayT<Cy_Object>& array, const char* name, double n)
{
    // n is compared while still a double, so a huge value such as 1e300 is turned away before the
    // cast to int, which would be undefined for it. Callers have already refused negative and
    // non-finite values.
    if (n >= array.GetCount())
        return -1;
    int remaining = static_cast<int>(n);
    // For elements named a, b, a and n = 1, the match at 0 lowers remaining from 1 to 0 and the
    // match at 2 is returned. A fraction in n is cut off by the cast, so 1.5 acts as 1.
    for (int i = array.IndexOfName(name); i >= 0; i = array.IndexOfName(name, i + 1))
        if (remaining-- == 0)
            return i;
    return -1;
}

// A number that is no index and a position without an object both end as NULL. A name lookup with
// one argument gives the empty value instead, so scripts can tell the two apart.
void SetElementOrNull(const Cy_ObjectPtrArrayT<Cy_Object>& array, double number, Cy_Variant& result)
{
    int index = 0;
    Cy_Object* object = ToIndex(number, index) ? array.GetObjectAt(index) : nullptr;
    if (object)
        result.SetObject(object, 0);
    else
        result.SetNULL();
}

}  // namespace

// Takes a key and, optionally, which of several equally named elements is wanted, counted from 0.
// The key is a position when it is a number or a string that reads as an integer, and a name when
// it is any other string.
int32_t Cy_ObjectArrayObject::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if ((argc != 1 && argc != 2) || !args)
        return CY_NOT_FOUND;
    const Cy_Variant& key = args[0].Deref();
    if (key.IsEmptyOrNull() || (argc == 2 && args[1].IsEmptyOrNull())) {
        SetEmpty(result);
        return CY_OK;
    }
    const bool isString = key.GetTag() == CY_VT_STRING;
    const double number = key.ToDouble();
    // The string "2" is therefore a position here, while method_set_item treats every string as a
    // name. A number such as 1.5 is not a name either and goes to SetElementOrNull.
    const bool isName = isString && !IsFiniteInteger(number);

    if (argc == 1) {
        if (!isName) {
            SetElementOrNull(*this, number, result);
            return CY_OK;
        }
        const Cy_XString name = key.ToString();
        const int first = IndexOfName(name);
        // Looking for a second match decides the kind of result: no match gives the empty value,
        // one gives the element itself, and two or more give a new array with all of them in
        // order.
        const int second = first >= 0 ? IndexOfName(name, first + 1) : -1;
        if (first < 0) {
            SetEmpty(result);
        } else if (second < 0) {
            result.SetObject(GetObjectAt(first), 0);
        } else {
            Cy_ObjectPtrT<Cy_ObjectArrayObject> matches(new Cy_ObjectArrayObject);
            if (!matches)
                return CY_E_INTERNAL;
            // The scan resumes at first, which is already known to match. If memory runs out,
            // matches is released on return and result has not been set.
            for (int i = first; i >= 0; i = IndexOfName(name, i + 1))
                if (matches->Add(m_pItems[i]) < 0)
                    return CY_E_INTERNAL;
            result.SetObject(matches, 0);
        }
        return CY_OK;
    }

    const double occurrence = args[1].ToDouble();
    // This must come before NthNamed, which casts the number to int without testing for negative
    // or non-finite values.
    if (!std::isfinite(occurrence) || occurrence < 0)
        return CY_E_NEGATIVE_ARRAY_LENGTH;
    if (isName) {
        const int index = NthNamed(*this, key.ToString(), occurrence);
        if (index >= 0)
            result.SetObject(GetObjectAt(index), 0);
        else
            result.SetNULL();
    } else if (!isString && occurrence != 0) {
        // A numeric position holds a single element, so only occurrence 0 can exist there. For a
        // string that reads as an integer the occurrence is not considered.
        result.SetNULL();
    } else {
        SetElementOrNull(*this, number, result);
    }
    return CY_OK;
}

// Replaces an existing element, found by position or by name; it does not lengthen the array. The
// arguments are key and value, or key, occurrence and value.
int32_t Cy_ObjectArrayObject::method_set_item(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if ((argc != 2 && argc != 3) || !args)
        return CY_NOT_FOUND;
    const Cy_Variant& key = args[0].Deref();
    if (key.IsEmptyOrNull() || (argc == 3 && args[1].IsEmptyOrNull()))
        return CY_E_INVALID_ASSIGNMENT;
    // The value is the last argument in both forms, which is why it is taken from argc - 1.
    Cy_Object* object = args[argc - 1].ToObject();
    const double number = key.ToDouble();
    // Only a number that is a finite integer counts as a position. Strings, even "2", and numbers
    // such as 1.5 are looked up as names.
    const bool isIndex = key.GetTag() != CY_VT_STRING && IsFiniteInteger(number);

    double occurrence = 0;
    if (argc == 3) {
        occurrence = args[1].ToDouble();
        if (!std::isfinite(occurrence) || occurrence < 0)
            return CY_E_NEGATIVE_ARRAY_LENGTH;
        if (isIndex && occurrence != 0)
            return CY_E_INVALID_ASSIGNMENT;
    }
    if (isIndex) {
        int index = 0;
        if (!ToIndex(number, index) || !IsValidIndex(index) || !object)
            return CY_NOT_FOUND;
        m_pItems[index] = object;
        return CY_OK;
    }

    const Cy_XString name = key.ToString();
    int index;
    if (argc == 2) {
        index = IndexOfName(name);
        // Without an occurrence the name must be unique. With two elements named a, the second
        // search succeeds, the index becomes -1 and the assignment is refused rather than made to
        // the first one.
        if (index >= 0 && IndexOfName(name, index + 1) >= 0)
            index = -1;
    } else {
        index = NthNamed(*this, name, occurrence);
    }
    // The name is judged before the value, so an unknown name reports an invalid assignment even
    // when the value is not an object.
    if (index < 0)
        return CY_E_INVALID_ASSIGNMENT;
    if (!object)
        return CY_NOT_FOUND;
    m_pItems[index] = object;
    return CY_OK;
}

int32_t Cy_ObjectArrayObject::method_clear(const Cy_Variant*, int, Cy_Variant&)
{
    RemoveAll();
    return CY_OK;
}

int32_t Cy_ObjectArrayObject::method_add(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args || args[0].Deref().GetTag() != CY_VT_OBJECT)
        return CY_NOT_FOUND;
    // A value tagged as an object may still hold a null pointer. In that case, and when Add fails,
    // the call reports CY_OK but leaves result unset; a set result is the new position.
    if (Cy_Object* object = args[0].Deref().GetObjectRaw()) {
        const int index = Add(Cy_ObjectPtr(object));
        if (index >= 0)
            result.Set(static_cast<int32_t>(index));
    }
    return CY_OK;
}

int32_t Cy_ObjectArrayObject::method_insert(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args || args[1].Deref().GetTag() != CY_VT_OBJECT)
        return CY_NOT_FOUND;
    Cy_Object* object = args[1].Deref().GetObjectRaw();
    // A null object is let through as a call that does nothing, before the position is even read,
    // so a bad position goes unreported with it.
    if (!object)
        return CY_OK;
    const int position = InsertAt(args[0].ToInt32(), Cy_ObjectPtr(object));
    if (position < 0)
        return CY_NOT_FOUND;
    result.Set(static_cast<int32_t>(position));
    return CY_OK;
}

int32_t Cy_ObjectArrayObject::method_delete(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if ((argc != 1 && argc != 2) || !args)
        return CY_NOT_FOUND;
    const int index = args[0].ToInt32();
    const int n = argc == 2 ? args[1].ToInt32() : 1;
    // result becomes true only when something was removed. An index outside the array, or a count
    // of zero or less, leaves it unset and still returns CY_OK.
    if (IsValidIndex(index) && n > 0 && RemoveAt(index, n))
        result.SetBoolean(1);
    return CY_OK;
}

int32_t Cy_ObjectArrayObject::method_descendant(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_XString typeName = args[0].ToString();
    Cy_ObjectPtrT<Cy_ObjectArrayObject> matches(new Cy_ObjectArrayObject);
    if (!matches)
        return CY_E_INTERNAL;
    // Only the direct elements are tested, and the matches keep their order. An element counts
    // when IsInstanceOf returns exactly 1; with no match the result is an empty array, not null.
    for (const Cy_ObjectPtr& element : *this)
        if (element && element->IsInstanceOf(typeName.GetString()) == 1 && matches->Add(element) < 0)
            return CY_E_INTERNAL;
    result.SetObject(matches, 0);
    return CY_OK;
}

// --- Cy_ObjectHashArrayObject ------------------------------------------------------------

Cy_Object* Cy_ObjectHashArrayBase::LookupObject(const char* name) const
{
    const Cy_NamedObject* item = Lookup(name);
    return item ? item->object.Get() : nullptr;
}

int Cy_ObjectHashArrayBase::Add(const char* name, Cy_Object* object)
{
    // A negative code from AddKey is passed on unchanged, so the caller can tell a name already
    // present (-1) from lack of memory (-2).
    const int index = AddKey(name);
    if (index >= 0)
        ElementAt(index).object = object;
    return index;
}

int Cy_ObjectHashArrayBase::SetAt(const char* name, Cy_Object* object)
{
    const int index = FindOrAdd(name);
    if (index >= 0)
        ElementAt(index).object = object;
    return index;
}

int Cy_ObjectHashArrayBase::SetAt(int index, const char* name, Cy_Object* object)
{
    // The rename goes first, so when it is refused the item keeps its old object as well as its
    // old name.
    if (!RenameAt(index, name))
        return 0;
    ElementAt(index).object = object;
    return 1;
}

int Cy_ObjectHashArrayBase::IndexOfObject(const Cy_Object* object) const
{
    if (!object)
        return -1;
    // Children are filed under their own names: one lookup finds them on a
    // list of any length.
    if (const char* name = object->GetName(); name && *name) {
        const int index = IndexOf(name);
        // The identity test is needed because an item's key need not be its object's own name: a
        // script's add files the object under the id it was given. If another object sits under
        // the name, the scan below decides.
        if (index >= 0 && GetAt(index).object.Get() == object)
            return index;
    }
    // Slots may be empty while indexes count only filled ones, so index advances only past a node.
    // With slots x, empty, y, the object in y has index 1, not 2.
    for (int32_t slot = 0, index = 0; slot < m_nSlots; ++slot)
        if (const Node* node = m_pItems[slot]) {
            if (node->item.object.Get() == object)
                return index;
            ++index;
        }
    return -1;
}

CY_IMPLEMENT_MEMBER_MAPS(Cy_ObjectHashArrayObject, Cy_ArrayObject, kLengthProperty, kObjectHashArrayMethods)

void Cy_ObjectHashArrayObject::FromObject(const Cy_Object* other)
{
    const auto* source = dynamic_cast<const Cy_ObjectHashArrayObject*>(other);
    if (!source || source == this)
        return;
    // As in the plain array, the source must be known to be a different array before this one is
    // emptied.
    RemoveAll();
    // No result to report through: when memory runs out the array holds the
    // items made so far.
    (void)Append(*source);
}

int Cy_ObjectHashArrayObject::ConvToString(Cy_XString& out) const
{
    JoinObjectTexts(out, GetCount(), [this](int i) { return GetObjectAt(i); }, nullptr, false);
    return 1;
}

int Cy_ObjectHashArrayObject::ConvToLocaleString(Cy_XString& out, const char* locale) const
{
    JoinObjectTexts(out, GetCount(), [this](int i) { return GetObjectAt(i); }, locale, true);
    return 1;
}

int Cy_ObjectHashArrayObject::GetNextEnumerable(int index, Cy_XString& name, int) const
{
    if (index >= -1 && index < m_nCount - 1) {
        // The index protocol is that of the plain array: start with -1, stop at -2. A null object
        // still gives its key here, since the name comes from the item.
        name = GetKeyAt(index + 1);
        return index + 1;
    }
    name.Release();
    return -2;
}

void Cy_ObjectHashArrayObject::OnDestroy()
{
    Cy_ObjectPtrArrayT<Cy_Object> elements;
    // All the room is reserved before any element is torn down, so the choice between the two ways
    // is made while the array is still whole.
    if (!elements.SetCapacity(m_nCount)) {
        // No room for a snapshot: each element leaves the array before it is
        // torn down, last first.
        while (m_nCount > 0) {
            // This local reference keeps the element alive after RemoveAt has dropped the array's
            // own. The count is read again on each pass, because Destroy may itself change the
            // array.
            const Cy_ObjectPtr element = GetAt(m_nCount - 1).object;
            RemoveAt(m_nCount - 1, 1);
            if (element) {
                element->Destroy();
                element->SetParentObject(nullptr);
            }
        }
        return;
    }
    for (int i = 0; i < m_nCount; ++i)
        if (Cy_Object* object = GetObjectAt(i))
            (void)elements.Add(Cy_ObjectPtr(object));  // room was made above
    // No null test is needed here, unlike in the plain array, because null objects were left out
    // when the snapshot was filled.
    for (const Cy_ObjectPtr& element : elements) {
        element->Destroy();
        element->SetParentObject(nullptr);
    }
    RemoveAll();
}

namespace {

// A STRING key, or a number that is not a finite integer, names an item; a
// finite integer is a position. -1 when neither finds one.
int ResolveHashKey(const Cy_ObjectHashArrayBase& array, const Cy_Variant& key)
{
    if (key.GetTag() != CY_VT_STRING) {
        const double number = key.ToDouble();
        if (IsFiniteInteger(number)) {
            int index = -1;
            // The index is not compared with the array's count, so callers must still pass it to
            // IsValidIndex. The number 2 gives position 2, but the string "2" is searched as a
            // key.
            return ToIndex(number, index) ? index : -1;
        }
    }
    return array.IndexOf(key.ToString());
}

}  // namespace

int32_t Cy_ObjectHashArrayObject::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_NOT_FOUND;
    const Cy_Variant& key = args[0].Deref();
    // An empty key becomes -1 and so takes the same path as a key that is not found: the empty
    // value and CY_OK.
    const int index = key.IsEmptyOrNull() ? -1 : ResolveHashKey(*this, key);
    if (IsValidIndex(index))
        result.SetObject(GetObjectAt(index), 0);
    else
        SetEmpty(result);
    return CY_OK;
}

int32_t Cy_ObjectHashArrayObject::method_set_item(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc != 2 || !args)
        return CY_NOT_FOUND;
    const Cy_Variant& key = args[0].Deref();
    if (key.IsEmptyOrNull())
        return CY_E_INVALID_ASSIGNMENT;
    const int index = ResolveHashKey(*this, key);
    Cy_Object* object = args[1].ToObject();
    if (!IsValidIndex(index) || !object)
        return CY_NOT_FOUND;
    // Only the object changes; the item keeps its key and position. An unknown key is reported as
    // not found instead of being added, which is the work of method_add.
    ElementAt(index).object = object;
    return CY_OK;
}

int32_t Cy_ObjectHashArrayObject::method_clear(const Cy_Variant*, int, Cy_Variant&)
{
    RemoveAll();
    return CY_OK;
}

int32_t Cy_ObjectHashArrayObject::method_add(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args || args[1].Deref().GetTag() != CY_VT_OBJECT)
        return CY_NOT_FOUND;
    const Cy_XString id = args[0].ToString();
    Cy_Object* object = args[1].Deref().GetObjectRaw();
    if (!id.IsEmpty() && object) {
        // SetAt rather than Add: an id already present has its object replaced and its existing
        // index returned. An empty id, a null object or lack of memory leaves result unset with
        // CY_OK.
        const int index = SetAt(id, object);
        if (index >= 0)
            result.Set(static_cast<int32_t>(index));
    }
    return CY_OK;
}

int32_t Cy_ObjectHashArrayObject::method_delete(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if ((argc != 1 && argc != 2) || !args)
        return CY_NOT_FOUND;
    int index, n = 1;
    // A string is a key only when it is the sole argument. With a count after it, the first
    // argument is read as a number. A missing key gives -1, which IsValidIndex refuses below.
    if (argc == 1 && args[0].Deref().GetTag() == CY_VT_STRING) {
        index = IndexOf(args[0].ToString());
    } else {
        index = args[0].ToInt32();
        if (argc == 2)
            n = args[1].ToInt32();
    }
    if (IsValidIndex(index) && n > 0 && RemoveAt(index, n))
        result.SetBoolean(1);
    return CY_OK;
}

int32_t Cy_ObjectHashArrayObject::method_descendant(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_XString typeName = args[0].ToString();
    Cy_ObjectPtrT<Cy_ObjectHashArrayObject> matches(new Cy_ObjectHashArrayObject);
    if (!matches)
        return CY_E_INTERNAL;
    for (int i = 0; i < m_nCount; ++i) {
        Cy_Object* object = GetObjectAt(i);
        // Only -2, lack of memory, ends the search. A result of -1 means the key is already among
        // the matches, which can happen because SetAt by index does not test for a repeated name;
        // the earlier match then stays.
        if (object && object->IsInstanceOf(typeName.GetString()) == 1 && matches->Add(GetKeyAt(i), object) == -2)
            return CY_E_INTERNAL;
    }
    result.SetObject(matches, 0);
    return CY_OK;
}

// --- Cy_IntArrayBase ------------------------------------------------------------------------

namespace {

// Signed overflow is undefined in C++, so the sum is made in unsigned arithmetic, which wraps:
// 2147483647 plus 1 gives -2147483648.
int32_t WrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

// Entries are moved down within the same storage; kept cannot pass i, so no unread entry is
// overwritten. The list 3, -1, 5 becomes 3, 5 and the result is 2.
int Cy_IntArrayBase::RemoveDeletedValues()
{
    int kept = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i] >= 0)
            m_pItems[kept++] = m_pItems[i];
    (void)SetSize(kept);  // a cut: cannot fail
    return m_nCount;
}

// The upper bound is excluded: low 2 and high 4 turn 1, 2, 3, 4 into 1, 4 and return 2. When high
// is not above low, nothing is dropped.
int Cy_IntArrayBase::DeleteAllValues(int32_t low, int32_t high)
{
    int kept = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i] < low || m_pItems[i] >= high)
            m_pItems[kept++] = m_pItems[i];
    // Must be worked out before SetSize, which changes m_nCount.
    const int dropped = m_nCount - kept;
    (void)SetSize(kept);  // a cut: cannot fail
    return dropped;
}

// Looks at the entries one by one until one is large enough, so the list need not be sorted. An
// empty list gives 0.
int Cy_IntArrayBase::CheckAllValues(int32_t value) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_pItems[i] >= value)
            return 1;
    return 0;
}

int Cy_IntArrayBase::ChangeAllValues(int32_t from, int32_t delta)
{
    int changed = 0;
    for (int i = 0; i < m_nCount; ++i)
        if (from <= 0 || m_pItems[i] >= from) {
            m_pItems[i] = WrapAdd(m_pItems[i], delta);
            ++changed;
        }
    return changed;
}

int Cy_IntArrayBase::DeleteAndChangeAllValues(int32_t start, int32_t n)
{
    // The sum is made in 64 bits so that a start near the largest 32-bit value does not overflow
    // and turn the range around.
    const int64_t end = static_cast<int64_t>(start) + n;
    int kept = 0, lowered = 0;
    for (int i = 0; i < m_nCount; ++i) {
        // With start 2 and n 2, end is 4: from 1, 2, 3, 4, 6 the entries 2 and 3 are dropped and 4
        // and 6 become 2 and 4. The list is then 1, 2, 4 and the result is 4, two dropped plus two
        // lowered.
        const int32_t entry = m_pItems[i];
        if (entry >= start && entry < end)
            continue;
        if (entry >= end) {
            // n is negated in unsigned arithmetic because -n would overflow for the smallest
            // 32-bit value.
            m_pItems[kept++] = WrapAdd(entry, static_cast<int32_t>(0u - static_cast<uint32_t>(n)));
            ++lowered;
        } else {
            m_pItems[kept++] = entry;
        }
    }
    const int dropped = m_nCount - kept;
    (void)SetSize(kept);  // a cut: cannot fail
    return dropped + lowered;
}

int Cy_IntArrayBase::InsertAndChangeAllValues(int32_t value, int32_t delta)
{
    if (value < 0)
        return -1;
    int position = 0;
    while (position < m_nCount && m_pItems[position] < value)
        ++position;
    if (InsertAt(position, value) < 0)
        return -1;
    // Entries are shifted by where they stand, not by their value, so an ascending list is what
    // gives this meaning. Inserting 3 with delta 1 into 1, 3, 5 first gives 1, 3, 3, 5, then 1, 3,
    // 4, 6, and returns 1.
    for (int i = position + 1; i < m_nCount; ++i)
        m_pItems[i] = WrapAdd(m_pItems[i], delta);
    return position;
}

int Cy_IntArrayBase::Reset(int n)
{
    // The size is set before any entry is written, so a failure leaves the old contents alone.
    // Reset(3) leaves 0, 1, 2.
    if (!SetSize(n))
        return 0;
    for (int i = 0; i < n; ++i)
        m_pItems[i] = i;
    return 1;
}

// --- the other arrays' identity and null elements ----------------------------------------------

namespace {

// Two classes share each of these texts, and so one type code.
constexpr char kNamedRefItemArray[] = "NamedRefItemArray";
constexpr char kNamedRefItemHashArray[] = "NamedRefItemHashArray";

}  // namespace

CY_IMPLEMENT_ARRAY_TYPE(Cy_ClassObjectBaseArrayObject, "ClassObjectBaseArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_PVOIDArrayObject, "PVOIDArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_IntArrayObject, "IntArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_NamedItemArrayObject, "NamedItemArray")
CY_IMPLEMENT_ARRAY_TYPE_SHARED(Cy_NamedRefItemArrayObject, kNamedRefItemArray)
CY_IMPLEMENT_ARRAY_TYPE_SHARED(Cy_NamedFloatRefItemArrayObject, kNamedRefItemArray)
CY_IMPLEMENT_ARRAY_TYPE(Cy_NoCaseNamedRefItemArrayObject, "NoCaseNamedRefItemArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_PriorRefItemArrayObject, "PriorRefItemArray")
CY_IMPLEMENT_ARRAY_TYPE_SHARED(Cy_NamedRefItemHashArrayObject, kNamedRefItemHashArray)
CY_IMPLEMENT_ARRAY_TYPE_SHARED(Cy_NamedFloatRefItemHashArrayObject, kNamedRefItemHashArray)
CY_IMPLEMENT_ARRAY_TYPE(Cy_NoCaseNamedRefItemHashArrayObject, "NoCaseNamedRefItemHashArray")

const Cy_NamedItem Cy_NamedItem::_CyNullNamedItem{};
// The struct gives its number fields no initial values, so the empty braces are what make value
// and extra zero. Cy_TraitT hands this one object out by reference as the null element.
const Cy_NamedRefItem Cy_NamedRefItem::_CyNullNamedRefItem{};
const Cy_NoCaseNamedRefItem Cy_NoCaseNamedRefItem::_CyNullNoCaseNamedRefItem{};
// The braces zero all four entries of values as well as value.
const Cy_NamedFloatRefItem Cy_NamedFloatRefItem::_CyNullNamedFloatRefItem{};
const Cy_PriorRefItem Cy_PriorRefItem::_CyNullPriorRefItem{};
