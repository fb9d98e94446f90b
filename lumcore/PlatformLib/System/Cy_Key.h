// Cy_Key: the script class "Key", the expanded round keys of one SEED user
// key, made by Crypto.getKey and handed to Crypto.encrypt and decrypt.
//
// A key is a secret:
//   1. The round keys live inside the object, so they go with it and are
//      never copied to a block of their own.
//   2. They are wiped when the key is destroyed, and the padded 16-byte
//      copy of the user key they are expanded from is wiped at once.
//   3. Nothing reads them out: scripts see only the key's name, and no trace
//      or log line ever names them.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstddef>
#include <cstdint>

class Cy_Key : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_Key)
    CY_DECLARE_MEMBER_MAPS()
public:
    static constexpr size_t kUserKeyBytes = 16;
    static constexpr size_t kRoundKeyWords = 32;

    Cy_Key() = default;
    ~Cy_Key() override;
    Cy_Key(const Cy_Key&) = delete;
    Cy_Key& operator=(const Cy_Key&) = delete;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }

    // Expands the first 16 bytes of userKey, zero-padded when it is shorter,
    // into the round keys.
    void SetUserKey(const unsigned char* userKey, size_t length);
    const uint32_t* GetRoundKeys() const { return m_roundKeys; }

private:
    Cy_ClassObjectBasePtr m_classObject;
    uint32_t m_roundKeys[kRoundKeyWords] = {};
    Cy_XString m_name;
};

using Cy_KeyPtr = Cy_ObjectPtrT<Cy_Key>;
