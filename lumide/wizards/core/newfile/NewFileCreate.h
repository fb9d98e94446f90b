// The new file dialog without its window: a style sheet, an XML file, a
// script or a theme made in a service's folder or a folder, its tree item,
// and a new style sheet registered in an application or a form.
#pragma once

#include "lumide/wizards/core/layout/WizardMessages.h"

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::wizards {

class NewFileHost {
public:
    virtual ~NewFileHost() = default;
    virtual Cy_XString ProjectFolder() = 0;  // "/" ended
    virtual Cy_XString ProjectPath() = 0;
    virtual Cy_XString TypeDefinitionPath() = 0;
    virtual _xmlNode* TypeDefinition() = 0;
    // The top-level service item of that text: 0 none, 1 a service, 2 a
    // file service.
    virtual int FindServiceItem(const Cy_XString& location) = 0;
    // A tree item of the type for the file under the service item of that
    // text (at the top level for an empty one); false when none was made.
    virtual bool AddTreeItem(const Cy_XString& location, const Cy_XString& fileName, int type,
                             const Cy_XString& path) = 0;
    virtual void AddTheme(const Cy_XString& path) = 0;
    // The style reference added to an application's or a form's styles.
    virtual void AddApplicationStyle(const Cy_XString& application, const Cy_XString& reference) = 0;
    virtual void AddFormStyle(const Cy_XString& formPath, const Cy_XString& reference) = 0;
};

// The four kinds, in the order of their commands.
enum class NewFileKind { StyleSheet = 0, Xml = 1, Script = 2, Theme = 3 };

// A form the "Insert to Form" list may offer.
struct FormChoice {
    Cy_XString service;
    Cy_XString form;
    Cy_XString path;
    bool openInView = false;
};
// The list's entries ("service::form") of the forms not open in a view.
std::vector<Cy_XString> OfferedForms(const std::vector<FormChoice>& forms);

class NewFile {
public:
    NewFile(NewFileHost& host, WizardMessages& messages, NewFileKind kind)
        : kind(kind), m_host(host), m_messages(messages)
    {
    }

    NewFileKind kind;
    CString name;
    CString location;  // a service prefix, or a folder
    bool insertToAdl = false;
    Cy_XString application;  // the chosen application definition's name
    Cy_XString applicationPath;
    bool insertToForm = false;
    Cy_XString formPath;  // the chosen form's file

    // The location list: the form and file services (and for scripts the
    // script services) of the type definition, or the project folder for
    // a theme.
    std::vector<CString> Locations();
    // OK: true when the file was made and the dialog closes.
    bool Ok();

    Cy_XString resultPath;

private:
    void Show(const CString& text);

    NewFileHost& m_host;
    WizardMessages& m_messages;
};

}  // namespace lumide::wizards
