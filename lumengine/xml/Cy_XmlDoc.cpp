// The document: loading through the runtime's parse entry (base URL
// "noname.xml", no forced encoding), saving with or without the
// declaration.
#include "lumengine/xml/Cy_XmlDoc.h"

#include "lumengine/xml/Cy_XmlParse.h"
#include "xml/Cy_XmlText_p.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <cstdio>

namespace lumrt {

using namespace xmltext;

namespace {

// A null node selects the whole document, a non-null one just that subtree. The result is 1 with
// out replaced, or 0 with out as it was.
int SaveNoDeclaration(xmlDocPtr doc, xmlNodePtr node, const char* encoding, int format, std::string& out)
{
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return 0;
    int ok = 0;
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, encoding, format ? (XML_SAVE_FORMAT | XML_SAVE_NO_DECL) : XML_SAVE_NO_DECL);
    if (save) {
        const long saved = node ? xmlSaveTree(save, node) : xmlSaveDoc(save, doc);
        // xmlSaveClose flushes pending output into the buffer and frees the save context, so it
        // must run before the buffer is read, and also when the save itself failed. Testing both
        // results afterwards keeps a failed save from skipping the close.
        const int closed = xmlSaveClose(save);
        if (saved >= 0 && closed >= 0) {
            out.assign(C(xmlBufferContent(buffer)), size_t(xmlBufferLength(buffer)));
            ok = 1;
        }
    }
    xmlBufferFree(buffer);
    return ok;
}

}  // namespace

// The null test has to come first: node->doc is read here, and SaveNoDeclaration would take a null
// node as a request for the whole document.
int xmltext::SaveNodeNoDeclaration(_xmlNode* node, const char* encoding, int format, std::string& out)
{
    return node ? SaveNoDeclaration(node->doc, node, encoding, format, out) : 0;
}

// Blank text is dropped by each parse's own option; no process-wide
// default is changed.
Cy_XmlDoc::Cy_XmlDoc() = default;

Cy_XmlDoc::~Cy_XmlDoc()
{
    FreeDoc();
}

void Cy_XmlDoc::InitParser()
{
    xmlInitParser();
}

// xmlCleanupParser tears down libxml2's global state, so call it once, when no thread in the
// process will use libxml2 again.
void Cy_XmlDoc::CleanupParser()
{
    xmlCleanupParser();
}

void Cy_XmlDoc::CleanupThreadState()
{
    xmlResetLastError();
}

_xmlNode* Cy_XmlDoc::GetRootNode() const
{
    return m_doc ? xmlDocGetRootElement(m_doc) : nullptr;
}

// The old document goes before the input is even checked, so a failed load leaves none held. The
// bytes must therefore not point into the held document's own nodes.
int Cy_XmlDoc::LoadXML(const char* bytes, int length)
{
    FreeDoc();
    if (!bytes || length <= 0)
        return 0;
    m_doc = CyXmlReadMemory(bytes, length, "noname.xml");
    return m_doc ? 1 : 0;
}

int Cy_XmlDoc::LoadXML(const char16_t* text, int length)
{
    if (!text || length <= 0) {
        FreeDoc();
        return 0;
    }
    const std::string bytes = Cy_XString(text, length).ToUtf8String();
    return LoadXML(bytes.data(), int(bytes.size()));
}

int Cy_XmlDoc::LoadXML(const Cy_XString& text)
{
    return LoadXML(text.GetString(), text.GetLength());
}

int Cy_XmlDoc::LoadXML(const std::string& bytes)
{
    // The length travels on as an int: 2147483648 bytes would no longer fit, so such input fails
    // here, dropping the held document as other failed loads do.
    if (bytes.size() > size_t(INT32_MAX)) {
        FreeDoc();
        return 0;
    }
    return LoadXML(bytes.data(), int(bytes.size()));
}

int Cy_XmlDoc::LoadXML(const Cy_Buffer& bytes)
{
    return LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength());
}

int Cy_XmlDoc::SaveXML(std::string& out, const char* encoding, int format) const
{
    if (!m_doc)
        return 0;
    xmlChar* memory = nullptr;
    int size = 0;
    // libxml2 allocates the dump and reports failure by leaving memory null; out is then
    // untouched.
    xmlDocDumpFormatMemoryEnc(m_doc, &memory, &size, encoding, format ? 1 : 0);
    if (!memory)
        return 0;
    const std::string dumped(C(memory), size_t(size > 0 ? size : 0));
    xmlFree(memory);
    // Bytes ahead of the first '<' are cut off, such as a byte order mark. Without any '<' the
    // text becomes empty and the result is 0.
    const size_t start = dumped.find('<');
    out = start == std::string::npos ? std::string() : dumped.substr(start);
    return out.empty() ? 0 : 1;
}

int Cy_XmlDoc::SaveXML(Cy_XString& out, const char* encoding, int format) const
{
    std::string bytes;
    if (!SaveXML(bytes, encoding, format))
        return 0;
    // The saved bytes are decoded as UTF-8, so encoding has to be one whose output is valid UTF-8.
    out = FromUtf8(bytes.data(), int(bytes.size()));
    return out.IsEmpty() ? 0 : 1;
}

int Cy_XmlDoc::SaveXML(Cy_Buffer& out, const char* encoding, int format) const
{
    std::string bytes;
    const int ok = SaveXML(bytes, encoding, format);
    return BytesToBuffer(ok, bytes, out);
}

int Cy_XmlDoc::SaveXML_NODECL(Cy_Buffer& out, const char* encoding, int format) const
{
    std::string bytes;
    const int ok = SaveXML_NODECL(bytes, encoding, format);
    return BytesToBuffer(ok, bytes, out);
}

int Cy_XmlDoc::SaveXML_NODECL(std::string& out, const char* encoding, int format) const
{
    return m_doc ? SaveNoDeclaration(m_doc, nullptr, encoding, format, out) : 0;
}

int Cy_XmlDoc::SaveXML_NODECL(Cy_XString& out, const char* encoding, int format) const
{
    std::string bytes;
    if (!SaveXML_NODECL(bytes, encoding, format))
        return 0;
    out = FromUtf8(bytes.data(), int(bytes.size()));
    return 1;
}

int Cy_XmlDoc::CreateLibXml2()
{
    FreeDoc();
    m_doc = xmlNewDoc(X("1.0"));
    if (!m_doc)
        return 0;
    if (xmlNodePtr root = xmlNewNode(nullptr, X("root")))
        xmlDocSetRootElement(m_doc, root);
    return 1;
}

// Resetting the pointer makes a repeated call harmless, which matters because loads, CreateLibXml2
// and the destructor all come through here.
void Cy_XmlDoc::FreeDoc()
{
    if (m_doc) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
}

int Cy_XmlDoc::GetLastErrorMsg(Cy_XString& out)
{
    const xmlError* error = xmlGetLastError();
    if (!error)
        return 0;
    const char* message = error->message ? error->message : "";
    // An error without a file name or with a line below 1 yields the bare message, with no line
    // suffix.
    if (!error->file || !*error->file || error->line < 1) {
        out = FromUtf8(message);
        return 1;
    }
    std::string text = message;
    // The longest suffix fits: 10 characters before the number, at most 10 digits, the bracket and
    // the terminator make 22 of the 32 bytes.
    char line[32];
    std::snprintf(line, sizeof line, " [on line %d]", error->line);
    out = FromUtf8((text + line).c_str());
    return 1;
}

}  // namespace lumrt
