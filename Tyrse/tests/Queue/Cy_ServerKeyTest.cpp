// The server-key registry: which keys each call adds or removes, the texts
// it answers for "ADDF" and "DELF", and what stays registered.
#include "Tyrse/Queue/Cy_ServerKey.h"

#include "lumbase/text/Cy_Buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds server-key entries from text and runs them through AddServerKey and RemoveServerKey,
// checking the return code, the answer text and the whole registry after each step. The helpers
// turn a registry or a single entry into plain strings, so a failed comparison prints readable
// keys. Other tests pin down how key text is split, how a key is looked up and the exact bytes of
// an entry's frame.
Cy_ServerKeyPtr Key(const char* type, const char* keys)
{
    Cy_ServerKeyPtr key(new Cy_ServerKey);
    key->type = type;
    key->keyText = keys;
    // The key array comes from keyText, so the text must be set before this call, and the call
    // repeated whenever the text changes.
    key->ParseKeys();
    return key;
}

// The registry as "TYPE=keytext" entries, in order.
std::vector<std::string> Entries(const Cy_ServerKeyArrayObject& registry)
{
    std::vector<std::string> out;
    for (int k = 0; k < registry.GetCount(); ++k) {
        const Cy_ServerKey* entry = registry.GetKeyAt(k);
        out.push_back(std::string(entry->type.GetString()) + "=" + entry->keyText.GetString());
    }
    return out;
}

std::vector<std::string> KeysOf(const Cy_ServerKey& entry)
{
    std::vector<std::string> out;
    // An entry parsed from a null text has no key array at all, hence the test of keys before its
    // count is read.
    for (int k = 0; entry.keys && k < entry.keys->GetCount(); ++k)
        out.push_back(entry.keys->GetAt(k).GetString());
    return out;
}

using Entry = std::vector<std::string>;

}  // namespace

TEST(ServerKey, RegistryTable)
{
    // Each step depends on what the earlier ones left, so inserting or moving one changes every
    // later after. A removal answers in the reverse of the order asked, in the request's spelling:
    // 'x,y',q1 gives q1,"x,y", although the entry holds Q1 first. Unquoted x,y is two keys, x and
    // y, and so matches nothing.
    struct Step {
        const char* what;
        bool add;
        const char* type;
        const char* keys;
        const char* answer;
        Entry after;
    };
    // One registry walked through the steps in order.
    const Step steps[] = {
        {"A,B to an empty registry", true, "MKDT", "A,B", "A,B", {"MKDT=A,B"}},
        {"b matches B without regard to case", true, "MKDT", "b,C", "C", {"MKDT=A,B,C"}},
        {"QTDT beside MKDT: a second entry", true, "QTDT", "Q1", "Q1", {"MKDT=A,B,C", "QTDT=Q1"}},
        {"mkdt is not MKDT", true, "mkdt", "x", "x", {"MKDT=A,B,C", "QTDT=Q1", "mkdt=x"}},
        {"remove A,C: last first", false, "MKDT", "A,C", "C,A", {"MKDT=B", "QTDT=Q1", "mkdt=x"}},
        {"a key the entry lacks: nothing", false, "MKDT", "Z", "", {"MKDT=B", "QTDT=Q1", "mkdt=x"}},
        {"a type without entry: nothing", false, "PINF", "B", "", {"MKDT=B", "QTDT=Q1", "mkdt=x"}},
        {"remove B: the entry goes", false, "MKDT", "b", "b", {"QTDT=Q1", "mkdt=x"}},
        {"a key named twice is added twice", true, "QTDT", "N,N", "N,N", {"QTDT=Q1,N,N", "mkdt=x"}},
        {"nothing new: the entry stays", true, "QTDT", "q1,n", "", {"QTDT=Q1,N,N", "mkdt=x"}},
        {"one of the twins goes", false, "QTDT", "N", "N", {"QTDT=Q1,N", "mkdt=x"}},
        {"a quoted key with a comma stays one key", true, "QTDT", "\"x,y\"", "\"x,y\"",
         {"QTDT=Q1,N,\"x,y\"", "mkdt=x"}},
        {"taking a key next to it keeps it whole", false, "QTDT", "N", "N", {"QTDT=Q1,\"x,y\"", "mkdt=x"}},
        {"and it goes as one key", false, "QTDT", "x,y", "", {"QTDT=Q1,\"x,y\"", "mkdt=x"}},
        {"quoted in the key set too", false, "QTDT", "'x,y',q1", "q1,\"x,y\"", {"mkdt=x"}},
    };
    Cy_ServerKeyArrayObjectPtr registry(new Cy_ServerKeyArrayObject);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Cy_ServerKeyPtr key = Key(step.type, step.keys);
        // The leftover text shows that a step with nothing to report still clears the answer.
        Cy_XString answer("junk");
        // The return is 0 even for the steps that change nothing; only the empty answer tells them
        // apart.
        EXPECT_EQ(step.add ? AddServerKey(*registry, key.Get(), answer) : RemoveServerKey(*registry, key.Get(), answer),
                  0);
        EXPECT_STREQ(answer.GetString(), step.answer);
        EXPECT_EQ(Entries(*registry), step.after);
    }
}

