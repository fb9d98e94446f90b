// Cy_SaxParser: the engine's own one-pass tag scanner for XML-like text.
//
// Cy_SAXIterator walks a text once, keeps a stack of open element names and
// reports what it meets to a Cy_SAXCtxHandler: empty elements, start tags
// with their raw attribute text, end tags, text runs (blanks and content
// apart), CDATA sections and comments. It never parses attributes, decodes
// references or converts encodings; it only checks that end tags match the
// open elements. Every text handed to the handler points into the scanned
// text (attribute texts are not terminated at their length), except the
// markup gathered in capture mode.
//
// A handler may stop the scan after an end tag; a further Parse on the rest
// of the text continues with the open elements, mode and captured text the
// previous call left.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

class Cy_SAXCtxHandler {
public:
    // Empty-element tag; -1 stops Parse.
    virtual int OnSingleElement(const Cy_XString& name, const char* attrs, int attrLength) = 0;
    // Start tag; the result sets the mode (0 normal, 1 capture, 2 skip);
    // -1 stops Parse.
    virtual int OnBeginElement(const Cy_XString& name, const char* attrs, int attrLength) = 0;
    // End tag, with the element's name as it was opened; stop != 0 makes the
    // scanner return right after this tag; -1 stops Parse.
    virtual int OnEndElement(const Cy_XString& name, int& stop) = 0;
    // Blanks before or after text content; result ignored.
    virtual int OnSpace(const char* text, int length) = 0;
    // Text content (null and 0 for an element with no content); result ignored.
    virtual int OnText(const char* text, int length) = 0;
    // Content of a CDATA section; result ignored.
    virtual int OnCData(const char* text, int length) = 0;
    // Body of a comment; result ignored.
    virtual int OnComment(const char* text, int length) = 0;
    // Not called by the scanner; for handlers' own use.
    virtual int OnContents(const char* text, int length) = 0;
    virtual int GetMode() = 0;
};

class Cy_SAXIterator {
public:
    // Construct kinds (the state of FindBeginTagPos).
    enum {
        TAG_PI = 16,
        TAG_CDATA = 18,
        TAG_DOCTYPE = 32,
        TAG_DECL = 33,
        TAG_ELEMENT = 48,
        TAG_EMPTY = 49,
        TAG_COMMENT = 153,
    };
    enum { MODE_NORMAL = 0, MODE_CAPTURE = 1, MODE_SKIP = 2 };

    explicit Cy_SAXIterator(Cy_SAXCtxHandler* handler) : m_pHandler(handler) {}
    Cy_SAXIterator(const Cy_SAXIterator&) = delete;
    Cy_SAXIterator& operator=(const Cy_SAXIterator&) = delete;
    virtual ~Cy_SAXIterator() = default;

    // Scans length bytes of text (never more, and never past a zero byte).
    // Returns the bytes consumed; 0 for null text, length 0 or a handler's
    // -1; -1 for a null handler, an end tag that does not match, or memory
    // running out for the open elements.
    virtual int Parse(const char* text, int length);

    // Parse for text that may end in the middle of a construct: incomplete
    // becomes 1 and the result is the offset where the unfinished part
    // starts. Text after the last construct counts as unfinished: it is left
    // for the next call, not reported. Handler results other than the end
    // tag's stop flag do not end the scan; memory running out does, with -1.
    int Parse2(const char* text, int length, int& incomplete);

    int GetDepth() const { return m_nDepth; }
    int GetParseMode() const { return m_nMode; }

protected:
    // Length of the tag name at p (the byte after '<' or "</"), 0 when the
    // '<' is ordinary text; 3 for "!--", 8 for "![CDATA[".
    int GetTagName(const char* p, int length);
    // End of the construct whose body starts at text: the index of its end
    // and, in next, the index after it; -1 when not found within length.
    // Quoted attribute values are honoured in tags and processing
    // instructions. state becomes TAG_EMPTY for a tag ended by "/>".
    int FindBeginTagPos(const char* name, const char* text, int length, int& state, int& next);
    // Index of the first '>' among the first length bytes, or -1.
    int CheckClosedTag(const char* text, int length);

private:
    int Scan(const char* text, int length, int* incomplete);
    int HandlePending(const char* text, int length);
    void Capture(const char* text, int length);
    void ReportRun(const char* text, int length);

    Cy_SAXCtxHandler* m_pHandler = nullptr;
    int m_nDepth = 0;
    Cy_XStrArrayBase m_aOpen;
    int m_nMode = 0;
    int m_nModeDepth = 0;
    Cy_XString m_strCaptured;
};
