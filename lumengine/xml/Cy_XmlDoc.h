// The runtime's small XML files over libxml2: Cy_XmlDoc owns one parsed
// document, Cy_XmlNode is a one-pointer cursor on one of its nodes and
// Cy_XmlAttr a one-pointer cursor on an attribute.
//
// libxml2 always sees UTF-8: wide (UTF-16) names and values are converted
// before they are handed over and texts coming back are converted into
// Cy_XString; narrow arguments pass through as UTF-8. A null or empty wide
// text converts to no text at all. Cursors stay valid only while their
// document is held; loads, CreateLibXml2, FreeDoc and destruction free
// every node. Documents are parsed by CyXmlReadMemory (Cy_XmlParse.h):
// without network access, entity substitution or DTD loading, blank-only
// text dropped.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <string>

struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;

namespace lumrt {

class LUMRT_API Cy_XmlDoc : public Cy_Object {
public:
    Cy_XmlDoc();
    ~Cy_XmlDoc() override;
    Cy_XmlDoc(const Cy_XmlDoc&) = delete;
    Cy_XmlDoc& operator=(const Cy_XmlDoc&) = delete;

    static void InitParser();
    static void CleanupParser();
    // Drops the calling thread's last-error record; libxml2 frees the rest
    // of its thread state as the thread ends.
    static void CleanupThreadState();

    // The root element; null without a document.
    _xmlNode* GetRootNode() const;
    // Each load frees the held document first; 1 when one was built.
    int LoadXML(const char16_t* text, int length);
    int LoadXML(const char* bytes, int length);
    int LoadXML(const Cy_XString& text);
    int LoadXML(const std::string& bytes);
    // The buffer's bytes as they are; an empty buffer fails.
    int LoadXML(const Cy_Buffer& bytes);
    // The whole document with its declaration; 1 when non-empty.
    int SaveXML(Cy_XString& out, const char* encoding, int format) const;
    int SaveXML(std::string& out, const char* encoding, int format) const;
    int SaveXML(Cy_Buffer& out, const char* encoding, int format) const;
    int SaveXML_NODECL(Cy_XString& out, const char* encoding, int format) const;
    int SaveXML_NODECL(std::string& out, const char* encoding, int format) const;
    int SaveXML_NODECL(Cy_Buffer& out, const char* encoding, int format) const;
    // A new document, version "1.0", with an empty root element "root".
    int CreateLibXml2();
    void FreeDoc();
    // libxml2's last error on this thread, with " [on line n]" when it
    // names a file and a line; 0 (out untouched) when there is none.
    static int GetLastErrorMsg(Cy_XString& out);

    _xmlDoc* GetDocument() const { return m_doc; }

private:
    _xmlDoc* m_doc = nullptr;
};

}  // namespace lumrt
