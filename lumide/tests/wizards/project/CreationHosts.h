// The form wizard's and the user object page's view of the IDE over the
// new project scene's real project model: the type definition, the
// project tree's services and the options' position units, with the calls
// that reach further recorded.
#pragma once

#include "lumide/wizards/core/form/NewForm.h"
#include "lumide/wizards/core/userobject/UserObjectCreate.h"

#include "lumide/project/CQDOptionsFileItem.h"
#include "tests/wizards/project/NewProjectScene.h"

#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace new_project_scene {

using namespace lumide::wizards;

// The project tree and the type definition as the form wizard sees them.
class FormHost : public NewFormHost {
public:
    explicit FormHost(new_project_scene::RecordingHost& project) : m_project(project) {}
    Cy_XString ProjectFolder() override { return m_project.ProjectFolder(); }
    Cy_XString TypeDefinitionPath() override { return m_project.TypeDefinitionPath(); }
    _xmlNode* Services() override
    {
        if (services)
            return services;
        CTiTypedefItem* typedefs = m_project.model.GetTypedefItem();
        if (!typedefs || !typedefs->GetDocument())
            return nullptr;
        return Cy_XmlNode(typedefs->GetDocument()->GetRootNode()).GetChild("Services", 0);
    }
    Cy_XString SelectedService(Cy_XString* type) override
    {
        *type = selectedType;
        return selected;
    }
    int AskMakeFormService() override
    {
        calls.push_back("ask 16562");
        return askAnswer;
    }
    int EditTypeDefinitionServices() override
    {
        calls.push_back("edit typedef");
        return IDCANCEL;
    }
    _xmlNode* ActiveApplication() override { return m_project.ActiveApplication(); }
    bool InsertFormItem(const Cy_XString& prefix, const Cy_XString& fileName, const Cy_XString& path,
                        _xmlDoc* document) override
    {
        calls.push_back(std::string("InsertFormItem(") + prefix.GetString() + ", " + fileName.GetString() + ", " +
                        path.GetString() + ", " + (document ? "document" : "null") + ")");
        xmlFreeDoc(document);
        return true;
    }

    PositionUnits ReadLayoutRect() override
    {
        const auto& units = CQDOptionsFileItem::GetInstance()->GetPositionUnits();
        return {units.left, units.top, units.width, units.height, units.right, units.bottom};
    }
    void WriteFormUnits(const PositionUnits& units, const Cy_XString& prefix, const Cy_XString& path) override
    {
        ++optionWrites;
        if (prefix.IsEmpty() || path.IsEmpty())
            return;
        CQDOptionsFileItem::GetInstance()->SetFormPositionUnits({units[0], units[1], units[2], units[3], units[4],
                                                                 units[5]},
                                                                prefix, path);
    }
    void WriteDefaultUnits(const PositionUnits& units) override
    {
        ++optionWrites;
        CQDOptionsFileItem::GetInstance()->SetPositionUnits(units[0], units[1], units[2], units[3], units[4],
                                                            units[5]);
    }

    int optionWrites = 0;
    _xmlNode* services = nullptr;  // stands for the type definition's when set
    Cy_XString selected;
    Cy_XString selectedType;
    int askAnswer = IDCANCEL;
    std::vector<std::string> calls;

private:
    new_project_scene::RecordingHost& m_project;
};

// The user object page's view: the type definition and the tree.
class RecordingUserObjectHost : public UserObjectHost {
public:
    explicit RecordingUserObjectHost(new_project_scene::RecordingHost& project) : m_project(project) {}
    Cy_XString ProjectFolder() override { return m_project.ProjectFolder(); }
    Cy_XString TypeDefinitionPath() override { return m_project.TypeDefinitionPath(); }
    _xmlNode* TypeDefinition() override
    {
        CTiTypedefItem* item = m_project.model.GetTypedefItem();
        return item && item->GetDocument() ? item->GetDocument()->GetRootNode() : nullptr;
    }
    int AddServiceFileItem(const Cy_XString& location, const Cy_XString& className, const Cy_XString& path) override
    {
        HTREEITEM service = m_project.model.FindTopItemByText(location);
        if (!service)
            return 0;
        calls.push_back(std::string("AddFileItem(") + className.GetString() + ", 6, " + location.GetString() + ")");
        return m_project.model.AddFileItem(className, nullptr, 6, service) ? 1 : -1;
    }
    void AddTypedefComponent(const char* id, const char* path, const char* type) override
    {
        calls.push_back(std::string("AddTypedefComponent(") + id + ", " + path + ", " + type + ")");
    }
    bool OpenTextView(const char* path, const char* kind) override
    {
        calls.push_back(std::string("OpenTextView(") + path + ", " + kind + ")");
        return true;
    }
    std::vector<std::string> calls;

private:
    new_project_scene::RecordingHost& m_project;
};

}  // namespace new_project_scene
