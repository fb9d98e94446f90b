// The XML document wrapper: libxml2's process-wide set-up, the safe parse of
// outside XML, saving, the error routing to registered listeners and the
// XML-declaration scanners.
#include "lumbase/xml/Cy_XmlDoc.h"

#include "lumbase/core/Cy_Array.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lummempool/CyMemPool.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/encoding.h>
#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlmemory.h>
#include <libxml/xmlsave.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// --- error registrations ---------------------------------------------------------------

struct ErrorListener {
    Cy_XString name;  // the key
    Cy_Object* sender;
    Cy_EventObject* event;
    Cy_XmlErrorHandler handler;  // null: deliver through the event firer
};

// The table is process-wide; registration, removal and the look-up of the
// error routine may run on different threads, so each takes the lock. A
// listener is called after the lock is dropped, so it may change the table.
std::mutex g_listenersLock;
Cy_XmlErrorHandler g_eventFirer = nullptr;

Cy_HashArrayT<ErrorListener>& Listeners()
{
    static Cy_HashArrayT<ErrorListener> table;
    return table;
}

int AddListener(const Cy_XString& key, const ErrorListener& listener)
{
    if (key.IsEmpty())
        return -1;
    std::lock_guard<std::mutex> hold(g_listenersLock);
    Cy_HashArrayT<ErrorListener>& table = Listeners();
    const int index = table.AddKey(key.GetString());
    if (index < 0)
        return -1;
    ErrorListener& row = table.ElementAt(index);
    row.sender = listener.sender;
    row.event = listener.event;
    row.handler = listener.handler;
    return index;
}

const char* LevelText(int level)
{
    switch (level) {
    case XML_ERR_WARNING: return "warning";
    case XML_ERR_ERROR: return "error";
    case XML_ERR_FATAL: return "fatal";
    default: return "none";
    }
}

// --- safe parsing ------------------------------------------------------------------------

// Refuses every outside resource a parse might ask its SAX handler for.
xmlParserInputPtr NoEntity(void*, const xmlChar*, const xmlChar*)
{
    return nullptr;
}

// Whether text that holds engine surrogate pairs is UTF-8 as a whole, so that
// the pairs may be rewritten to standard UTF-8 before libxml2 sees them.
bool IsUtf8Text(const char* text, int length)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    if (length >= 2 && ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
        return false;
    const uint32_t declared = CyXml_GetCodePage(text, length);
    return declared == 0xFFFFFFFFu || declared == 65001;
}

// --- saving ----------------------------------------------------------------------------------

const char* EncodingName(const Cy_XString& encoding)
{
    return encoding.IsEmpty() ? "UTF-8" : encoding.GetString();
}

// Saved bytes into out: UTF-8 output becomes engine text, any other encoding
// is kept byte for byte.
void TakeOutput(Cy_XString& out, const char* bytes, int length, const char* encoding)
{
    if (cy_findcodepage(encoding) == 65001)
        out.ConvertCodePageFrom(bytes, length, 65001);
    else
        out.Set(bytes, length);
}

// --- declaration scanning -------------------------------------------------------------------

// The bytes a scan may look at: the first length bytes, up to a zero byte.
int TextExtent(const char* text, int length)
{
    const void* zero = std::memchr(text, 0, size_t(length));
    return zero ? int(static_cast<const char*>(zero) - text) : length;
}

int FindIn(const char* text, int from, int end, std::string_view pattern)
{
    if (from >= end)
        return -1;
    const size_t at = std::string_view(text + from, size_t(end - from)).find(pattern);
    return at == std::string_view::npos ? -1 : from + int(at);
}

enum class Declared { kNone, kOpen, kFound };

// The encoding named by the first XML declaration that names one:
//   kFound  value holds it;
//   kOpen   the search met a declaration that is empty or not closed;
//   kNone   no (further) declaration.
Declared FindDeclaredEncoding(const char* text, int length, Cy_XString* value)
{
    if (!text || length <= 0)
        return Declared::kNone;
    const int end = TextExtent(text, length);
    int pos = 0;
    for (;;) {
        const int tag = CyXml_FindTag("?xml", text + pos, end - pos);
        if (tag < 0)
            return Declared::kNone;
        const int body = pos + tag + 5;  // past "<?xml"
        const int close = FindIn(text, body, end, "?>");
        if (close <= body)
            return Declared::kOpen;
        // The body up to "?>" without its last character.
        const std::string_view decl(text + body, size_t(close - body - 1));
        const size_t at = decl.find("encoding");
        if (at != std::string_view::npos) {
            Cy_XString found;
            int quotes = 0;
            for (size_t i = at + 8; i < decl.size() && quotes < 2; ++i) {
                const char c = decl[i];
                if (c == '=' || lum::IsBlank(c))
                    continue;
                if (c == '"' || c == '\'') {
                    ++quotes;
                    continue;
                }
                found.Append(&c, 1);
            }
            if (value)
                *value = found;
            return Declared::kFound;
        }
        pos = close - 1;
        if (pos >= end)
            return Declared::kOpen;
    }
}

