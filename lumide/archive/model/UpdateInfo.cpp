// UpdateInfo: see UpdateInfo.h for the elements and their attributes.
#include "lumide/archive/model/UpdateInfo.h"

#include "lumide/archive/model/ArchiveXml.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <strings.h>

namespace lumide::archive {

// Builds, edits, copies and checks the Update tree of a project as libxml2 nodes, and reads the
// choice lists from a definition document. The attribute vectors tie rows to elements: the Add
// functions pair a row's values with them by position through NewElement, and EditCell picks from
// them by column number, so reordering a vector changes what a column writes. Returned nodes stay
// part of the caller's tree; only ReadDefinitionFile hands out a whole document, which the caller
// must free.
const std::vector<const char*> kItemAttributes = {"systemtype",    "url",     "engineurl", "enginesetupkey",
                                                  "engineversion", "timeout", "retry",     "autoupdate"};
const std::vector<const char*> kOsAttributes = {"type", "url", "engineurl", "enginesetupkey", "engineversion"};
const std::vector<const char*> kDeviceAttributes = {"type",           "url",           "engineurl",
                                                    "enginesetupkey", "engineversion", "desc"};
// AddResource addresses entries 2 to 5 of this list by number, so moving an entry here means
// changing its kLater table too.
const std::vector<const char*> kResourceAttributes = {"type", "file", "targetpath", "version", "failpass", "desc"};

using namespace xml;

namespace {

// The existing child is looked for first, so repeated calls reach the same element instead of
// adding a second one.
xmlNode* ChildOrNew(xmlNode* parent, const char* name)
{
    xmlNode* child = FirstChild(parent, name);
    return child ? child : xmlNewChild(parent, nullptr, X(name), nullptr);
}

// A new element with the values of its columns: the first `always` ones
// always, the rest when not empty.
xmlNode* NewElement(xmlNode* parent, const char* name, const std::vector<const char*>& attributes,
                    const RowValues& values, size_t always)
{
    // Passing null through lets calls be chained: when AddDevice has neither os nor item,
    // DefaultElement gives null here and the Device call then gives null as well.
    if (!parent)
        return nullptr;
    xmlNode* element = xmlNewChild(parent, nullptr, X(name), nullptr);
    for (size_t i = 0; i < attributes.size(); ++i) {
        // A row may be shorter than the attribute list; the missing columns count as empty.
        const std::string value = i < values.size() ? values[i] : std::string();
        // With `always` 1 and the values {"a", "", "b"}, the first and third attributes are
        // written and the second is left out.
        if (i < always || !value.empty())
            xmlSetProp(element, X(attributes[i]), X(value.c_str()));
    }
    return element;
}

// The default parent a child added without one gets: "default" with every
// address attribute present and empty.
xmlNode* DefaultElement(xmlNode* parent, const char* name, const std::vector<const char*>& attributes)
{
    RowValues values = {"default"};
    // Passing the whole list size as `always` makes NewElement write the columns that have no
    // value, which it would otherwise skip.
    return NewElement(parent, name, attributes, values, attributes.size());
}

// Appends the ids to the given start text, adding a comma only where none stands yet: "all," and
// id "a" give "all,a", "all,default" gives "all,default,a", and "" gives "a". Without ids the
// start text comes back unchanged, so "all," keeps its trailing comma.
std::string JoinIds(xmlNode* parent, std::string text)
{
    for (xmlNode* type : ElementChildren(parent)) {
        const std::string id = Attribute(type, "id");
        if (id.empty())
            continue;
        if (!text.empty() && text.back() != ',')
            text += ',';
        text += id;
    }
    return text;
}

}  // namespace

std::vector<xmlNode*> ElementChildren(xmlNode* parent)
{
    std::vector<xmlNode*> children;
    // Text nodes, such as the line breaks between elements, are passed over, so the indexes
    // RemoveChildren takes count elements only. A null parent gives an empty list.
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            children.push_back(child);
    return children;
}

xmlNode* EnsureUpdateElement(xmlNode* projectRoot)
{
    if (!projectRoot)
        return nullptr;
    xmlNode* info = ChildOrNew(projectRoot, "ArchiveInfo");
    return info ? ChildOrNew(info, "Update") : nullptr;
}

xmlNode* AddSystemType(xmlNode* update, const RowValues& values)
{
    return NewElement(update, "Item", kItemAttributes, values, 2);
}

xmlNode* AddOs(xmlNode* item, const RowValues& values)
{
    return NewElement(item, "Os", kOsAttributes, values, 1);
}

xmlNode* AddDevice(xmlNode* item, xmlNode* os, const RowValues& values, xmlNode** createdOs)
{
    if (!os) {
        os = DefaultElement(item, "Os", kOsAttributes);
        // Set only when an Os had to be made; with a given os the caller's variable keeps its old
        // value, so it must be initialised beforehand.
        if (createdOs)
            *createdOs = os;
    }
    return NewElement(os, "Device", kDeviceAttributes, values, 1);
}

xmlNode* AddResource(xmlNode* item, xmlNode* os, xmlNode* device, const RowValues& values)
{
    // A given device decides the place alone; item and os are then not looked at.
    if (!device) {
        if (!os)
            os = DefaultElement(item, "Os", kOsAttributes);
        device = DefaultElement(os, "Device", kDeviceAttributes);
    }
    // type and file always; then targetpath, version, desc, failpass when
    // given, in that order.
    xmlNode* resource = NewElement(device, "Resource", {"type", "file"}, values, 2);
    if (!resource)
        return nullptr;
    // These numbers index both the row and kResourceAttributes; 5 before 4 puts desc ahead of
    // failpass in the written element.
    static const int kLater[] = {2, 3, 5, 4};
    for (int column : kLater)
        if (column < static_cast<int>(values.size()) && !values[column].empty())
            xmlSetProp(resource, X(kResourceAttributes[column]), X(values[column].c_str()));
    return resource;
}

std::string NumberText(const std::string& text)
{
    // The leading decimal: blanks, a sign, digits, a fraction, an exponent
    // (no hexadecimal, infinity or NaN spellings).
    size_t at = text.find_first_not_of(" \t");
    // Text that is empty or all blanks moves the position to the end, so no digits are found and
    // the value becomes 0.
    if (at == std::string::npos)
        at = text.size();
    const size_t start = at;
    auto digits = [&] {
        const size_t from = at;
        // The cast is needed because isdigit is undefined for negative char values, which bytes of
        // non-ASCII text can be.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        return at > from;
    };
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    bool any = digits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        // digits() has to stand first: with `any || digits()` the fraction of "2.5" would not be
        // scanned once the 2 was found, and the value would be 2. This way ".5" and "2." are
        // accepted too.
        any = digits() || any;
    }
    if (any && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const size_t mark = at++;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        // An exponent mark without digits is not part of the number: for "5e+" the position goes
        // back to the e and only "5" is converted.
        if (!digits())
            at = mark;
    }
    // Only the scanned part goes to strtod, which would otherwise accept more: of "0x1F" it gets
    // just "0". Text such as "abc" skips the conversion and gives 0.
    const double value = any ? std::strtod(text.substr(start, at - start).c_str(), nullptr) : 0.0;
    Cy_XString out;
    out.Set(value);
    return out.GetString();
}

