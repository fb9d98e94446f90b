// The new form wizard without its windows: the location page (form
// services of the type definition, the name checks, the new file's path),
// the size and position pages, the layout page's rows, and Finish, which
// writes the form file, records its position units and hands it to the
// project tree. The pages' values are plain fields the dialogs fill; what
// the wizard asks of the IDE goes through NewFormHost.
#pragma once

#include "lumide/wizards/core/layout/WizardMessages.h"

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"

#include <array>
#include <string>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace lumide::wizards {

// The six position units, left, top, width, height, right, bottom:
// 1 "px", 0 "%".
using PositionUnits = std::array<int, 6>;

class NewFormHost {
public:
    virtual ~NewFormHost() = default;
    // The open project's folder ("/" ended) and type definition file.
    virtual Cy_XString ProjectFolder() = 0;
    virtual Cy_XString TypeDefinitionPath() = 0;
    // The type definition's `Services` element, null without one.
    virtual _xmlNode* Services() = 0;
    // The text of the service item the project tree's selection lies in
    // and that service's `type`; empty outside any service.
    virtual Cy_XString SelectedService(Cy_XString* type) = 0;
    // String 16562 asked (IDOK or IDCANCEL); the type definition dialog
    // on its services tab (IDOK when the user accepted).
    virtual int AskMakeFormService() = 0;
    virtual int EditTypeDefinitionServices() = 0;
    // The active application's `Application` element, null with none.
    virtual _xmlNode* ActiveApplication() = 0;
    // The new file put under its service in the project tree and opened in
    // the designer; the tree's item takes the document when it answers
    // non-null.
    virtual bool InsertFormItem(const Cy_XString& prefix, const Cy_XString& fileName, const Cy_XString& path,
                                _xmlDoc* document) = 0;
    // The IDE options' position units: the defaults; a new form's, kept
    // under its service and path (nothing without either); the defaults
    // replaced.
    virtual PositionUnits ReadLayoutRect() = 0;
    virtual void WriteFormUnits(const PositionUnits& units, const Cy_XString& prefix, const Cy_XString& path) = 0;
    virtual void WriteDefaultUnits(const PositionUnits& units) = 0;
};


// One row of the layout page: name, screen id, width, height, description.
using FormLayoutRow = std::array<CString, 5>;

class NewFormWizard {
public:
    NewFormWizard(NewFormHost& host, WizardMessages& messages);

    // ---- location page ----
    CString name;
    std::vector<CString> services;  // form service prefixes, sorted
    CString location;               // the chosen prefix
    bool cancelled = false;         // the wizard ended by the service question
    // ---- size page ----
    bool sizeShown = false;
    CString width;
    CString height;
    // ---- position page ----
    bool positionShown = false;
    PositionUnits units{};
    bool saveAsDefault = false;
    // ---- layout page ----
    bool layoutShown = false;
    std::vector<FormLayoutRow> layouts;

    // ---- results of Finish ----
    Cy_XString servicePrefix;
    Cy_XString formName;
    Cy_XString formPath;

    // Location page set-up: the form services listed and one chosen; with
    // none the user is asked to define one (cancelled when refused).
    void FillServiceList();
    bool CheckInput();
    bool GetResult(Cy_XString* prefix, Cy_XString* formNameOut, Cy_XString* path);
    // Size page.
    bool CheckSize(bool withMessages);
    // Layout page: rows from the active application's screens, the next
    // free "LayoutNN", the rows' check and their `Layout` elements.
    void LoadScreenLayouts();
    CString NextLayoutName() const;
    bool CheckRows();
    void WriteLayouts(_xmlNode* layoutsElement) const;
    // The layout page shown for the first time.
    void ShowLayoutPage();
    // Finish: true when the wizard closes with OK.
    bool Finish();

private:
    void Show(const CString& text, const char16_t* caption, UINT icon);

    NewFormHost& m_host;
    WizardMessages& m_messages;
};

}  // namespace lumide::wizards
