// The upgrades of application definitions and forms (ProjectUpgrade.h),
// and the graphic style conversion of forms below 1.2. Element walks keep
// a stack of their own, so a deep file cannot run the call stack out.
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumide/base/IdeState.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/ProjectXml.h"
#include "lumide/project/model/lookup/TreeLookups.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <string>
#include <utility>
#include <vector>

namespace lumide::project {

namespace {

bool NamedElement(_xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && node->name &&
           std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

// Calls visit on every element of the subtree, children before their
// parent (siblings in document order). visit may change the element's
// children: they were all visited already.
void ForEachElementChildrenFirst(_xmlNode* top, const std::function<void(_xmlNode*)>& visit)
{
    if (!top)
        return;
    // Each entry: an element and whether its children were pushed.
    std::vector<std::pair<_xmlNode*, bool>> stack{{top, false}};
    while (!stack.empty()) {
        auto& [element, expanded] = stack.back();
        if (expanded) {
            _xmlNode* done = element;
            stack.pop_back();
            visit(done);
            continue;
        }
        expanded = true;
        std::vector<_xmlNode*> children;
        for (_xmlNode* child = element->children; child; child = child->next)
            if (child->type == XML_ELEMENT_NODE)
                children.push_back(child);
        // Pushed last first, so the first child is visited first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({*it, false});
    }
}

void SetVersion(_xmlNode* element, const char* version)
{
    xmlSetProp(element, BAD_CAST "version", BAD_CAST version);
}

// The element of an opened item when it is `name` under a `parentName`.
_xmlNode* ItemElement(CTiFileItem* item, const char* name, const char* parentName)
{
    if (!item || !item->GetFile() || !item->GetTreeCtrl())
        return nullptr;
    _xmlNode* node = item->GetNode();
    return NamedElement(node, name) && NamedElement(node->parent, parentName) ? node : nullptr;
}

// A form step: below `below`, the FDL root gets `version` and every
// element of the Form subtree is visited, children first. 1 when it ran.
int FormStep(_xmlNode* fdlRoot, double below, const char* version, const std::function<void(_xmlNode*)>& visit)
{
    if (!fdlRoot || GetVersionOf(fdlRoot) >= below)
        return 0;
    SetVersion(fdlRoot, version);
    ForEachElementChildrenFirst(GetOrAppendChild(fdlRoot, "Form", 0, false), visit);
    return 1;
}

// The application definitions whose conversion the user agreed to by path
// while nothing in them needed writing, so that they still carry the old
// version: their next opening as an item (the project made from one opens
// it at once) converts without asking again.
std::vector<std::string>& AgreedUnwritten()
{
    static std::vector<std::string> paths;
    return paths;
}

std::string SameFileKey(const char* path)
{
    std::error_code error;
    const std::filesystem::path key = std::filesystem::weakly_canonical(path, error);
    return error ? std::string(path) : key.string();
}

// Whether the user agreed to the file's conversion already; the agreement
// is used up by asking.
bool TakeAgreement(const char* path)
{
    std::vector<std::string>& agreed = AgreedUnwritten();
    const auto found = std::find(agreed.begin(), agreed.end(), SameFileKey(path));
    if (found == agreed.end())
        return false;
    agreed.erase(found);
    return true;
}

// Saves a converted item at once and tells the output pane.
void SaveConverted(CTiFileItem* item, const char* convertedText)
{
    Cy_XString path = item->GetFile()->GetFileFullPath();
    if (CQDFileLockManager::GetInstance()->UpdateLock(item, 0) <= 0) {
        ReportSaveFailure(path, CQDFileLockManager::GetInstance()->LastSaveError());
        return;
    }
    Cy_XString text;
    text.Format(convertedText, path.GetString());
    AddOutputLine(2, 0, text);
}

} // namespace

int MigrateApplicationPositions(_xmlNode* adlRoot)
{
    _xmlNode* application = GetOrAppendChild(adlRoot, "Application", 0, false);
    if (!NamedElement(adlRoot, "ADL") || GetVersionOf(adlRoot) >= 1.2 || !application)
        return 0;
    SetVersion(adlRoot, "1.2");
    _xmlNode* mainFrame = GetOrAppendChild(GetOrAppendChild(application, "Layout", 0, false), "MainFrame", 0, false);
    return mainFrame ? CTiPositionUtil::PositionMigration(mainFrame) : 0;
}

int UpgradeApplicationItem(CTiFileItem* item)
{
    _xmlNode* application = ItemElement(item, "Application", "ADL");
    if (!application)
        return 0;
    _xmlNode* adl = application->parent;
    if (GetVersionOf(adl) >= 1.2)
        return 1;
    const Cy_XString path = item->GetFile()->GetFileFullPath();
    if (!TakeAgreement(path.GetString()) && ConfirmUpgradeWithBackup(path, AttributeOf(adl, "version"), "1.2") <= 0)
        return 0;
    if (MigrateApplicationPositions(adl))
        SaveConverted(item, kConvertedAdlText);
    return 1;
}

int UpgradeApplicationFile(const char* path)
{
    ProjectDocument document(path);
    _xmlNode* root = document.Root();
    if (!NamedElement(root, "ADL"))
        return 0;
    if (GetVersionOf(root) >= 1.2)
        return 1;
    if (!TakeAgreement(path) && ConfirmUpgradeWithBackup(path, AttributeOf(root, "version"), "1.2") <= 0)
        return 0;
    if (MigrateApplicationPositions(root))
        return document.Write(path) ? 1 : 0;
    // Nothing to write: the file stays as it was, and the agreement holds
    // for its opening.
    AgreedUnwritten().push_back(SameFileKey(path));
    return 1;
}

int GroupFormLayouts(_xmlNode* fdlRoot)
{
    return FormStep(fdlRoot, 1.4, "1.4", [](_xmlNode* element) {
        if (NamedElement(element, "Layouts") || !GetOrAppendChild(element, "Layout", 0, false))
            return;
        _xmlNode* layouts = xmlNewNode(nullptr, BAD_CAST "Layouts");
        _xmlNode* first = element->children;
        _xmlNode* placed = first ? xmlAddPrevSibling(first, layouts) : nullptr;
        if (!placed)
            xmlAddChild(element, layouts);
        for (_xmlNode* child = element->children; child;) {
            _xmlNode* next = child->next;
            if (child != layouts && NamedElement(child, "Layout")) {
                xmlUnlinkNode(child);
                xmlAddChild(layouts, child);
            }
            child = next;
        }
    });
}

int MigrateFormPositions(_xmlNode* fdlRoot)
{
    return FormStep(fdlRoot, 1.5, "1.5", [](_xmlNode* element) { CTiPositionUtil::PositionMigration(element); });
}

int CleanFormAttributes(CTiFileItem* formItem)
{
    _xmlNode* root = formItem && formItem->GetDocument() ? formItem->GetDocument()->GetRootNode() : nullptr;
    _xmlNode* form = GetOrAppendChild(root, "Form", 0, false);
    if (!form)
        return 0;
    int changed = 0;
    for (const char* name : {"cachelevel", "version"}) {
        xmlAttr* attribute = xmlHasProp(form, BAD_CAST name);
        if (attribute && AttributeOf(form, name).empty()) {
            xmlRemoveProp(attribute);
            changed = 1;
        }
    }
    return changed;
}

int UpgradeFormItem(CTiFileItem* item)
{
    _xmlNode* form = ItemElement(item, "Form", "FDL");
    if (!form)
        return 0;
    _xmlNode* fdl = form->parent;
    double version = GetVersionOf(fdl);
    if (version >= 1.5)
        return 1;
    const int agreed = ConfirmUpgradeWithBackup(item->GetFile()->GetFileFullPath(), AttributeOf(fdl, "version"), "1.5");
    // Without its backup the form is not converted, but it still opens as
    // it is (a folder the user may only read keeps its forms viewable).
    if (agreed < 0)
        return 1;
    if (agreed == 0) {
        item->m_flag2 = kFileItemUpgradeRefused;
        return 0;
    }
    int changed = 0;
    if (version < 1.2)
        changed |= ConvertFormGraphicStyles(item, "1.2");
    if (version < 1.4)
        changed |= GroupFormLayouts(fdl);
    if (version < 1.5)
        changed |= MigrateFormPositions(fdl);
    if (changed)
        SaveConverted(item, kConvertedFdlText);
    return 1;
}

} // namespace lumide::project
