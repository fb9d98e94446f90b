// CTiProjectItem: opening the project file and its load test.
#include "lumdesignmodel/project/CTiProjectItem.h"

#include "lumdesignmodel/project/TiProjectFormats.h"

// Both ways of opening run the base class first and then check the root element, so a file that
// opens but has the wrong root still gives 0. The load test asks the tree children, not the file.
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
    // A refused root returns before either element pointer is assigned.
    _xmlNode* root = TiAcceptedElement(TiFileKind::kProject, GetNode());
    if (!root)
        return 0;
    m_themes = TiFindChild(root, TiPrj::kThemes);
    m_options = TiFindChild(root, TiPrj::kOptions);
    return 1;
}

int CTiProjectItem::IsLoadSuccess() const
{
    TiObjectTree* tree = GetTree();
    // Without a shown tree there are no child items to ask, which counts as loaded.
    if (!GetTreeItem() || !tree || !tree->IsTreeShown())
        return 1;
    for (TiTreeItem child = tree->TreeFirstChild(GetTreeItem()); child; child = tree->TreeNextSibling(child)) {
        // Children of other types are skipped and cannot make the project fail.
        if (tree->TreeItemType(child) != 2)
            continue;
        if (CTiObject* item = tree->TreeItemObject(child); item && !item->IsLoadSuccess())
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