// Loads libxml2 and unloads it with the library.
struct XmlLibraryLife {
    XmlLibraryLife() { Cy_XmlDoc::InitParser(); }
    ~XmlLibraryLife() { Cy_XmlDoc::CleanupParser(); }
} g_xmlLibraryLife;

}  // namespace

// --- process-wide set-up --------------------------------------------------------------------

void Cy_XmlDoc::InitParser()
{
    xmlFreeFunc freeFunc = nullptr;
    xmlMallocFunc mallocFunc = nullptr;
    xmlMallocFunc atomicFunc = nullptr;
    xmlReallocFunc reallocFunc = nullptr;
    xmlStrdupFunc strdupFunc = nullptr;
    xmlGcMemGet(&freeFunc, &mallocFunc, &atomicFunc, &reallocFunc, &strdupFunc);
    if (mallocFunc != &CyMemAlloc) {
        xmlGcMemSetup(&CyMemFree, &CyMemAlloc, &CyMemAlloc, &CyMemRealloc,
                      reinterpret_cast<xmlStrdupFunc>(reinterpret_cast<void (*)()>(&xmlStrdup)));
        // The calling thread, and every thread that first uses libxml2 later.
        xmlSetStructuredErrorFunc(&Listeners(), &Cy_XmlErrorContext::XmlStructuredErrorFunc);
        xmlThrDefSetStructuredErrorFunc(&Listeners(), &Cy_XmlErrorContext::XmlStructuredErrorFunc);
    }
    xmlInitParser();
}

void Cy_XmlDoc::CleanupParser()
{
    Cy_XmlErrorContext::RemoveAll();
    xmlCleanupParser();
}

void Cy_XmlDoc::CleanupThreadState()
{
    // libxml2 keeps its per-thread block under a thread-specific key whose
    // destructor frees it when the thread ends; freeing it here would leave
    // that key pointing at freed memory. What a thread may hold on to long
    // after parsing is its last error's texts.
    xmlResetLastError();
}

// --- Cy_XmlDoc --------------------------------------------------------------------------------

Cy_XmlDoc::Cy_XmlDoc()
{
    xmlKeepBlanksDefault(0);
}

Cy_XmlDoc::~Cy_XmlDoc()
{
    FreeDoc();
}

int Cy_XmlDoc::IsAvailable() const
{
    return m_pDoc ? 1 : 0;
}

void Cy_XmlDoc::FreeDoc()
{
    if (m_pDoc) {
        xmlFreeDoc(m_pDoc);
        m_pDoc = nullptr;
    }
}

int Cy_XmlDoc::LoadXML(const char* text, int length)
{
    FreeDoc();
    if (!text)
        return 0;
    if (length < 0)
        length = int(std::strlen(text));
    if (length == 0)
        return 0;
    xmlResetLastError();
    if (CyHasSurrogatePairs(text, length) && IsUtf8Text(text, length)) {
        Cy_AString standard;
        char* dst = standard.SetDataLength(length);
        if (!dst)
            return 0;
        const int n = CyXCharsToUtf8(dst, text, length);
        m_pDoc = CyXmlReadMemory(dst, n, "noname.xml");
    } else {
        m_pDoc = CyXmlReadMemory(text, length, "noname.xml");
    }
    return m_pDoc ? 1 : 0;
}

int Cy_XmlDoc::Load(const Cy_Buffer& buffer)
{
    if (IsBinary(buffer)) {
        const int used = LoadBin(buffer.GetData(), buffer.GetLength());
        return used > 0 ? used : 0;
    }
    return LoadXML(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetLength());
}

int Cy_XmlDoc::CreateLibXml2()
{
    FreeDoc();
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (!doc)
        return 0;
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "root", nullptr);
    if (!root) {
        xmlFreeDoc(doc);
        return 0;
    }
    xmlDocSetRootElement(doc, root);
    m_pDoc = doc;
    return 1;
}

