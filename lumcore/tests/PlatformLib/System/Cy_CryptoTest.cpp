// The Crypto and Key script classes: the published SEED vectors and
// vectors from an outside SEED implementation, what a round trip gives
// back, how user keys are cut and padded, the argument checks with their
// codes, the properties, and that a destroyed key leaves no round keys.
#include "lumcore/PlatformLib/System/Cy_Crypto.h"

#include "lumcore/PlatformLib/System/Cy_Key.h"
#include "lumbase/io/Cy_Seed.h"
#include "lumbase/object/Cy_BufferedObject.h"
#include "tests/PlatformLib/GraphicValue/GraphicScriptHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// The answer when a call has fewer arguments than the method needs. The high bit makes it negative
// as an int32_t.
constexpr int32_t kMoreArguments = int32_t(0x8500012Bu);
// The answer for an argument of the wrong kind, or for data to decrypt that is not whole blocks.
// It is positive, unlike the code above, so a caller has to compare with 0 and not look at the
// sign.
constexpr int32_t kInvalidValue = 0x05000003;

using Bytes = std::vector<unsigned char>;

// Reads two digits for each byte, so "0a1b" gives 0x0a and 0x1b. A last odd digit is dropped:
// hex[i] is tested first, so the loop does not read past the terminator.
Bytes FromHex(const char* hex)
{
    Bytes bytes;
    for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
    return bytes;
}

