// The zip writer against the outside readers: unzip's listing and test,
// and python's zipfile for the fields of each entry (method, flags,
// attributes, time).
#include "BuildTestHost.h"

#include "lumide/build/core/CQdZipWriter.h"
#include "lumide/project/CQDFileLockManager.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <sys/stat.h>
#include <utime.h>

namespace lumide::build::test {
namespace {

// One line per entry: name|size|method|flags|attributes|date_time.
const char* const kInfoScript = R"(import sys, zipfile
for i in zipfile.ZipFile(sys.argv[1]).infolist():
    print('%s|%d|%d|%d|%#x|%s' % (i.filename, i.file_size, i.compress_type, i.flag_bits, i.external_attr,
                                 ','.join(str(v) for v in i.date_time)))
)";

// Reads the archive with Python's zipfile and returns one line per entry in the archive's own
// order, so a comparison with this text checks the order of entries as well as their fields.
std::string Entries(const std::string& archive)
{
    return RunTool({"/usr/bin/python3", "-c", kInfoScript, archive});
}

// Sets a file's times from a local calendar date, since zip entries hold local time. tm counts
// years from 1900 and months from 0, and an isdst of -1 lets mktime work out whether summer time
// applies on that day.
void SetLocalTime(const std::string& path, int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const time_t when = std::mktime(&local);
    utimbuf times{when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

TEST(ZipWriterTest, FilesBelowTheBaseBecomeSortedRelativeEntries)
{
    ScratchFolder scratch;
    const std::string p = scratch.Path() + "/p";
    const std::string b = scratch.Write("p/b.jfdl", "hello");
    const std::string x = scratch.Write("p/a/x.png", "\x89PNG");
    const std::string out = scratch.Write("q/out.png", "zz");
    // An odd and an even second: zip times have steps of two seconds, so 7 is stored as 6 while 8
    // stays 8.
    SetLocalTime(b, 2014, 3, 5, 6, 7, 7);
    SetLocalTime(x, 2014, 3, 5, 6, 7, 8);
    const std::string archive = scratch.Path() + "/a.zip";
    {
        CQdZipWriter writer;
        // Without a trailing separator; the other-case path, one outside
        // and an empty one are left out.
        ASSERT_EQ(writer.AddFiles({b, x, out, "", scratch.Path() + "/P/b.jfdl"}, p, archive, 1), 1);
    }
    const std::string listing = RunTool({"unzip", "-l", archive});
    // The sizes are those of the written contents: the byte 0x89 plus "PNG" is 4, "hello" is 5,
    // and the total line must show 9.
    EXPECT_NE(listing.find("        4  2014-03-05 06:07   a/x.png\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("        5  2014-03-05 06:07   b.jfdl\n"), std::string::npos) << listing;
    // The files were handed over with b.jfdl first, so this order shows that the writer sorts by
    // entry name.
    EXPECT_LT(listing.find("a/x.png"), listing.find("b.jfdl"));
    EXPECT_NE(listing.find("        9                     2 files\n"), std::string::npos) << listing;
    int code = -1;
    EXPECT_NE(RunTool({"unzip", "-t", archive}, &code).find("No errors detected"), std::string::npos);
    EXPECT_EQ(code, 0);
    // Seconds round down to even.
    EXPECT_EQ(Entries(archive), "a/x.png|4|8|0|0x20|2014,3,5,6,7,8\n"
                                "b.jfdl|5|8|0|0x20|2014,3,5,6,7,6\n");
}

// Eight paths go in and five entries come out. The one that climbs out of the base, the one
// outside it and the dangling link are skipped, and the call still returns 1.
TEST(ZipWriterTest, AttributesTimesAndNamesAtTheirLimits)
{
    ScratchFolder scratch;
    const std::string p = scratch.Path() + "/p";
    const std::string old = scratch.Write("p/old.txt", "1");
    const std::string late = scratch.Write("p/late.txt", "2");
    const std::string readOnly = scratch.Write("p/ro.txt", "3");
    const std::string korean = scratch.Write("p/\xED\x8F\xBC/\xED\x95\x9C\xEA\xB8\x80.jfdl", "4");
    const std::string dotted = scratch.Write("p/sub/../dot.txt", "5");
    // This is the last minute a zip time can hold. Its file time is read back below and moved 400
    // days on, past the range, and the entry must stop at 23:59:58.
    SetLocalTime(late, 2107, 12, 31, 23, 59, 59);
    SetLocalTime(korean, 2020, 1, 2, 3, 4, 6);
    SetLocalTime(readOnly, 2020, 1, 2, 3, 4, 6);
    SetLocalTime(dotted, 2020, 1, 2, 3, 4, 6);
    // 1970 lies before the first year a zip time can hold, so the entry must show the start of
    // 1980.
    utimbuf epoch{0, 0};
    ASSERT_EQ(::utime(old.c_str(), &epoch), 0);
    struct stat info {};
    ASSERT_EQ(::stat(late.c_str(), &info), 0);
    utimbuf future{info.st_mtime + 86400 * 400, info.st_mtime + 86400 * 400};
    ASSERT_EQ(::utime(late.c_str(), &future), 0);
    // Without write permission the entry's attributes become 0x21 instead of 0x20: the read-only
    // bit is added to the archive bit.
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    // A name that climbs out of the base and an entry that cannot be read.
    const std::string outside = scratch.Write("secret.txt", "s");
    const std::string climbing = p + "/../secret.txt";
    // A link to a missing target exists as a name but cannot be opened, which gives the writer an
    // unreadable entry even when the tests run as root.
    std::filesystem::create_symlink(scratch.Path() + "/missing", p + "/dangling.txt");
    const std::string archive = scratch.Path() + "/b.zip";
    {
        CQdZipWriter writer;
        ASSERT_EQ(writer.AddFiles({old, late, readOnly, korean, p + "/sub/../dot.txt", climbing, outside,
                                   p + "/dangling.txt"},
                                  p + "/", archive, 0),
                  1);
    }
    // The flag value 2048 marks a name stored as UTF-8; it appears on the Korean name and stays 0
    // on the plain ASCII ones. The path sub/../dot.txt is reduced to dot.txt.
    EXPECT_EQ(Entries(archive), "dot.txt|1|8|0|0x20|2020,1,2,3,4,6\n"
                                "late.txt|1|8|0|0x20|2107,12,31,23,59,58\n"
                                "old.txt|1|8|0|0x20|1980,1,1,0,0,0\n"
                                "ro.txt|1|8|0|0x21|2020,1,2,3,4,6\n"
                                "\xED\x8F\xBC/\xED\x95\x9C\xEA\xB8\x80.jfdl|1|8|2048|0x20|2020,1,2,3,4,6\n");
    EXPECT_NE(RunTool({"unzip", "-t", archive}).find("No errors detected"), std::string::npos);
}

TEST(ZipWriterTest, AnExistingArchiveIsKeptWhenAskedToFail)
{
    ScratchFolder scratch;
    const std::string file = scratch.Write("p/a.txt", "a");
    const std::string archive = scratch.Write("x.zip", "old bytes");
    ScriptedHost host;
    // With the archive already there the call returns 0, keeps the old bytes and reports through
    // one box; once the file is gone the same call succeeds and writes one plain line.
    EXPECT_EQ(MakeZipFromList(host, {file}, scratch.Path() + "/p", archive), 0);
    EXPECT_EQ(ReadFileBytes(archive), "old bytes");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Fail to create.\n\"" + archive + "\"");
    std::filesystem::remove(archive);
    EXPECT_EQ(MakeZipFromList(host, {file}, scratch.Path() + "/p", archive), 1);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0], std::make_pair(kLinePlain, "Successfully created file : \"" + archive + "\""));
    // Nothing is left beside the archive.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 2);
}

TEST(ZipWriterTest, ALockedProjectFileIsArchivedAndLockedAgain)
{
    ScratchFolder scratch;
    const std::string file = scratch.Write("p/form.jfdl", "<FDL/>");
    CQDFileLockManager& locks = *CQDFileLockManager::GetInstance();
    const Cy_XString path(file.c_str());
    // Either outcome will do here: the call took the lock, or the file was locked already. The
    // next line insists on the locked state itself.
    ASSERT_EQ(locks.Lock(path, kLockOpLock) != 0 || locks.IsLocked(path), true);
    ASSERT_TRUE(locks.IsLocked(path));
    const std::string archive = scratch.Path() + "/l.zip";
    {
        CQdZipWriter writer;
        ASSERT_EQ(writer.AddFiles({file}, scratch.Path() + "/p", archive, 1), 1);
        // Checked while the writer still exists, so the lock has to be back when AddFiles returns
        // and not merely when the writer is destroyed. The descriptor shows that the lock entry
        // holds an open file again.
        EXPECT_TRUE(locks.IsLocked(path));
        ASSERT_NE(locks.GetEntry(path), nullptr);
        EXPECT_GE(locks.GetEntry(path)->fd, 0);
    }
    // Compares just name, size and method, 14 characters, because the entry's time is the moment
    // the test ran.
    EXPECT_EQ(Entries(archive).substr(0, 14), "form.jfdl|6|8|");
    // The lock manager is one instance for the whole process, so the lock is released here and
    // does not reach later tests.
    locks.Lock(path, kLockOpRelease);
    EXPECT_FALSE(locks.IsLocked(path));
}

TEST(ZipWriterTest, EntryNamesNeverLeaveTheBase)
{
    struct Row {
        const char* path;
        const char* base;
        const char* name;
    };
    // An empty name means that the path gives no entry. /p/a/../../x steps back over a and then
    // out of the base; /pq/x shares the letters of /p but not the folder; a path ending in a
    // separator names no file. Backslashes count as separators, and letter case must match.
    const Row rows[] = {
        {"/p/b.jfdl", "/p", "b.jfdl"},          {"/p/b.jfdl", "/p/", "b.jfdl"},
        {"\\p\\a\\x.png", "\\p", "a/x.png"},    {"/p//a/./x.png", "/p", "a/x.png"},
        {"/p/a/../../x", "/p", ""},             {"/p/..", "/p", ""},
        {"/p/", "/p", ""},                      {"/pq/x", "/p", ""},
        {"/P/x", "/p", ""},                     {"/p/a/", "/p", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ZipEntryName(row.path, row.base), row.name) << row.path << " under " << row.base;
}

}  // namespace
}  // namespace lumide::build::test
