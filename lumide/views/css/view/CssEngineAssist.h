// CssEngineAssist: the names the style sheet's completion offers, read
// from the design-time engine's component classes: the visible classes'
// names, a type's style properties and sub-controls from its property
// map, and its pseudo states from an instance made for the purpose.
#pragma once

#include "lumide/views/css/CssAssist.h"

class Cy_PlatformGlobal;

namespace lumide::css {

class CssEngineAssistSource : public CssAssistSource {
public:
    explicit CssEngineAssistSource(Cy_PlatformGlobal* global) : m_global(global) {}
    std::vector<CString> TypeNames() override;
    bool StyleProperties(const CString& type, std::vector<CString>& out) override;
    bool SubControls(const CString& type, std::vector<CString>& out) override;
    bool PseudoStates(const CString& type, std::vector<CString>& out) override;

private:
    Cy_PlatformGlobal* m_global;
};

}  // namespace lumide::css
