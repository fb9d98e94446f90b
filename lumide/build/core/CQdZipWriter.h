// CQdZipWriter: packs a list of project files into a zip archive, each
// file under its path relative to a base folder. The project archive,
// theme archive and run-page makers use it through MakeFromList.
//
// What goes into the archive:
//   1. only non-empty paths below the base folder ("\" read as "/", the
//      comparison case-sensitive); a name that would leave the base folder
//      after "." and ".." are resolved is left out;
//   2. entries in ascending byte order of their paths, no folder entries,
//      each deflated at zlib's default level;
//   3. the entry's time is the file's local last-write time, clamped to
//      what a zip time can hold (1980-01-01 00:00:00 .. 2107-12-31
//      23:59:58); its attributes 0x20, plus 0x01 when the owner may not
//      write it;
//   4. names are UTF-8; a name with a byte outside ASCII carries the UTF-8
//      flag (bit 11), so readers do not take it for code page 437.
// The archive is written beside its path and renamed over it when the
// writer closes (Close, or the destructor), so a failed run leaves no
// half archive and an old archive stays whole until then.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace lumide::build {

class BuildHost;

// A zip entry's time fields (tm_year the full year, tm_mon from 0), as the
// writer stores them for a local broken-down time.
struct ZipTime {
    int year, month, day, hour, minute, second;
};
ZipTime ClampZipTime(const std::tm& local);
// The entry name of path under base (both with "/" or "\"), "" when the
// path is not below the base or its name would leave it.
std::string ZipEntryName(const std::string& path, const std::string& base);

class CQdZipWriter {
public:
    CQdZipWriter() = default;
    ~CQdZipWriter();
    CQdZipWriter(const CQdZipWriter&) = delete;
    CQdZipWriter& operator=(const CQdZipWriter&) = delete;

    // Starts an archive (an open one is closed first); 0 for an empty path
    // or when it cannot be created. With append, the archive is written
    // behind the bytes of an existing file.
    int Open(const std::string& archive, const std::string& base, int append);
    // One file; 1 when its entry was written whole.
    int AddFile(const std::string& path);
    // The archive makers' call; 1 when the archive was opened. The
    // archive is complete once the writer closes.
    int AddFiles(const std::vector<std::string>& files, const std::string& base, const std::string& archive,
                 int failIfExists);
    // Completes the archive; 1 when it was written and put in place.
    int Close();

private:
    void* m_zip = nullptr;
    std::string m_base;       // ends with "/"
    std::string m_archive;    // the path the archive goes to
    std::string m_temporary;  // where it is written meanwhile
};

// The makers' road: the files archived (fail-if-exists), then "Successfully
// created file : \"<archive>\"" in the output pane, or the box "Fail to
// create.\n\"<archive>\"". 1 on success.
int MakeZipFromList(BuildHost& host, const std::vector<std::string>& files, const std::string& base,
                    const std::string& archive);

}  // namespace lumide::build
