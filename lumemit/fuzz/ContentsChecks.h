// What the component fuzz targets and the oracle check in a contents
// line: the string of each `._setContents("...")` call read back (the
// script escapes undone once), and whether a text of elements is
// well-formed XML to libxml2 (no network, wrapped in one root).
#pragma once

#include <libxml/parser.h>

#include <string>
#include <vector>

namespace lumemit {

// The script string escapes undone: \" \\ \n \r \t \b \f.
inline std::string UnescapedScriptString(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next == 'b' ? '\b' : next == 'f' ? '\f' : next;
    }
    return out;
}

// The unescaped strings of every contents call in the text, in order.
inline std::vector<std::string> ContentsStrings(const std::string& text)
{
    static const std::string open = "._setContents(\"";
    std::vector<std::string> found;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        size_t end = at;
        while (end < text.size() && text[end] != '"')
            end += text[end] == '\\' ? 2 : 1;
        found.push_back(UnescapedScriptString(text.substr(at, end - at)));
        at = end;
    }
    return found;
}

// The text inside one root element, parsed; null when not well-formed.
// The caller frees the document.
inline xmlDocPtr ParsedElements(const std::string& elements)
{
    const std::string document = "<root>" + elements + "</root>";
    return xmlReadMemory(document.data(), int(document.size()), "contents.xml", "UTF-8",
                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
}

inline bool IsWellFormedElements(const std::string& elements)
{
    xmlDocPtr doc = ParsedElements(elements);
    if (!doc)
        return false;
    xmlFreeDoc(doc);
    return true;
}

}  // namespace lumemit
