// Arrays of values: the value array (the payload of an ARRAY value, with its
// script members) and the named variable list every library uses for
// parameters and variables, each with its counted handle.
#pragma once

#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

// --- values ------------------------------------------------------------------------

// The value array. Its script members store copies of the values they are
// given, looked through a reference, never the reference itself.
class Cy_VariantArrayObject : public Cy_ArrayObjectT<Cy_Variant> {
    CY_DECLARE_ARRAY_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t method_clear(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_add(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_insert(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_delete(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_descendant(const Cy_Variant* args, int argc, Cy_Variant& result);
};

class Cy_VariantArray : public Cy_ArrayHandleT<Cy_VariantArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_VariantArray() = default;

    // Appends a copy; the index, or -1 when memory runs out.
    [[nodiscard]] int Add(const Cy_Variant& value)
    {
        Cy_VariantArrayObject* array = Create();
        return array ? array->Add(value) : -1;
    }
    // The element, or the static EMPTY value.
    const Cy_Variant& GetAt(int index) const { return Get() ? Get()->GetAt(index) : Cy_Variant::_CyNullVariant; }
    Cy_Variant* GetPtrAt(int index) { return Get() ? Get()->GetPtrAt(index) : nullptr; }
    int SetAt(int index, const Cy_Variant& value) { return Get() ? Get()->SetAt(index, value) : 0; }
    [[nodiscard]] int InsertAt(int index, const Cy_Variant& value)
    {
        Cy_VariantArrayObject* array = Create();
        return array ? array->InsertAt(index, value) : -1;
    }
    // Count n (new elements EMPTY); creates the array. 0 on failure.
    [[nodiscard]] int SetSize(int n)
    {
        Cy_VariantArrayObject* array = Create();
        return array ? array->SetSize(n) : 0;
    }
    int RemoveAt(int index, int n = 1) { return Get() ? Get()->RemoveAt(index, n) : 0; }
    void RemoveAll()
    {
        if (Get())
            Get()->RemoveAll();
    }
    // This list's own array becomes a copy of other's elements.
    [[nodiscard]] int Copy(const Cy_VariantArray& other)
    {
        if (!other.Get()) {
            RemoveAll();
            return 0;
        }
        Cy_VariantArrayObject* array = Create();
        return array ? array->Copy(*other.Get()) : -1;
    }
};

// --- named variables -----------------------------------------------------------------

struct Cy_Variable {
    // Made by its members' own constructors, with no clearing first: list
    // nodes make one for every member added.
    Cy_Variable() {}
    Cy_XString name;
    Cy_Variant value;
    static const Cy_Variable _CyNullVariable;
};

template <>
struct Cy_TraitT<Cy_Variable> {
    static const Cy_Variable& Null() { return Cy_Variable::_CyNullVariable; }
};

class Cy_VariableArrayBase : public Cy_HashArrayT<Cy_Variable> {
    // A name is its text up to the first zero byte, as a copied name is.
    // length: that of the text up to its first zero byte.
    static void ShareName(Cy_Variable& item, const Cy_XString& name, size_t length)
    {
        if (length == size_t(name.GetLength()))
            item.name = name;
        else
            item.name = name.GetString();
    }
    static void ShareName(Cy_Variable& item, const Cy_XString& name)
    {
        ShareName(item, name, std::strlen(name.GetString()));
    }

public:
    // Finds or adds name and stores a copy of value: the index, or -2 when
    // memory runs out.
    [[nodiscard]] int SetValue(const char* name, const Cy_Variant& value)
    {
        const int index = FindOrAdd(name);
        if (index >= 0)
            ElementAt(index).value = value;
        return index;
    }
    // Adds a new variable: the index, -1 when the name is present (its value
    // stays), -2 when memory runs out.
    [[nodiscard]] int Add(const char* name, const Cy_Variant& value)
    {
        const int index = AddKey(name);
        if (index >= 0)
            ElementAt(index).value = value;
        return index;
    }
    // Add under a name that shares the given text instead of copying it
    // (names made once and given to many lists).
    [[nodiscard]] int AddShared(const Cy_XString& name, const Cy_Variant& value)
    {
        const int index = AddKeyWith(name.GetString(), [&name](Cy_Variable& item) { ShareName(item, name); });
        if (index >= 0)
            ElementAt(index).value = value;
        return index;
    }
    // Appends count EMPTY variables under the given names, shared: the
    // caller knows none is present and each is distinct, with no zero byte
    // inside. The count appended, fewer when memory runs out. hashes, when
    // given, holds each name's hash (CyHashName).
    [[nodiscard]] int AppendAbsentShared(const Cy_XString* names, int count, const uint32_t* hashes = nullptr)
    {
        const auto set = [names](int32_t k, Cy_Variable& item) { item.name = names[k]; };
        if (hashes)
            return AppendAbsentHashedWith(count, [hashes](int32_t k) { return hashes[k]; }, set);
        return AppendAbsentWith(count, [names](int32_t k) { return names[k].GetString(); }, set);
    }
    // SetValue whose new variable shares the given name's text.
    [[nodiscard]] int SetShared(const Cy_XString& name, const Cy_Variant& value)
    {
        const int index = FindOrAddWith(name.GetString(), [&name](Cy_Variable& item) { ShareName(item, name); });
        if (index >= 0)
            ElementAt(index).value = value;
        return index;
    }
    // The index of name, appended (empty, sharing the given name's text)
    // when absent; the value of a present name is left alone. -2 when memory
    // runs out.
    [[nodiscard]] int FindOrAddShared(const Cy_XString& name)
    {
        // The name is read once for its hash and its length (the key rule
        // hashes as CyHashName does).
        const char* text = name.GetString();
        size_t length = 0;
        const uint32_t hash = CyHashNameLength(text, length);
        return FindOrAddHashedWith(text, hash, [&name, length](Cy_Variable& item) { ShareName(item, name, length); });
    }
    // The variable of a name whose hash (HashOf) a caller that names the
    // same member many times has worked out, appended when absent, for a
    // name given as the data of a text block (a text value's GetBlockRaw,
    // never null): a new variable takes a share of that block, with no
    // string made to pass it. Null when memory runs out.
    [[nodiscard]] Cy_Variable* FindOrAddSharedDataHashed(const char* data, uint32_t hash)
    {
        return FindOrAddItemHashedWith(data, hash, [data](Cy_Variable& item) {
            if (size_t(Cy_SharedBuffer::FromData(data)->length) == std::strlen(data))
                item.name.ShareData(const_cast<char*>(data));
            else
                item.name = data;
        });
    }
    // The same for a block that holds the name alone, with no zero byte
    // before its end (a compiled name): a new variable shares the block
    // with no look at its text.
    [[nodiscard]] Cy_Variable* FindOrAddNameBlockHashed(const char* data, uint32_t hash)
    {
        return FindOrAddItemHashedWith(data, hash,
                                       [data](Cy_Variable& item) { item.name.ShareDataOnEmpty(const_cast<char*>(data)); });
    }
    // The value of name, or the static EMPTY value.
    const Cy_Variant& GetValue(const char* name) const
    {
        const Cy_Variable* variable = Lookup(name);
        return variable ? variable->value : Cy_Variant::_CyNullVariant;
    }

    // The binary form of the list (shared with the dataset and transaction
    // formats): appended to out, optionally behind the block header; Load
    // replaces the list. Both live with the value binary form.
    int Save(Cy_Buffer& out, int withHeader, int recordType) const;
    int Load(const unsigned char* bytes, int length, int withHeader);
};

struct Cy_VariableArrayRoom;

// A counted list holds the first block of its items itself: a list of a few
// variables (a script object's members, a call's parameters) is one
// allocation. An owner may keep room for its list beside itself
// (Cy_VariableArrayRoom): a list made there takes no allocation at all.
class Cy_VariableArrayObject final : public Cy_HashArrayObjectT<Cy_Variable, Cy_VariableArrayBase> {
    CY_DECLARE_ARRAY_TYPE()
public:
    CY_CACHED_STORAGE()
    // The list's last release: a list of its own gives its block back; one
    // made in a room hands the room back to its owner, or gives the owner's
    // block back when the owner is gone already.
    static void operator delete(Cy_VariableArrayObject* list, std::destroying_delete_t) noexcept;
    // A new list in the room, whose owner lives and has no list there.
    static Cy_VariableArrayObject* MakeIn(Cy_VariableArrayRoom& room);
    // Whether the list lives in the given room and one count holds it, the
    // owner's own when the room's owner asks as it goes: then nothing else
    // can reach the list or change the room's bits, and EndWithOwner ends it.
    bool EndsWithOwner(const Cy_VariableArrayRoom* room) const { return m_room.room == room && GetRefCount() == 1; }
    // Ends such a list (its count let go with it) and hands the room back
    // to its going owner with no locked step.
    static void EndWithOwner(Cy_VariableArrayObject* list);

    Cy_VariableArrayObject() { UseFirstBlockStorage(m_firstBlock.bytes); }
    Cy_VariableArrayObject(const Cy_VariableArrayObject& other)
        : Cy_HashArrayObjectT<Cy_Variable, Cy_VariableArrayBase>(other)
    {
        // The copied items already have blocks of their own; the storage
        // serves once they are cleared.
        UseFirstBlockStorage(m_firstBlock.bytes);
    }
    Cy_VariableArrayObject& operator=(const Cy_VariableArrayObject& other) = default;

    using Cy_VariableArrayBase::Load;
    using Cy_VariableArrayBase::Save;
    using Cy_Object::Load;
    using Cy_Object::Save;

private:
    // Copies of the list copy its items, never these bytes.
    struct FirstBlock {
        FirstBlock() = default;
        FirstBlock(const FirstBlock&) {}
        FirstBlock& operator=(const FirstBlock&) { return *this; }
        alignas(std::max_align_t) unsigned char bytes[Cy_VariableArrayBase::FirstBlockBytes()];
    };
    FirstBlock m_firstBlock;
    // The room the list lives in, or null for a list in a block of its own;
    // a copy is always the latter.
    struct RoomLink {
        RoomLink() = default;
        RoomLink(const RoomLink&) {}
        RoomLink& operator=(const RoomLink&) { return *this; }
        Cy_VariableArrayRoom* room = nullptr;
    };
    RoomLink m_room;
};

// Room for one variable list beside its owner, in the owner's block. The
// block goes back once the owner and a list made in the room are both gone,
// whichever goes last and on whatever thread; while a list lives in it, the
// owner makes any further list in a block of its own.
struct Cy_VariableArrayRoom {
    static constexpr uint8_t kOwnerLives = 1;
    static constexpr uint8_t kListLives = 2;

    Cy_VariableArrayRoom(void* ownerBlock, uint32_t ownerBytes) : blockBytes(ownerBytes), block(ownerBlock) {}

    // Whether a new list may be made in the room now (by its owner only).
    bool IsFree() const { return !(holders.load(std::memory_order_acquire) & kListLives); }
    // The owner's going: true when the block is to be given back now (no
    // list lives in the room), false when the list gives it back.
    bool OwnerLeaves()
    {
        // The owner's bit is set until now, so taking it away is a subtraction.
        return holders.load(std::memory_order_acquire) == kOwnerLives ||
               holders.fetch_sub(kOwnerLives, std::memory_order_acq_rel) == kOwnerLives;
    }

    std::atomic<uint8_t> holders{kOwnerLives};
    const uint32_t blockBytes;
    void* const block;
    alignas(Cy_VariableArrayObject) unsigned char list[sizeof(Cy_VariableArrayObject)];
};

inline Cy_VariableArrayObject* Cy_VariableArrayObject::MakeIn(Cy_VariableArrayRoom& room)
{
    // No list lives in the room and only its owner makes one there, so no
    // other thread changes the bits now.
    room.holders.store(Cy_VariableArrayRoom::kOwnerLives | Cy_VariableArrayRoom::kListLives, std::memory_order_relaxed);
    Cy_VariableArrayObject* const list = new (room.list) Cy_VariableArrayObject();
    list->m_room.room = &room;
    return list;
}

class Cy_VariableArray : public Cy_ArrayHandleT<Cy_VariableArrayObject> {
public:
    using Cy_ArrayHandleT::Cy_ArrayHandleT;
    using Cy_ArrayHandleT::operator=;
    Cy_VariableArray() = default;

    // Creates the list on first use; finds or adds name and stores a copy of
    // value. The index, negative when memory runs out.
    [[nodiscard]] int Set(const char* name, const Cy_Variant& value)
    {
        Cy_VariableArrayObject* array = Create();
        return array ? array->SetValue(name, value) : -2;
    }
    // Set whose new variable shares the given name's text (a name that
    // many lists take, such as a script's member names).
    [[nodiscard]] int SetShared(const Cy_XString& name, const Cy_Variant& value)
    {
        Cy_VariableArrayObject* array = Create();
        return array ? array->SetShared(name, value) : -2;
    }
    // Adds only a new name: the index, -1 when the name is present.
    [[nodiscard]] int Add(const char* name, const Cy_Variant& value)
    {
        Cy_VariableArrayObject* array = Create();
        return array ? array->Add(name, value) : -2;
    }
    // A new name placed at index (appended at or past the end); -1 when the
    // name is present.
    [[nodiscard]] int InsertAt(int index, const char* name, const Cy_Variant& value)
    {
        Cy_VariableArrayObject* array = Create();
        const int at = array ? array->InsertKey(index, name) : -2;
        if (at >= 0)
            array->ElementAt(at).value = value;
        return at;
    }
    // The variable at index / of name, or null.
    Cy_Variable* GetAt(int index) const { return Get() ? Get()->GetPtrAt(index) : nullptr; }
    // The hash of the name at index (Cy_VariableArrayObject::HashOf); 0 outside.
    uint32_t GetHashAt(int index) const { return Get() ? Get()->GetHashAt(index) : 0; }
    Cy_Variable* Lookup(const char* name) const { return Get() ? Get()->Lookup(name) : nullptr; }
    // Lookup with the name's hash worked out once (Cy_VariableArrayObject::HashOf).
    Cy_Variable* LookupHashed(const char* name, uint32_t hash) const
    {
        return Get() ? Get()->LookupHashed(name, hash) : nullptr;
    }
    // LookupHashed for a name the caller expects to be absent: the hash
    // summary answers most misses without a search.
    Cy_Variable* LookupAbsent(const char* name, uint32_t hash) const
    {
        const Cy_VariableArrayObject* array = Get();
        return array && array->MayHold(hash) ? array->LookupHashed(name, hash) : nullptr;
    }
    int IndexOf(const char* name) const { return Get() ? Get()->IndexOf(name) : -1; }
    const Cy_Variant& GetValue(const char* name) const
    {
        return Get() ? Get()->GetValue(name) : Cy_Variant::_CyNullVariant;
    }
    // Removes the variable of name: 1, or 0 when there is none.
    int Delete(const char* name) { return Get() ? Get()->Remove(name) : 0; }
    int RemoveAt(int index, int n = 1) { return Get() ? Get()->RemoveAt(index, n) : 0; }
    int Rename(int index, const char* name) { return Get() ? Get()->RenameAt(index, name) : 0; }
    void RemoveAll()
    {
        if (Get())
            Get()->RemoveAll();
    }
};
