// Cy_HttpMultipart: the body of a "multipart/form-data" upload of local
// files, as the request engine sends it for the method "MULTI".
//
// Layout (B is the boundary; the first CR LF is the one that ends the
// request head, so Content-Length counts from the delimiter after it):
//
//   for each file i:  CR LF "--" B CR LF
//                     Content-Disposition: form-data; name="upfile<i>"; filename="<name>" CR LF
//                     Content-Type: <type> CR LF CR LF
//                     <the file's bytes>
//   at the end:       CR LF "--" B "--" CR LF CR LF
//
// The upload is planned before anything is sent: every file is opened and
// sized, so the announced Content-Length is exactly what follows, and a file
// that cannot be read fails the upload instead of going out empty. The
// "filename" parameter carries the file's base name (never the local path),
// in the code page the caller chose; a name holding CR, LF, NUL or a double
// quote would break the part header and fails the upload.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Cy_File;

class Cy_HttpMultipart {
public:
    // Why Prepare refused an upload.
    enum Result {
        kReady = 0,
        kNoFiles = -1,
        kUnreadableFile = -2,
        kBadFileName = -3,
        kTooLarge = -4,
        kNoBoundary = -5,
    };

    Cy_HttpMultipart();
    ~Cy_HttpMultipart();
    Cy_HttpMultipart(const Cy_HttpMultipart&) = delete;
    Cy_HttpMultipart& operator=(const Cy_HttpMultipart&) = delete;

    // A new boundary: 27 "-" and 16 lowercase hexadecimal digits from the
    // system's random source. 1, or 0 (the boundary unchanged) when the
    // random source fails.
    int GenerateBoundary();
    Cy_XString GetBoundary() const { return m_boundary; }

    // Appends "--" B CR LF when isPart is non-zero, else "--" B "--" CR LF CR LF.
    bool SetBoundary(Cy_Buffer& buffer, int isPart) const;
    // Appends "Content-Length: <length>" CR LF.
    static bool SetContentLength(Cy_Buffer& buffer, int length);

    // The content type of a file by its extension (case ignored);
    // "application/octet-stream" when the extension is unknown or missing.
    static Cy_XString FindMimeType(const Cy_XString& name);

    // The paths of a file list: each path is followed by ";"; the list ends
    // at the last ";" or at an empty item.
    static std::vector<Cy_XString> SplitFileList(const Cy_XString& list);

    // Plans the upload of the listed files, writing names in codePage.
    // kReady, or a negative Result with nothing kept open.
    int Prepare(const Cy_XString& fileList, uint32_t codePage);
    int GetFileCount() const { return int(m_files.size()); }
    // The exact byte count after the head's blank line.
    int GetContentLength() const { return m_contentLength; }
    // The part header of file i as planned.
    const Cy_XString& GetPartHeader(int index) const;

    // Sends the body through send (all bytes or false). progress is called
    // after every 250th block of 4096 bytes and after a file's last block,
    // with the bytes of the file sent before this block, the bytes since the
    // previous call, and the file size; in the last call of a file the first
    // two are the file size. cancelled, when given and answering true, stops
    // the upload at the next block. False when a send fails, the upload is cancelled or a
    // file no longer gives the bytes it had when it was planned: the caller
    // must then close the connection, since the announced length is not met.
    using Sender = std::function<bool(const unsigned char* data, int length)>;
    using Progress = std::function<void(int current, int packet, int fileSize)>;
    using Cancelled = std::function<bool()>;
    bool Send(const Sender& send, const Progress& progress = Progress(), const Cancelled& cancelled = Cancelled());

    // Closes the files of the planned upload.
    void Clear();

private:
    struct Part {
        std::unique_ptr<Cy_File> file;
        int size = 0;
        Cy_XString header;
    };

    Cy_XString m_boundary;
    std::vector<Part> m_files;
    int m_contentLength = 0;
};