// Takes the bytes up to the terminator and leaves the terminator out, so "abc" gives 3 bytes and a
// UTF-8 character gives as many as it is encoded in.
Bytes FromText(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

// Goes through the class object, which answers with a base pointer; the cast relies on that class
// object making nothing but a Cy_Crypto.
Cy_CryptoPtr MakeCrypto()
{
    return Cy_CryptoPtr(static_cast<Cy_Crypto*>(Cy_Crypto::GetClassObject()->CreateInstanceObject()));
}

// Sets the raw bytes directly instead of calling getKey, because a key such as 00 01 02 contains
// zero bytes, which a C string cannot carry.
Cy_KeyPtr MakeKey(const Bytes& userKey)
{
    Cy_KeyPtr key(static_cast<Cy_Key*>(Cy_Key::GetClassObject()->CreateInstanceObject()));
    key->SetUserKey(userKey.data(), userKey.size());
    return key;
}

Cy_Variant ObjectValue(const Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value;
}

// The local pointer lets go of the buffer on return, so the variant has to keep the object alive
// by itself.
Cy_Variant BufferValue(const Bytes& bytes)
{
    Cy_ObjectPtrT<Cy_BufferedObject> buffer(Cy_BufferedObject::Create());
    buffer->GetBuffer().Set(bytes.data(), int(bytes.size()));
    return ObjectValue(buffer.Get());
}

// The arguments are taken by value, so the array passed on lives for the whole call. An empty list
// gives a count of 0, which the missing-argument cases use.
int32_t Call(Cy_Object& object, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
{
    return object.CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
}

// The bytes of the Buffer object a method answered with.
Bytes BufferBytes(const Cy_Variant& result)
{
    Cy_Object* object = result.ToObject();
    // ASSERT cannot be used in a function that returns a value, so the failure is noted here and
    // the same condition below keeps a wrong object from being cast.
    EXPECT_TRUE(object && object->IsInstanceOf(Cy_BufferedObject::_TypeCode()));
    if (!object || !object->IsInstanceOf(Cy_BufferedObject::_TypeCode()))
        return {};
    const Cy_Buffer& buffer = static_cast<Cy_BufferedObject*>(object)->GetBuffer();
    // The bytes are copied out, so they stay valid when the result variant and its Buffer are
    // gone.
    return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// Takes a variant so that text, Buffers and references can all be tried as data. If the call
// fails, the test is marked as failed and the bytes come back empty.
Bytes Encrypt(Cy_Crypto& crypto, const Cy_Variant& data, const Cy_Key& key)
{
    Cy_Variant result;
    EXPECT_EQ(Call(crypto, "encrypt", {data, ObjectValue(&key)}, result), 0);
    return BufferBytes(result);
}

Bytes Decrypt(Cy_Crypto& crypto, const Bytes& data, const Cy_Key& key)
{
    Cy_Variant result;
    EXPECT_EQ(Call(crypto, "decrypt", {BufferValue(data), ObjectValue(&key)}, result), 0);
    return BufferBytes(result);
}

Cy_KeyPtr KeyFromText(Cy_Crypto& crypto, const char* text)
{
    Cy_Variant result;
    EXPECT_EQ(Call(crypto, "getKey", {Cy_Variant(Cy_XString(text))}, result), 0);
    Cy_Object* object = result.ToObject();
    EXPECT_TRUE(object && object->IsInstanceOf(Cy_Key::_TypeCode()));
    // The returned pointer takes its hold before the local result is destroyed, so the key
    // outlives the variant that brought it. Any other answer gives a null pointer.
    return Cy_KeyPtr(object && object->IsInstanceOf(Cy_Key::_TypeCode()) ? static_cast<Cy_Key*>(object) : nullptr);
}

}  // namespace

// The four vectors published with the cipher, each one block, both ways.
TEST(Cy_CryptoTest, PublishedVectorsEncryptAndDecryptExactly)
{
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"00000000000000000000000000000000", "000102030405060708090a0b0c0d0e0f", "5ebac6e0054e166819aff1cc6d346cdb"},
        {"000102030405060708090a0b0c0d0e0f", "00000000000000000000000000000000", "c11f22f20140505084483597e4370f43"},
        {"4706480851e61be85d74bfb3fd956185", "83a2f8a288641fb9a4e9a5cc2f131c7d", "ee54d13ebcae706d226bc3142cd40d4a"},
        {"28dbc3bc49ffd87dcfa509b11d422be7", "b41e6be2eba84a148e2eed84593c5ec7", "9b9b7bfcd1813cb95d0b3618f40f5122"},
    };
    // One crypto object serves all the keys: the key comes with each call, so nothing of the
    // previous case may linger in it.
    Cy_CryptoPtr crypto = MakeCrypto();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Cy_KeyPtr key = MakeKey(FromHex(c.key));
        // The plain text is exactly one block, so comparing whole vectors also shows that no
        // padding block is added.
        EXPECT_EQ(Encrypt(*crypto, BufferValue(FromHex(c.plain)), *key), FromHex(c.cipher));
        EXPECT_EQ(Decrypt(*crypto, FromHex(c.cipher), *key), FromHex(c.plain));
    }
    // The all-zero key is also the key of an empty key text.
    Cy_KeyPtr empty = KeyFromText(*crypto, "");
    EXPECT_EQ(Encrypt(*crypto, BufferValue(FromHex(cases[0].plain)), *empty), FromHex(cases[0].cipher));
}

// Text keys and text data, against cipher text an outside SEED
// implementation made of the same bytes (zero-padded keys and blocks):
// a short key, a key longer than 16 bytes, and multi-byte UTF-8 in both.
TEST(Cy_CryptoTest, TextKeysAndDataMatchAnOutsideImplementation)
{
    struct Case {
        const char* key;
        const char* data;
        const char* cipher;
    };
    // Cutting and padding count bytes, not characters: the first key has 7 bytes and is padded,
    // the second has 20 and loses its last 4, and the third has four characters in 12 bytes. The 9
    // data bytes of the last row fill one block.
    const Case cases[] = {
        {"lumetra", "abc", "45584ba9bf9bfe2c457f9828f06bf18e"},
        {"0123456789abcdefGHIJ", "The quick brown fox jumps over t",
         "3c3356cbc385822861f936c516f095fc6de939555e61f1ddb11593fb008efa75"},
        {"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4\xed\x82\xa4", "\xeb\x8d\xb0\xec\x9d\xb4\xed\x84\xb0",
         "872378f088d6537120776626d60633c1"},
    };
    Cy_CryptoPtr crypto = MakeCrypto();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Cy_KeyPtr key = KeyFromText(*crypto, c.key);
        ASSERT_TRUE(key);
        const Bytes cipher = Encrypt(*crypto, Cy_Variant(Cy_XString(c.data)), *key);
        EXPECT_EQ(cipher, FromHex(c.cipher));
        // The round trip gives the data back with the zeros of its last block.
        Bytes padded = FromText(c.data);
        // Rounds up to whole blocks of 16: 3 bytes give 18 / 16 * 16 = 16, 9 also give 16, and 32
        // give 47 / 16 * 16 = 32, so full blocks do not grow.
        padded.resize((padded.size() + 15) / 16 * 16, 0);
        EXPECT_EQ(Decrypt(*crypto, cipher, *key), padded);
    }
}

