// Documents from outside brought to the shape a form is saved in. The
// first byte chooses the root's version text and the rest is the content
// of a `Form`; each input is also tried as a whole document. It hunts for
// crashes, hangs and leaks, and aborts when a law breaks:
//   - below 1.4 (an absent or unreadable version counts as below) the root
//     reads "1.4" and every `Layout` of the form sits in a `Layouts`;
//     from 1.4 on the version text and the layouts stay as they were;
//   - the form's first `Script` comes out as its last element, written as
//     it was, and no element is lost or made but the new `Layouts`;
//   - `Form` keeps no empty `cachelevel` or `version`;
//   - the saved text parses again, and bringing that to the saved shape
//     changes nothing when the form has at most one `Script`;
//   - written over the input's own text (or over the saved text, the
//     input its earlier one), the form reads back as the saved text does
//     (white space between elements aside, which a read keeps or drops by
//     what stands around it).
#include "lumide/formdesigner/view/FormViewSave.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlKeepLayout.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/tree.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using namespace lumide::formview;

const char* const kVersions[] = {"",    "1.2", "1.3",  "1.4",    "1.5", "2.0", "abc",   "nan",
                                 "-1", " 1.2", "1.39", "1e9", "0x1.4", "inf", "1.4.1", "1,3"};

void Check(bool law)
{
    if (!law)
        std::abort();
}

bool Named(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, BAD_CAST name);
}

_xmlNode* FormOf(Cy_XmlDoc* document)
{
    _xmlNode* root = document->GetRootNode();
    for (_xmlNode* child = root ? root->children : nullptr; child; child = child->next)
        if (Named(child, "Form"))
            return child;
    return nullptr;
}

std::string Attribute(_xmlNode* element, const char* name, bool* present = nullptr)
{
    if (present)
        *present = xmlHasProp(element, BAD_CAST name) != nullptr;
    xmlChar* value = xmlGetProp(element, BAD_CAST name);
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

std::string NodeText(_xmlNode* node)
{
    Cy_XString text;
    return node && Cy_XmlNode(node).SaveXML_NODECL(text, 0) ? std::string(text.GetString()) : std::string();
}

// Elements by name in the subtree, and whether every Layout's parent is a
// Layouts element.
void Count(_xmlNode* node, std::map<std::string, int>& counts, bool& layoutsHoldAll, int depth = 0)
{
    for (_xmlNode* child = node->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE)
            continue;
        ++counts[reinterpret_cast<const char*>(child->name)];
        if (Named(child, "Layout") && !Named(node, "Layouts"))
            layoutsHoldAll = false;
        if (depth < 256)
            Count(child, counts, layoutsHoldAll, depth + 1);
    }
}

bool IsBlankText(const _xmlNode* node)
{
    if (node->type != XML_TEXT_NODE)
        return false;
    for (const xmlChar* c = node->content; c && *c; ++c)
        if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r')
            return false;
    return true;
}

// White-space text goes from every element that holds something else.
void DropBlanks(_xmlNode* element, int depth = 0)
{
    bool other = false;
    for (_xmlNode* child = element->children; child; child = child->next)
        other = other || !IsBlankText(child);
    for (_xmlNode* child = element->children; child;) {
        _xmlNode* next = child->next;
        if (other && IsBlankText(child)) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else if (child->type == XML_ELEMENT_NODE && depth < 256) {
            DropBlanks(child, depth + 1);
        }
        child = next;
    }
}

std::string Saved(Cy_XmlDoc* document)
{
    Cy_XString text;
    return SaveDOM(document, text) ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

void Shape(const std::string& input)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    if (!document->LoadXML(input.data(), static_cast<int>(input.size())) || !document->GetRootNode())
        return;
    _xmlNode* root = document->GetRootNode();
    _xmlNode* form = FormOf(document.Get());
    if (!form) {
        const std::string before = Saved(document.Get());
        CanonicaliseForSave(document.Get());
        Check(Saved(document.Get()) == before);
        return;
    }
    bool hadVersion = false;
    const std::string version = Attribute(root, "version", &hadVersion);
    const double number = version.empty() ? 0 : std::strtod(version.c_str(), nullptr);
    const bool below = !(number >= 1.4);
    std::map<std::string, int> before;
    bool layoutsHeldAll = true;
    Count(form, before, layoutsHeldAll);
    _xmlNode* firstScript = nullptr;
    int scripts = 0;
    for (_xmlNode* child = form->children; child; child = child->next)
        if (Named(child, "Script") && scripts++ == 0)
            firstScript = child;
    const std::string scriptText = NodeText(firstScript);

    const SaveShape shape = CanonicaliseForSave(document.Get());
    Check(FormOf(document.Get()) == form);
    Check(shape.raised == below);
    std::map<std::string, int> after;
    bool layoutsHoldAll = true;
    Count(form, after, layoutsHoldAll);
    if (below) {
        Check(Attribute(root, "version") == "1.4");
        Check(layoutsHoldAll);
    } else {
        Check(Attribute(root, "version") == version);
        Check(layoutsHeldAll == layoutsHoldAll);
        Check(after["Layouts"] == before["Layouts"]);
    }
    // Only Layouts elements are made.
    Check(after["Layouts"] >= before["Layouts"]);
    after.erase("Layouts");
    before.erase("Layouts");
    Check(after == before);
    Check(shape.scriptMoved == (firstScript != nullptr));
    if (firstScript) {
        Check(xmlLastElementChild(form) == firstScript);
        Check(NodeText(firstScript) == scriptText);
    }
    for (const char* name : {"cachelevel", "version"}) {
        bool present = false;
        const std::string value = Attribute(form, name, &present);
        Check(!present || !value.empty());
    }

    const std::string text = Saved(document.Get());
    if (text.empty())
        return;
    Cy_ObjectPtrT<Cy_XmlDoc> again(new Cy_XmlDoc);
    Check(again->LoadXML(text.data(), static_cast<int>(text.size())) != 0);
    Cy_ObjectPtrT<Cy_XmlDoc> plain(new Cy_XmlDoc);
    Check(plain->LoadXML(text.data(), static_cast<int>(text.size())) != 0);
    DropBlanks(plain->GetRootNode());
    // Over the input, and over the plain text with the input as the earlier one.
    for (int earlier = 0; earlier < 2; ++earlier) {
        const std::string& over = earlier ? text : input;
        Cy_XString kept;
        if (!CyXml_SaveKeepingLayout(*document, over.data(), over.size(), kept, earlier ? input.data() : nullptr,
                                     earlier ? input.size() : 0))
            continue;
        Cy_ObjectPtrT<Cy_XmlDoc> read(new Cy_XmlDoc);
        Check(read->LoadXML(kept.GetString(), kept.GetLength()) != 0);
        DropBlanks(read->GetRootNode());
        Check(Saved(read.Get()) == Saved(plain.Get()));
    }
    if (scripts <= 1) {
        const std::string reparsed = Saved(again.Get());
        CanonicaliseForSave(again.Get());
        Check(Saved(again.Get()) == reparsed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 1 << 16)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char* version = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    std::string wrapped = "<FDL";
    if (data[0] & 0x80)
        wrapped += std::string(" version=\"") + version + "\"";
    wrapped += "><Form id=\"f\"" + std::string(data[0] & 0x40 ? " cachelevel=\"\" version=\"\"" : "") + ">";
    Shape(wrapped + rest + "</Form></FDL>");
    Shape(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
