// The INI routines over UTF-16 and 8-bit files: the reader's answers for
// missing files, sections and keys, the lists and their cut, and writes
// that keep the file's encoding and every byte they do not touch.
#include "ini/IniFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace lumvss;

namespace {

// Gives every test a folder of its own. Files are written and read back as raw bytes, so encoding
// marks and line ends are compared exactly, and only the routines under test interpret them.
class IniScratch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array, and it is
        // copied to m_folder only afterwards.
        char folder[] = "/tmp/lumvcsvss-ini.XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        m_folder = folder;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // With the error code a failed removal does not throw out of TearDown.
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::u16string File(const char* name) const
    {
        // Widens byte by byte, which is right for ASCII paths only.
        const std::string path = m_folder + "/" + name;
        return std::u16string(path.begin(), path.end());
    }
    void Write(const char* name, const std::string& bytes) const
    {
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // a test reads it. Binary mode keeps \r\n and zero bytes as given.
        std::ofstream(m_folder + "/" + name, std::ios::binary) << bytes;
    }
    std::string Read(const char* name) const
    {
        std::ifstream in(m_folder + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // A file that cannot be opened reads as an empty string.
        return bytes.str();
    }
    static std::string Utf16(const std::string& ascii)
    {
        std::string bytes;
        // Low byte first, then a zero: "k" becomes 6B 00. No byte order mark is added, so callers
        // that want one put it in front.
        for (char c : ascii)
            bytes += {c, '\0'};
        return bytes;
    }
    std::u16string Get(const char16_t* section, const char16_t* key, const char* name, uint32_t size = 4096,
                       uint32_t* count = nullptr) const
    {
        // The filler '#' would show in the result if the routine counted characters it had not
        // written. The default passed below ends in two blanks so that their loss can be seen.
        std::u16string buffer(size, u'#');
        const uint32_t got = IniFile::GetString(section, key, u"dflt  ", buffer.data(), size, File(name).c_str());
        if (count)
            *count = got;
        return buffer.substr(0, got);
    }

    std::string m_folder;
};

}  // namespace

// Five spellings of the same content have to give the same answers: 8-bit and UTF-16, each with
// and without a mark, and a file with bare \n and no line end after its last key.
TEST_F(IniScratch, ReadsBothEncodings)
{
    // The blanks around the name and the value, and the quotes, are not part of the answer.
    // unix.ini has none of them and must read the same.
    const std::string text = "[Top]\r\n  Name = \"quoted value\" \r\n[$/p]\r\nDir (HOST)=/w/p\r\n";
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"utf8.ini", text},
        {"marked8.ini", "\xEF\xBB\xBF" + text},
        {"utf16.ini", Utf16(text)},
        {"marked16.ini", "\xFF\xFE" + Utf16(text)},
        {"unix.ini", "[Top]\nName=quoted value\n[$/p]\nDir (HOST)=/w/p"},
    };
    for (const auto& file : files) {
        Write(file.name, file.bytes);
        // Sections and keys are found whatever their case: [Top] by "top" and Name by "NAME".
        EXPECT_EQ(Get(u"top", u"NAME", file.name), u"quoted value") << file.name;
        EXPECT_EQ(Get(u"$/P", u"dir (host)", file.name), u"/w/p") << file.name;
        // A null section lists the section names, each ended by a zero: 4 characters for Top and 4
        // for $/p make 8. The length is given because the literal would otherwise stop at its
        // first zero. The closing zero of the list is not counted.
        EXPECT_EQ(Get(nullptr, nullptr, file.name), std::u16string(u"Top\0$/p\0", 8)) << file.name;
        // A null key lists the section's keys in the file's own case: 10 characters and a zero
        // make 11.
        EXPECT_EQ(Get(u"$/p", nullptr, file.name), std::u16string(u"Dir (HOST)\0", 11)) << file.name;
    }
}

TEST_F(IniScratch, MissingFileSectionAndKeyGiveTheDefault)
{
    Write("a.ini", "[s]\r\nk=v\r\n");
    uint32_t count = 0;
    // The default loses its trailing blanks.
    EXPECT_EQ(Get(u"s", u"other", "a.ini", 4096, &count), u"dflt");
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(Get(u"none", u"k", "a.ini"), u"dflt");
    EXPECT_EQ(Get(u"s", u"k", "missing.ini"), u"dflt");
    // Lists do not fall back on the default: Get passes one here too, yet a missing file or
    // section gives an empty list and a count of 0.
    EXPECT_EQ(Get(nullptr, nullptr, "missing.ini", 16, &count), u"");
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(Get(u"none", nullptr, "a.ini", 16, &count), u"");
    EXPECT_EQ(count, 0u);
}

TEST_F(IniScratch, CutsToTheBuffer)
{
    Write("a.ini", "[first]\r\nk=abcdef\r\n[second]\r\n");
    uint32_t count = 0;
    // Room for 4 means three characters and the ending zero, so a cut value answers size - 1.
    EXPECT_EQ(Get(u"first", u"k", "a.ini", 4, &count), u"abc");
    EXPECT_EQ(count, 3u);
    // A cut list answers size - 2: the sign callers double their buffer on.
    std::u16string buffer(8, u'#');
    // The full list takes 14 places: "first" and "second" with a zero each, and the closing zero.
    // In 8 places "first" and its zero fill 6, and two zeros close the list.
    EXPECT_EQ(IniFile::GetString(nullptr, nullptr, nullptr, buffer.data(), 8, File("a.ini").c_str()), 6u);
    EXPECT_EQ(buffer, std::u16string(u"first\0\0\0", 8).substr(0, 6) + std::u16string(2, u'\0'));
    // Here the list just fits and answers 13, which is size - 1. Only size - 2 means a cut, so a
    // full buffer is not mistaken for one.
    std::u16string exact(14, u'#');
    EXPECT_EQ(IniFile::GetString(nullptr, nullptr, nullptr, exact.data(), 14, File("a.ini").c_str()), 13u);
}