TEST(Cy_CryptoTest, RoundTripKeepsTheBlockZerosAndEmptyStaysEmpty)
{
    Cy_CryptoPtr crypto = MakeCrypto();
    Cy_KeyPtr key = KeyFromText(*crypto, "secret");
    const Bytes cipher = Encrypt(*crypto, Cy_Variant(Cy_XString("abc")), *key);
    ASSERT_EQ(cipher.size(), 16u);
    Bytes expected = FromText("abc");
    expected.resize(16, 0);
    // Decrypting does not strip the padding, and the cipher text does not record the length: "abc"
    // comes back as 16 bytes. A caller that needs the exact length has to keep it.
    EXPECT_EQ(Decrypt(*crypto, cipher, *key), expected);

    // Whole blocks take no extra block; a Buffer and a text of the same
    // bytes encrypt alike; data passed by reference is followed.
    const Bytes block32 = FromText("0123456789abcdef0123456789ABCDEF");
    const Bytes cipher32 = Encrypt(*crypto, BufferValue(block32), *key);
    EXPECT_EQ(cipher32.size(), 32u);
    EXPECT_EQ(Encrypt(*crypto, Cy_Variant(Cy_XString("0123456789abcdef0123456789ABCDEF")), *key), cipher32);
    // The reference below points at this variant, so it has to stay alive and in place until the
    // call is done.
    const Cy_Variant held = BufferValue(block32);
    Cy_Variant reference;
    reference.SetReference(&held);
    EXPECT_EQ(Encrypt(*crypto, reference, *key), cipher32);

    // BufferBytes also answers empty when the result is no Buffer, but it has then failed the test
    // itself, so these checks cannot pass by that route.
    EXPECT_TRUE(Encrypt(*crypto, BufferValue({}), *key).empty());
    EXPECT_TRUE(Encrypt(*crypto, Cy_Variant(Cy_XString("")), *key).empty());
    EXPECT_TRUE(Decrypt(*crypto, {}, *key).empty());
}

TEST(Cy_CryptoTest, UserKeysAreTheirFirstSixteenBytesZeroPadded)
{
    Cy_CryptoPtr crypto = MakeCrypto();
    // Copies the words into a vector so that keys are compared by content; comparing the pointers
    // from GetRoundKeys would only tell two objects apart.
    const auto roundKeys = [](const Cy_Key& key) {
        return std::vector<uint32_t>(key.GetRoundKeys(), key.GetRoundKeys() + Cy_Key::kRoundKeyWords);
    };
    // The two checks fix the cut at exactly 16 bytes: the XYZ after the sixteenth byte changes
    // nothing, while an X in place of the f that is the sixteenth byte does.
    EXPECT_EQ(roundKeys(*KeyFromText(*crypto, "0123456789abcdefXYZ")),
              roundKeys(*KeyFromText(*crypto, "0123456789abcdef")));
    EXPECT_NE(roundKeys(*KeyFromText(*crypto, "0123456789abcdeX")),
              roundKeys(*KeyFromText(*crypto, "0123456789abcdef")));
    Bytes padded = FromText("short");
    // The 5 bytes of the text are followed by 11 zeros, so a text key and the same bytes set
    // directly give the same round keys.
    padded.resize(16, 0);
    EXPECT_EQ(roundKeys(*KeyFromText(*crypto, "short")), roundKeys(*MakeKey(padded)));
    // Each call makes a key of its own.
    EXPECT_NE(KeyFromText(*crypto, "k").Get(), KeyFromText(*crypto, "k").Get());
}

