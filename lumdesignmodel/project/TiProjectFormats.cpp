// The element tables, the shared child lookups and the new-file contents
// of the project's file kinds.
#include "lumdesignmodel/project/TiProjectFormats.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <libxml/tree.h>

namespace {

using Names = const char* const[];

// The shared empty list: it holds just the terminator, so a loop over a row's names ends at once
// and needs no null check on the pointer.
constexpr Names kNone = {nullptr};

// Project file.
constexpr Names kProjectAttrs = {"active_adl", nullptr};
constexpr Names kProjectChildren = {"ADL", "Themes", "Options", nullptr};
constexpr Names kAdlEntryAttrs = {"id", "url", nullptr};
// Keep the root's row first in this table and the ones below, and end each name list with nullptr.
// Rows are found by name, not by place, and the first match wins.
constexpr TiElementRow kProjectRows[] = {
    {"Project", kProjectAttrs, kProjectChildren},
    {"ADL", kAdlEntryAttrs, kNone},
    {"Themes", kNone, kNone},
    {"Options", kNone, kNone},
};

// Application definition.
constexpr Names kAdlAttrs = {"version", nullptr};
constexpr Names kAdlChildren = {"TypeDefinition", "GlobalVariables", "Application", "Script", nullptr};
constexpr Names kUrl = {"url", nullptr};
constexpr Names kId = {"id", nullptr};
constexpr Names kType = {"type", nullptr};
// TiMakeNewDocument loops over this list too: a name added here also appears, empty, on the
// Application element of new files, and the order here is the order written there.
constexpr Names kApplicationAttrs = {"codepage",  "id",        "language", "loginformstyle",    "loginformurl",
                                     "themeid",   "tracemode", "version",  "windowcloseeffect", "windowopeneffect",
                                     nullptr};
constexpr Names kApplicationChildren = {"ScreenInfo", "Layout", nullptr};
constexpr Names kLayoutChildren = {"MainFrame", "Tray", nullptr};
constexpr Names kMainFrameAttrs = {"id",           "title",         "defaultfont", "resizable",
                                   "showtitlebar", "showstatusbar", "position",    nullptr};
constexpr Names kMainFrameChildren = {"ChildFrame", "ApplicationMenu", nullptr};
constexpr Names kChildFrameAttrs = {"id", "title", "showtitlebar", "showstatusbar", "formurl", nullptr};
constexpr Names kDataset = {"Dataset", nullptr};
constexpr Names kTrayChildren = {"TrayPopupMenuItems", nullptr};
constexpr Names kPopupMenus = {"PopupMenu", nullptr};
constexpr Names kFrames = {"Frames", nullptr};
constexpr Names kTabFramePages = {"TabFramePages", nullptr};
// Walking the children lists from the root does not reach every row: the frame sets and TabFrame
// are in no children list and are found by name. The reverse holds too: Frames, TabFramePages and
// Dataset are named as children but have no row, so TiFindFormatRow answers null for them.
constexpr TiElementRow kAdlRows[] = {
    {"ADL", kAdlAttrs, kAdlChildren},
    {"TypeDefinition", kUrl, kNone},
    {"GlobalVariables", kUrl, kNone},
    {"Application", kApplicationAttrs, kApplicationChildren},
    {"ScreenInfo", kNone, kNone},
    {"Layout", kNone, kLayoutChildren},
    {"MainFrame", kMainFrameAttrs, kMainFrameChildren},
    {"ChildFrame", kChildFrameAttrs, kNone},
    {"FrameSet", kId, kFrames},
    {"VFrameSet", kId, kFrames},
    {"HFrameSet", kId, kFrames},
    {"TileFrameSet", kId, kFrames},
    {"TabFrame", kId, kTabFramePages},
    {"ApplicationMenu", kNone, kDataset},
    {"Tray", kId, kTrayChildren},
    {"TrayPopupMenuItems", kNone, kPopupMenus},
    {"PopupMenu", kId, kNone},
    {"Script", kType, kNone},
};

// Form definition.
constexpr Names kFdlChildren = {"Form", nullptr};
constexpr Names kFormChildren = {"Layouts", "Objects", "Bind", "Script", "Style", nullptr};
constexpr Names kLayouts = {"Layout", nullptr};
constexpr Names kName = {"name", nullptr};
constexpr Names kBindItems = {"BindItem", nullptr};
constexpr Names kBindItemAttrs = {"id", "compid", "propid", "datasetid", "columnid", nullptr};
// Tabpages has a row here though no children list names it, so it is reached by name and not by
// walking down from FDL.
constexpr TiElementRow kFdlRows[] = {
    {"FDL", kAdlAttrs, kFdlChildren},
    {"Form", kId, kFormChildren},
    {"Layouts", kNone, kLayouts},
    {"Layout", kName, kNone},
    {"Objects", kNone, kNone},
    {"Tabpages", kNone, kNone},
    {"Bind", kNone, kBindItems},
    {"BindItem", kBindItemAttrs, kNone},
    {"Script", kType, kNone},
    {"Style", kUrl, kNone},
};

// Type definition.
constexpr Names kTypedefChildren = {"Modules", "Components", "Services", "Update", nullptr};
constexpr Names kModules = {"Module", nullptr};
constexpr Names kComponents = {"Component", nullptr};
constexpr Names kComponentAttrs = {"type", "id", "classname", "module", "version", "image", nullptr};
constexpr Names kServices = {"Service", nullptr};
constexpr Names kServiceAttrs = {"prefixid", "type", "url", "version", "communicationversion", nullptr};
constexpr TiElementRow kTypedefRows[] = {
    {"TypeDefinition", kAdlAttrs, kTypedefChildren},
    {"Modules", kNone, kModules},
    {"Module", kUrl, kNone},
    {"Components", kNone, kComponents},
    {"Component", kComponentAttrs, kNone},
    {"Services", kNone, kServices},
    {"Service", kServiceAttrs, kNone},
    {"Update", kNone, kNone},
};

// Global variables.
constexpr Names kGlobalsChildren = {"Images", nullptr};
constexpr Names kImages = {"Image", nullptr};
constexpr Names kImageAttrs = {"id", "url", nullptr};
constexpr TiElementRow kGlobalsRows[] = {
    {"GlobalVariables", kNone, kGlobalsChildren},
    {"Images", kNone, kImages},
    {"Image", kImageAttrs, kNone},
};

// The url values of the Module elements in a new type definition, written in this order.
constexpr const char* kNewModules[] = {"CompBase.json", "ComComp.json", "Grid.json", "DeviceAPI.json"};
// Each name serves twice in a new type definition: as the component's id and, behind a prefix, as
// its class name. A component whose class name does not follow that pattern cannot go here and is
// added on its own, as Dataset is.
constexpr const char* kNewComponents[] = {"Div",    "Button",      "PopupDiv", "Combo",    "CheckBox", "ListBox",
                                          "Edit",   "MaskEdit",    "TextArea", "Menu",     "Tab",      "ImageViewer",
                                          "Radio",  "Calendar",    "Static",   "Grid",     "Spin",     "PopupMenu",
                                          "GroupBox", "ProgressBar", "Plugin"};

const char* NameOf(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

// Appends a child and gives it the attributes in the order of the list, which is their order in
// the file. libxml2 copies names and values, so the strings need to live just for the call. The
// child belongs to the parent's tree; callers do not free it.
xmlNode* Add(xmlNode* parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> attrs = {})
{
    xmlNode* child = xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
    for (const auto& [attr, value] : attrs)
        xmlNewProp(child, BAD_CAST attr, BAD_CAST value);
    return child;
}

// Renames the root that CreateLibXml2 leaves in the document instead of making a second one. Null
// means there is no document to fill, and the callers give up before adding anything.
xmlNode* NewRoot(Cy_XmlDoc& document, const char* name)
{
    if (!document.CreateLibXml2())
        return nullptr;
    xmlNode* root = document.GetRootNode();
    xmlNodeSetName(root, BAD_CAST name);
    return root;
}

} // namespace

// A kind outside the enumeration gives null and a count of 0, so a loop bounded by the count never
// touches the null pointer.
const TiElementRow* TiFormatTable(TiFileKind kind, int& count)
{
    switch (kind) {
    case TiFileKind::kProject:
        count = static_cast<int>(std::size(kProjectRows));
        return kProjectRows;
    case TiFileKind::kApplication:
        count = static_cast<int>(std::size(kAdlRows));
        return kAdlRows;
    case TiFileKind::kForm:
        count = static_cast<int>(std::size(kFdlRows));
        return kFdlRows;
    case TiFileKind::kTypeDefinition:
        count = static_cast<int>(std::size(kTypedefRows));
        return kTypedefRows;
    case TiFileKind::kGlobalVariables:
        count = static_cast<int>(std::size(kGlobalsRows));
        return kGlobalsRows;
    }
    count = 0;
    return nullptr;
}

// The answer points into a static table: it stays valid for the whole run and is not freed. An
// element the kind does not list gives null.
const TiElementRow* TiFindFormatRow(TiFileKind kind, const char* element)
{
    int count = 0;
    const TiElementRow* rows = TiFormatTable(kind, count);
    for (int i = 0; i < count; ++i)
        if (CompareStrNoCase(rows[i].name, element) == 0)
            return &rows[i];
    return nullptr;
}

// The kinds are tested differently. Project and type definition must have the right root name and
// answer the root itself. Application and form are judged by their child, whatever the root is
// called, and answer that child: a root ADL holding Application gives the Application element.
// Global variables take whatever root there is.
_xmlNode* TiAcceptedElement(TiFileKind kind, _xmlNode* root)
{
    if (!root)
        return nullptr;
    switch (kind) {
    case TiFileKind::kProject:
        return CompareStrNoCase(NameOf(root), TiPrj::kProject) == 0 ? root : nullptr;
    case TiFileKind::kTypeDefinition:
        return CompareStrNoCase(NameOf(root), TiTypedef::kRoot) == 0 ? root : nullptr;
    case TiFileKind::kApplication:
        return TiFindChild(root, TiAdl::kApplication);
    case TiFileKind::kForm:
        return TiFindChild(root, TiFdl::kForm);
    case TiFileKind::kGlobalVariables:
        return root;
    }
    return nullptr;
}

_xmlNode* TiFindChild(_xmlNode* parent, const char* name, int index)
{
    if (!parent || index < 0)
        return nullptr;
    // The order of the tests matters: index drops just when an element of the right name is met,
    // so it counts matches, not children. For Layout, Script, Layout and index 1, the first Layout
    // lowers it to 0, Script leaves it alone, and the second Layout is returned.
    for (xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && CompareStrNoCase(NameOf(child), name) == 0 && index-- == 0)
            return child;
    return nullptr;
}

// An existing child is returned with the spelling it has in the file, since the lookup ignores
// case; a new one goes after the other children and is spelled as given.
_xmlNode* TiFindOrAddChild(_xmlNode* parent, const char* name)
{
    if (!parent)
        return nullptr;
    if (_xmlNode* child = TiFindChild(parent, name))
        return child;
    return xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
}

int TiElementChildCount(_xmlNode* parent)
{
    int count = 0;
    // Text and comments are passed over, so the indentation of a file does not shift positions.
    // TiElementChildAt and TiElementPosition count the same way and must stay in step with this.
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        count += child->type == XML_ELEMENT_NODE;
    return count;
}

_xmlNode* TiElementChildAt(_xmlNode* parent, int sequence)
{
    if (!parent || sequence < 0)
        return nullptr;
    // The node type is tested before sequence is lowered, so a text node between two elements does
    // not use up a position.
    for (xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && sequence-- == 0)
            return child;
    return nullptr;
}

// Counts the elements in front of the child: with text, A, a comment and B below the parent, B is
// at 1. A node without a parent has no position and gives -1.
int TiElementPosition(_xmlNode* child)
{
    if (!child || !child->parent)
        return -1;
    int position = 0;
    for (xmlNode* at = child->parent->children; at; at = at->next) {
        if (at == child)
            return position;
        position += at->type == XML_ELEMENT_NODE;
    }
    return -1;
}

_xmlNode* TiInsertAtPosition(_xmlNode* parent, _xmlNode* node, int sequence)
{
    if (!parent || !node)
        return nullptr;
    // Unlinking comes first, so the position refers to the children without the node. Moving A in
    // A, B, C to 1 leaves B, C, finds C at 1 and gives B, A, C; counted with A still in place it
    // would not move.
    if (node->parent)
        xmlUnlinkNode(node);
    // A negative position skips the lookup, and one past the end finds nothing; both fall through
    // to the append.
    if (xmlNode* before = sequence >= 0 ? TiElementChildAt(parent, sequence) : nullptr)
        return xmlAddPrevSibling(before, node);
    return xmlAddChild(parent, node);
}

// The old children are freed before the text is read, so the text must not point into the
// element's own content, and pointers to the old children are dead afterwards. A null text leaves
// an empty CDATA section, not an element without children. Answers 1 when the section was added,
// else 0.
int TiSetCData(_xmlNode* element, const char* text)
{
    if (!element)
        return 0;
    // Unlinking moves element->children on to the next sibling, which is what ends the loop.
    while (element->children) {
        xmlNode* child = element->children;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    const char* body = text ? text : "";
    xmlNode* cdata = xmlNewCDataBlock(element->doc, BAD_CAST body, static_cast<int>(std::char_traits<char>::length(body)));
    return cdata && xmlAddChild(element, cdata) ? 1 : 0;
}

Cy_XString TiGetText(_xmlNode* element)
{
    if (!element)
        return Cy_XString();
    // libxml2 joins the text of the whole subtree, CDATA included, into a new buffer that the
    // caller owns; it is copied into the result before it is freed.
    xmlChar* content = xmlNodeGetContent(element);
    Cy_XString text(content ? reinterpret_cast<const char*>(content) : "");
    xmlFree(content);
    return text;
}

_xmlNode* TiAppendLayout(_xmlNode* element)
{
    // The flag is 1 for the old form with direct Layout children: version 1.3 passes 1, version
    // 1.4 passes 0.
    return element ? AppendLayoutNode(element, GetFdlVersion(element) < 1.4 ? 1 : 0) : nullptr;
}

_xmlNode* TiFindStyle(_xmlNode* form, const char* url)
{
    // Asks for Style 0, 1, 2 and so on until none is left, so with equal urls the first in file
    // order is found.
    for (int i = 0;; ++i) {
        _xmlNode* style = TiFindChild(form, TiFdl::kStyle, i);
        if (!style)
            return nullptr;
        // xmlGetProp returns a copy, freed before either way out of the loop body. A Style without
        // a url is compared as an empty string.
        xmlChar* value = xmlGetProp(style, BAD_CAST "url");
        bool same = CompareStrNoCase(value ? reinterpret_cast<const char*>(value) : "", url) == 0;
        xmlFree(value);
        if (same)
            return style;
    }
}

// Fills the document from the root down. The order of the Add calls is the order in the file and
// has to follow the tables above by hand; apart from the Application attributes nothing derives it
// from them. Answers 1 when filled, 0 when the document could not be created or the kind is
// unknown.
int TiMakeNewDocument(TiFileKind kind, Cy_XmlDoc& document)
{
    switch (kind) {
    case TiFileKind::kProject: {
        xmlNode* root = NewRoot(document, TiPrj::kProject);
        if (!root)
            return 0;
        // A new project lists no ADL element, so the active one is written as an empty attribute.
        xmlNewProp(root, BAD_CAST TiPrj::kActiveAdl, BAD_CAST "");
        Add(root, TiPrj::kThemes);
        Add(root, TiPrj::kOptions);
        return 1;
    }
    case TiFileKind::kApplication: {
        xmlNode* root = NewRoot(document, TiAdl::kRoot);
        if (!root)
            return 0;
        xmlNewProp(root, BAD_CAST "version", BAD_CAST "1.0");
        Add(root, TiAdl::kTypeDefinition, {{"url", "./typedefinition.xml"}});
        Add(root, TiAdl::kGlobalVariables, {{"url", "./globalvars.xml"}});
        xmlNode* application = Add(root, TiAdl::kApplication);
        // Writes the Application attributes from the table, all empty, so the element has its full
        // set in table order from the start.
        for (const char* const* attr = kApplicationAttrs; *attr; ++attr)
            xmlNewProp(application, BAD_CAST *attr, BAD_CAST "");
        Add(application, TiAdl::kScreenInfo);
        xmlNode* layout = Add(application, TiAdl::kLayout);
        // These attributes repeat kMainFrameAttrs, and those of the child frame kChildFrameAttrs,
        // with their starting values; a name added to either list must be added here as well to
        // appear in new files.
        xmlNode* frame = Add(layout, TiAdl::kMainFrame,
                             {{"id", "mainframe"}, {"title", ""}, {"defaultfont", ""}, {"resizable", "true"},
                              {"showtitlebar", "true"}, {"showstatusbar", "true"}, {"position", ""}});
        Add(frame, TiAdl::kChildFrame,
            {{"id", "childframe"}, {"title", ""}, {"showtitlebar", "true"}, {"showstatusbar", "true"},
             {"formurl", ""}});
        TiSetCData(Add(root, TiAdl::kScript, {{"type", kTiScriptType}}), "");
        return 1;
    }
    case TiFileKind::kForm: {
        xmlNode* root = NewRoot(document, TiFdl::kRoot);
        if (!root)
            return 0;
        // The version and the structure below belong together: from 1.4 on layouts sit inside
        // Layouts, and TiAppendLayout chooses the place by this limit.
        xmlNewProp(root, BAD_CAST "version", BAD_CAST "1.4");
        xmlNode* form = Add(root, TiFdl::kForm, {{"id", "form"}});
        // A new form starts with one layout, whose name is empty.
        Add(Add(form, TiFdl::kLayouts), TiFdl::kLayout, {{"name", ""}});
        Add(form, TiFdl::kObjects);
        Add(form, TiFdl::kBind);
        TiSetCData(Add(form, TiFdl::kScript, {{"type", kTiScriptType}}), "");
        return 1;
    }
    case TiFileKind::kTypeDefinition: {
        xmlNode* root = NewRoot(document, TiTypedef::kRoot);
        if (!root)
            return 0;
        xmlNewProp(root, BAD_CAST "version", BAD_CAST "1.1");
        xmlNode* modules = Add(root, TiTypedef::kModules);
        for (const char* module : kNewModules)
            Add(modules, TiTypedef::kModule, {{"url", module}});
        xmlNode* components = Add(root, TiTypedef::kComponents);
        for (const char* id : kNewComponents) {
            // Div becomes "lumetra.Div". The string is built anew for each component, since +=
            // would otherwise add to the previous name.
            Cy_XString classname("lumetra.");
            classname += id;
            Add(components, TiTypedef::kComponent, {{"type", "JavaScript"}, {"id", id}, {"classname", classname}});
        }
        // Kept out of the loop above, which would make the class name "lumetra.Dataset" instead of
        // "lumetra.NormalDataset".
        Add(components, TiTypedef::kComponent,
            {{"type", "JavaScript"}, {"id", "Dataset"}, {"classname", "lumetra.NormalDataset"}});
        Add(Add(root, TiTypedef::kServices), TiTypedef::kService,
            {{"prefixid", "Base"}, {"type", "form"}, {"url", "./Base/"}, {"version", "0"},
             {"communicationversion", "0"}});
        Add(root, TiTypedef::kUpdate);
        return 1;
    }
    case TiFileKind::kGlobalVariables:
        // Just the root is made; a lookup of Images in a new file gives null until that element is
        // added.
        return NewRoot(document, TiGlobals::kRoot) ? 1 : 0;
    }
    return 0;
}
