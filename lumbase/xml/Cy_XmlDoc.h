// Cy_XmlDoc: one parsed libxml2 document; the process-wide libxml2 set-up;
// the routing of libxml2 errors to registered listeners (Cy_XmlErrorContext);
// and the inspection of an XML declaration in raw text (CyXml_ functions).
//
// Every library reads and writes its XML through this wrapper and its cursors
// (Cy_XmlNode.h). The wrapper adds no tree of its own: nodes are libxml2
// nodes, handed out as raw pointers.
//
// XML from outside is parsed by CyXmlReadMemory only, which never touches the
// network, loads no DTD and no external entity, and leaves entity references
// unexpanded (libxml2's own checks refuse documents whose entities amplify
// without bound); blank text between tags is dropped.
//
// Error routing: libxml2 names each parse error after the URL given to the
// parse (LoadXML always gives "noname.xml"). A listener registered under that
// text as key receives every warning, error and fatal error of such parses,
// synchronously, on the parsing thread:
//   1. A registration with its own handler calls that handler.
//   2. A registration without one (an event of a sender) goes to the process
//      -wide event firer, when one is installed (SetEventFirer).
//   3. Errors under keys that nobody registered are dropped; the last one
//      stays readable with GetLastErrorMsg on the same thread.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>

struct _xmlDoc;
struct _xmlError;
class Cy_EventObject;

class Cy_XmlDoc : public Cy_Object {
public:
    Cy_XmlDoc();
    ~Cy_XmlDoc() override;
    Cy_XmlDoc(const Cy_XmlDoc&) = delete;
    Cy_XmlDoc& operator=(const Cy_XmlDoc&) = delete;

    // --- process-wide set-up ------------------------------------------------------
    // Installs the memory pool as libxml2's allocator and the error routing
    // (once per process), then initialises libxml2. lumbase calls it when it
    // loads.
    static void InitParser();
    // Empties the error registrations and cleans libxml2 up.
    static void CleanupParser();
    // Drops the calling thread's last libxml2 error now; libxml2 frees the
    // rest of a thread's state itself when the thread ends.
    static void CleanupThreadState();

    // 1 when a document is held.
    int IsAvailable() const override;

    // --- loading ----------------------------------------------------------------------
    // Replaces the document by the one parsed from text (length < 0: up to
    // the zero byte); 1, or 0 with no document held.
    int LoadXML(const char* text, int length);
    // The object root's loading members stay reachable beside this one.
    using Cy_Object::Load;
    // Binary form when IsBinary(buffer): the bytes consumed (positive), or 0
    // with no document held when the data is not a whole binary document.
    // Otherwise LoadXML over the bytes.
    int Load(const Cy_Buffer& buffer);
    // A new document holding one empty element named root; 0 when it cannot
    // be created.
    int CreateLibXml2();
    void FreeDoc();

    _xmlNode* GetRootNode() const;
    _xmlDoc* GetDocument() const { return m_pDoc; }

    // --- saving -----------------------------------------------------------------------
    // The document as text, with the XML declaration; an empty encoding is
    // UTF-8, whose output comes back as engine text. 1 when out is non-empty;
    // 0 with no document or an encoding libxml2 does not know.
    int SaveXML(Cy_XString& out, const Cy_XString& encoding, int format) const;
    // The same without the declaration.
    int SaveXML_NODECL(Cy_XString& out, const Cy_XString& encoding, int format) const;

    // The calling thread's last libxml2 error: "message [on line n]" when it
    // names a file and a line, else the message. 0 when there is none.
    static int GetLastErrorMsg(Cy_XString& out);

