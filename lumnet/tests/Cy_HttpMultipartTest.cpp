// Multipart upload bodies: the exact bytes and length, the file list, the
// boundary, progress, and the uploads that must fail instead of sending
// something other than what was announced.
#include "lumnet/Cy_HttpMultipart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string Str(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

class Cy_HttpMultipartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumuploadXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Sends the planned body into a string.
    std::string Body(Cy_HttpMultipart& upload, bool* ok = nullptr)
    {
        std::string body;
        const bool sent = upload.Send([&body](const unsigned char* data, int length) {
            body.append(reinterpret_cast<const char*>(data), size_t(length));
            return true;
        });
        if (ok)
            *ok = sent;
        return body;
    }

    std::string m_folder;
};

TEST_F(Cy_HttpMultipartTest, OneFileBodyIsExact)
{
    Cy_HttpMultipart upload;
    ASSERT_EQ(upload.GenerateBoundary(), 1);
    const std::string boundary = Str(upload.GetBoundary());
    ASSERT_EQ(boundary.size(), 43u);
    EXPECT_EQ(boundary.substr(0, 27), std::string(27, '-'));
    EXPECT_EQ(boundary.find_first_not_of("0123456789abcdef", 27), std::string::npos);

    // A 10-byte file whose name has 8 characters and whose type has 10.
    const std::string path = Write("data.txt", "0123456789");
    ASSERT_EQ(upload.Prepare(Cy_XString((path + ";").c_str()), 65001), Cy_HttpMultipart::kReady);
    EXPECT_EQ(upload.GetFileCount(), 1);
    EXPECT_EQ(upload.GetContentLength(), 207);

    bool ok = false;
    const std::string body = Body(upload, &ok);
    EXPECT_TRUE(ok);
    // The local folder never leaves the machine: only the base name is sent.
    EXPECT_EQ(body, "\r\n--" + boundary +
                        "\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"data.txt\"\r\n"
                        "Content-Type: text/plain\r\n\r\n0123456789\r\n--" +
                        boundary + "--\r\n\r\n");
    EXPECT_EQ(body.size() - 2, 207u);
}

