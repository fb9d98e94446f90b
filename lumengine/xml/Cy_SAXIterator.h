// A light one-pass scanner of XML text that reports start, empty-element
// and end tags, text (split into white space and content), CDATA sections
// and comments to a handler. It builds no tree, decodes no reference and
// checks nothing but the matching of end tags: text, attribute text, CDATA
// and comment content reach the handler as pointers into the caller's
// input with byte counts. Parse scans a complete text; Parse2 scans text
// that may stop inside a tag, says so, and leaves the rest for a later
// call with more bytes. The open elements and the mode carry over from
// call to call.
#pragma once

#include "lumengine/LumEngineExport.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumrt {

// What the scanner reports to. Names are the bytes as written; the end
// tag's name is the open element's, as its start tag wrote it.
class LUMRT_API Cy_SAXCtxHandler {
public:
    virtual ~Cy_SAXCtxHandler() = default;
    // -1 aborts Parse.
    virtual int OnSingleElement(std::string_view name, const char* attributes, int length) = 0;
    // Becomes the mode: 0 deliver, 1 collect the content's markup into one
    // OnText, 2 skip the content; -1 aborts Parse.
    virtual int OnBeginElement(std::string_view name, const char* attributes, int length) = 0;
    // -1 aborts Parse; a non-zero stop ends the scan after this tag.
    virtual int OnEndElement(std::string_view name, int& stop) = 0;
    virtual int OnSpace(const char* text, int length) = 0;
    virtual int OnText(const char* text, int length) = 0;
    virtual int OnCData(const char* text, int length) = 0;
    virtual int OnComment(const char* text, int length) = 0;
};

class LUMRT_API Cy_SAXIterator {
public:
    // Construct kinds, by what follows the "<" that opens them.
    enum : int {
        kComment = 153,
        kDocType = 32,
        kCData = 18,
        kDeclaration = 33,
        kProcessing = 16,
        kStartTag = 48,
        kEmptyTag = 49,
    };

    explicit Cy_SAXIterator(Cy_SAXCtxHandler* handler) : m_handler(handler) {}

    // The position just past the last complete construct (and the white
    // space after it); 0 for no text or when the handler aborts, -1 without
    // a handler or for an end tag that closes no open element.
    int Parse(const char* text, int length);
    // The same, never aborted by the handler; incomplete becomes 1 when the
    // text stops inside a tag.
    int Parse2(const char* text, int length, int& incomplete);

    // The length of the name at p (just after "<" or "</"); 0 for none.
    static int GetTagName(const char* p, int length);
    // The offset from p (just after the name) of the construct's end
    // marker, after just past it; -1 when it does not end within length.
    // A start tag ending in "/>" turns kind into an empty-element tag.
    static int FindBeginTagPos(const char* p, int length, int& kind, int& after);
    // The offset of the first ">", -1 for none.
    static int CheckClosedTag(const char* p, int length);

    int GetDepth() const { return m_depth; }

private:
    class NextClose;

    int Scan(const char* text, int length, bool streaming, int& incomplete);
    void GiveAwayPending(const char* text, int& consumed, int at, int mode);
    // Each handles the construct at i; true ends the scan with result.
    bool EndTag(const char* text, int& i, int& consumed, int n, bool streaming, NextClose& close, int& result);
    bool Construct(const char* text, int end, int& i, int& consumed, int n, bool streaming, int& incomplete,
                   int& result);
    int Mode() const { return m_mode == 1 || m_mode == 2 ? m_mode : 0; }

    Cy_SAXCtxHandler* m_handler;
    int m_depth = 0;
    std::vector<std::string> m_names;
    int m_mode = 0;
    int m_modeDepth = 0;
    std::string m_collected;
};

}  // namespace lumrt
