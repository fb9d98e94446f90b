#include "lumbase/object/Cy_BufferedObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

class CyBufferedObjectTest : public ::testing::Test {
protected:
    // Runs a script method the way the engine does, through the method map.
    int32_t Call(Cy_BufferedObject* target, const char* name, std::initializer_list<Cy_Variant> args,
                 Cy_Variant& result)
    {
        std::vector<Cy_Variant> list(args);
        return target->CallMethod(Cy_XString(name), list.empty() ? nullptr : list.data(),
                                  static_cast<int>(list.size()), result);
    }
    int32_t Call(const char* name, std::initializer_list<Cy_Variant> args, Cy_Variant& result)
    {
        return Call(buffer.Get(), name, args, result);
    }
    Bytes Content(const Cy_BufferedObject* target = nullptr) const
    {
        const Cy_Buffer& b = (target ? target : buffer.Get())->GetBuffer();
        return Bytes(b.GetData(), b.GetData() + b.GetLength());
    }
    void SetContent(const Bytes& bytes) { buffer->GetBuffer().Set(bytes.data(), static_cast<int>(bytes.size())); }

    Cy_ObjectPtrT<Cy_BufferedObject> buffer{Cy_BufferedObject::Create()};
};

Cy_Variant Str(const char* text) { return Cy_Variant(Cy_XString(text)); }
Cy_Variant Int(int32_t v) { return Cy_Variant(v); }
std::string Text(const Cy_Variant& v) { return v.ToString().GetString() ? v.ToString().GetString() : ""; }

Cy_Variant Object(Cy_Object* object)
{
    Cy_Variant v;
    v.SetObject(object, 0);
    return v;
}

}  // namespace

TEST_F(CyBufferedObjectTest, NumbersAreLittleEndianAtAnyOffset)
{
    Cy_Variant r;
    ASSERT_EQ(CY_OK, Call("appendInteger", {Int(0x12345678)}, r));
    EXPECT_EQ(4, r.GetInt32Raw());
    ASSERT_EQ(CY_OK, Call("appendReal", {Cy_Variant(1.5)}, r));
    ASSERT_EQ(CY_OK, Call("appendInteger", {Int(-2)}, r));
    ASSERT_EQ(CY_OK, Call("appendByte", {Int(0x1AB)}, r));
    EXPECT_EQ(17, r.GetInt32Raw());
    EXPECT_EQ((Bytes{0x78, 0x56, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0xFE, 0xFF, 0xFF, 0xFF, 0xAB}), Content());

    struct Row {
        const char* method;
        int pos;
        double want;
    };
    const Row rows[] = {
        {"getInteger", 0, 0x12345678},
        {"getInteger", 1, 0x00123456},  // unaligned
        {"getInteger", 12, -2},
        {"getInteger", 13, static_cast<int32_t>(0xABFFFFFFu)},  // the last 4 bytes
        {"getReal", 4, 1.5},
        {"getByte", 16, 0xAB},
        {"getByte", 17, 0},  // outside: 0
        {"getByte", -1, 0},
    };
    for (const Row& row : rows) {
        Cy_Variant got;
        ASSERT_EQ(CY_OK, Call(row.method, {Int(row.pos)}, got)) << row.method << " " << row.pos;
        EXPECT_EQ(row.want, got.ToDouble()) << row.method << " " << row.pos;
    }
}

TEST_F(CyBufferedObjectTest, ReadsOutsideTheBufferFailWithoutTouchingTheResult)
{
    SetContent({1, 2, 3, 4, 5});
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
    };
    const Row rows[] = {
        {"getInteger", {Int(2)}},  // 4 bytes from 2 run one past the end
        {"getInteger", {Int(-1)}},
        {"getInteger", {Int(INT32_MAX)}},
        {"getReal", {Int(0)}},  // only 5 bytes
        {"getReal", {Int(INT32_MIN)}},
        {"getSubBuffer", {Int(6)}},
        {"getSubBuffer", {Int(-1), Int(2)}},
        {"getText", {Int(-3), Int(1), Int(949)}},
        {"getUTF8", {Int(9)}},
        {"getUTF16", {Int(-2)}},
    };
    for (const Row& row : rows) {
        Cy_Variant r = Str("kept");
        EXPECT_EQ(CY_NOT_FOUND, buffer->CallMethod(Cy_XString(row.method), row.args.data(),
                                                   static_cast<int>(row.args.size()), r))
            << row.method << " " << row.args[0].ToInt32();
        EXPECT_EQ("kept", Text(r)) << row.method;
    }
    EXPECT_EQ((Bytes{1, 2, 3, 4, 5}), Content());

    // A range that starts inside is cut at the end.
    Cy_Variant r;
    ASSERT_EQ(CY_OK, Call("getSubBuffer", {Int(3), Int(5)}, r));
    auto* sub = dynamic_cast<Cy_BufferedObject*>(r.GetObjectRaw());
    ASSERT_NE(nullptr, sub);
    EXPECT_EQ((Bytes{4, 5}), Content(sub));
    EXPECT_EQ(Cy_BufferedObject::GetClassObject(), sub->GetClassObjectBase());
    ASSERT_EQ(CY_OK, Call("getInteger", {Int(1)}, r));
    EXPECT_EQ(0x05040302, r.GetInt32Raw());
}

