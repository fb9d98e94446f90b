// One road per browser kind: how the browser creates an element's plug-in
// or control, hands it its parameters and window, calls its script members
// and destroys it. lumpage keeps one road object per element and plays the
// steps through it; each road writes its calls to the log ("road: ...").
//
// The element's library is found by LoadTrustedModule only: a module name,
// or a path to a file in the folder the runtime's libraries are in (the
// build's lib folder, or the installation's). Nothing a page or a registry
// value names elsewhere is ever loaded.
#pragma once

#include "Page.h"
#include "PageFile.h"
#include "PageValue.h"

#include "platform/module/Module.h"
#include "platform/window/WinDef.h"

#include <memory>
#include <string>
#include <vector>

namespace lumrt::lumpage {

class BrowserRoad {
public:
    virtual ~BrowserRoad() = default;

    // Creation as the browser does it: for a plug-in the instance entry
    // with the element's attributes, for a control the class object, the
    // client site and the property bag. The element's window is the one
    // the page made for it (a child of the page's window), not yet given
    // to the element. False when the element could not be made (logged).
    virtual bool Create(const ElementSpec& element, HWND elementWindow) = 0;
    // The window given to the element: NPP_SetWindow, or in-place
    // activation. Called again after the page resized the element.
    virtual bool Attach() = 0;
    // A script call of one of the element's methods; its result (void when
    // the element did not give one).
    virtual PageValue Call(const std::string& method, const std::vector<PageValue>& args) = 0;
    virtual PageValue Get(const std::string& property) = 0;
    virtual bool Set(const std::string& property, const PageValue& value) = 0;
    // Destruction; the road object may then be dropped.
    virtual void Destroy() = 0;
};

// What a road gets from the page it runs in.
struct RoadContext {
    Page* page = nullptr;
    HWND pageWindow = nullptr;
};

// The road for an element's kind; null when this build has none for it.
std::unique_ptr<BrowserRoad> MakeRoad(const std::string& kind, const RoadContext& context);
// The roads, one file each.
std::unique_ptr<BrowserRoad> MakeNpapiRoad(const RoadContext& context);
std::unique_ptr<BrowserRoad> MakeActiveXRoad(const RoadContext& context);

// Loads the element's library from the trusted folder (see above); null,
// with the reason logged, when the name or path points elsewhere or the
// module does not load. *moduleName receives the name it loaded by.
plat::ModuleHandle LoadTrustedModule(const std::string& library, std::string* moduleName);
// The check alone: the module name a library text stands for, or empty
// when it leads outside the trusted folder.
std::string TrustedModuleName(const std::string& library, const std::string& folder);

}  // namespace lumrt::lumpage
