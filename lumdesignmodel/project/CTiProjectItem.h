// CTiProjectItem: the file item of the project file (.jprj), the topmost
// file item of the project tree. It refuses a file whose root is not
// "Project", keeps the "Themes" and "Options" elements at hand, and is
// loaded only when every project child below it loaded.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"

class CTiProjectItem : public CTiFileItem {
    CY_DECLARE_TYPE()
public:
    CTiProjectItem() = default;
    CTiProjectItem(_xmlNode* node, TiObjectTree* tree, TiTreeItem treeItem, const char* name, int itemType,
                   Cy_Object* object, CTiFile* file, uint32_t opMask)
        : CTiFileItem(node, tree, treeItem, name, itemType, object, file, opMask)
    {
    }
    const char* GetTypeName() const override { return _TypeName(); }

    int Open(const Cy_XString& path, uint32_t opMask) override;
    int OpenText(const Cy_XString& path, const Cy_XString& text, uint32_t opMask) override;
    int IsLoadSuccess() const override;
    _xmlNode* GetThemesNode() const { return m_themes; }
    _xmlNode* GetOptionsNode() const { return m_options; }
    // Nothing keeps options yet: every name reads "position2".
    int GetOption(const Cy_XString& name, Cy_XString& value) const;
    int SetOption(const Cy_XString& name, const Cy_XString& value, int flag);

private:
    // The opened document's root taken as a project's; 1 when it is one.
    int TakeProjectRoot();
    _xmlNode* m_themes = nullptr;
    _xmlNode* m_options = nullptr;
};