_xmlNode* Cy_XmlDoc::GetRootNode() const
{
    return m_pDoc ? xmlDocGetRootElement(m_pDoc) : nullptr;
}

int Cy_XmlDoc::SaveXML(Cy_XString& out, const Cy_XString& encoding, int format) const
{
    if (!m_pDoc)
        return 0;
    const char* name = EncodingName(encoding);
    xmlChar* bytes = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(m_pDoc, &bytes, &size, name, format != 0 ? 1 : 0);
    if (!bytes || size <= 0) {
        xmlFree(bytes);
        return 0;
    }
    // Whatever precedes the first '<' is a byte-order mark.
    const void* open = std::memchr(bytes, '<', size_t(size));
    const int skip = open ? int(static_cast<const xmlChar*>(open) - bytes) : size;
    TakeOutput(out, reinterpret_cast<const char*>(bytes) + skip, size - skip, name);
    xmlFree(bytes);
    return out.IsEmpty() ? 0 : 1;
}

int Cy_XmlDoc::SaveXML_NODECL(Cy_XString& out, const Cy_XString& encoding, int format) const
{
    return m_pDoc ? lum::XmlSaveNoDecl(out, encoding, format, m_pDoc, nullptr) : 0;
}

int Cy_XmlDoc::GetLastErrorMsg(Cy_XString& out)
{
    const xmlError* error = xmlGetLastError();
    if (!error)
        return 0;
    out.ConvertCodePageFrom(error->message ? error->message : "", -1, 65001);
    if (error->file && error->file[0] && error->line > 0) {
        out += " [on line ";
        out += int32_t(error->line);
        out += "]";
    }
    return 1;
}

int lum::XmlSaveNoDecl(Cy_XString& out, const Cy_XString& encoding, int format, xmlDoc* doc, xmlNode* node)
{
    const char* name = EncodingName(encoding);
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return 0;
    xmlSaveCtxtPtr save =
        xmlSaveToBuffer(buffer, name, format != 0 ? XML_SAVE_FORMAT | XML_SAVE_NO_DECL : XML_SAVE_NO_DECL);
    bool ok = save != nullptr;
    if (save) {
        ok = (node ? xmlSaveTree(save, node) : xmlSaveDoc(save, doc)) >= 0;
        ok = xmlSaveClose(save) >= 0 && ok;
    }
    if (ok) {
        // Taken as a zero-terminated text.
        const char* bytes = reinterpret_cast<const char*>(xmlBufferContent(buffer));
        const int length = bytes ? TextExtent(bytes, xmlBufferLength(buffer)) : 0;
        TakeOutput(out, bytes, length, name);
    }
    xmlBufferFree(buffer);
    return ok ? 1 : 0;
}

// --- safe parsing ------------------------------------------------------------------------------

// libxml2 raises its parse errors through this; it is exported but declared
// only for the library's own sources.
extern "C" void __xmlRaiseError(xmlStructuredErrorFunc schannel, xmlGenericErrorFunc channel, void* data, void* ctx,
                                void* node, int domain, int code, xmlErrorLevel level, const char* file, int line,
                                const char* str1, const char* str2, const char* str3, int int1, int col,
                                const char* msg, ...);

namespace {

std::atomic<int32_t> g_attributeLimit{CY_XML_ATTRIBUTE_LIMIT};

// The text as a row of code units: bytes for UTF-8 and the other encodings
// whose markup characters are single ASCII bytes, 16- or 32-bit units for
// UTF-16 and UTF-32 (found by their byte-order mark or by the "<" that
// opens the document).
struct XmlUnits {
    const unsigned char* bytes;
    size_t count;
    int width;
    bool bigEndian;

    XmlUnits(const char* text, size_t length)
        : bytes(reinterpret_cast<const unsigned char*>(text)), count(length), width(1), bigEndian(false)
    {
        const auto starts = [&](const char* head, size_t n) { return length >= n && std::memcmp(text, head, n) == 0; };
        if (starts("\xff\xfe\0\0", 4) || starts("<\0\0\0", 4))
            width = 4;
        else if (starts("\0\0\xfe\xff", 4) || starts("\0\0\0<", 4))
            width = 4, bigEndian = true;
        else if (starts("\xff\xfe", 2) || starts("<\0", 2))
            width = 2;
        else if (starts("\xfe\xff", 2) || starts("\0<", 2))
            width = 2, bigEndian = true;
        count = length / size_t(width);
    }

