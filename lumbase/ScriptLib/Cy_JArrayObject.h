// Cy_JArrayObject: the script language's array. Its elements are own
// members named by the decimal text of their index ("0", "1", ...) beside a
// separate length counter; holes are missing members.
//
// Two forms hold the same members:
//   1. dense (HasElements): elements 0..n-1, all present, sit in a slot
//      vector of their own (Cy_ArrayElements); the member table holds the
//      named members alone. Every reader of members (FindMember,
//      GetVariable, GetObjectByName, enumeration, deletion) sees the
//      elements as members all the same;
//   2. sparse: every member, elements too, sits in the member table.
// An array starts dense and turns sparse for good when a script gives it a
// hole (a delete before the last element, an index past the end), an
// element with attributes, or a named member between elements. Enumeration follows the order in which
// members were first added in both forms; in the dense form that is the
// elements below m_split, then the table, then the elements from m_split
// (the table takes named members only while no element came after them).
// Enumeration positions are the ones the table would give, since every
// slot holds a member: a for-in that deletes as it goes steps as it does
// over the table.
//
// Invariants:
//   3. A member whose name is a non-negative integer i, added through
//      AddVariable, satisfies i < length.
//   4. Deleting a member never changes the length; the length may exceed
//      the number of members.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_ArrayElements.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <vector>

class Cy_JArrayObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JArrayObject() { m_hasElements = true; }

    const char* GetTypeName() const override;
    // The present elements that are neither EMPTY nor NULL, comma-separated
    // (a missing element adds no comma); 1.
    int ConvToString(Cy_XString& out) const override;
    int ConvToValue(Cy_Variant& out) const override;

    using Cy_JObjectObject::AddVariable;
    int32_t AddVariable(const Cy_XString& name) override;
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // Adds the member; an index name at or beyond the length raises it.
    int32_t AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags) override;
    // AddVariable under the index's name, flags 0: the length passes the
    // index (below 2^31 - 1). CY_OK, or -1 when the member is not added.
    int32_t AddElement(int32_t index, const Cy_Variant& value);
    // AddElement at the length, for an array in the dense form whose length
    // is its element count: the value goes straight into its storage. False,
    // with nothing changed, when the array is not so or its storage cannot
    // take the value (AddElement then decides).
    bool AppendDense(const Cy_Variant& value)
    {
        if (!m_hasElements || m_length != m_elements.Count() || m_length >= 2147483646 || !m_elements.Append(value))
            return false;
        ++m_length;
        return true;
    }
    // Cy_JObjectObject's rule (-5 not an own member, -1 not deletable, 0
    // removed), for elements in either form.
    int32_t DelVariable(const Cy_XString& name) override;
    // Own members in the order they were first added, elements included.
    int GetNextEnumerable(int index, Cy_XString& name, int visibleOnly) const override;
    // The own members, elements included, in either form.
    int GetMemberCount() const;

    // Element k of the dense form, or null (an index past its slots, or an
    // array in the sparse form): the interpreter's element roads read
    // elements here.
    Cy_Variable* DenseElement(int32_t k) const { return m_hasElements ? m_elements.Present(k) : nullptr; }
    // The element of a name in the dense form, or null. Its variable's own
    // name may be empty: readers go by the name they asked for.
    Cy_Variable* DenseElementNamed(const char* name) const;
    // The index an element's own name stands for (canonical digits, no
    // leading zero, below 2^31 - 1); -1 for any other name.
    static int32_t DenseIndexOf(const char* name);
    // The storage of the dense form, for the interpreter's entries that
    // must let go of its slots.
    const Cy_ArrayElements& DenseSlots() const { return m_elements; }

    // Replaces the members by the list's items (elements 0..count-1); the
    // length is raised to at least the count.
    void FromVariantList(const Cy_VariantArray& list);

    int32_t GetLength() const { return m_length; }
    // The length rule of the script property: a negative n fails with
    // CY_E_NEGATIVE_ARRAY_LENGTH; a shorter length deletes the elements
    // beyond it, a longer one adds present empty elements.
    int32_t SetLength(int32_t n);

    // Element access by index for the interpreter and the host: get gives
    // EMPTY for a missing element; set adds or replaces (args: index, value).
    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result);

    // --- script members ----------------------------------------------------
    int32_t get_length(Cy_Variant& out) const;
    int32_t set_length(const Cy_Variant& value);
    int32_t method_concat(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_join(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_push(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The form of an array method that works on any script object as on an
    // array, its `length` and elements being the object's members (push, on
    // a plain object whose prototype is an array); null for a row of a
    // method that is the array's alone, or of no array method.
    using GenericMethod = int32_t (*)(Cy_JObjectObject& target, const Cy_Variant* args, int argc, Cy_Variant& result);
    static GenericMethod GenericFormOf(const _MAP_OBJMETHOD_INFO* row);
    int32_t method_reverse(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_shift(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_slice(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sort(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_splice(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_unshift(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    friend class Cy_JObjectObject;
    void RaiseLength(const Cy_XString& name);
    // Dense form: stores a copy of value as element i, keeping an element's
    // attribute byte; false when the dense form cannot take it (the caller
    // turns the array sparse and stores it in the table).
    bool PutDense(int32_t index, const Cy_Variant& value);
    // Dense form: the last element goes (entries that refer to it let go
    // first); false for any other, which only the table can lose.
    bool RemoveDense(int32_t index);
    // The dense form's members move into the member table, in their order.
    void MakeSparse();
    // SetLength's work on the dense form, the length already n: false when
    // the array turned sparse instead, for the table's road to finish.
    bool SetDenseLength(int32_t old, int32_t n);
    // A named member is about to join the table (BeforeNamedMember).
    void NoteNamedMember();
    // The member of element i when it sits in slot i of the member table
    // under its own name (an array filled in order); null otherwise, when
    // it is looked up by name.
    Cy_Variable* ElementInSlot(int32_t index) const;
    // Element i: present (a copy of its value in value) or missing.
    bool GetElement(int32_t index, Cy_Variant& value) const;
    void PutElement(int32_t index, const Cy_Variant& value);
    void RemoveElement(int32_t index);
    // Moves element from to position to (a missing one removes the target).
    void MoveElement(int32_t from, int32_t to);
    void ExchangeElements(int32_t a, int32_t b);
    // The indexes below the length that are present, ascending, when the
    // array is sparse enough that walking its members beats walking its
    // length; false (and nothing filled) otherwise.
    bool SparseIndexes(std::vector<int32_t>& indexes) const;
    // A new array sharing this one's prototype (and run base).
    Cy_JArrayObject* MakeSibling() const;

    int32_t m_length = 0;
    // Dense form: how many elements come before the table's members in
    // enumeration (meaningful while the table holds members).
    int32_t m_split = 0;
    Cy_ArrayElements m_elements;
};