std::string EmptyKeyMessage(const std::string& subject)
{
    return subject + " is empty. Enter " + subject + ".";
}

std::string EditCell(xmlNode* element, const std::vector<const char*>& attributes, int column,
                     const std::string& text, bool* refused)
{
    if (refused)
        *refused = false;
    // Without an element or a valid column nothing is written and the text is handed back as
    // typed.
    if (!element || column < 0 || column >= static_cast<int>(attributes.size()))
        return text;
    if (column == 0 && text.empty()) {
        if (refused)
            *refused = true;
        return Attribute(element, attributes[0]);
    }
    std::string value = text;
    // The list is recognised by its address, not its content, so callers must pass kItemAttributes
    // itself and not a copy. Columns 5 and 6 are timeout and retry: "30 s" is stored as the number
    // 30, and emptied text as zero.
    if (&attributes == &kItemAttributes && (column == 5 || column == 6))
        value = NumberText(text);
    // Emptying a column other than 0 leaves the attribute present with an empty value, whereas a
    // new row omits it.
    xmlSetProp(element, X(attributes[column]), X(value.c_str()));
    return value;
}

void RemoveChildren(xmlNode* parent, std::vector<int> indexes)
{
    // The list is taken once before anything is removed, so the indexes keep meaning the original
    // positions while nodes disappear.
    const std::vector<xmlNode*> children = ElementChildren(parent);
    std::sort(indexes.begin(), indexes.end());
    // A repeated index would free the same node twice; {2, 0, 2} becomes {0, 2}. Indexes out of
    // range are ignored below.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (int index : indexes)
        if (index >= 0 && index < static_cast<int>(children.size())) {
            // xmlFreeNode does not detach a node from its parent and siblings, so unlinking has to
            // come first.
            xmlUnlinkNode(children[index]);
            xmlFreeNode(children[index]);
        }
}

