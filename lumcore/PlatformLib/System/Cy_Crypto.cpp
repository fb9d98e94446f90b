// The Crypto script class: the algorithm keyword, key making and the
// checks that stand between script arguments and the block cipher.
#include "lumcore/PlatformLib/System/Cy_Crypto.h"

#include "lumcore/PlatformLib/System/Cy_Key.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>

namespace {

// The answer to an argument that is not a valid value. It is a warning:
// the script goes on, with no result.
constexpr int32_t kInvalidValue = 0x05000003;
constexpr int kBlockBytes = 16;

const Cy_EnumInfo& AlgorithmKeywords()
{
    static const Cy_EnumInfo keywords(1, "seed", int(Cy_Crypto::TypeSeed), 0);
    return keywords;
}

// Takes the bytes of a data argument: a Buffer object's, or a text's as
// UTF-8. 0x05000003 for anything else, CY_E_INTERNAL when memory ran out.
int32_t TakeData(const Cy_Variant& argument, Cy_Buffer& bytes)
{
    const Cy_Variant& value = argument.Deref();
    if (value.GetTag() == CY_VT_STRING)
        return bytes.AppendStr(value.GetStringRaw(), 65001) ? 0 : CY_E_INTERNAL;
    Cy_Object* object = value.ToObject();
    if (!object || !object->IsInstanceOf(Cy_BufferedObject::_TypeCode()))
        return kInvalidValue;
    bytes = static_cast<const Cy_BufferedObject*>(object)->GetBuffer();
    return 0;
}

const Cy_Key* KeyOf(const Cy_Variant& argument)
{
    Cy_Object* object = argument.ToObject();
    return object && object->IsInstanceOf(Cy_Key::_TypeCode()) ? static_cast<const Cy_Key*>(object) : nullptr;
}

enum class Direction { Encrypt, Decrypt };

// encrypt and decrypt: checks the arguments, runs the cipher into a new
// Buffer object and makes it the result.
int32_t RunCipher(Direction direction, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    Cy_Buffer input;
    if (const int32_t code = TakeData(args[0], input); code != 0)
        return code;
    const Cy_Key* key = KeyOf(args[1]);
    if (!key)
        return kInvalidValue;
    // Cipher text is whole blocks; a partial last block has no plain text.
    if (direction == Direction::Decrypt && input.GetLength() % kBlockBytes != 0)
        return kInvalidValue;
    Cy_ObjectPtrT<Cy_BufferedObject> output(Cy_BufferedObject::Create());
    if (!output)
        return CY_E_INTERNAL;
    Cy_Buffer& bytes = output->GetBuffer();
    const int32_t ran = direction == Direction::Encrypt
                            ? Cy_Compress::Encrypt(key->GetRoundKeys(), input, bytes)
                            : Cy_Compress::Decrypt(key->GetRoundKeys(), input, bytes, input.GetLength());
    if (ran != 0)
        return CY_E_INTERNAL;  // memory ran out
    result.SetObject(output.Get(), 0);
    return 0;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Crypto, Cy_Object, 0)

template <>
struct Cy_ScriptTable<Cy_Crypto> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Crypto>::properties[2] = {
    CyPropRow<CyReadMember<&Cy_Crypto::m_name>, CyWriteMember<&Cy_Crypto::m_name>>("name", 101, 0, "Name Property"),
    CyReadOnly(CyPropRow<CyReadMember<&Cy_Crypto::m_type>>("type", 101, 0, "Type Property")),
};

constexpr auto kCryptoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_Crypto::method_init>("init", "init(strType,nKeySize)"),
    CyMethodRow<&Cy_Crypto::method_getKey>("getKey", "getKey(strKey)"),
    CyMethodRow<&Cy_Crypto::method_encrypt>("encrypt", "encrypt(varData,objKey)"),
    CyMethodRow<&Cy_Crypto::method_decrypt>("decrypt", "decrypt(varData,objKey)"),
});

CY_IMPLEMENT_MEMBER_MAPS(Cy_Crypto, Cy_Object, Cy_ScriptTable<Cy_Crypto>::properties, kCryptoMethods)

const char* Cy_Crypto::GetTypeName() const { return _TypeName(); }

int32_t Cy_Crypto::method_init(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    m_type = AlgorithmKeywords().ConvToValue(args[0].ToString().GetString(), TypeSeed);
    m_keySize = args[1].ToInt32();
    return 0;
}

int32_t Cy_Crypto::method_getKey(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_Buffer userKey;
    if (!userKey.AppendStr(args[0].ToString(), 65001))
        return CY_E_INTERNAL;
    Cy_Key::Cy_KeyClassObject* classObject = Cy_Key::GetClassObject();
    Cy_KeyPtr key(classObject ? static_cast<Cy_Key*>(classObject->CreateInstanceObject()) : new Cy_Key);
    if (!key)
        return CY_E_INTERNAL;
    key->SetUserKey(userKey.GetData(), size_t(userKey.GetLength()));
    result.SetObject(key.Get(), 0);
    return 0;
}

int32_t Cy_Crypto::method_encrypt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return RunCipher(Direction::Encrypt, args, argc, result);
}

int32_t Cy_Crypto::method_decrypt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return RunCipher(Direction::Decrypt, args, argc, result);
}

CY_PUBLISH_CLASS(Platform, 80, "Crypto", Cy_Crypto, 0, CY_CLASSGROUP_TEMPLATE)
