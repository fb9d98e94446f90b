// ProjectDocument and the output line of ProjectXml.h.
#include "lumide/project/model/lookup/ProjectXml.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/model/lookup/TreeLookups.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include "lumbase/text/Cy_CompareStr.h"

#include <libxml/tree.h>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <filesystem>

namespace lumide::project {

// Leaves the object in one of three states: not read, read but not parsed, or parsed. Callers tell
// them apart with IsRead and IsParsed; nothing is reported here.
ProjectDocument::ProjectDocument(const char* path)
{
    std::error_code ec;
    // The size is asked before the read, so a file above the ceiling is never brought into memory.
    // A failure to get the size lands in ec and counts as unreadable.
    auto size = path && *path ? std::filesystem::file_size(path, ec) : 0;
    Cy_Buffer bytes;
    // A negative result alone is a failed read. An empty file therefore counts as read and is left
    // for the parser to judge.
    if (!path || !*path || ec || size > kMaxProjectXmlBytes || CTiFile::ReadFile(path, bytes) < 0)
        return;
    m_read = true;
    // Kept as read, for the byte comparison in WritesWhatWasRead.
    m_bytes.assign(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
    // Parsed also requires a root element, so Root is not null once IsParsed holds.
    // ReportUnusableFile relies on this when it prints the root's name.
    m_parsed = m_doc->LoadXML(reinterpret_cast<const char*>(bytes.GetData()), bytes.GetLength()) == 1 &&
               m_doc->GetRootNode();
}

_xmlNode* ProjectDocument::Root() const
{
    return m_parsed ? m_doc->GetRootNode() : nullptr;
}

// Serialises first and touches the file only when that worked. The bytes kept from the read are
// not renewed, so WritesWhatWasRead goes on comparing with the file as first read.
bool ProjectDocument::Write(const char* path)
{
    Cy_XString text;
    if (!SaveDOM(m_doc.Get(), text)) {
        ReportSaveFailure(Cy_XString(path));
        return false;
    }
    if (CTiFile::ReplaceFile(path, text) == 0)
        return true;
    // A failed replacement passes errno along for the message; the serialising failure above has
    // no such code to give.
    ReportSaveFailure(Cy_XString(path), errno);
    return false;
}

bool ProjectDocument::WritesWhatWasRead() const
{
    Cy_XString text;
    if (!m_parsed || !SaveDOM(m_doc.Get(), text))
        return false;
    // Write puts the UTF-8 mark before the text.
    static constexpr char kMark[] = "\xEF\xBB\xBF";
    const size_t length = size_t(text.GetLength());
    // The size is compared first, counting the three mark bytes: a text of 120 bytes can only
    // match a file of 123. A file without the mark gives false even if its text is the same.
    return m_bytes.size() == length + 3 && m_bytes.compare(0, 3, kMark) == 0 &&
           m_bytes.compare(3, length, text.GetString(), length) == 0;
}

std::string AttributeOf(_xmlNode* node, const char* name)
{
    // A value the parser left as one text is read where it stands; anything
    // else (entity references, a default from a declaration) as libxml2
    // joins it.
    const xmlAttr* attribute = node && node->type == XML_ELEMENT_NODE ? xmlHasProp(node, BAD_CAST name) : nullptr;
    if (!attribute)
        return std::string();
    // xmlHasProp can also return a declaration from a DTD, cast to xmlAttr. The type has to be
    // checked before children is read as the attribute's value.
    if (attribute->type == XML_ATTRIBUTE_NODE) {
        const xmlNode* text = attribute->children;
        if (!text)
            return std::string();
        // A single text node holds the whole value, which saves the allocation xmlGetProp would
        // make. Several children mean the value has to be joined.
        if (!text->next && text->type == XML_TEXT_NODE)
            return text->content ? reinterpret_cast<const char*>(text->content) : "";
    }
    // xmlGetProp returns memory the caller owns, so the text is copied before it is freed.
    xmlChar* value = xmlGetProp(node, BAD_CAST name);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    if (value)
        xmlFree(value);
    return text;
}

void ReportUnusableFile(const char* kind, const char* path, const char* expectedRoot)
{
    ProjectDocument document(path);
    Cy_XString line;
    if (!document.IsRead()) {
        line.Format("%s file cannot be read : \"%s\"", kind, path);
    } else if (!document.IsParsed()) {
        Cy_XString reason;
        if (!Cy_XmlDoc::GetLastErrorMsg(reason))
            reason = "it does not parse";
        std::string text = reason.GetString();
        // Line breaks are taken out of the parser's message so that the report stays one line in
        // the output pane.
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        line.Format("%s file is not valid XML : \"%s\" (%s)", kind, path, text.c_str());
    } else {
        // Reached by any file that reads and parses. The root is not compared here: the caller has
        // already found the file unusable.
        line.Format("%s file is not valid : \"%s\" (the root element is <%s>, expected <%s>)", kind, path,
                    reinterpret_cast<const char*>(document.Root()->name), expectedRoot);
    }
    AddOutputLine(0, 0, line);
}

void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text)
{
    // Without an output pane the line is dropped.
    if (IdeOutputLines* output = IdeState::Get().output)
        output->AddMessage(kind, stringId, text);
}

bool IsElementNamedNoCase(_xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE &&
           CompareStrNoCase(reinterpret_cast<const char*>(node->name), name) == 0;
}

_xmlNode* FirstChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(child->name), name) == 0)
            return child;
    }
    return nullptr;
}

_xmlNode* ApplicationScriptOf(_xmlNode* application)
{
    if (application == nullptr)
        return nullptr;
    // The parent of a root element is the document node, not an element. In that case there is
    // nothing beside the application and only its own children are searched.
    _xmlNode* beside = application->parent != nullptr && application->parent->type == XML_ELEMENT_NODE
                           ? FirstChildNamed(application->parent, "Script")
                           : nullptr;
    return beside != nullptr ? beside : FirstChildNamed(application, "Script");
}

int ElementIndexOf(const _xmlNode* element)
{
    int index = 0;
    // Counts the elements before this one; text and comments add 0. In "<A/> text <B/>" B has
    // index 1. A first element and null both give 0.
    for (const _xmlNode* sibling = element ? element->prev : nullptr; sibling; sibling = sibling->prev)
        index += sibling->type == XML_ELEMENT_NODE;
    return index;
}

// A null value is written as an empty one, so the attribute exists afterwards in both cases.
void SetAttributeText(_xmlNode* element, const char* name, const char* value)
{
    xmlSetProp(element, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value ? value : ""));
}

} // namespace lumide::project