    uint32_t operator[](size_t i) const
    {
        const unsigned char* p = bytes + i * size_t(width);
        uint32_t unit = 0;
        for (int k = 0; k < width; ++k)
            unit |= uint32_t(p[bigEndian ? width - 1 - k : k]) << (8 * k);
        return unit;
    }

    bool Starts(size_t i, const char* ascii) const
    {
        for (size_t k = 0; ascii[k]; ++k)
            if (i + k >= count || (*this)[i + k] != uint32_t(static_cast<unsigned char>(ascii[k])))
                return false;
        return true;
    }

    // The index just past the first "ascii" at or after i, or count.
    size_t After(size_t i, const char* ascii) const
    {
        const size_t n = std::strlen(ascii);
        for (; i < count; ++i)
            if (Starts(i, ascii))
                return i + n;
        return count;
    }
};

struct CrowdedElement {
    size_t at;  // the unit index of its "<"
    std::string name;
    // Empty: too many attributes; else the attribute whose value is longer
    // than libxml2 takes (it would stop there and then report the rest of
    // a well-formed tag as the fault).
    std::string longAttribute;
};

// How far into a start tag libxml2 reads without its "huge" option: past
// it, an attribute value ends the parse ("Huge input lookup"). The scan
// stops a little short of the limit, the units of the tag before the
// parser's own mark.
constexpr size_t kMaxAttributeValue = 10000000;
constexpr size_t kStartTagReach = kMaxAttributeValue - 64;

// The text as single bytes (UTF-8 and the other encodings XmlUnits reads
// byte by byte), with the same members the count below uses: every parse
// of such a text runs the count, so its units are read without XmlUnits'
// per-unit width loop and its runs of plain text are skipped by memchr.
struct ByteUnits {
    const unsigned char* bytes;
    size_t count;

