// The server-key registry: per message type, the keys the application
// subscribed to, so that "ADDF" and "DELF" carry only the keys that change
// and a reconnect can subscribe to everything again. Types compare with
// regard to case, keys without.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cstdint>

class Cy_Buffer;

class Cy_ServerKey : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    // Rebuilds the key array from the key text (null for an empty text).
    void ParseKeys();
    // The first key equal to key without regard to case, or -1.
    int32_t FindKey(const Cy_XString& key) const;
    // The "ADDF" frame of this entry.
    int32_t BuildFrame(Cy_Buffer& out) const;

    Cy_XString type;
    Cy_ObjectPtrT<Cy_XStrArrayObject> keys;
    Cy_XString keyText;
};
using Cy_ServerKeyPtr = Cy_ObjectPtrT<Cy_ServerKey>;

class Cy_ServerKeyArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ServerKey* GetKeyAt(int32_t index) const;
    // The entry of a type, or -1.
    int32_t FindType(const Cy_XString& type) const;
};
using Cy_ServerKeyArrayObjectPtr = Cy_ObjectPtrT<Cy_ServerKeyArrayObject>;

// A copy of every entry of registry, each a new object: for a thread that
// walks the keys while the UI thread changes the registry's entries in
// place.
Cy_ServerKeyArrayObjectPtr CopyServerKeys(const Cy_ServerKeyArrayObject& registry);

// Adds the keys of key (split already: ParseKeys) to the entry of its type
// (the entry itself when the type is new); added: the keys that were new,
// comma-joined, a key that holds a comma or a quote quoted so that the
// frame writer splits it back into the one key. 0.
int32_t AddServerKey(Cy_ServerKeyArrayObject& registry, Cy_ServerKey* key, Cy_XString& added);
// Takes the keys of key out of its type's entry (the entry goes when it
// empties; the keys left are written back as added writes them); removed:
// the keys taken, last first, as key names them. 0.
int32_t RemoveServerKey(Cy_ServerKeyArrayObject& registry, const Cy_ServerKey* key, Cy_XString& removed);
