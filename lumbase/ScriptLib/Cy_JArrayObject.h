// Cy_JArrayObject: the script language's array. Elements are ordinary own
// members named by the decimal text of their index ("0", "1", ...) beside a
// separate length counter; holes are missing members. Every method works on
// the member table, by slot where element i sits in slot i, else by name.
//
// Invariants:
//   1. A member whose name is a non-negative integer i, added through
//      AddVariable, satisfies i < length.
//   2. Deleting a member never changes the length; the length may exceed
//      the number of members.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <vector>

class Cy_JArrayObject : public Cy_JObjectObject {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_JArrayObject() = default;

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
    int32_t method_reverse(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_shift(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_slice(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_sort(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_splice(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_unshift(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void OnDestroy() override;

private:
    void RaiseLength(const Cy_XString& name);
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
};