    uint32_t operator[](size_t i) const { return bytes[i]; }
    bool Starts(size_t i, const char* ascii) const
    {
        const size_t n = std::strlen(ascii);
        return i <= count && count - i >= n && std::memcmp(bytes + i, ascii, n) == 0;
    }
    size_t After(size_t i, const char* ascii) const
    {
        const size_t n = std::strlen(ascii);
        for (; i < count; ++i) {
            const void* first = std::memchr(bytes + i, ascii[0], count - i);
            if (!first)
                break;
            i = size_t(static_cast<const unsigned char*>(first) - bytes);
            if (Starts(i, ascii))
                return i + n;
        }
        return count;
    }
    // The index of the first unit c at or after i, or count.
    size_t Find(size_t i, uint32_t c) const
    {
        const void* found = i < count ? std::memchr(bytes + i, int(c), count - i) : nullptr;
        return found ? size_t(static_cast<const unsigned char*>(found) - bytes) : count;
    }
};

size_t FindUnit(const XmlUnits& units, size_t i, uint32_t c)
{
    while (i < units.count && units[i] != c)
        ++i;
    return i;
}

size_t FindUnit(const ByteUnits& units, size_t i, uint32_t c) { return units.Find(i, c); }

// One pass over the text, each unit looked at a bounded number of times:
// finds the first start tag with more than limit attributes, or with a
// value that ends beyond kStartTagReach units into the tag. An attribute is counted at
// its "=" outside quotes; a tag ends at its ">" outside
// quotes or at the next "<"; comments, CDATA sections and processing
// instructions are skipped. Text that is no XML is left for libxml2 to
// refuse.
template <class Units>
bool FindCrowdedElementIn(const Units& units, int32_t limit, CrowdedElement& found)
{
    size_t i = 0;
    while ((i = FindUnit(units, i, '<')) < units.count) {
        if (units.Starts(i, "<!--")) {
            i = units.After(i + 4, "-->");
            continue;
        }
        if (units.Starts(i, "<![CDATA[")) {
            i = units.After(i + 9, "]]>");
            continue;
        }
        if (units.Starts(i, "<?")) {
            i = units.After(i + 2, "?>");
            continue;
        }
        const size_t open = i++;
        if (i < units.count && (units[i] == '/' || units[i] == '!'))
            continue;
        // The count ends at the next "<" at the latest and takes a unit for
        // each attribute: a tag with no more than limit units before the
        // next "<" cannot pass the limit, and most tags are short.
        const size_t next = FindUnit(units, i, '<');
        if (next - open <= size_t(limit)) {
            i = next;
            continue;
        }
        int32_t attributes = 0;
        uint32_t quote = 0;
        size_t equals = 0;
        // The name that ends just before unit end (blanks skipped), as
        // far as 64 units go.
        const auto nameBefore = [&](size_t end) {
            while (end > open && units[end - 1] <= ' ')
                --end;
            size_t start = end;
            while (start > open + 1 && end - start < 64) {
                const uint32_t n = units[start - 1];
                if (n >= 0x80 || n <= ' ' || n == '"' || n == '\'' || n == '<')
                    break;
                --start;
            }
            std::string name;
            for (size_t k = start; k < end; ++k)
                name += char(units[k]);
            return name;
        };
        const auto elementName = [&] {
            found.at = open;
            found.name.clear();
            for (size_t k = open + 1; k < units.count && found.name.size() < 64; ++k) {
                const uint32_t n = units[k];
                if (n >= 0x80 || n <= ' ' || n == '/' || n == '>' || n == '=')
                    break;
                found.name += char(n);
            }
        };
        for (; i < units.count; ++i) {
            const uint32_t c = units[i];
            // No value holds a "<", so one ends the tag even inside quotes: a
            // quote the count took amiss (after a section end it saw where
            // libxml2 sees none) cannot hide the elements that follow.
            if (c == '<')
                break;
            if (quote) {
                if (c == quote) {
                    quote = 0;
                    if (i - open > kStartTagReach) {
                        elementName();
                        found.longAttribute = nameBefore(equals);
                        if (found.longAttribute.empty())
                            found.longAttribute = "?";
                        return true;
                    }
                }
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                equals = i;
                if (++attributes > limit) {
                    elementName();
                    found.longAttribute.clear();
                    return true;
                }
            } else if (c == '>') {
                break;
            }
        }
    }
    return false;
}

bool FindCrowdedElement(const XmlUnits& units, int32_t limit, CrowdedElement& found)
{
    if (units.width == 1)
        return FindCrowdedElementIn(ByteUnits{units.bytes, units.count}, limit, found);
    return FindCrowdedElementIn(units, limit, found);
}

// --- encodings the attribute count can read ---
//
// The count reads markup as the units above; libxml2 decodes the text by its
// signature and then by the encoding its declaration names, from the end of
// that name on. The count is right only where the two readings agree on
// every markup character:
//   1. single bytes: the declared encoding decodes each ASCII byte to itself,
//      keeps no shift state, and never takes a markup byte into a character
//      of several bytes (UTF-8, the ISO 8859 and Windows code pages, EUC,
//      Shift_JIS, GBK, Big5 do; EBCDIC, UTF-7, ISO-2022 and HZ do not);
//   2. UTF-16: no declared encoding other than UTF-16 of the same byte order;
//   3. UTF-32: no declared encoding at all.
// Any other text is refused before libxml2 sees it: forms and datasets
// never come in such encodings.

// Bytes that open, close or quote markup. ("[" and "]" are left out: they
// are trail bytes of Shift_JIS, Big5 and GBK characters. The count may then
// end a CDATA section early and read some of its text as markup, which
// only adds tags: each tag is counted from its own "<".)
constexpr std::string_view kMarkupBytes = "<>=\"'/!?-";

// Decodings with libxml2's own decoder of an encoding, each from its
// initial state.
class ProbeDecoder {
public:
    explicit ProbeDecoder(const std::string& name)
        : m_handler(xmlFindCharEncodingHandler(name.c_str())), m_in(xmlBufferCreate()), m_out(xmlBufferCreate())
    {
    }
    ~ProbeDecoder()
    {
        if (m_handler)
            xmlCharEncCloseFunc(m_handler);
        if (m_in)
            xmlBufferFree(m_in);
        if (m_out)
            xmlBufferFree(m_out);
    }
    ProbeDecoder(const ProbeDecoder&) = delete;
    ProbeDecoder& operator=(const ProbeDecoder&) = delete;

    bool Known() const { return m_handler != nullptr; }