    // --- binary form (Cy_XmlBinary.cpp) -------------------------------------------------
    // At least 3 bytes starting FE 21.
    static int IsBinary(const Cy_Buffer& buffer);
    // out becomes the binary form of the document: its length, or -1 (out
    // empty) with no root element or a tree the form cannot hold.
    int SaveBin(Cy_Buffer& out) const;
    // Replaces the document by the decoded one: the bytes consumed, or a
    // CY_XMLBIN_E_ code with no document held.
    int LoadBin(const unsigned char* data, int length);

private:
    Cy_XString m_text;
    _xmlDoc* m_pDoc = nullptr;
};

// What a listener is told of one libxml2 error. Every field is a number or
// engine text, ready to go into values or an event info.
struct Cy_XmlErrorRecord {
    Cy_XString key;        // the parse's URL: the key the listener registered
    int32_t code = 0;      // libxml2's error number
    int32_t level = 0;     // 1 warning, 2 error, 3 fatal
    Cy_XString levelText;  // "warning", "error", "fatal", or "none" for any other level
    Cy_XString message;    // libxml2's message text
    int32_t line = 0;
    int32_t column = 0;    // libxml2 reports it as the error's second number
};

// A registration's handler. sender and event are what was registered.
using Cy_XmlErrorHandler = void (*)(Cy_Object* sender, Cy_EventObject* event, const Cy_XmlErrorRecord& error);

class Cy_XmlErrorContext {
public:
    Cy_XmlErrorContext() = delete;

    // Registers event (fired through the event firer) of sender under key;
    // neither is counted. The registration's index, or -1 when key is empty,
    // event is null or key is registered already.
    static int AddErrorEvent(const Cy_XString& key, Cy_Object* sender, Cy_EventObject* event);
    // Registers a handler under key; sender and event (either may be null)
    // are passed back to it. -1 when key is empty, handler is null or key is
    // registered already.
    static int AddErrorHandler(const Cy_XString& key, Cy_XmlErrorHandler handler, Cy_Object* sender,
                               Cy_EventObject* event);
    // 1 when key was registered, else 0.
    static int RemoveErrorEvent(const Cy_XString& key);
    static void RemoveAll();

    // The delivery of registrations made with AddErrorEvent: called only when
    // both their sender and their event are non-null. Returns the previous one.
    static Cy_XmlErrorHandler SetEventFirer(Cy_XmlErrorHandler firer);

    // The routine libxml2 calls with each error (context unused).
    static void XmlStructuredErrorFunc(void* context, _xmlError* error);
};

// Parses outside XML safely (see the top of this file); errors are named
// after url. The document, or null when the text is not well-formed. The
// wrapper drops whitespace-only text; the script DOM keeps it (keepBlanks).
// An element with more attributes than the limit is refused before
// libxml2 reads it (its duplicate check grows faster than the square of the
// count), with the parse error "Element 'name' has more than N attributes".
_xmlDoc* CyXmlReadMemory(const char* text, int length, const char* url, bool keepBlanks = false);

// The most attributes CyXmlReadMemory lets one element have, for the whole
// process. Setting a count below 1 restores the default; returns the old one.
inline constexpr int32_t CY_XML_ATTRIBUTE_LIMIT = 1024;
int32_t CySetXmlAttributeLimit(int32_t count);
int32_t CyXmlAttributeLimit();

// --- XML declarations in raw text ----------------------------------------------------------
// Every search stays within the first length bytes of text and stops at a
// zero byte.

// Offset of the '<' right before the first occurrence of pattern that has
// one; -1 when there is none; -2 for a null or empty pattern, a null text or
// a length of 0 or less.
int CyXml_FindTag(const char* pattern, const char* text, int length);
// 1 when "<?xml" occurs within the first min(length, 20) bytes.
int CyXml_IsXML(const char* text, int length);
// 1 and the encoding named by the first XML declaration that names one.
int CyXml_GetCharSet(const char* text, int length, Cy_XString& charset);
// The Windows code page of that encoding (0 when unknown); 65001 when the
// search meets a declaration that is empty or not closed first; 0xFFFFFFFF
// when it runs out of declarations.
uint32_t CyXml_GetCodePage(const char* text, int length);
