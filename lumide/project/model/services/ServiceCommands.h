// ServiceCommands: the project file's service entries, the service-load
// option of a project open, and the service commands (Refresh Filtered,
// the display texts). It holds the option and the commands' prompts (not
// owned) and reaches the tree and the project's items through the model,
// which hands its service calls on to it (see CBarProjectModel.h).
#pragma once

#include "lumide/project/model/ports/ModelPart.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <vector>

struct _xmlNode;

namespace lumide::project {

class ServicePrompts;

class ServiceCommands : private ModelPart {
public:
    // The load types of a project open (see CBarProjectModel.h).
    static constexpr int kServiceLoadNamesOnly = 0;
    static constexpr int kServiceLoadAll = 1;
    static constexpr int kServiceLoadListed = 2;
    using ModelPart::ModelPart;

    void SetServicePrompts(ServicePrompts* prompts) { m_servicePrompts = prompts; }
    void SetServiceLoadOption(int option) { m_serviceLoadOption = option; }

    // ---- ServiceEntries.cpp ----
    Cy_XString GetServiceAttr(const char* prefix, const char* name) const;
    void SetServiceAttr(const char* prefix, const char* name, const char* value);
    static int IsServiceSelected(_xmlNode* service, int option, const std::vector<Cy_XString>& listed);
    int IsServiceSelected(_xmlNode* service) const;
    int OnRefreshFiltered();
    int OnChooseDisplayText(int command);
    // A display text chosen over the columns and stored for the service;
    // the service's items of the type shown with it.
    int ChooseDisplayText(HTREEITEM serviceItem, const char* attribute, const char* fallback, int itemType,
                          _xmlNode* columnInfo);

private:
    ServicePrompts* m_servicePrompts = nullptr;
    int m_serviceLoadOption = kServiceLoadListed;  // the option's default
};

} // namespace lumide::project