TEST_F(IniScratch, WritesKeepTheEncodingAndTheRest)
{
    // The line stands before any section and the file has no byte order mark. Both must survive
    // the writes, and the new text must be UTF-16 as well.
    const std::string header = Utf16("jprjscc = This is a Source Code Control file\r\n\r\n");
    Write("p.jprjscc", header);
    ASSERT_EQ(IniFile::WriteString(u"p.jprj", u"QD_SCC_Aux_Path", u"/db/srcsafe.ini", File("p.jprjscc").c_str()), 1);
    // The section exists by now, so the key goes below the first one instead of opening a second
    // [p.jprj].
    ASSERT_EQ(IniFile::WriteString(u"p.jprj", u"QD_SCC_Project_Name", u"$/", File("p.jprjscc").c_str()), 1);
    const std::string expected =
        header + Utf16("[p.jprj]\r\nQD_SCC_Aux_Path=/db/srcsafe.ini\r\nQD_SCC_Project_Name=$/\r\n");
    EXPECT_EQ(Read("p.jprjscc"), expected);
    // Names in another case find the same entry. The section's heading keeps the file's spelling,
    // while the key's line is replaced and takes the caller's.
    ASSERT_EQ(IniFile::WriteString(u"P.JPRJ", u"qd_scc_aux_path", u"/db/srcsafe.ini", File("p.jprjscc").c_str()), 1);
    EXPECT_EQ(Read("p.jprjscc"), Utf16("jprjscc = This is a Source Code Control file\r\n\r\n[p.jprj]\r\n"
                                       "qd_scc_aux_path=/db/srcsafe.ini\r\nQD_SCC_Project_Name=$/\r\n"));

    // Bytes that are not UTF-8 go through a rewrite untouched.
    Write("ss.ini", "; caf\xE9\r\n[$/]\r\n\r\n[$/p]\r\nDir (H)=/w/p\r\n");
    // The lone E9 byte is not valid UTF-8 and must not be converted. The new key goes right under
    // its heading, ahead of the blank line that parts the sections.
    ASSERT_EQ(IniFile::WriteString(u"$/", u"Dir (H)", u"/w", File("ss.ini").c_str()), 1);
    EXPECT_EQ(Read("ss.ini"), "; caf\xE9\r\n[$/]\r\nDir (H)=/w\r\n\r\n[$/p]\r\nDir (H)=/w/p\r\n");
    // A null key removes the whole section with its heading. A null value, in the next call,
    // removes just the one key and leaves [$/] standing empty.
    ASSERT_EQ(IniFile::WriteString(u"$/p", nullptr, nullptr, File("ss.ini").c_str()), 1);
    ASSERT_EQ(IniFile::WriteString(u"$/", u"Dir (H)", nullptr, File("ss.ini").c_str()), 1);
    EXPECT_EQ(Read("ss.ini"), "; caf\xE9\r\n[$/]\r\n\r\n");

    // A missing file is created, in 8-bit text without a mark and with \r\n line ends.
    ASSERT_EQ(IniFile::WriteString(u"new", u"k", u"v", File("made.ini").c_str()), 1);
    EXPECT_EQ(Read("made.ini"), "[new]\r\nk=v\r\n");
}

// The file's names are read without their surrounding blanks, so names
// given with blanks are taken the same way: what is written reads back.
TEST_F(IniScratch, NamesWithBlanksReadBack)
{
    ASSERT_EQ(IniFile::WriteString(u"$/p\t", u" Dir (H) ", u"/w/p", File("a.ini").c_str()), 1);
    EXPECT_EQ(Read("a.ini"), "[$/p]\r\nDir (H)=/w/p\r\n");
    EXPECT_EQ(Get(u"$/p\t", u" Dir (H) ", "a.ini"), u"/w/p");
    EXPECT_EQ(Get(u" $/p", u"dir (h)", "a.ini"), u"/w/p");
    // Blanks in other places must still find the entry written above. Otherwise the file would
    // gain a second section or key.
    ASSERT_EQ(IniFile::WriteString(u" $/p ", u"Dir (H)\t", u"/w/q", File("a.ini").c_str()), 1);
    EXPECT_EQ(Read("a.ini"), "[$/p]\r\nDir (H)=/w/q\r\n");
}

TEST_F(IniScratch, AFailedWriteLeavesTheFile)
{
    Write("a.ini", "[s]\r\nk=v\r\n");
    // The folder takes no new files while a.ini itself stays writable. The failure expected below
    // therefore shows that the write needs to create a file in the folder.
    ASSERT_EQ(chmod(m_folder.c_str(), 0500), 0);
    const int written = IniFile::WriteString(u"s", u"k", u"w", File("a.ini").c_str());
    // The rights come back before anything is checked, since TearDown needs them to empty the
    // folder.
    chmod(m_folder.c_str(), 0700);
    // Root is not held back by the folder's rights, so the write may succeed there. The next check
    // takes either result, as long as the contents agree with it.
    if (geteuid() != 0)
        EXPECT_EQ(written, 0);
    EXPECT_EQ(Read("a.ini"), written ? "[s]\r\nk=w\r\n" : "[s]\r\nk=v\r\n");
    // One entry means that no temporary file is left beside a.ini.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}
