// The multipart upload: the description of files and a data value read
// from the request body, the boundary, and the body bytes with the length
// announced for them.
#include "lumengine/comm/Cy_Http.h"

#include "lumengine/platform/Cy_Registry.h"
#include "lumv8base/core/Cy_Object.h"

#include <sys/random.h>


#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <unordered_map>

namespace lumrt {

namespace {

const char16_t kDataPartName[] = u"**ds_command**";

// The system's table of media types by extension (lower case, no dot),
// read once.
const std::unordered_map<std::string, std::string>& MediaTypes()
{
    static std::unordered_map<std::string, std::string> types;
    static std::once_flag read;
    std::call_once(read, [] {
        std::ifstream file("/etc/mime.types");
        std::string line;
        while (std::getline(file, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream words(line);
            std::string type;
            std::string extension;
            words >> type;
            while (words >> extension) {
                for (char& c : extension)
                    c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
                types.emplace(extension, type);
            }
        }
    });
    return types;
}

// The content type of the path's extension: the one registered for it,
// else the system's table.
Cy_XString ContentTypeOf(const Cy_XString& path)
{
    Cy_XString type(u"application/octet-stream");
    const int32_t dot = path.ReverseFind(u'.');
    if (dot < 0 || path.Mid(dot).FindOneOf(u"/") >= 0)
        return type;
    Cy_Registry key;
    if (key.OpenKey(plat::HKEY_CLASSES_ROOT, path.Mid(dot).GetString(), plat::KEY_READ) == 1) {
        char16_t buffer[256] = {};
        uint32_t length = 255;
        if (key.GetValueString(u"Content Type", buffer, &length) == 1 && buffer[0])
            return Cy_XString(buffer);
    }
    std::string extension = path.Mid(dot + 1).ToUtf8String();
    for (char& c : extension)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const auto& types = MediaTypes();
    const auto found = types.find(extension);
    if (found != types.end())
        (void)type.SetUtf8(found->second.data(), int32_t(found->second.size()));
    return type;
}

void AppendUtf8(Cy_Buffer& out, const Cy_XString& text)
{
    out.AppendText(text, 65001);
}

}  // namespace

void Cy_Http::MakeBoundary()
{
    // A boundary a sender can guess lets a file's bytes end the body early;
    // the kernel's source, with the library's only where it has none.
    uint16_t words[4] = {};
    if (getrandom(words, sizeof(words), 0) != ssize_t(sizeof(words))) {
        std::random_device device;
        for (uint16_t& word : words)
            word = uint16_t(device());
    }
    m_boundary.Format(u"---------------------------%04x%04x%04x%04x", unsigned(words[0]), unsigned(words[1]),
                      unsigned(words[2]), unsigned(words[3]));
}

int Cy_Http::BuildMultipart(Cy_Buffer& out, int32_t& announced)
{
    m_partValues.clear();
    m_partTypes.clear();
    m_fileParts = 0;
    Cy_XString description;
    description.SetUtf8(reinterpret_cast<const char*>(m_body.GetData()), m_body.GetLength());
    Cy_XString data;
    bool hasData = false;
    int32_t at = 0;
    for (;;) {
        const int32_t semi = description.Find(u';', at);
        if (semi < 0 || semi == at)
            break;
        const Cy_XString segment = description.Mid(at, semi - at);
        if (segment == kDataPartName) {
            data = description.Mid(semi + 1);
            hasData = true;
            break;
        }
        m_partValues.push_back(segment);
        m_partTypes.push_back(ContentTypeOf(segment));
        ++m_fileParts;
        at = semi + 1;
    }
    const int32_t ceiling = Cy_HttpSession::Get().GetByteCeiling();
    for (int32_t i = 0; i < m_fileParts; ++i) {
        if (i > 0)
            out.Append("\r\n", 2);
        Cy_XString head;
        Cy_XString name;
        name.Format(u"upfile%d", i);
        head.Format(u"--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\nContent-Type: %s\r\n\r\n",
                    m_boundary.GetString(), name.GetString(), m_partValues[size_t(i)].GetString(),
                    m_partTypes[size_t(i)].GetString());
        AppendUtf8(out, head);
        FILE* file = fopen(m_partValues[size_t(i)].ToUtf8String().c_str(), "rb");
        if (!file)
            return FailSend(26 /* CURLE_READ_ERROR */, "a file of the upload cannot be opened");
        char block[kHttpReadBlock];
        size_t got = 0;
        while ((got = fread(block, 1, sizeof block, file)) > 0) {
            if (out.GetLength() + static_cast<int64_t>(got) > ceiling || out.Append(block, int32_t(got)) != 0) {
                fclose(file);
                return FailSend(26, "the upload is larger than the byte ceiling");
            }
        }
        const bool failed = ferror(file) != 0;
        fclose(file);
        if (failed)
            return FailSend(26, "a file of the upload cannot be read");
    }
    if (hasData) {
        if (m_fileParts > 0)
            out.Append("\r\n", 2);
        Cy_XString head;
        head.Format(u"--%s\r\nContent-Disposition: form-data; name=\"%s\"\r\nContent-Type: %s\r\n\r\n",
                    m_boundary.GetString(), u"ds_command", u"t");
        AppendUtf8(out, head);
        AppendUtf8(out, data);
    }
    if (m_fileParts == 0 && !hasData) {
        announced = 0;
        return 0;
    }
    Cy_XString tail;
    tail.Format(u"\r\n--%s--\r\n\r\n", m_boundary.GetString());
    AppendUtf8(out, tail);
    announced = out.GetLength();
    return 0;
}

int Cy_Http::SendMultipartRequest()
{
    m_errorText.Empty();
    if (!m_hasRequest || m_scheme == u"file")
        return -1;
    if (m_boundary.IsEmpty())
        MakeBoundary();
    Cy_Buffer body;
    int32_t announced = 0;
    if (BuildMultipart(body, announced) != 0)
        return -1;
    m_multipartLength = announced;
    // The body's length goes into the header block as for a plain POST.
    Cy_Buffer description = m_body;
    m_body = body;
    const int result = Perform(&m_body);
    m_body = description;
    return result;
}

}  // namespace lumrt