TEST_F(CyBufferedObjectTest, RemoveAndIsEmpty)
{
    Cy_Variant r;
    SetContent({1, 2, 3, 4, 5});
    ASSERT_EQ(CY_OK, Call("remove", {Int(2), Int(10)}, r));  // size past the end: the rest goes
    EXPECT_EQ(2, r.GetInt32Raw());
    EXPECT_EQ((Bytes{1, 2}), Content());
    ASSERT_EQ(CY_OK, Call("remove", {Int(-1)}, r));  // outside: nothing removed
    ASSERT_EQ(CY_OK, Call("remove", {Int(2)}, r));
    EXPECT_EQ((Bytes{1, 2}), Content());
    ASSERT_EQ(CY_OK, Call("remove", {Int(0), Int(1)}, r));
    EXPECT_EQ((Bytes{2}), Content());

    ASSERT_EQ(CY_OK, Call("isEmpty", {}, r));
    EXPECT_EQ(0, r.ToBoolean());
    SetContent({0, 7, 7});
    ASSERT_EQ(CY_OK, Call("isEmpty", {}, r));
    EXPECT_EQ(1, r.ToBoolean());
    ASSERT_EQ(CY_OK, Call("clear", {}, r));
    EXPECT_EQ(CY_VT_EMPTY, r.GetTag());
    EXPECT_EQ(0, buffer->GetBuffer().GetLength());
}

TEST_F(CyBufferedObjectTest, TextAndByteOrderMarks)
{
    Cy_Variant r;
    ASSERT_EQ(CY_OK, Call("appendUTF16", {Str("A\xEA\xB0\x80")}, r));  // "A가"
    ASSERT_EQ(CY_OK, Call("setBOM", {Str("utf-16")}, r));
    EXPECT_EQ(1, r.ToBoolean());
    EXPECT_EQ((Bytes{0xFF, 0xFE, 'A', 0, 0x00, 0xAC}), Content());
    ASSERT_EQ(CY_OK, Call("getBOM", {}, r));
    EXPECT_EQ(1200, r.GetInt32Raw());
    ASSERT_EQ(CY_OK, Call("getUTF16", {Int(0)}, r));  // the mark is skipped
    EXPECT_EQ("A\xEA\xB0\x80", Text(r));
    ASSERT_EQ(CY_OK, Call("getText", {Int(0)}, r));  // the mark chooses UTF-16
    EXPECT_EQ("A\xEA\xB0\x80", Text(r));
    r = Str("kept");
    EXPECT_EQ(CY_NOT_FOUND, Call("getUTF8", {Int(0)}, r));
    EXPECT_EQ("kept", Text(r));

    ASSERT_EQ(CY_OK, Call("setBOM", {Str("no-such-page")}, r));  // removes the mark, still true
    EXPECT_EQ(1, r.ToBoolean());
    EXPECT_EQ((Bytes{'A', 0, 0x00, 0xAC}), Content());

    buffer->GetBuffer().Set(nullptr, 0);
    ASSERT_EQ(CY_OK, Call("setBOM", {Int(65001)}, r));
    ASSERT_EQ(CY_OK, Call("setBOM", {Int(65001)}, r));
    ASSERT_EQ(CY_OK, Call("appendText", {Str("h\xC3\xA9")}, r));  // the mark chooses UTF-8
    EXPECT_EQ((Bytes{0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9}), Content());
    ASSERT_EQ(CY_OK, Call("getUTF8", {Int(0)}, r));
    EXPECT_EQ("h\xC3\xA9", Text(r));
    ASSERT_EQ(CY_OK, Call("getUTF8", {Int(1), Int(4)}, r));  // start moved to 3, size shrunk by 2
    EXPECT_EQ("h\xC3", Text(r));
    ASSERT_EQ(CY_OK, Call("appendText", {Str("x"), Int(1200)}, r));
    EXPECT_EQ(8, r.GetInt32Raw());

    // A single-byte code page stops at the first zero byte.
    SetContent({'a', 'b', 0, 'c'});
    ASSERT_EQ(CY_OK, Call("getText", {Int(0), Int(-1), Int(1252)}, r));
    EXPECT_EQ("ab", Text(r));
}

