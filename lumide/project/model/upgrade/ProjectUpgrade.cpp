// The project-file and type-definition upgrades of ProjectUpgrade.h.
// Files are read under the lookups' size ceiling through the engine's
// safe parser and written back whole.
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/resources/ModelResources.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"

#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace lumide::project {

namespace {

// A null node gives false, so callers can pass the root of a document that has none and fall into
// their "not a Project" return.
bool IsNamed(_xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

void Line(int kind, uint32_t id, const char* format, const char* path)
{
    Cy_XString text;
    text.Format(format, path);
    AddOutputLine(kind, id, text);
}

// The element's child of that name, made when missing at that place.
_xmlNode* ChildAt(_xmlNode* parent, const char* name, int place)
{
    if (_xmlNode* found = GetOrAppendChild(parent, name, 0, false))
        return found;
    _xmlNode* made = xmlNewNode(nullptr, BAD_CAST name);
    // The place counts element children only. With place 1 and the children Modules, text, X, the
    // walk stops just after Modules, skips the text and inserts before X; with fewer elements than
    // that the new node goes last.
    _xmlNode* at = parent->children;
    for (int i = 0; at && i < place; at = at->next)
        if (at->type == XML_ELEMENT_NODE)
            ++i;
    while (at && at->type != XML_ELEMENT_NODE)
        at = at->next;
    return at ? xmlAddPrevSibling(at, made) : xmlAddChild(parent, made);
}

// Text and comments do not count, so a list holding only whitespace is still empty. Null counts as
// empty too, which lets the caller pass a lookup that found nothing.
bool HasElementChild(_xmlNode* element)
{
    for (_xmlNode* child = element ? element->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            return true;
    return false;
}

// Replaces element's content by copies of source's children.
void ReplaceContent(_xmlNode* element, _xmlNode* source)
{
    // Each child is unlinked before it is freed, so element->children moves on to the next one and
    // the loop ends. A null source leaves the element empty.
    while (_xmlNode* child = element->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    // The copies are deep and belong to element's own document, so the source document can be
    // freed afterwards.
    for (_xmlNode* child = source ? source->children : nullptr; child; child = child->next)
        xmlAddChild(element, xmlDocCopyNode(child, element->doc, 1));
}

} // namespace

// A missing version reads as 0 and so falls below every threshold it is compared with. Text that
// does not start with a number also gives 0.
double GetVersionOf(_xmlNode* element)
{
    std::string text = AttributeOf(element, "version");
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

// Moves the project-wide run_env down to its ADL children as useajax. An ADL that already has
// useajax keeps its value. Returns 1 only when a non-empty run_env was there to convert.
int ConvertRunEnvToUseAjax(_xmlNode* root)
{
    if (!IsNamed(root, "Project"))
        return 0;
    std::string runEnv = AttributeOf(root, "run_env");
    if (runEnv.empty())
        return 0;
    const char* flag = CompareStrNoCase(runEnv.c_str(), "KAE") == 0 ? "true" : "false";
    for (_xmlNode* child = root->children; child; child = child->next)
        if (IsNamed(child, "ADL") && !xmlHasProp(child, BAD_CAST "useajax"))
            xmlSetProp(child, BAD_CAST "useajax", BAD_CAST flag);
    if (xmlAttr* attribute = xmlHasProp(root, BAD_CAST "run_env"))
        xmlRemoveProp(attribute);
    return 1;
}

// Image numbers above 61 move up by one: "61" stays, "62" becomes "63". The shift must happen once
// only, and the version written at the end is what stops a second run from shifting again.
int RenumberComponentImages(_xmlNode* root)
{
    if (!IsNamed(root, "Project"))
        return 0;
    std::string version = AttributeOf(root, "version");
    if (!version.empty() && GetVersionOf(root) >= 1.3)
        return 1;
    _xmlNode* group = GetOrAppendChild(root, "ComponentInfoGroup", 0, false);
    if (!group)
        return 1;
    for (_xmlNode* child = group->children; child; child = child->next) {
        std::string image = AttributeOf(child, "image");
        char* end = nullptr;
        long number = image.empty() ? 0 : std::strtol(image.c_str(), &end, 10);
        // Only text that is a number to its last character is shifted; "62a" stays as it is. The
        // upper bound keeps number + 1 from overflowing where long has 32 bits.
        if (!image.empty() && end && *end == '\0' && number > 61 && number < INT32_MAX)
            xmlSetProp(child, BAD_CAST "image", BAD_CAST std::to_string(number + 1).c_str());
    }
    xmlSetProp(root, BAD_CAST "version", BAD_CAST "1.3");
    return 1;
}

int SetProjectVersion(_xmlNode* root)
{
    if (!IsNamed(root, "Project"))
        return 0;
    xmlSetProp(root, BAD_CAST "version", BAD_CAST "1.3");
    return 1;
}

int UpgradeProjectElement(_xmlNode* root)
{
    int changed = ConvertRunEnvToUseAjax(root);
    // Must run before SetProjectVersion: once the version reads 1.3 the renumbering returns early
    // and the old image numbers would stay.
    changed |= RenumberComponentImages(root);
    changed |= SetProjectVersion(root);
    return changed;
}

int UpgradeProjectFile(const char* path)
{
    ProjectDocument document(path);
    if (!document.IsRead())
        return 0;
    if (!document.IsParsed())
        return 1;
    // This is 1 for a Project root even when nothing differed, because setting the version reports
    // success regardless. The comparison with the text that was read is what decides whether to
    // write.
    const int changed = UpgradeProjectElement(document.Root());
    // A file already in the upgraded shape is left alone: writing the same
    // bytes again costs a flushed write at every open and fails in a folder
    // the user may only read.
    if (changed && !document.WritesWhatWasRead() && !document.Write(path))
        return 0;
    return 1;
}

// Returns 1 for a non-null root, also when the default lists cannot be loaded; then only the
// version changes.
int ResetTypeDefinitionModules(_xmlNode* root)
{
    if (!root)
        return 0;
    xmlSetProp(root, BAD_CAST "version", BAD_CAST "1.1");
    // A file that lists components of its own is what its application runs
    // on: the engine loads those classes from those modules. The default
    // lists (classes of other modules) would leave the application unable
    // to start, so they only fill a file that lists none.
    if (HasElementChild(GetOrAppendChild(root, "Components", 0, false)))
        return 1;
    const TiResource* resource = FindModelResource(kTiResourceHtml, kResDefaultTypeDefinition);
    xmlDoc* defaults = resource ? CyXmlReadMemory(reinterpret_cast<const char*>(resource->data), int(resource->size),
                                                  "TypeDefinition")
                                : nullptr;
    _xmlNode* defaultRoot = defaults ? xmlDocGetRootElement(defaults) : nullptr;
    if (defaultRoot) {
        // Modules is placed first, so that Components at place 1 lands right behind it when both
        // have to be made.
        ReplaceContent(ChildAt(root, "Modules", 0), GetOrAppendChild(defaultRoot, "Modules", 0, false));
        ReplaceContent(ChildAt(root, "Components", 1), GetOrAppendChild(defaultRoot, "Components", 0, false));
    }
    if (defaults)
        xmlFreeDoc(defaults);
    return 1;
}

// Returns 1 when the user agreed and the backup was written, 0 when the user declined, and -1 when
// the backup failed. Callers must not convert on 0 or -1; UpgradeFormItem tells the two apart,
// since a form without a backup still opens.
int ConfirmUpgradeWithBackup(const char* path, const std::string& version, const char* current)
{
    Cy_XString prompt;
    prompt.Format(kUpgradePromptText, "14", "14", path);
    if (MsgBox(CString(prompt.GetString()), u"Warning", MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
        Cy_XString line;
        line.Format(kNotConvertedText, path, version.empty() ? "(none)" : version.c_str(), current);
        AddOutputLine(0, 0, line);
        return 0;
    }
    // The suffix is added to the whole name: "a.xml" is backed up as "a.xml.xbak" in the same
    // folder, so a folder that cannot be written to ends in the -1 below.
    std::string backup = std::string(path) + ".xbak";
    Cy_Buffer bytes;
    if (CTiFile::ReadFile(path, bytes) < 0 || CTiFile::ReplaceFile(backup.c_str(), bytes.GetData(), size_t(bytes.GetLength())) != 0) {
        Line(0, kIdsFailToCopyFile, kFailToCopyFileText, path);
        return -1;
    }
    Line(2, 0, kBackupSavedText, backup.c_str());
    return 1;
}

// Returns 0 when the file cannot be read, the user declines, the backup fails or the result cannot
// be written. A file that does not parse returns 1 untouched and without a prompt.
int UpgradeTypeDefinitionFile(const char* path)
{
    ProjectDocument document(path);
    if (!document.IsRead())
        return 0;
    if (!document.IsParsed())
        return 1;
    _xmlNode* root = document.Root();
    if (GetVersionOf(root) >= 1.1)
        return 1;
    // Asked before the document is changed, so the backup holds the file as it was on disk.
    if (ConfirmUpgradeWithBackup(path, AttributeOf(root, "version"), "1.1") <= 0)
        return 0;
    ResetTypeDefinitionModules(root);
    return document.Write(path) ? 1 : 0;
}

} // namespace lumide::project
