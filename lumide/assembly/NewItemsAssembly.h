// The new form wizard, the new file dialog and the user object dialog
// over the running IDE: their hosts answer from the main frame's project
// pane (its model and tree), the project's environment file (the position
// units) and the frame (the views a new file opens in), and the Run
// functions show each modally over the frame.
#pragma once

#include "lumide/wizards/core/form/NewForm.h"
#include "lumide/wizards/core/newfile/NewFileCreate.h"
#include "lumide/wizards/core/userobject/UserObjectCreate.h"

#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"

#include <vector>

class CMainFrame;

namespace lumide {

namespace project {
class CBarProjectModel;
}

class IdeNewFormHost : public wizards::NewFormHost {
public:
    explicit IdeNewFormHost(CMainFrame& frame) : m_frame(frame) {}

    Cy_XString ProjectFolder() override;
    Cy_XString TypeDefinitionPath() override;
    _xmlNode* Services() override;
    Cy_XString SelectedService(Cy_XString* type) override;
    int AskMakeFormService() override;
    // The type definition's editor is not in the IDE yet: nothing is
    // defined (IDCANCEL).
    int EditTypeDefinitionServices() override;
    _xmlNode* ActiveApplication() override;
    // Under the service's item, loaded and opened in the designer; a
    // prefix with no item opens the file as XML text. The tree reads the
    // file again, so the document stays the caller's (false).
    bool InsertFormItem(const Cy_XString& prefix, const Cy_XString& fileName, const Cy_XString& path,
                        _xmlDoc* document) override;
    wizards::PositionUnits ReadLayoutRect() override;
    void WriteFormUnits(const wizards::PositionUnits& units, const Cy_XString& prefix, const Cy_XString& path) override;
    void WriteDefaultUnits(const wizards::PositionUnits& units) override;

private:
    CMainFrame& m_frame;
};

class IdeNewFileHost : public wizards::NewFileHost {
public:
    IdeNewFileHost() = default;

    Cy_XString ProjectFolder() override;
    Cy_XString ProjectPath() override;
    Cy_XString TypeDefinitionPath() override;
    _xmlNode* TypeDefinition() override;
    int FindServiceItem(const Cy_XString& location) override;
    bool AddTreeItem(const Cy_XString& location, const Cy_XString& fileName, int type,
                     const Cy_XString& path) override;
    void AddTheme(const Cy_XString& path) override;
    void AddApplicationStyle(const Cy_XString& application, const Cy_XString& reference) override;
    void AddFormStyle(const Cy_XString& formPath, const Cy_XString& reference) override;

    // The tree item AddTreeItem made last; null when none was made.
    HTREEITEM GetAddedItem() const { return m_added; }

private:
    HTREEITEM m_added = nullptr;
};

class IdeUserObjectHost : public wizards::UserObjectHost {
public:
    explicit IdeUserObjectHost(CMainFrame& frame) : m_frame(frame) {}

    Cy_XString ProjectFolder() override;
    Cy_XString TypeDefinitionPath() override;
    _xmlNode* TypeDefinition() override;
    int AddServiceFileItem(const Cy_XString& location, const Cy_XString& className, const Cy_XString& path) override;
    void AddTypedefComponent(const char* id, const char* path, const char* type) override;
    bool OpenTextView(const char* path, const char* kind) override;

private:
    CMainFrame& m_frame;
};

// The base classes a new user object may extend: the default design
// engine's classes as the new user object page offers them.
std::vector<Cy_XString> DesignBaseClasses(CMainFrame& frame);

// The new form wizard over the frame (IDOK once a form was made).
INT_PTR RunNewFormWizard(CMainFrame& frame);
// The new file dialog of a kind (0 style sheet, 1 XML, 2 script, 3
// theme): true after IDOK, with the file's path and the tree item made
// for it (null when none was).
bool RunNewFilesDialog(CMainFrame& frame, int kind, Cy_XString* path, HTREEITEM* item);
// The user object dialog in a mode (2 new user object; 3, 4, 5 add a
// function, an override, a property to the script of item) with its
// header bitmap.
INT_PTR RunUserObjectDialog(CMainFrame& frame, int mode, UINT bitmap, HTREEITEM item);

}  // namespace lumide
