// The IDE's data-file resources: the default configuration text and
// default fonts, the component-property catalogues, the empty application
// definition, the frame template, the os-device list, the user screen
// template list, the default theme and the skin. Files under resources/modeldata/<TYPE>/<id>.<any> are
// linked in by the build (cmake/TiResources.cmake). A resource added at
// run time with TiAddResource comes first, as an application's own
// resources come before its libraries'.
#pragma once

#include "lumdesignmodel/resources/TiResources.h"

#include <cstddef>

namespace lumide {

inline constexpr int kResConfigure = 647;        // lumetra_configure.xml
inline constexpr int kResDefaultFonts = 650;     // the default-font document
inline constexpr int kResComponentPropEng = 432;
inline constexpr int kResComponentPropKor = 433;
inline constexpr int kResComponentPropJpn = 434;
inline constexpr int kResEmptyAdl = 251;
inline constexpr int kResFrameTemplate = 301;
inline constexpr int kResOsDevice = 500;
inline constexpr int kResUserTemplate = 443;  // UserTemplate/lumetra_usertemplate.xml
inline constexpr int kResDefaultTheme = 426;     // type "JTHEME"
inline constexpr int kResSkin = 649;             // type "CJSTYLES"
inline constexpr int kResDefaultTypeDefinition = 648;   // a project's missing type definition
inline constexpr int kResDefaultGlobalVariables = 179;  // a project's missing global variables
inline constexpr int kResCssPreviewTemplate = 321;      // the CSS view's preview template
inline constexpr const char* kResTypeSkin = "CJSTYLES";

// Null when there is none of that type and id.
const TiResource* FindModelResource(const char* type, int id);

} // namespace lumide

// The linked-in table, written by the build.
struct IdeModelResourceRow {
    const char* type;
    int id;
    const unsigned char* data;
    size_t size;
};
extern const IdeModelResourceRow kIdeModelResources[];
extern const size_t kIdeModelResourceCount;