TEST(Cy_CryptoTest, BadArgumentsAnswerTheirCodesAndSetNoResult)
{
    Cy_CryptoPtr crypto = MakeCrypto();
    Cy_KeyPtr key = KeyFromText(*crypto, "k");
    // A real object of the wrong class, so that a method testing only for an object, and not for
    // its type, would fail these cases.
    Cy_CryptoPtr otherCrypto = MakeCrypto();
    const Cy_Variant text(Cy_XString("abc"));
    const Cy_Variant keyValue = ObjectValue(key.Get());
    Cy_Variant nullValue;
    nullValue.SetNULL();
    struct Case {
        const char* what;
        const char* method;
        std::vector<Cy_Variant> args;
        int32_t code;
    };
    // Each row breaks one rule and keeps the rest valid. The wrong key for decrypt comes with a
    // full 16-byte block, so the length is not what fails; 17 bytes are one block and one byte
    // over; and "abc" is accepted as a kind of data but has only 3 bytes.
    const Case cases[] = {
        {"number data", "encrypt", {Cy_Variant(int32_t(5)), keyValue}, kInvalidValue},
        {"number data", "decrypt", {Cy_Variant(3.5), keyValue}, kInvalidValue},
        {"crypto as data", "encrypt", {ObjectValue(otherCrypto.Get()), keyValue}, kInvalidValue},
        {"crypto as key", "encrypt", {text, ObjectValue(otherCrypto.Get())}, kInvalidValue},
        {"crypto as key", "decrypt", {BufferValue(Bytes(16)), ObjectValue(otherCrypto.Get())}, kInvalidValue},
        {"text as key", "encrypt", {text, text}, kInvalidValue},
        {"null key", "encrypt", {text, nullValue}, kInvalidValue},
        {"partial block", "decrypt", {BufferValue(Bytes(17)), keyValue}, kInvalidValue},
        {"short of a block", "decrypt", {text, keyValue}, kInvalidValue},
        {"no key", "encrypt", {text}, kMoreArguments},
        {"no key", "decrypt", {text}, kMoreArguments},
        {"no text", "getKey", {}, kMoreArguments},
        {"no size", "init", {text}, kMoreArguments},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + ": " + c.what);
        // The result starts as the integer 77. The tag is checked as well as the number, because
        // ToInt32 converts and could give 77 for another type.
        Cy_Variant result(int32_t(77));
        EXPECT_EQ(Call(*crypto, c.method, c.args, result), c.code);
        EXPECT_EQ(result.GetTag(), CY_VT_INT32);
        EXPECT_EQ(result.ToInt32(), 77);
    }
}

