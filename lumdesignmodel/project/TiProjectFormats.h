// The element tables of the project's file kinds: the names the project
// model reads and writes in the project file, the application and form
// definitions, the type definition, the global variables and the service
// answers, each element with its attributes and children in the order new
// files are written; the case-blind child lookups every item kind shares;
// the position rules of undo replays; and the contents of a new file of
// each kind.
//
// Element names compare without case everywhere; positions count element
// children only, from 0, and a position not below the count appends.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;
class Cy_XmlDoc;

namespace TiPrj {
inline constexpr char kProject[] = "Project", kADL[] = "ADL", kThemes[] = "Themes", kOptions[] = "Options";
inline constexpr char kActiveAdl[] = "active_adl";
}
namespace TiAdl {
inline constexpr char kRoot[] = "ADL", kTypeDefinition[] = "TypeDefinition", kGlobalVariables[] = "GlobalVariables",
                      kApplication[] = "Application", kScreenInfo[] = "ScreenInfo", kLayout[] = "Layout",
                      kMainFrame[] = "MainFrame", kApplicationMenu[] = "ApplicationMenu", kTray[] = "Tray",
                      kTrayPopupMenuItems[] = "TrayPopupMenuItems", kPopupMenu[] = "PopupMenu",
                      kScript[] = "Script", kFrames[] = "Frames", kTabFramePages[] = "TabFramePages",
                      kChildFrame[] = "ChildFrame";
}
namespace TiFdl {
inline constexpr char kRoot[] = "FDL", kForm[] = "Form", kLayouts[] = "Layouts", kLayout[] = "Layout",
                      kObjects[] = "Objects", kTabpages[] = "Tabpages", kBind[] = "Bind", kBindItem[] = "BindItem",
                      kScript[] = "Script", kStyle[] = "Style";
}
namespace TiTypedef {
inline constexpr char kRoot[] = "TypeDefinition", kModules[] = "Modules", kModule[] = "Module",
                      kComponents[] = "Components", kComponent[] = "Component", kServices[] = "Services",
                      kService[] = "Service", kUpdate[] = "Update";
}
namespace TiGlobals {
inline constexpr char kRoot[] = "GlobalVariables", kImages[] = "Images", kImage[] = "Image";
}
namespace TiService {
inline constexpr char kDataset[] = "Dataset", kColumnInfo[] = "ColumnInfo", kColumn[] = "Column",
                      kRows[] = "Rows", kRow[] = "Row", kCol[] = "Col";
}
// Every Script element the model creates or rewrites carries this type.
inline constexpr char kTiScriptType[] = "vexlang5.0";
inline constexpr char kTiXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

enum class TiFileKind { kProject, kApplication, kForm, kTypeDefinition, kGlobalVariables };

// One element of a file kind: its attributes and its children, in order.
struct TiElementRow {
    const char* name;
    const char* const* attributes;  // null-terminated
    const char* const* children;    // null-terminated
};
// The rows of a kind, the root first; count receives their number.
const TiElementRow* TiFormatTable(TiFileKind kind, int& count);
const TiElementRow* TiFindFormatRow(TiFileKind kind, const char* element);

// The element an item of the kind stands for in a parsed file, or null
// when the kind refuses the file (root name, or the missing child).
_xmlNode* TiAcceptedElement(TiFileKind kind, _xmlNode* root);

// The n-th element child of the name (any case), or null.
_xmlNode* TiFindChild(_xmlNode* parent, const char* name, int index = 0);
// The child, appended when missing.
_xmlNode* TiFindOrAddChild(_xmlNode* parent, const char* name);
int TiElementChildCount(_xmlNode* parent);
// The element child at a position, or null past the end.
_xmlNode* TiElementChildAt(_xmlNode* parent, int sequence);
// Position among the element children, or -1.
int TiElementPosition(_xmlNode* child);
// Moves node (unlinked, same document) to a position among parent's
// element children; a position not below the count (or negative) appends.
_xmlNode* TiInsertAtPosition(_xmlNode* parent, _xmlNode* node, int sequence);
// Replaces every child of the element by one CDATA section.
int TiSetCData(_xmlNode* element, const char* text);
Cy_XString TiGetText(_xmlNode* element);

// A new layout of a component's (or the form's) element: a direct "Layout"
// child below format 1.4, else inside "Layouts", created when missing.
_xmlNode* TiAppendLayout(_xmlNode* element);
// The form's "Style" of the url, compared without case, or null.
_xmlNode* TiFindStyle(_xmlNode* form, const char* url);

// A new file of the kind, written in the tables' order.
int TiMakeNewDocument(TiFileKind kind, Cy_XmlDoc& document);