TEST(ServerKey, FirstEntryIsTheAddedKeyItselfAndSplitsAsTheFrameWriter)
{
    Cy_ServerKeyArrayObjectPtr registry(new Cy_ServerKeyArrayObject);
    Cy_ServerKeyPtr key = Key("MKDT", "a,,b, c");
    Cy_XString added;
    AddServerKey(*registry, key.Get(), added);
    ASSERT_EQ(registry->GetCount(), 1);
    // The registry holds the very object passed in, not a copy, so later additions to that type
    // change the caller's key too.
    EXPECT_EQ(registry->GetKeyAt(0), key.Get());
    // Neither empty keys nor blanks are dropped: the doubled comma yields an empty second key, and
    // the last key keeps its leading space.
    EXPECT_EQ(KeysOf(*key), (Entry{"a", "", "b", " c"}));
    EXPECT_STREQ(added.GetString(), "a,,b, c");
    EXPECT_EQ(registry->FindType("MKDT"), 0);
    EXPECT_EQ(registry->FindType("mkdt"), -1);
}

TEST(ServerKey, FindKeyAndParseKeys)
{
    // The leading comma makes key 0 empty and puts Ab at 1. A lookup ignores case but needs the
    // whole key, so "a" does not find Ab.
    Cy_ServerKeyPtr key = Key("MKDT", ",Ab");
    EXPECT_EQ(key->FindKey("aB"), 1);
    EXPECT_EQ(key->FindKey(""), 0);
    EXPECT_EQ(key->FindKey(Cy_XString()), 0);
    EXPECT_EQ(key->FindKey("a"), -1);
    // With a null text there is not even an empty key, so the lookup of "" that gave 0 above now
    // gives -1.
    key->keyText = Cy_XString();
    key->ParseKeys();
    EXPECT_FALSE(key->keys);
    EXPECT_EQ(key->FindKey(""), -1);
}

TEST(ServerKey, FrameOfAnEntry)
{
    Cy_ServerKeyPtr key = Key("MKDT", "K1,K2");
    Cy_Buffer frame;
    ASSERT_EQ(key->BuildFrame(frame), 0);
    // Six digits, 000016, count the bytes after themselves: ADDF, MKDT, then 0x11 before each key
    // and after the last, and 0xFF to end. That is 4+4+1+2+1+2+1+1 = 16, or 22 with the digits.
    const unsigned char expected[] = {0x30, 0x30, 0x30, 0x30, 0x31, 0x36, 0x41, 0x44, 0x44, 0x46, 0x4D,
                                      0x4B, 0x44, 0x54, 0x11, 0x4B, 0x31, 0x11, 0x4B, 0x32, 0x11, 0xFF};
    ASSERT_EQ(frame.GetLength(), int(sizeof expected));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.GetData()), sizeof expected),
              std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}
