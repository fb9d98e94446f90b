// CTiProjectItem: opening the project file and its load test.
#include "lumdesignkit/project/CTiProjectItem.h"

#include "lumdesignkit/project/TiProjectFormats.h"

// Opens a project from a file or from given text; either way the base class must succeed before
// the root element is checked and its themes and options elements are looked up. The load test
// doesn't use those elements: it asks the tree items directly below the project's own.
CY_IMPLEMENT_TYPE(CTiProjectItem, CTiFileItem, "TiProjectItem")

int CTiProjectItem::Open(const Cy_XString& path, uint32_t opMask)
{
    return CTiFileItem::Open(path, opMask) ? TakeProjectRoot() : 0;
}

int CTiProjectItem::OpenText(const Cy_XString& path, const Cy_XString& text, uint32_t opMask)
{
    return CTiFileItem::OpenText(path, text, opMask) ? TakeProjectRoot() : 0;
}

int CTiProjectItem::TakeProjectRoot()
{
    _xmlNode* root = TiAcceptedElement(TiFileKind::kProject, GetNode());
    // A refused root leaves both member pointers as they were.
    if (!root)
        return 0;
    m_themes = TiFindChild(root, TiPrj::kThemes);
    m_options = TiFindChild(root, TiPrj::kOptions);
    return 1;
}

int CTiProjectItem::IsLoadSuccess() const
{
    CTiTreeCtrl* tree = GetTreeCtrl();
    // With no tree item or live tree window there are no children to ask, so the project counts as
    // loaded.
    if (!GetTreeItem() || !tree || !tree->GetSafeHwnd())
        return 1;
    for (HTREEITEM child = tree->GetChildItem(GetTreeItem()); child; child = tree->GetNextSiblingItem(child)) {
        // Only children of type 2 count.
        if (tree->GetItemType(child) != 2)
            continue;
        if (CTiObject* item = tree->GetItemData(child); item && !item->IsLoadSuccess())
            return 0;
    }
    return 1;
}

int CTiProjectItem::GetOption(const Cy_XString&, Cy_XString& value) const
{
    value = "position2";
    return 1;
}

int CTiProjectItem::SetOption(const Cy_XString&, const Cy_XString&, int)
{
    return 1;
}
