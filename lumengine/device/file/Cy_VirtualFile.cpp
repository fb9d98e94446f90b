// The virtual file's open file: open, close, whole reads, line reads,
// writes, seeks, and its paths and errors.
#include "lumengine/device/file/Cy_VirtualFile.h"

#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumv8base/core/Cy_CodePage.h"
#include "lumv8base/io/Cy_Dir.h"
#include "platform/codepage/CodePage.h"

#include <algorithm>
#include <cstring>

namespace lumrt {
namespace {

constexpr uint32_t kUtf8 = 65001;
constexpr uint32_t kUtf16 = 1200;

struct ErrorRow {
    int code;
    const char16_t* message;
};
constexpr ErrorRow kErrors[] = {
    {Cy_VirtualFile::kErrParameter, u"Parameter error"},
    {Cy_VirtualFile::kErrIO, u"I/O Error"},
    {Cy_VirtualFile::kErrPermission, u"permission denied"},
    {Cy_VirtualFile::kErrPattern, u"Irregular Expression error"},
    {Cy_VirtualFile::kErrRemoved, u"removed target object specified"},
};

Cy_XString FromUtf8(const std::string& text)
{
    Cy_XString out;
    out.SetUtf8(text.data(), static_cast<int32_t>(text.size()));
    return out;
}

}  // namespace

int Cy_VirtualFile::SetError(int code)
{
    for (size_t i = 0; i < sizeof kErrors / sizeof kErrors[0]; ++i) {
        if (kErrors[i].code == code) {
            m_errorCode = code;
            m_errorMessage = Cy_XString(kErrors[i].message);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Cy_VirtualFile::GetError(int& code, Cy_XString& message) const
{
    for (const ErrorRow& row : kErrors) {
        if (row.code == m_errorCode) {
            code = m_errorCode;
            message = m_errorMessage;
            return;
        }
    }
}

Cy_XString Cy_VirtualFile::MakeFileName(const Cy_XString& path)
{
    Cy_XString text = path;
    text.Replace(u"\\", u"/");
    if (text.GetLength() > 0 && text.GetString()[0] == u'/')
        return Cy_Path::NormalizePath(text);
    Cy_XString documents;
    Cy_SystemUtil::GetMyDocumentPath(documents);
    documents.Replace(u"\\", u"/");
    if (documents.IsEmpty() || documents.GetString()[documents.GetLength() - 1] != u'/')
        documents.ConcatInPlace(u"/");
    documents.ConcatInPlace(text);
    return Cy_Path::NormalizePath(documents);
}

int Cy_VirtualFile::ResolvePath(const Cy_XString& path, bool check, std::string& out)
{
    out.clear();
    if (!m_host || path.IsEmpty())
        return -1;
    Cy_XString expanded;
    if (m_host->ConvertRealPath(path, expanded) != 0)
        return -1;
    Cy_XString resolved;
    if (CyResolveDevicePath(MakeFileName(expanded), resolved) != 0)
        return -1;
    if (check && m_host->CheckFileAccess(resolved) != 0)
        return -1;
    out = resolved.ToUtf8String();
    return 0;
}

void Cy_VirtualFile::TakeCharset(const Cy_XString& charset)
{
    if (charset.IsEmpty())
        return;
    const uint32_t codePage = cy_findcodepage(charset.ToUtf8String().c_str());
    if (codePage)
        m_codePage = static_cast<int>(codePage);
}

int Cy_VirtualFile::DetectCodePage(const uint8_t* bytes, size_t length)
{
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        m_codePage = kUtf16;
        return 2;
    }
    if (length >= 3 && std::memcmp(bytes, "\xEF\xBB\xBF", 3) == 0) {
        m_codePage = kUtf8;
        return 3;
    }
    m_codePage = static_cast<int>(CyGetLocaleCP());
    return 0;
}

Cy_XString Cy_VirtualFile::Decode(const std::string& bytes, size_t start, size_t length) const
{
    Cy_XString out;
    const char* data = bytes.data() + start;
    if (m_codePage == static_cast<int>(kUtf16)) {
        out.Set(reinterpret_cast<const char16_t*>(data), static_cast<int32_t>(length / 2));
    } else if (m_codePage == static_cast<int>(kUtf8) || m_codePage <= 0) {
        out.SetUtf8(data, static_cast<int32_t>(length));
    } else {
        const size_t zero = std::string_view(data, length).find('\0');
        const int size = static_cast<int>(zero == std::string_view::npos ? length : zero);
        const int units = plat::MultiByteToWideChar(static_cast<uint32_t>(m_codePage), data, size, nullptr, 0);
        if (units > 0) {
            std::u16string wide(static_cast<size_t>(units), u'\0');
            plat::MultiByteToWideChar(static_cast<uint32_t>(m_codePage), data, size, wide.data(), units);
            out.Set(wide.data(), units);
        }
    }
    return out;
}

int Cy_VirtualFile::Open(const Cy_XString& path, uint32_t flags, int& ok)
{
    ok = 0;
    std::string resolved;
    if (ResolvePath(path, true, resolved) != 0) {
        SetError(kErrPermission);
        return 0;
    }
    if ((flags & 0xF) == 0)
        flags |= Cy_File::modeRead;
    m_file.Close();
    m_carry.clear();
    m_carryStart = 0;
    if (m_file.Open(FromUtf8(resolved), flags & 0x1F) != 0) {
        SetError(kErrIO);
        return 0;
    }
    m_openPath = resolved;
    m_binary = (flags & kFlagBinary) ? 1 : 0;
    m_codePage = -1;
    ok = 1;
    return 0;
}

int Cy_VirtualFile::Close(int& ok)
{
    ok = m_file.IsOpen() ? 1 : 0;
    m_file.Close();
    m_openPath.clear();
    m_codePage = -1;
    m_carry.clear();
    m_carryStart = 0;
    if (!ok)
        SetError(kErrIO);
    return 0;
}

int Cy_VirtualFile::Read(int32_t length, const Cy_XString& charset, Cy_Buffer& out)
{
    TakeCharset(charset);
    out.Empty();
    if (!m_file.IsOpen()) {
        SetError(kErrIO);
        return -1;
    }
    // Whatever length is asked, no more than the rest of the file is read,
    // so a huge length never asks for memory the file cannot fill.
    const int64_t position = m_file.Seek(0, Cy_File::seekCurrent);
    const int64_t size = m_file.GetSize();
    int64_t want = size - position;
    if (length > 0 && length < want)
        want = length;
    if (want > Cy_File::kMaxWholeFile) {
        SetError(kErrIO);
        return -1;
    }
    // Bytes a line read took ahead come first: they are the file's next.
    std::string bytes = m_carry.substr(m_carryStart);
    m_carry.clear();
    m_carryStart = 0;
    if (length > 0 && bytes.size() > static_cast<size_t>(length)) {
        m_carry = bytes.substr(static_cast<size_t>(length));
        bytes.resize(static_cast<size_t>(length));
        want = 0;
    } else if (length > 0) {
        want = std::min<int64_t>(want, length - static_cast<int64_t>(bytes.size()));
    }
    size_t got = bytes.size();
    bytes.resize(got + static_cast<size_t>(want > 0 ? want : 0));
    while (got < bytes.size()) {
        const int32_t n = m_file.Read(bytes.data() + got, static_cast<int32_t>(bytes.size() - got));
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    if (m_binary) {
        out.Set(bytes.data(), static_cast<int32_t>(bytes.size()));
        return 0;
    }
    size_t skip = 0;
    if (m_codePage == -1)
        skip = static_cast<size_t>(DetectCodePage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const std::string utf8 = Decode(bytes, skip, bytes.size() - skip).ToUtf8String();
    out.Set(utf8.data(), static_cast<int32_t>(utf8.size()));
    return 0;
}

}  // namespace lumrt