    // The UTF-8 that the bytes decode to as a whole; false when the
    // decoder refuses them or leaves some undecoded.
    bool Decode(std::string_view bytes, std::string_view& decoded)
    {
        if (!m_in || !m_out)
            return false;
        xmlBufferEmpty(m_in);
        xmlBufferEmpty(m_out);
        if (xmlBufferAdd(m_in, reinterpret_cast<const xmlChar*>(bytes.data()), int(bytes.size())) != 0 ||
            xmlCharEncInFunc(m_handler, m_out, m_in) < 0 || xmlBufferLength(m_in) != 0)
            return false;
        decoded = std::string_view(reinterpret_cast<const char*>(xmlBufferContent(m_out)),
                                   size_t(xmlBufferLength(m_out)));
        return true;
    }

private:
    xmlCharEncodingHandler* m_handler;
    xmlBufferPtr m_in;
    xmlBufferPtr m_out;
};

// The markup characters of a text, in order.
std::string Skeleton(std::string_view text)
{
    std::string markup;
    for (const char c : text)
        if (kMarkupBytes.find(c) != std::string_view::npos)
            markup += c;
    return markup;
}

// Whether libxml2's decoder of the encoding reads markup as rule 1 asks,
// found by decoding probes with that very decoder: every ASCII byte alone,
// every other byte before each markup byte, and markup after the shift
// sequences of ISO-2022, HZ and UTF-7. Bytes the decoder refuses are no
// danger: libxml2 stops there too.
bool MarkupDecodesAsItself(const std::string& name)
{
    ProbeDecoder decoder(name);
    if (!decoder.Known())
        return true;  // libxml2 ends its parse at the declaration
    std::string_view decoded;
    const auto keepsMarkup = [&](std::string_view bytes) {
        return !decoder.Decode(bytes, decoded) || Skeleton(decoded) == Skeleton(bytes);
    };
    for (int b = 1; b < 0x80; ++b) {
        const char byte = char(b);
        if (!keepsMarkup(std::string_view(&byte, 1)))
            return false;
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
        for (const char m : kMarkupBytes) {
            const char pair[2] = {char(lead), m};
            if (!keepsMarkup(std::string_view(pair, 2)))
                return false;
        }
    }
    static constexpr std::string_view kShifted[] = {
        "\x1B$B<=\x1B(B", "\x1B$@<=\x1B(B", "\x1B$A<=\x1B(B", "\x1B$)C\x0E<=\x0F", "\x1B$)A\x0E<=\x0F",
        "\x0E<=\x0F",         "~{<=~}",           "+ADw-",
    };
    for (const std::string_view shifted : kShifted) {
        ProbeDecoder fresh(name);
        if (fresh.Decode(shifted, decoded) && Skeleton(decoded) != Skeleton(shifted))
            return false;
    }
    return true;
}

// Rule 1 for an encoding name, remembered per name: the probes cost about
// two thousand small decodings.
bool ReadsAsSingleBytes(const std::string& name)
{
    if (cy_stricmp(name.c_str(), "UTF-8") == 0 || cy_stricmp(name.c_str(), "UTF8") == 0)
        return true;
    static std::mutex lock;
    static std::vector<std::pair<std::string, bool>> known;
    std::string key = name;
    for (char& c : key)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    {
        std::lock_guard<std::mutex> hold(lock);
        for (const auto& [seen, agrees] : known)
            if (seen == key)
                return agrees;
    }
    const bool agrees = MarkupDecodesAsItself(name);
    xmlResetLastError();  // the probes' refusals are no error of the text
    std::lock_guard<std::mutex> hold(lock);
    if (known.size() < 64)  // names come from outside: keep a few
        known.emplace_back(key, agrees);
    return agrees;
}

bool AgreesWithSignature(const XmlUnits& units, const std::string& name)
{
    if (units.width == 1)
        return ReadsAsSingleBytes(name);
    if (units.width == 4)
        return false;
    const char* ownOrder = units.bigEndian ? "UTF-16BE" : "UTF-16LE";
    return cy_stricmp(name.c_str(), "UTF-16") == 0 || cy_stricmp(name.c_str(), "UTF16") == 0 ||
           cy_stricmp(name.c_str(), ownOrder) == 0;
}

// The first encoding whose reading of the markup is not the units', or an
// empty text. Every "encoding" pseudo-attribute before the first ">" of a
// leading XML declaration is looked at, whatever libxml2 would make of the
// rest of the declaration.
std::string DisagreeingEncoding(const XmlUnits& units)
{
    // "<?xm" in EBCDIC: libxml2 reads the whole text, declaration and all, so.
    if (units.width == 1 && units.Starts(0, "\x4C\x6F\xA7\x94"))
        return "EBCDIC";
    const auto blank = [&](size_t at) { return at < units.count && units[at] < 0x80 && lum::IsBlank(char(units[at])); };
    const auto skipBlanks = [&](size_t at) {
        while (blank(at))
            ++at;
        return at;
    };
    size_t i = 0;
    if (units.width == 1 && units.Starts(0, "\xEF\xBB\xBF"))
        i = 3;
    else if (units.count > 0 && units[0] == 0xFEFF)
        i = 1;
    if (!units.Starts(i, "<?xml") || !blank(i + 5))
        return std::string();
    for (i += 5; i < units.count && units[i] != '>'; ++i) {
        if (!units.Starts(i, "encoding"))
            continue;
        size_t at = skipBlanks(i + 8);
        if (at >= units.count || units[at] != '=')
            continue;
        at = skipBlanks(at + 1);
        if (at >= units.count || (units[at] != '"' && units[at] != '\''))
            continue;
        const uint32_t quote = units[at];
        std::string name;
        for (++at; at < units.count && units[at] != quote && name.size() < 64; ++at)
            name += units[at] < 0x80 ? char(units[at]) : '?';
        if (!AgreesWithSignature(units, name))
            return name;
    }
    return std::string();
}

int LineOf(const XmlUnits& units, size_t at)
{
    int line = 1;
    for (size_t i = 0; i < at; ++i)
        if (units[i] == '\n')
            ++line;
    return line;
}

}  // namespace

