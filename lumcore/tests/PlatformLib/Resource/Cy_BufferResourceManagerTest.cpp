// Buffer resources: which cache levels share an item and which load again,
// and compressed data kept decoded (or as it came when it does not decode).
// Loads read file:// URLs, which the load manager delivers on the caller's
// thread, so every load has ended when LoadBuffer returns.
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

Cy_Buffer Bytes(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

class Cy_BufferResourceManagerTest : public ::testing::Test {
protected:
    // A response of the test's global that delivers into a fresh object.
    Cy_BufferResourceResponsePtr MakeResponse()
    {
        Cy_BufferResourceResponsePtr response(new Cy_BufferResourceResponse());
        response->SetPlatformGlobal(m_global.Get(), Cy_BufferedObjectPtr(new Cy_BufferedObject()).Get());
        return response;
    }
    int32_t Load(const std::string& url, int32_t level, Cy_BufferResourceResponse* response)
    {
        const Cy_XString address(url.c_str());
        return m_manager.LoadBuffer(address, address, level, Cy_XString(), nullptr, 0, 0, response, Cy_XString());
    }
    std::string Write(const std::string& name, const std::string& bytes)
    {
        return "file://" + m_folder.Write(name, bytes);
    }

    TempFolder m_folder{"lum-buffers"};
    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global = new Cy_PlatformGlobal();
    Cy_BufferResourceManager m_manager;
};

// Levels none and dynamic load again for every request; static and session
// hand the second requester the first one's item and data.
TEST_F(Cy_BufferResourceManagerTest, SharedLevelsJoinTheItemOthersLoadAgain)
{
    struct Row {
        int32_t level;
        bool shared;
    };
    for (const Row row : {Row{0, false}, Row{4, false}, Row{2, true}, Row{3, true}}) {
        SCOPED_TRACE(row.level);
        Cy_BufferResourceManager manager;
        const std::string url = Write("data.txt", "first");
        auto first = MakeResponse();
        const Cy_XString address(url.c_str());
        ASSERT_EQ(manager.LoadBuffer(address, address, row.level, Cy_XString(), nullptr, 0, 0, first.Get(),
                                     Cy_XString()),
                  0);
        EXPECT_TRUE(first->WaitCompleted(0));
        EXPECT_EQ(Text(first->GetBufferedObject()->GetBuffer()), "first");

        Write("data.txt", "second");
        auto second = MakeResponse();
        ASSERT_EQ(manager.LoadBuffer(address, address, row.level, Cy_XString(), nullptr, 0, 0, second.Get(),
                                     Cy_XString()),
                  0);
        EXPECT_TRUE(second->WaitCompleted(0));
        EXPECT_EQ(Text(second->GetBufferedObject()->GetBuffer()), row.shared ? "first" : "second");
        EXPECT_EQ(first->GetItem() == second->GetItem(), row.shared);
        EXPECT_EQ(manager.GetItem(address) != nullptr, row.shared);
        if (row.shared) {
            EXPECT_EQ(manager.GetItem(address)->GetRequesterCount(), 2);
        }
    }
}

// Data that begins with the engine's compression header is kept decoded;
// data that does not decode, or decodes to nothing, is kept as it came.
TEST_F(Cy_BufferResourceManagerTest, CompressedDataIsKeptDecoded)
{
    Cy_Compress codec;
    Cy_Buffer marked, gzip, emptyGzip;
    ASSERT_EQ(codec.Encode(Bytes("marked text"), marked, 6), 0);
    ASSERT_EQ(codec.EncodeGzip(Bytes("gzip text"), gzip, 6), 0);
    ASSERT_EQ(codec.EncodeGzip(Cy_Buffer(), emptyGzip, 6), 0);
    ASSERT_GT(Cy_Compress::GetCompHeadSize(marked), 0);
    ASSERT_GT(Cy_Compress::GetCompHeadSize(gzip), 0);
    ASSERT_GT(Cy_Compress::GetCompHeadSize(emptyGzip), 0);
    const std::string broken = std::string("\xFF\xAD", 2) + "not a zlib stream";

    struct Row {
        const char* name;
        std::string stored;
        std::string expected;
    };
    const Row rows[] = {
        {"marked", Text(marked), "marked text"},
        {"gzip", Text(gzip), "gzip text"},
        {"plain", "plain text", "plain text"},
        {"broken", broken, broken},
        {"empty", Text(emptyGzip), Text(emptyGzip)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string url = Write(std::string(row.name) + ".bin", row.stored);
        auto response = MakeResponse();
        ASSERT_EQ(Load(url, 3, response.Get()), 0);
        EXPECT_EQ(Text(response->GetBufferedObject()->GetBuffer()), row.expected);
        // A later requester of the shared item gets the decoded bytes too.
        auto later = MakeResponse();
        ASSERT_EQ(Load(url, 3, later.Get()), 0);
        EXPECT_EQ(Text(later->GetBufferedObject()->GetBuffer()), row.expected);
        auto* item = dynamic_cast<Cy_BufferResourceItem*>(later->GetItem());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Text(item->GetBufferedObject()->GetBuffer()), row.expected);
    }
}

}  // namespace