TEST_F(CyBufferedObjectTest, BufferArgumentsAndMissingArguments)
{
    Cy_Variant r;
    SetContent({1, 2, 3});
    EXPECT_EQ(CY_E_DATATYPE_MISMATCH, Call("appendBuffer", {Int(5)}, r));
    Cy_ObjectPtrT<Cy_Object> plain(new Cy_Object);
    EXPECT_EQ(CY_E_DATATYPE_MISMATCH, Call("appendBuffer", {Object(plain.Get())}, r));
    EXPECT_EQ(CY_E_MORE_ARGUMENTS, Call("appendBuffer", {}, r));
    EXPECT_EQ(CY_E_MORE_ARGUMENTS, Call("insertBuffer", {Int(0)}, r));
    EXPECT_EQ(CY_E_MORE_ARGUMENTS, Call("getInteger", {}, r));
    EXPECT_EQ(CY_OK, Call("constructor", {}, r));

    // Itself as the argument: the bytes held before the call.
    ASSERT_EQ(CY_OK, Call("appendBuffer", {Object(buffer.Get())}, r));
    EXPECT_EQ((Bytes{1, 2, 3, 1, 2, 3}), Content());
    ASSERT_EQ(CY_OK, Call("insertBuffer", {Int(1), Object(buffer.Get()), Int(2)}, r));
    EXPECT_EQ(8, r.GetInt32Raw());
    EXPECT_EQ((Bytes{1, 1, 2, 2, 3, 1, 2, 3}), Content());
    ASSERT_EQ(CY_OK, Call("appendBuffer", {Object(buffer.Get()), Int(100)}, r));  // cut to the length
    EXPECT_EQ(16, r.GetInt32Raw());
}

// A buffer of 1 GiB and one byte added to itself passes INT32_MAX bytes: the
// write is refused before any memory is asked for, and the method says so
// instead of answering success over unchanged bytes.
TEST_F(CyBufferedObjectTest, WritesThatCannotGrowFail)
{
    constexpr int kHalf = (1 << 30) + 1;
    ASSERT_EQ(kHalf, buffer->GetBuffer().Extend(kHalf));
    const unsigned char* before = buffer->GetBuffer().GetData();
    struct Row {
        const char* method;
        std::vector<Cy_Variant> args;
    };
    const Row rows[] = {
        {"appendBuffer", {Object(buffer.Get())}},
        {"insertBuffer", {Int(0), Object(buffer.Get())}},
        {"insertBuffer", {Int(kHalf), Object(buffer.Get())}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.method);
        Cy_Variant r(Str("untouched"));
        EXPECT_EQ(CY_E_INTERNAL, buffer->CallMethod(Cy_XString(row.method), row.args.data(),
                                                    static_cast<int>(row.args.size()), r));
        EXPECT_EQ("untouched", Text(r));
        EXPECT_EQ(kHalf, buffer->GetBuffer().GetLength());
        EXPECT_EQ(before, buffer->GetBuffer().GetData());
    }
}

TEST_F(CyBufferedObjectTest, DataAndConstructorShareBlocks)
{
    Cy_ObjectPtrT<Cy_BufferedObject> other(Cy_BufferedObject::Create());
    SetContent({9, 8, 7});
    Cy_Variant data;
    ASSERT_EQ(CY_OK, buffer->GetProperty(Cy_XString("data"), data));
    ASSERT_EQ(CY_VT_BLOB, data.GetTag());
    ASSERT_EQ(CY_OK, other->SetProperty(Cy_XString("data"), data));
    EXPECT_EQ(buffer->GetBuffer().GetData(), other->GetBuffer().GetData());
    Cy_Variant r;
    ASSERT_EQ(CY_OK, Call(other.Get(), "appendByte", {Int(6)}, r));  // writing duplicates first
    EXPECT_EQ((Bytes{9, 8, 7}), Content());
    EXPECT_EQ((Bytes{9, 8, 7, 6}), Content(other.Get()));

    ASSERT_EQ(CY_OK, other->SetProperty(Cy_XString("data"), Int(12)));  // other values: their UTF-8 text
    EXPECT_EQ((Bytes{'1', '2'}), Content(other.Get()));
    ASSERT_EQ(CY_OK, buffer->GetProperty(Cy_XString("length"), r));
    EXPECT_EQ(3, r.GetInt32Raw());
    EXPECT_NE(CY_OK, buffer->SetProperty(Cy_XString("length"), Int(1)));

    Cy_ObjectPtrT<Cy_BufferedObject> made(Cy_BufferedObject::Create());
    ASSERT_EQ(CY_OK, Call(made.Get(), "constructor", {Object(buffer.Get())}, r));
    EXPECT_EQ(buffer->GetBuffer().GetData(), made->GetBuffer().GetData());
    Cy_ObjectPtrT<Cy_BufferedObject> fromText(Cy_BufferedObject::Create());
    ASSERT_EQ(CY_OK, Call(fromText.Get(), "constructor", {Str("A\xEA\xB0\x80"), Str("utf-16")}, r));
    EXPECT_EQ((Bytes{'A', 0, 0x00, 0xAC}), Content(fromText.Get()));
}