// Target and source must be different elements, neither inside the other, because the target's
// children are freed before copying starts. The target's own attributes are left as they are.
int CopyUpdateTo(xmlNode* target, xmlNode* source)
{
    if (!target || !source)
        return 0;
    for (xmlNode* child = target->children; child;) {
        // The next sibling is read before the child is freed, as its link is gone afterwards.
        xmlNode* next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
    for (xmlNode* child = source->children; child; child = child->next) {
        // The copy is deep and made for the target's document, so the two trees share no nodes and
        // the source may be freed later.
        xmlNode* copy = xmlDocCopyNode(child, target->doc, 1);
        if (!copy || !xmlAddChild(target, copy)) {
            xmlFreeNode(copy);
            // A failure here leaves the target with the children copied so far; its old ones are
            // already gone.
            return 0;
        }
    }
    return 1;
}

int CheckResourceFiles(xmlNode* update)
{
    for (xmlNode* item : ElementChildren(update))
        for (xmlNode* os : IsElement(item, "Item") ? ElementChildren(item) : std::vector<xmlNode*>{})
            for (xmlNode* device : IsElement(os, "Os") ? ElementChildren(os) : std::vector<xmlNode*>{})
                for (xmlNode* resource : IsElement(device, "Device") ? ElementChildren(device) : std::vector<xmlNode*>{})
                    if (IsElement(resource, "Resource") && Attribute(resource, "file").empty())
                        return 0;
    return 1;
}

UpdateChoices ReadChoices(xmlNode* definitionRoot)
{
    UpdateChoices choices;
    for (xmlNode* type : ElementChildren(FirstChild(definitionRoot, "Systemtype"))) {
        const char* name = reinterpret_cast<const char*>(type->name);
        // The comparison ignores case, so "windows" is left out as well.
        if (strcasecmp(name, "Windows") == 0)
            continue;
        if (!choices.systemTypes.empty())
            choices.systemTypes += ',';
        choices.systemTypes += name;
    }
    choices.devices = JoinIds(FirstChild(definitionRoot, "Device"), "all,");
    choices.resourceTypes = JoinIds(FirstChild(definitionRoot, "Resource"), "");
    return choices;
}

std::string OsChoices(xmlNode* definitionRoot, const std::string& systemType)
{
    if (systemType.empty())
        return {};
    xmlNode* type = FirstChild(FirstChild(definitionRoot, "Systemtype"), systemType.c_str());
    // An unknown system type gives "", while a known one without ids still offers "all,default".
    return type ? JoinIds(type, "all,default") : std::string();
}

namespace {

constexpr double kDefinitionVersion = 1.3;

// The document over the file, whole or not at all: a failed write leaves
// the old file in place.
void WriteDefinitionFile(xmlDoc* document, const std::string& path)
{
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(document, &text, &size, "UTF-8", 1);
    if (text == nullptr)
        return;
    // The scratch file lies beside the target, so the rename stays within one file system and
    // replaces the old file in a single step.
    const std::string scratch = path + ".new";
    bool written = false;
    {
        std::ofstream out(scratch, std::ios::binary | std::ios::trunc);
        out << "\xEF\xBB\xBF";
        out.write(reinterpret_cast<const char*>(text), size);
        // Closing before the check flushes the buffer, so a write error that shows only then, such
        // as a full disk, still counts as a failure.
        out.close();
        written = out.good();
    }
    xmlFree(text);
    if (!written || std::rename(scratch.c_str(), path.c_str()) != 0)
        (void)std::remove(scratch.c_str());
}

}  // namespace

xmlDoc* ReadDefinitionFile(const std::string& path)
{
    xmlDoc* document = path.empty() ? nullptr : xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET);
    xmlNode* root = document ? xmlDocGetRootElement(document) : nullptr;
    // Covers both a failed parse, which returns null, and a document without a root, which is
    // returned as it is.
    if (root == nullptr)
        return document;
    // A missing or unreadable version counts as 0.
    const std::string version = Attribute(root, "version");
    // The version is compared as a number, not part by part: "1.2" is older, "1.3" is not, and
    // "1.10" reads as 1.1 and counts as older.
    if (std::strtod(version.c_str(), nullptr) < kDefinitionVersion) {
        Cy_XmlNode cursor(root);
        // The update works on the tree in memory, and the outcome of the write is not reported, so
        // the caller gets the updated document even when the file could not be replaced.
        if (Validate_Os_Device_VersionUP_1_3(cursor))
            WriteDefinitionFile(document, path);
    }
    return document;
}

}  // namespace lumide::archive
