// Form-definition XML helpers: attribute and child chores with the IDE's
// rules for empty values, the search for a component's element inside a
// form definition, layout elements in the two structures form definitions
// have used (direct "Layout" children before format 1.4, one "Layouts"
// holder from 1.4 on), and the tests that tell the two apart.
//
// A tab page's element sits in its tab's "Tabpages" element (a "Contents"
// element is read too). Elements are libxml2 nodes that belong to a document owned elsewhere.
// Walks over a whole subtree stop at kMaxFdlDepth levels and fail there:
// a definition nested deeper is no form anyone drew.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>

struct _xmlNode;
class Cy_Buffer;
class Cy_Object;
class Cy_XmlDoc;
class Cy_XmlNode;
class CTiObject;

inline constexpr int kMaxFdlDepth = 256;

int XmlNode_AddAttrStr(_xmlNode* element, const char* name, const char* value);
int XmlNode_SetAttrStr(_xmlNode* element, const char* name, const char* value);
int XmlNode_DelAttrStr(_xmlNode* element, const char* name);
int GetNodeIndex(Cy_XmlNode* parent, _xmlNode* child);
_xmlNode* XmlNode_SafeInsertAndGetChild(_xmlNode* element, int index, const char* name);
int SaveDOM(Cy_XmlDoc* document, Cy_XString& text);
// SaveDOM's text laid out as previous, the bytes of the file the document
// was read from: what no edit touched keeps that file's own text, and what
// comes back as earlier (the file an editing session started from) had it
// takes earlier's (CyXml_SaveKeepingLayout). Without previous, or when it
// cannot serve, SaveDOM's text.
int SaveDOM(Cy_XmlDoc* document, const Cy_Buffer& previous, const std::string& earlier, Cy_XString& text);

// Whether the object is a tab page: asked by the class name the engine
// registers the tab page under, so that the model needs no widget class.
bool IsTabpageObject(const Cy_Object* object);

_xmlNode* FindComponentNodeInChildList(Cy_Object* object, _xmlNode* container);
_xmlNode* FindParentComponentNode(Cy_Object* object, _xmlNode* form, bool create);
_xmlNode* FindComponentParentNode(Cy_Object* object, _xmlNode* form, bool create);

_xmlNode* GetChildLayoutNode(_xmlNode* element, int index);
_xmlNode* AppendLayoutNode(_xmlNode* element, int direct);
_xmlNode* AppendLayoutNode(CTiObject* object);
int RemoveLayoutNode(CTiObject* object, _xmlNode* layout);

int CheckFDL_Befroe_1_4(_xmlNode* element);
int CheckFDL_After_1_4(_xmlNode* element);

// Upgrades of the OS and device list file to its versions 1.2 and 1.3
// from the library's templates (HTML resources 437 and 500): 1, or 0 when
// the template is missing, empty, not XML or lacks a section (the sections
// replaced before it stay).
inline constexpr int kTiDeviceTemplate_1_2 = 437;
inline constexpr int kTiDeviceTemplate_1_3 = 500;
int Validate_Os_Device_VersionUP_1_2(Cy_XmlNode& root);
int Validate_Os_Device_VersionUP_1_3(Cy_XmlNode& root);

// The "version" of the FDL root above an element as a number, 0 when it
// has none: below 1.4 layouts sit directly under their container.
double GetFdlVersion(_xmlNode* element);