int32_t CySetXmlAttributeLimit(int32_t count)
{
    return g_attributeLimit.exchange(count >= 1 ? count : CY_XML_ATTRIBUTE_LIMIT);
}

int32_t CyXmlAttributeLimit() { return g_attributeLimit.load(); }

_xmlDoc* CyXmlReadMemory(const char* text, int length, const char* url, bool keepBlanks)
{
    if (!text || length <= 0)
        return nullptr;
    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(text, length);
    if (!ctxt)
        return nullptr;
    // Refused here, the element never reaches libxml2's duplicate check;
    // the error takes the road of every other parse error.
    const XmlUnits units(text, size_t(length));
    const std::string encoding = DisagreeingEncoding(units);
    if (!encoding.empty()) {
        ctxt->sax->serror = &Cy_XmlErrorContext::XmlStructuredErrorFunc;
        __xmlRaiseError(nullptr, nullptr, nullptr, ctxt, nullptr, XML_FROM_PARSER, XML_ERR_UNSUPPORTED_ENCODING,
                        XML_ERR_FATAL, url, 1, encoding.c_str(), nullptr, nullptr, 0, 0,
                        "Encoding '%s' refused: its markup is not ASCII\n", encoding.c_str());
        xmlFreeParserCtxt(ctxt);
        return nullptr;
    }
    const int32_t limit = CyXmlAttributeLimit();
    CrowdedElement crowded;
    if (FindCrowdedElement(units, limit, crowded)) {
        ctxt->sax->serror = &Cy_XmlErrorContext::XmlStructuredErrorFunc;
        if (!crowded.longAttribute.empty())
            __xmlRaiseError(nullptr, nullptr, nullptr, ctxt, nullptr, XML_FROM_PARSER, XML_ERR_ATTRIBUTE_NOT_FINISHED,
                            XML_ERR_FATAL, url, LineOf(units, crowded.at), crowded.name.c_str(),
                            crowded.longAttribute.c_str(), nullptr, int(kMaxAttributeValue), 0,
                            "an attribute value exceeds the reader's limit of %d bytes\n", int(kMaxAttributeValue));
        else
            __xmlRaiseError(nullptr, nullptr, nullptr, ctxt, nullptr, XML_FROM_PARSER, XML_ERR_INTERNAL_ERROR,
                            XML_ERR_FATAL, url, LineOf(units, crowded.at), crowded.name.c_str(), nullptr, nullptr,
                            limit, 0, "Element '%s' has more than %d attributes\n", crowded.name.c_str(),
                            int(limit));
        xmlFreeParserCtxt(ctxt);
        return nullptr;
    }
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_COMPACT | (keepBlanks ? 0 : XML_PARSE_NOBLANKS));
    // The process-wide keep-blanks default (off once a wrapper or parser
    // exists) leaves whitespace routed to the ignoring handler; keeping
    // blanks must route it back to the text handler.
    if (keepBlanks)
        ctxt->sax->ignorableWhitespace = ctxt->sax->characters;
    // libxml2's process-wide and per-thread defaults may ask for entity
    // substitution, DTD loading or validation, as option bits and as fields
    // of the context; outside XML never gets them, whoever changed the
    // defaults.
    ctxt->options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID);
    ctxt->replaceEntities = 0;
    ctxt->loadsubset = 0;
    ctxt->validate = 0;
    ctxt->sax->externalSubset = nullptr;
    ctxt->sax->resolveEntity = &NoEntity;
    // Errors go to the routing on whichever thread parses.
    ctxt->sax->serror = &Cy_XmlErrorContext::XmlStructuredErrorFunc;
    if (ctxt->input && !ctxt->input->filename && url)
        ctxt->input->filename = reinterpret_cast<char*>(xmlStrdup(BAD_CAST url));
    xmlParseDocument(ctxt);
    xmlDocPtr doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    if (doc && !ctxt->wellFormed) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

