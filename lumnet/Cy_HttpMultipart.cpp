// Cy_HttpMultipart: boundary, part headers, the exact length and the
// streaming of a multipart file upload.
#include "lumnet/Cy_HttpMultipart.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_File.h"

#include <sys/random.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

constexpr int kBlock = 4096;
constexpr int kProgressEvery = 250;

// Content types of common extensions. A fixed table keeps the answer the same
// on every machine.
struct MimeRow {
    const char* extension;
    const char* type;
};
const MimeRow kMimeTypes[] = {
    {".avi", "video/avi"},
    {".bmp", "image/bmp"},
    {".css", "text/css"},
    {".csv", "text/csv"},
    {".doc", "application/msword"},
    {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {".gif", "image/gif"},
    {".gz", "application/gzip"},
    {".htm", "text/html"},
    {".html", "text/html"},
    {".ico", "image/x-icon"},
    {".jpeg", "image/jpeg"},
    {".jpg", "image/jpeg"},
    {".js", "application/javascript"},
    {".json", "application/json"},
    {".mp3", "audio/mpeg"},
    {".mp4", "video/mp4"},
    {".pdf", "application/pdf"},
    {".png", "image/png"},
    {".ppt", "application/vnd.ms-powerpoint"},
    {".pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
    {".svg", "image/svg+xml"},
    {".tif", "image/tiff"},
    {".tiff", "image/tiff"},
    {".txt", "text/plain"},
    {".wav", "audio/wav"},
    {".xls", "application/vnd.ms-excel"},
    {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    {".xml", "text/xml"},
    {".zip", "application/x-zip-compressed"},
};

bool AppendText(Cy_Buffer& buffer, std::string_view text)
{
    return buffer.Append(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

// The last component of a path in either separator's form.
Cy_XString BaseName(const Cy_XString& path)
{
    const std::string_view text(path.GetString(), size_t(path.GetLength()));
    const size_t slash = text.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? text : text.substr(slash + 1);
    return Cy_XString(name.data(), int(name.size()));
}

}  // namespace

Cy_HttpMultipart::Cy_HttpMultipart() = default;

Cy_HttpMultipart::~Cy_HttpMultipart() = default;

int Cy_HttpMultipart::GenerateBoundary()
{
    uint16_t words[4];
    size_t got = 0;
    while (got < sizeof words) {
        const ssize_t n = getrandom(reinterpret_cast<char*>(words) + got, sizeof words - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        got += size_t(n);
    }
    char text[64];
    std::snprintf(text, sizeof text, "---------------------------%04x%04x%04x%04x", unsigned(words[0]),
                  unsigned(words[1]), unsigned(words[2]), unsigned(words[3]));
    m_boundary = Cy_XString(text);
    return 1;
}

bool Cy_HttpMultipart::SetBoundary(Cy_Buffer& buffer, int isPart) const
{
    const std::string_view boundary(m_boundary.GetString(), size_t(m_boundary.GetLength()));
    return AppendText(buffer, "--") && AppendText(buffer, boundary) &&
           AppendText(buffer, isPart ? "\r\n" : "--\r\n\r\n");
}

bool Cy_HttpMultipart::SetContentLength(Cy_Buffer& buffer, int length)
{
    char line[48];
    const int n = std::snprintf(line, sizeof line, "Content-Length: %d\r\n", length);
    return AppendText(buffer, std::string_view(line, size_t(n)));
}

Cy_XString Cy_HttpMultipart::FindMimeType(const Cy_XString& name)
{
    const std::string_view text(name.GetString(), size_t(name.GetLength()));
    const size_t dot = text.rfind('.');
    if (dot != std::string_view::npos && text.find_first_of("/\\", dot) == std::string_view::npos) {
        const std::string_view extension = text.substr(dot);
        for (const MimeRow& row : kMimeTypes) {
            const std::string_view known(row.extension);
            if (lum::EqualNoCase(known.data(), known.size(), extension.data(), extension.size()))
                return Cy_XString(row.type);
        }
    }
    return Cy_XString("application/octet-stream");
}

std::vector<Cy_XString> Cy_HttpMultipart::SplitFileList(const Cy_XString& list)
{
    std::vector<Cy_XString> paths;
    const std::string_view text(list.GetString(), size_t(list.GetLength()));
    size_t begin = 0;
    for (size_t end = text.find(';'); end != std::string_view::npos; end = text.find(';', begin)) {
        if (end == begin)
            break;
        paths.emplace_back(text.data() + begin, int(end - begin));
        begin = end + 1;
    }
    return paths;
}

int Cy_HttpMultipart::Prepare(const Cy_XString& fileList, uint32_t codePage)
{
    Clear();
    if (m_boundary.IsEmpty() && !GenerateBoundary())
        return kNoBoundary;
    const std::vector<Cy_XString> paths = SplitFileList(fileList);
    if (paths.empty())
        return kNoFiles;

    // Each file adds its delimiter line, its header and its bytes, and every
    // part but the first the CR LF before its delimiter; the first CR LF ends
    // the head and is not counted.
    const int64_t delimiter = 2 + int64_t(m_boundary.GetLength()) + 2;
    int64_t total = 2 + 2 + int64_t(m_boundary.GetLength()) + 2 + 2 + 2;
    for (size_t i = 0; i < paths.size(); ++i) {
        const Cy_XString name = BaseName(paths[i]);
        const Cy_AString encoded = codePage == 65001 ? Cy_AString() : name.ConvertCodePageTo(codePage);
        const std::string_view bytes = codePage == 65001
                                           ? std::string_view(name.GetString(), size_t(name.GetLength()))
                                           : std::string_view(encoded.GetString(), size_t(encoded.GetLength()));
        if (bytes.empty() || bytes.find_first_of(std::string_view("\r\n\"\0", 4)) != std::string_view::npos) {
            Clear();
            return kBadFileName;
        }

        Part part;
        part.file = std::make_unique<Cy_File>();
        std::error_code ec;
        const Cy_XString system = Cy_File::ToSystemPath(paths[i].GetString());
        if (!std::filesystem::is_regular_file(std::string(system.GetString(), size_t(system.GetLength())), ec) ||
            part.file->Open(paths[i].GetString(), CY_GENERIC_READ, CY_FILE_SHARE_READ_WRITE, CY_OPEN_EXISTING, 0) !=
                0 ||
            (part.size = part.file->GetSize()) < 0) {
            Clear();
            return kUnreadableFile;
        }

        char field[32];
        std::snprintf(field, sizeof field, "upfile%d", int(i));
        Cy_XString header("Content-Disposition: form-data; name=\"");
        header += field;
        header += "\"; filename=\"";
        header += Cy_XString(bytes.data(), int(bytes.size()));
        header += "\"\r\nContent-Type: ";
        header += FindMimeType(name);
        header += "\r\n\r\n";
        part.header = header;

        total += (i > 0 ? 2 : 0) + delimiter + header.GetLength() + part.size;
        if (total > INT_MAX) {
            Clear();
            return kTooLarge;
        }
        m_files.push_back(std::move(part));
    }
    m_contentLength = int(total);
    return kReady;
}

const Cy_XString& Cy_HttpMultipart::GetPartHeader(int index) const
{
    if (index < 0 || index >= int(m_files.size()))
        return Cy_XString::_CyNullString;
    return m_files[size_t(index)].header;
}

bool Cy_HttpMultipart::Send(const Sender& send, const Progress& progress, const Cancelled& cancelled)
{
    unsigned char block[kBlock];
    for (Part& part : m_files) {
        Cy_Buffer head;
        if (!AppendText(head, "\r\n") || !SetBoundary(head, 1) ||
            !AppendText(head, std::string_view(part.header.GetString(), size_t(part.header.GetLength()))) ||
            !send(head.GetData(), head.GetLength()))
            return false;
        int sent = 0;
        int reported = 0;
        for (int index = 0; sent < part.size; ++index) {
            if (cancelled && cancelled())
                return false;
            int count = part.size - sent < kBlock ? part.size - sent : kBlock;
            const int wanted = count;
            // A file that shrank since it was planned cannot fill the length
            // already announced.
            if (part.file->Read(block, count) != wanted || !send(block, wanted))
                return false;
            const int before = sent;
            sent += wanted;
            if (progress && sent == part.size)
                progress(part.size, part.size, part.size);
            else if (progress && index % kProgressEvery == 0) {
                progress(before, sent - reported, part.size);
                reported = sent;
            }
        }
        if (part.size == 0 && progress)
            progress(0, 0, 0);
        part.file->Close();
    }
    Cy_Buffer tail;
    return AppendText(tail, "\r\n") && SetBoundary(tail, 0) && send(tail.GetData(), tail.GetLength());
}

void Cy_HttpMultipart::Clear()
{
    m_files.clear();
    m_contentLength = 0;
}
