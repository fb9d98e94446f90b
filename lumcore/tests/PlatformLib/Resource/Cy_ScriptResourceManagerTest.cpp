// Script items and the script manager: script bytes in every form a server
// or an editor gives them (packed or not, UTF-8 or UTF-16 with a mark) read
// as one text, packed bytes that do not unpack fail the item and release
// its waiter, and the manager's lookup serves listed scripts but never
// makes or loads one.
#include "lumcore/PlatformLib/Resource/Cy_ScriptResourceManager.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Characters of three widths and a line end, as a script would have them.
const char kScript[] = "var s = \"\xEA\xB0\x80\xEB\x82\x98 \xC3\xA9\";\r\nvar t = 1;\n";
const char16_t kScriptWide[] = u"var s = \"\uAC00\uB098 \u00E9\";\r\nvar t = 1;\n";

std::string Utf8WithMark()
{
    return std::string("\xEF\xBB\xBF") + kScript;
}

std::string Utf16WithMark()
{
    std::string bytes = "\xFF\xFE";
    for (const char16_t* unit = kScriptWide; *unit; ++unit) {
        bytes.push_back(char(*unit & 0xFF));
        bytes.push_back(char(*unit >> 8));
    }
    return bytes;
}

Cy_Buffer Bytes(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

Cy_Buffer Packed(const std::string& text, bool gzip)
{
    Cy_Compress codec;
    Cy_Buffer packed;
    const int32_t rc = gzip ? codec.EncodeGzip(Bytes(text), packed, 6) : codec.Encode(Bytes(text), packed, 6);
    EXPECT_EQ(rc, 0);
    return packed;
}

TEST(ScriptResourceItem, EveryFormOfOneScriptDecodesToOneText)
{
    const struct {
        const char* form;
        Cy_Buffer bytes;
    } rows[] = {
        {"UTF-8 without a mark", Bytes(kScript)},
        {"UTF-8 with a mark", Bytes(Utf8WithMark())},
        {"UTF-16 with a mark", Bytes(Utf16WithMark())},
        // What the load roads deliver: the mark already taken off.
        {"UTF-16 without its mark", Bytes(Utf16WithMark().substr(2))},
        {"UTF-16 with a mark, packed", Packed(Utf16WithMark(), false)},
        {"UTF-8 with a mark, gzip", Packed(Utf8WithMark(), true)},
    };
    for (const auto& row : rows) {
        Cy_XString text;
        EXPECT_TRUE(Cy_ScriptResourceItem::DecodeScriptText(row.bytes, text)) << row.form;
        EXPECT_EQ(Text(text), kScript) << row.form;
    }

    // A UTF-16 file cut in the middle of a character keeps the whole ones.
    Cy_XString cut;
    std::string odd = Utf16WithMark();
    odd.pop_back();
    ASSERT_TRUE(Cy_ScriptResourceItem::DecodeScriptText(Bytes(odd), cut));
    EXPECT_EQ(Text(cut), std::string(kScript, sizeof kScript - 2));
}

class ScriptResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("scriptres-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        m_manager.ResetContent();
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    Cy_XString WriteFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return Cy_XString(("file://" + (m_dir / name).string()).c_str());
    }

    // A synchronous load at a shared level, as the platform global asks.
    int32_t Load(const Cy_XString& url, Cy_ScriptResourceResponse* response)
    {
        return m_manager.LoadScript(url, url, CY_CACHELEVEL_SESSION, Cy_XString(), nullptr, 0, 0, response,
                                    Cy_XString());
    }

    Cy_ScriptResourceManager m_manager;
    fs::path m_dir;
};

TEST_F(ScriptResources, UtfSixteenAndUtfEightFilesWithMarksLoadAsOneText)
{
    Cy_ScriptResourceResponsePtr wide(new Cy_ScriptResourceResponse());
    Cy_ScriptResourceResponsePtr narrow(new Cy_ScriptResourceResponse());
    ASSERT_EQ(Load(WriteFile("wide.js", Utf16WithMark()), wide.Get()), 0);
    ASSERT_EQ(Load(WriteFile("narrow.js", Utf8WithMark()), narrow.Get()), 0);

    ASSERT_NE(wide->GetScriptItem(), nullptr);
    ASSERT_NE(narrow->GetScriptItem(), nullptr);
    EXPECT_EQ(wide->GetScriptItem()->GetLoadStatus(), 1);
    EXPECT_TRUE(wide->WaitCompleted(0));
    EXPECT_EQ(Text(wide->GetScriptItem()->GetScriptText()), kScript);
    EXPECT_EQ(Text(narrow->GetScriptItem()->GetScriptText()), kScript);
}

TEST_F(ScriptResources, PackedBytesThatDoNotUnpackFailTheItemAndReleaseItsWaiter)
{
    // The marker of a packed stream, then no stream.
    Cy_ScriptResourceResponsePtr response(new Cy_ScriptResourceResponse());
    const Cy_XString url = WriteFile("broken.js", std::string("\xFF\xAD", 2) + "not a zlib stream");
    Load(url, response.Get());

    Cy_ScriptResourceItem* item = response->GetScriptItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetLoadStatus(), -1);
    EXPECT_TRUE(item->GetScriptText().IsEmpty());
    EXPECT_TRUE(response->WaitCompleted(0));
    EXPECT_EQ(item->GetAttachedCount(), 0);
}

TEST_F(ScriptResources, TheLookupServesListedScriptsButNeverMakesOrLoadsOne)
{
    const Cy_XString url = WriteFile("lib.js", kScript);

    Cy_ScriptResourceResponsePtr early(new Cy_ScriptResourceResponse());
    EXPECT_EQ(m_manager.Request(url, early.Get()), -1);
    EXPECT_EQ(m_manager.GetItem(url), nullptr);
    EXPECT_EQ(early->GetScriptItem(), nullptr);

    Cy_ScriptResourceResponsePtr loader(new Cy_ScriptResourceResponse());
    ASSERT_EQ(Load(url, loader.Get()), 0);

    Cy_ScriptResourceResponsePtr late(new Cy_ScriptResourceResponse());
    EXPECT_EQ(m_manager.Request(url, late.Get()), 0);
    EXPECT_EQ(late->GetScriptItem(), loader->GetScriptItem());
    EXPECT_TRUE(late->WaitCompleted(0));
}

TEST_F(ScriptResources, AResponseTakesOnlyAScriptItem)
{
    // Any item of another family, as a foreign manager would make it.
    class OtherItem : public Cy_ResourceItem2 {};
    Cy_ObjectPtrT<Cy_ResourceItem2> other(new OtherItem());
    Cy_ScriptResourceResponsePtr response(new Cy_ScriptResourceResponse());
    EXPECT_EQ(response->AttachItem(other.Get()), -1);
    EXPECT_EQ(response->GetItem(), nullptr);
}

}  // namespace