TEST(Cy_CryptoTest, InitKeepsSeedForAnyTypeNameAndStoresTheSize)
{
    Cy_CryptoPtr crypto = MakeCrypto();
    EXPECT_EQ(crypto->GetType(), Cy_Crypto::TypeSeed);
    EXPECT_EQ(crypto->GetKeySize(), 128);
    Cy_Variant result;
    // An unknown type name is not an error: init answers 0, the type stays as it was and the size
    // is still taken.
    EXPECT_EQ(Call(*crypto, "init", {Cy_Variant(Cy_XString("x")), Cy_Variant(int32_t(256))}, result), 0);
    EXPECT_EQ(crypto->GetType(), Cy_Crypto::TypeSeed);
    EXPECT_EQ(crypto->GetKeySize(), 256);
    // The size may also come as text, which is converted: "64" is stored as 64.
    EXPECT_EQ(Call(*crypto, "init", {Cy_Variant(Cy_XString("SEED")), Cy_Variant(Cy_XString("64"))}, result), 0);
    EXPECT_EQ(crypto->GetKeySize(), 64);

    Cy_Variant type;
    EXPECT_EQ(crypto->GetProperty(Cy_XString("type"), type), 0);
    EXPECT_EQ(type.ToInt32(), 0);
    // The type is read-only for scripts; only a nonzero answer is required here, and the getter
    // then shows that nothing changed.
    EXPECT_NE(crypto->SetProperty(Cy_XString("type"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(crypto->GetType(), Cy_Crypto::TypeSeed);

    // Both classes keep a name, stored as text.
    Cy_KeyPtr key = MakeKey({});
    // Both pointers are cast to the common base because the elements of a braced list in a loop
    // must have one type.
    for (Cy_Object* object : {static_cast<Cy_Object*>(crypto.Get()), static_cast<Cy_Object*>(key.Get())}) {
        EXPECT_EQ(object->SetProperty(Cy_XString("name"), Cy_Variant(int32_t(12))), 0);
        Cy_Variant name;
        EXPECT_EQ(object->GetProperty(Cy_XString("name"), name), 0);
        EXPECT_EQ(name.GetTag(), CY_VT_STRING);
        EXPECT_EQ(std::string(name.ToString().GetString()), "12");
    }
}

// A key's round keys must not outlive it in memory that is handed out
// again: the destroyed key's storage holds none of its words.
TEST(Cy_CryptoTest, ADestroyedKeyLeavesNoRoundKeysBehind)
{
    const Bytes userKey = FromHex("4706480851e61be85d74bfb3fd956185");
    uint32_t expected[Cy_Key::kRoundKeyWords];
    // The expected words come straight from the cipher's key schedule, not from a Cy_Key, so they
    // exist independently of the object under test.
    SeedRoundKey(expected, userKey.data());

    // The key is built in the test's own storage so that its destructor can run without the memory
    // being released, which leaves the bytes there to be searched. The alignment is what placement
    // new requires.
    alignas(Cy_Key) unsigned char storage[sizeof(Cy_Key)];
    Cy_Key* key = new (storage) Cy_Key;
    key->SetUserKey(userKey.data(), userKey.size());
    // Shows that the words were in the key to begin with; without this, finding none afterwards
    // would prove nothing.
    ASSERT_EQ(std::memcmp(key->GetRoundKeys(), expected, sizeof expected), 0);
    // An object made by placement new has to be destroyed by hand. The clearing must survive
    // optimization: a plain fill in a destructor may be dropped as a store nobody reads.
    key->~Cy_Key();

    int found = 0;
    // Looks for each word at every aligned place in the storage, not just where the array was, so
    // a copy in another member would be found too. One match is enough to fail.
    for (uint32_t word : expected)
        for (size_t at = 0; at + sizeof word <= sizeof storage; at += alignof(uint32_t))
            found += std::memcmp(storage + at, &word, sizeof word) == 0 ? 1 : 0;
    EXPECT_EQ(found, 0);
}

TEST(Cy_CryptoTest, ScriptsMakeBothClassesByName)
{
    GraphicScriptHost host;
    ASSERT_EQ(host.ClassObject("Crypto"), Cy_Crypto::GetClassObject());
    ASSERT_EQ(host.ClassObject("Key"), Cy_Key::GetClassObject());
    // A script's new expression looks the class up by name, so both class objects are added as
    // variables first.
    for (const char* name : {"Crypto", "Key"}) {
        host.AddVariable(Cy_XString(name), ObjectValue(host.ClassObject(name)));
    }
    EXPECT_EQ(host.Eval("var c = new Crypto(); c.init('x', 256); c.type"), "0");
    // The 3 bytes of 'abc' become one block of 16, and decrypting gives 16 again, not 3, as the
    // zeros stay.
    EXPECT_EQ(host.Eval("var c = new Crypto(); var k = c.getKey('secret'); var b = c.encrypt('abc', k);"
                        " b.length + ',' + c.decrypt(b, k).length"),
              "16,16");
    EXPECT_EQ(host.Eval("var c = new Crypto(); var k = new Key(); k.name = 'mine'; k.name"), "mine");
    // Has to come before the last script, which is meant to fail.
    EXPECT_TRUE(host.reports.empty());
    EXPECT_EQ(host.Eval("var c = new Crypto(); c.type = 1"), "<code 0x85000114>");
}
