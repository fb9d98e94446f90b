// The parse entry: a count of each start tag's attributes over the raw
// text, an encoding check that keeps that count honest, then libxml2's
// parser on a context whose options and handlers are set here and not
// taken from libxml2's defaults.
#include "lumengine/xml/Cy_XmlParse.h"

#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <cctype>
#include <cstring>
#include <string>

// libxml2's own error raiser, exported but declared only for its own
// sources: the refusals here become the thread's last error like any other
// parse error.
extern "C" void __xmlRaiseError(xmlStructuredErrorFunc schannel, xmlGenericErrorFunc channel, void* data, void* ctx,
                                void* node, int domain, int code, xmlErrorLevel level, const char* file, int line,
                                const char* str1, const char* str2, const char* str3, int int1, int col,
                                const char* msg, ...);

namespace lumrt {

namespace {

// The text as a row of code units: bytes, or 16- or 32-bit units for
// UTF-16 and UTF-32 (found by their byte-order mark or by the "<" that
// opens the document).
struct Units {
    const unsigned char* bytes;
    size_t count;
    int width = 1;
    bool bigEndian = false;

    Units(const char* text, size_t length) : bytes(reinterpret_cast<const unsigned char*>(text)), count(length)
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

    size_t After(size_t i, const char* ascii) const
    {
        for (; i < count; ++i)
            if (Starts(i, ascii))
                return i + std::strlen(ascii);
        return count;
    }
};

// The encoding the declaration names (lower case), empty without one.
std::string DeclaredEncoding(const Units& units)
{
    size_t i = 0;
    if (units.count && units[0] == 0xFEFF)
        i = 1;
    if (!units.Starts(i, "<?xml"))
        return {};
    const size_t end = units.After(i, "?>");
    for (size_t k = i + 5; k + 8 < end; ++k) {
        if (!units.Starts(k, "encoding"))
            continue;
        k += 8;
        while (k < end && (units[k] == ' ' || units[k] == '=' || units[k] == '\t' || units[k] == '\n' || units[k] == '\r'))
            ++k;
        if (k >= end || (units[k] != '"' && units[k] != '\''))
            return {};
        const uint32_t quote = units[k++];
        std::string name;
        for (; k < end && units[k] != quote && name.size() < 64; ++k)
            name += char(units[k] < 0x80 ? std::tolower(int(units[k])) : '?');
        return name;
    }
    return {};
}

// Whether the attribute count reads the markup the way libxml2 will once
// it decodes the text by its declaration: every markup character a single
// ASCII unit of the width found.
bool CountReadsMarkup(const Units& units, const std::string& encoding)
{
    if (encoding.empty())
        return true;
    const auto any = [&](std::initializer_list<const char*> prefixes) {
        for (const char* prefix : prefixes)
            if (encoding.rfind(prefix, 0) == 0)
                return true;
        return false;
    };
    if (units.width == 2)
        return any({"utf-16", "utf16", "ucs-2", "ucs2"});
    if (units.width == 4)
        return any({"ucs-4", "ucs4", "utf-32", "utf32"});
    return any({"utf-8", "utf8", "us-ascii", "ascii", "iso-8859-", "iso8859-", "iso_8859-", "latin", "windows-125",
                "cp125", "euc-", "shift_jis", "sjis", "gbk", "gb2312", "gb18030", "big5", "koi8"});
}

// The first start tag with more than limit attributes, as the unit index
// of its "<" and its name; one pass, each unit looked at a bounded number
// of times. An attribute is counted at its "=" outside quotes; a tag ends
// at its ">" outside quotes or at the next "<"; comments, CDATA sections
// and processing instructions are skipped. Text that is no XML is left for
// libxml2 to refuse.
bool FindCrowdedElement(const Units& units, int32_t limit, size_t& at, std::string& name)
{
    size_t i = 0;
    while (i < units.count) {
        if (units[i] != '<') {
            ++i;
            continue;
        }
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
        int32_t attributes = 0;
        uint32_t quote = 0;
        for (; i < units.count; ++i) {
            const uint32_t c = units[i];
            // No value holds a "<": one ends the tag even inside quotes, so a
            // quote miscounted cannot hide the elements that follow.
            if (c == '<')
                break;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            } else if (c == '=' && ++attributes > limit) {
                at = open;
                name.clear();
                for (size_t k = open + 1; k < units.count && name.size() < 64; ++k) {
                    const uint32_t n = units[k];
                    if (n >= 0x80 || n <= ' ' || n == '/' || n == '>' || n == '=')
                        break;
                    name += char(n);
                }
                return true;
            }
        }
    }
    return false;
}

int LineOf(const Units& units, size_t at)
{
    int line = 1;
    for (size_t i = 0; i < at && i < units.count; ++i)
        if (units[i] == '\n')
            ++line;
    return line;
}

xmlParserInputPtr NoEntity(void*, const xmlChar*, const xmlChar*)
{
    return nullptr;
}

void NoSubset(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}

}  // namespace

_xmlDoc* CyXmlReadMemory(const char* text, int length, const char* url)
{
    if (!text || length <= 0)
        return nullptr;
    const Units units(text, size_t(length));
    const std::string encoding = DeclaredEncoding(units);
    if (!CountReadsMarkup(units, encoding)) {
        __xmlRaiseError(nullptr, nullptr, nullptr, nullptr, nullptr, XML_FROM_PARSER, XML_ERR_UNSUPPORTED_ENCODING,
                        XML_ERR_FATAL, url, 1, encoding.c_str(), nullptr, nullptr, 0, 0,
                        "Encoding '%s' refused: its markup is not ASCII\n", encoding.c_str());
        return nullptr;
    }
    size_t at = 0;
    std::string name;
    if (FindCrowdedElement(units, CY_XML_ATTRIBUTE_LIMIT, at, name)) {
        __xmlRaiseError(nullptr, nullptr, nullptr, nullptr, nullptr, XML_FROM_PARSER, XML_ERR_INTERNAL_ERROR,
                        XML_ERR_FATAL, url, LineOf(units, at), name.c_str(), nullptr, nullptr,
                        int(CY_XML_ATTRIBUTE_LIMIT), 0, "Element '%s' has more than %d attributes\n", name.c_str(),
                        int(CY_XML_ATTRIBUTE_LIMIT));
        return nullptr;
    }
    xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(text, length);
    if (!ctxt)
        return nullptr;
    (void)xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    // libxml2's process-wide and per-thread defaults may ask for entity
    // substitution, DTD loading or validation, as option bits and as fields
    // of the context; outside XML never gets them, whoever changed the
    // defaults, and no outside entity or subset is ever asked for.
    ctxt->options &= ~(XML_PARSE_NOENT | XML_PARSE_DTDLOAD | XML_PARSE_DTDATTR | XML_PARSE_DTDVALID | XML_PARSE_HUGE);
    ctxt->replaceEntities = 0;
    ctxt->loadsubset = 0;
    ctxt->validate = 0;
    ctxt->keepBlanks = 0;
    ctxt->sax->ignorableWhitespace = xmlSAX2IgnorableWhitespace;
    ctxt->sax->externalSubset = &NoSubset;
    ctxt->sax->resolveEntity = &NoEntity;
    if (ctxt->input && !ctxt->input->filename && url)
        ctxt->input->filename = reinterpret_cast<char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(url)));
    (void)xmlParseDocument(ctxt);
    xmlDocPtr doc = ctxt->myDoc;
    ctxt->myDoc = nullptr;
    if (doc && !ctxt->wellFormed) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

}  // namespace lumrt