TEST_F(CyBufferedObjectTest, MemberRows)
{
    struct Row {
        const char* name;
        int32_t tag;
        int32_t count;
        const char* help;
    };
    const Row rows[] = {
        {"constructor", 1000, 1, "constructor([variant [, strCodepage]])"},
        {"appendText", 1005, 1, "appendText(strData [, strCodepage])\nappendText(strData [, nCodepage])"},
        {"getInteger", 1014, 1, "getInteger(nPos)"},
        {"insertBuffer", 1020, 3, "insertBuffer(nPos, objBuffer [, nSize])"},
        {"setBOM", 1021, 1, "setBOM(strCodepage)\nsetBOM(nCodepage)"},
    };
    for (const Row& row : rows) {
        const _MAP_OBJMETHOD_INFO* found = buffer->FindObjMethodInfo(row.name);
        ASSERT_NE(nullptr, found) << row.name;
        EXPECT_EQ(row.tag, found->info.methodTag) << row.name;
        EXPECT_EQ(row.count, found->info.methodCount) << row.name;
        EXPECT_STREQ(row.help, found->info.helpText) << row.name;
    }
    EXPECT_EQ(21u, Cy_BufferedObject::GetMethodTable().size());
    EXPECT_EQ(2u, Cy_BufferedObject::GetPropertyTable().size());
    EXPECT_EQ(23, buffer->GetObjMethodMapCount());  // 21 own, then getSetter and getNumSetter
    ASSERT_EQ(2, buffer->GetObjPropMapCount());
    EXPECT_EQ(102, buffer->GetObjPropInfo(0)->info.propertyId);
    EXPECT_EQ(CY_PROPFLAG_READONLY, buffer->GetObjPropInfo(0)->info.flags);
}

TEST_F(CyBufferedObjectTest, NamedVariables)
{
    const Cy_XString kept("kept"), hidden("hidden");
    EXPECT_EQ(CY_NO_MEMBER, buffer->DelVariable(kept));
    ASSERT_EQ(CY_OK, buffer->AddVariable(kept, Int(1), 0x02));
    ASSERT_EQ(CY_OK, buffer->AddVariable(kept, Int(2), 0x02));  // replaces the value
    ASSERT_EQ(CY_OK, buffer->AddVariable(hidden, Int(3), 0x01));
    Cy_Variant v;
    ASSERT_EQ(CY_OK, buffer->GetVariable(kept, v, 0));
    EXPECT_EQ(2, v.GetInt32Raw());
    ASSERT_EQ(CY_OK, buffer->SetVariable(kept, Int(4)));
    ASSERT_EQ(CY_OK, buffer->GetVariable(kept, v, 1));
    EXPECT_EQ(CY_VT_BYREF, v.GetTag());
    EXPECT_EQ(4, v.Deref().GetInt32Raw());
    EXPECT_EQ(CY_NOT_FOUND, buffer->DelVariable(kept));  // undeletable

    std::vector<std::string> names;
    Cy_XString name;
    for (int i = buffer->GetNextEnumerable(-1, name, 1); i >= 0; i = buffer->GetNextEnumerable(i, name, 1))
        names.push_back(name.GetString());
    EXPECT_EQ((std::vector<std::string>{"length", "data", "kept"}), names);
    EXPECT_EQ(-2, buffer->GetNextEnumerable(-5, name, 0));
    EXPECT_TRUE(name.IsEmpty());

    ASSERT_EQ(CY_OK, buffer->DelVariable(hidden));
    EXPECT_NE(CY_OK, buffer->GetVariable(hidden, v, 0));
    ASSERT_EQ(CY_OK, buffer->AddVariable(hidden));
    ASSERT_EQ(CY_OK, buffer->GetVariable(hidden, v, 0));
    EXPECT_EQ(CY_VT_NULL, v.GetTag());
}
