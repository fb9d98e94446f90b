// The line of a failed source file, the reason a read failed and the first
// error of a parse.
#include "lumemit/log/SourceFaults.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumemit/log/EmitLog.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumemit {

namespace {

// The URL Cy_XmlDoc::LoadXML names its parses by.
const char kLoadXmlUrl[] = "noname.xml";

// libxml2's numbers and texts of its own limits (without its huge-document
// option, which outside XML never gets).
constexpr int32_t kXmlErrorInternal = 1;           // XML_ERR_INTERNAL_ERROR
constexpr int32_t kXmlErrorAttributeNotEnded = 40;  // XML_ERR_ATTRIBUTE_NOT_FINISHED
constexpr int32_t kXmlDepthLimit = 256;
constexpr int32_t kXmlTextLimit = 10000000;  // XML_MAX_TEXT_LENGTH
const char kGeneralTagError[] = "attributes construct error";

Cy_XString Trimmed(const Cy_XString& message)
{
    Cy_XString text = message;
    text.Trim();
    // Continuation lines (the bytes of an encoding error) join the first.
    text.Replace("\n", " ");
    return text;
}

Cy_XString Reworded(const Cy_XmlErrorRecord& error)
{
    const Cy_XString message = Trimmed(error.message);
    Cy_XString text;
    if (error.code == kXmlErrorAttributeNotEnded && message.Find("AttValue length too long") == 0)
        text.Format("an attribute value exceeds the reader's limit of %d bytes", int(kXmlTextLimit));
    else if (error.code == kXmlErrorInternal && message.Find("Excessive depth in document") == 0)
        text.Format("elements are nested deeper than the reader's limit of %d", int(kXmlDepthLimit));
    else
        text = message;
    return text;
}

thread_local XmlFaultCatcher* t_catcher = nullptr;

}  // namespace

// The handler libxml2's errors reach; it fills the innermost catcher of the
// thread that parses.
struct XmlFaultRouting {
    static void Catch(Cy_Object*, Cy_EventObject*, const Cy_XmlErrorRecord& error)
    {
        XmlFaultCatcher* catcher = t_catcher;
        // A start tag cut short is first reported in general words; the
        // error after it names the tag.
        const bool general = catcher && catcher->m_caught && catcher->m_first.reason.Compare(kGeneralTagError) == 0;
        if (!catcher || (catcher->m_caught && !general) || error.level < 2)
            return;
        catcher->m_caught = true;
        catcher->m_first.line = error.line;
        catcher->m_first.reason = Reworded(error);
    }
};

void LogFileFault(const Cy_XString& path, const SourceFault& fault)
{
    const Cy_XString reason = fault.reason.IsEmpty() ? Cy_XString("failed") : fault.reason;
    if (fault.line > 0)
        LogRefusal(kLogError, "%s:%d: %s\n", path.GetString(), int(fault.line), reason.GetString());
    else
        LogRefusal(kLogError, "%s: %s\n", path.GetString(), reason.GetString());
}

SourceFault ReadFault(const Cy_XString& path)
{
    SourceFault fault;
    const Cy_XString system = Cy_File::ToSystemPath(path);
    struct stat info {};
    int error = 0;
    if (::stat(system.GetString(), &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else {
        const int descriptor = ::open(system.GetString(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            error = errno;
        else
            ::close(descriptor);
    }
    if (error)
        fault.reason = std::strerror(error);
    return fault;
}

XmlFaultCatcher::XmlFaultCatcher() : m_outer(t_catcher)
{
    t_catcher = this;
    if (!m_outer)
        m_registered = Cy_XmlErrorContext::AddErrorHandler(kLoadXmlUrl, &XmlFaultRouting::Catch, nullptr, nullptr) >= 0;
}

XmlFaultCatcher::~XmlFaultCatcher()
{
    t_catcher = m_outer;
    if (m_registered)
        (void)Cy_XmlErrorContext::RemoveErrorEvent(kLoadXmlUrl);
}

SourceFault XmlFaultCatcher::Fault(const Cy_Buffer& bytes) const
{
    // libxml2 reads UTF-16 by itself when the text opens with a
    // declaration; without one it reads UTF-8.
    const std::string_view text(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
    using namespace std::string_view_literals;
    const bool little = text.starts_with("<\0"sv), big = text.starts_with("\0<"sv);
    const bool declared = text.starts_with("<\0?\0"sv) || text.starts_with("\0<\0?"sv);
    if ((little || big) && !declared)
        return SourceFault{1, big ? "UTF-16 (big-endian) text without a byte-order mark, which the reader takes "
                                    "for UTF-8"
                                  : "UTF-16 text without a byte-order mark, which the reader takes for UTF-8"};
    if (m_caught)
        return m_first;
    SourceFault fault;
    Cy_XString last;
    fault.reason =
        Cy_XmlDoc::GetLastErrorMsg(last) && !last.IsEmpty() ? Trimmed(last) : Cy_XString("not well-formed XML");
    return fault;
}

}  // namespace lumemit
