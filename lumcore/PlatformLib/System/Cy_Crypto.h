// Cy_Crypto: the script class "Crypto", through which form scripts encrypt
// and decrypt byte buffers with the SEED block cipher.
//
//   var crypto = new Crypto();
//   crypto.init("seed", 128);            // the only algorithm; the size is kept
//   var key = crypto.getKey("secret");   // a Key: the text's first 16 bytes
//   var sealed = crypto.encrypt("abc", key);     // a Buffer of 16 bytes
//   var plain = crypto.decrypt(sealed, key);     // abc and 13 zero bytes
//
// The cipher text is SEED in electronic-codebook mode over 16-byte blocks,
// the last block filled with zero bytes; nothing else is added (no header,
// length, checksum or initialisation vector), so a round trip gives the
// data back followed by up to 15 zero bytes. Data is a Buffer object or a
// text (its UTF-8 bytes); cipher text that is not whole blocks is refused.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Crypto : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_Crypto)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The algorithms "init" names; SEED is the only one.
    enum : int32_t { TypeSeed = 0 };

    Cy_Crypto() = default;
    ~Cy_Crypto() override = default;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }

    int32_t GetType() const { return m_type; }
    int32_t GetKeySize() const { return m_keySize; }

    // init(type, keySize): the type by keyword (an unknown one is SEED),
    // the size kept as given.
    int32_t method_init(const Cy_Variant* args, int argc, Cy_Variant& result);
    // getKey(text): a new Key from the text's first 16 UTF-8 bytes.
    int32_t method_getKey(const Cy_Variant* args, int argc, Cy_Variant& result);
    // encrypt(data, key) and decrypt(data, key): a new Buffer. 0x05000003,
    // no result, for data that is neither a Buffer nor a text, for a key
    // that is no Key, and, to decrypt, for data that is not whole blocks.
    int32_t method_encrypt(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_decrypt(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    Cy_ClassObjectBasePtr m_classObject;
    int32_t m_keySize = 128;
    Cy_XString m_name;
    int32_t m_type = TypeSeed;
};

using Cy_CryptoPtr = Cy_ObjectPtrT<Cy_Crypto>;