TEST_F(Cy_HttpMultipartTest, SeveralFilesAndTheListsEnd)
{
    const std::string a = Write("a.png", "AAAA");
    const std::string b = Write("b.bin", "");
    const std::string c = Write("\xc3\xa9t\xc3\xa9.csv", "c1,c2\r\n");
    Cy_HttpMultipart upload;
    ASSERT_EQ(upload.Prepare(Cy_XString((a + ";" + b + ";" + c + ";").c_str()), 65001), Cy_HttpMultipart::kReady);
    ASSERT_EQ(upload.GetFileCount(), 3);
    EXPECT_EQ(Str(upload.GetPartHeader(1)),
              "Content-Disposition: form-data; name=\"upfile1\"; filename=\"b.bin\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\n");
    EXPECT_EQ(Str(upload.GetPartHeader(2)),
              "Content-Disposition: form-data; name=\"upfile2\"; filename=\"\xc3\xa9t\xc3\xa9.csv\"\r\n"
              "Content-Type: text/csv\r\n\r\n");
    const std::string body = Body(upload);
    EXPECT_EQ(int(body.size()) - 2, upload.GetContentLength());
    EXPECT_NE(body.find("\r\n\r\nAAAA\r\n--"), std::string::npos);

    struct Row {
        std::string list;
        std::vector<std::string> paths;
    };
    const Row rows[] = {
        {"x;y;", {"x", "y"}},
        {"x;;y;", {"x"}},
        {"x;y", {"x"}},
        {";x;", {}},
        {"", {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> paths;
        for (const Cy_XString& path : Cy_HttpMultipart::SplitFileList(Cy_XString(row.list.c_str())))
            paths.push_back(Str(path));
        EXPECT_EQ(paths, row.paths) << row.list;
    }
}

TEST_F(Cy_HttpMultipartTest, UploadsThatAreRefused)
{
    const std::string good = Write("good.txt", "x");
    std::filesystem::create_directory(m_folder + "/folder.txt");
    struct Row {
        std::string list;
        int result;
    };
    const Row rows[] = {
        {"", Cy_HttpMultipart::kNoFiles},
        {good + ";" + m_folder + "/missing.txt;", Cy_HttpMultipart::kUnreadableFile},
        {m_folder + "/folder.txt;", Cy_HttpMultipart::kUnreadableFile},
        // Names that would end or split the part header.
        {m_folder + "/a\r\nX-Evil: 1;", Cy_HttpMultipart::kBadFileName},
        {m_folder + "/a\nb;", Cy_HttpMultipart::kBadFileName},
        {m_folder + "/a\"b;", Cy_HttpMultipart::kBadFileName},
        {m_folder + "/;", Cy_HttpMultipart::kBadFileName},
    };
    for (const Row& row : rows) {
        Cy_HttpMultipart upload;
        EXPECT_EQ(upload.Prepare(Cy_XString(row.list.c_str()), 65001), row.result) << row.list;
        EXPECT_EQ(upload.GetFileCount(), 0) << row.list;
        EXPECT_EQ(upload.GetContentLength(), 0) << row.list;
    }
}

TEST_F(Cy_HttpMultipartTest, FileThatShrinksOrSendThatFailsStopsTheUpload)
{
    const std::string path = Write("shrinks.txt", std::string(10000, 's'));
    Cy_HttpMultipart upload;
    ASSERT_EQ(upload.Prepare(Cy_XString((path + ";").c_str()), 65001), Cy_HttpMultipart::kReady);
    std::filesystem::resize_file(path, 5000);
    bool ok = true;
    Body(upload, &ok);
    EXPECT_FALSE(ok);

    Write("shrinks.txt", "abc");
    ASSERT_EQ(upload.Prepare(Cy_XString((path + ";").c_str()), 65001), Cy_HttpMultipart::kReady);
    int calls = 0;
    EXPECT_FALSE(upload.Send([&calls](const unsigned char*, int) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(upload.Prepare(Cy_XString((path + ";").c_str()), 65001), Cy_HttpMultipart::kReady);
    EXPECT_FALSE(upload.Send([](const unsigned char*, int) { return true; }, {}, [] { return true; }));
}

TEST_F(Cy_HttpMultipartTest, ProgressEveryTwoHundredFiftyBlocksAndAtTheEnd)
{
    const int size = 251 * 4096 + 100;
    const std::string path = Write("big.bin", std::string(size_t(size), 'b'));
    Cy_HttpMultipart upload;
    ASSERT_EQ(upload.Prepare(Cy_XString((path + ";").c_str()), 65001), Cy_HttpMultipart::kReady);
    std::vector<std::tuple<int, int, int>> events;
    ASSERT_TRUE(upload.Send([](const unsigned char*, int) { return true; },
                            [&events](int current, int packet, int fileSize) {
                                events.emplace_back(current, packet, fileSize);
                            }));
    const std::vector<std::tuple<int, int, int>> expected = {
        {0, 4096, size},
        {250 * 4096, 250 * 4096, size},
        {size, size, size},
    };
    EXPECT_EQ(events, expected);
}

TEST(Cy_HttpMultipartTextTest, DelimitersAndTypes)
{
    Cy_HttpMultipart upload;
    ASSERT_EQ(upload.GenerateBoundary(), 1);
    const std::string first = Str(upload.GetBoundary());
    ASSERT_EQ(upload.GenerateBoundary(), 1);
    EXPECT_NE(Str(upload.GetBoundary()), first);

    Cy_Buffer buffer;
    ASSERT_TRUE(upload.SetBoundary(buffer, 1));
    ASSERT_TRUE(upload.SetBoundary(buffer, 0));
    ASSERT_TRUE(Cy_HttpMultipart::SetContentLength(buffer, 207));
    const std::string b = Str(upload.GetBoundary());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength())),
              "--" + b + "\r\n--" + b + "--\r\n\r\nContent-Length: 207\r\n");

    const std::pair<const char*, const char*> types[] = {
        {"C:\\dir\\a.TXT", "text/plain"}, {"/x/photo.JpG", "image/jpeg"}, {"a.tar.gz", "application/gzip"},
        {"noext", "application/octet-stream"}, {"dir.d/noext", "application/octet-stream"},
        {"a.unknown", "application/octet-stream"},
    };
    for (const auto& [name, type] : types)
        EXPECT_EQ(Str(Cy_HttpMultipart::FindMimeType(name)), type) << name;
}

}  // namespace