// --- Cy_XmlErrorContext -------------------------------------------------------------------------

int Cy_XmlErrorContext::AddErrorEvent(const Cy_XString& key, Cy_Object* sender, Cy_EventObject* event)
{
    if (!event)
        return -1;
    return AddListener(key, ErrorListener{Cy_XString(), sender, event, nullptr});
}

int Cy_XmlErrorContext::AddErrorHandler(const Cy_XString& key, Cy_XmlErrorHandler handler, Cy_Object* sender,
                                        Cy_EventObject* event)
{
    if (!handler)
        return -1;
    return AddListener(key, ErrorListener{Cy_XString(), sender, event, handler});
}

int Cy_XmlErrorContext::RemoveErrorEvent(const Cy_XString& key)
{
    std::lock_guard<std::mutex> hold(g_listenersLock);
    return Listeners().Remove(key.GetString());
}

void Cy_XmlErrorContext::RemoveAll()
{
    std::lock_guard<std::mutex> hold(g_listenersLock);
    Listeners().RemoveAll();
}

Cy_XmlErrorHandler Cy_XmlErrorContext::SetEventFirer(Cy_XmlErrorHandler firer)
{
    std::lock_guard<std::mutex> hold(g_listenersLock);
    Cy_XmlErrorHandler previous = g_eventFirer;
    g_eventFirer = firer;
    return previous;
}

void Cy_XmlErrorContext::XmlStructuredErrorFunc(void*, _xmlError* error)
{
    if (!error || !error->file || !error->file[0])
        return;
    ErrorListener listener{};
    Cy_XmlErrorHandler deliver = nullptr;
    {
        std::lock_guard<std::mutex> hold(g_listenersLock);
        const ErrorListener* row = Listeners().Lookup(error->file);
        if (!row)
            return;
        listener = *row;
        if (listener.handler)
            deliver = listener.handler;
        else if (listener.sender && listener.event)
            deliver = g_eventFirer;
    }
    if (!deliver)
        return;
    Cy_XmlErrorRecord record;
    record.key.ConvertCodePageFrom(error->file, -1, 65001);
    record.code = error->code;
    record.level = error->level;
    record.levelText = LevelText(error->level);
    record.message.ConvertCodePageFrom(error->message ? error->message : "", -1, 65001);
    record.line = error->line;
    record.column = error->int2;
    deliver(listener.sender, listener.event, record);
}

// --- declaration scanning -----------------------------------------------------------------------

int CyXml_FindTag(const char* pattern, const char* text, int length)
{
    if (!pattern || !pattern[0] || !text || length <= 0)
        return -2;
    const std::string_view wanted(pattern);
    const int end = TextExtent(text, length);
    int start = 0;
    while (start < end) {
        const int at = FindIn(text, start, end, wanted);
        if (at < 0)
            return -1;
        if (at > 0 && text[at - 1] == '<')
            return at - 1;
        start = at + int(wanted.size());
    }
    return -1;
}

int CyXml_IsXML(const char* text, int length)
{
    return CyXml_FindTag("?xml", text, length < 20 ? length : 20) >= 0 ? 1 : 0;
}

int CyXml_GetCharSet(const char* text, int length, Cy_XString& charset)
{
    Cy_XString value;
    if (FindDeclaredEncoding(text, length, &value) != Declared::kFound)
        return 0;
    charset = value;
    return 1;
}

uint32_t CyXml_GetCodePage(const char* text, int length)
{
    Cy_XString value;
    switch (FindDeclaredEncoding(text, length, &value)) {
    case Declared::kFound: return cy_findcodepage(value.GetString());
    case Declared::kOpen: return 65001;
    case Declared::kNone: break;
    }
    return 0xFFFFFFFFu;
}
