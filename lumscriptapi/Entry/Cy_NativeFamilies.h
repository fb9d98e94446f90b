// The bodies of the families of natives that this build has, each family
// defined in its own source beside Entry/ and bound by Entry's binders.
#pragma once

#include "lumscriptapi/Conventions/Cy_NativeArgs.h"

namespace lumrt {

// Window handles (WindowHandleNatives.cpp).
void CyNative_createWindowHandle(const Cy_NativeArgs& args);
void CyNative_createModalWindowHandle(const Cy_NativeArgs& args);
void CyNative_createModalAsyncWindowHandle(const Cy_NativeArgs& args);
void CyNative_createPopupWindowHandle(const Cy_NativeArgs& args);
void CyNative_closeWindowHandle(const Cy_NativeArgs& args);
void CyNative_isWindowHandlePrepared(const Cy_NativeArgs& args);
void CyNative_getWindowFromWindowHandle(const Cy_NativeArgs& args);
void CyNative_getWindowHandleScreenLeft(const Cy_NativeArgs& args);
void CyNative_getWindowHandleScreenTop(const Cy_NativeArgs& args);
void CyNative_getWindowHandleOuterWidth(const Cy_NativeArgs& args);
void CyNative_getWindowHandleOuterHeight(const Cy_NativeArgs& args);
void CyNative_getWindowHandleClientWidth(const Cy_NativeArgs& args);
void CyNative_getWindowHandleClientHeight(const Cy_NativeArgs& args);
void CyNative_setWindowHandleArea(const Cy_NativeArgs& args);
void CyNative_setWindowHandlePos(const Cy_NativeArgs& args);
void CyNative_setWindowHandleSize(const Cy_NativeArgs& args);
void CyNative_setWindowHandleZoom(const Cy_NativeArgs& args);
void CyNative_setWindowHandleVisible(const Cy_NativeArgs& args);
void CyNative_setWindowHandleEnable(const Cy_NativeArgs& args);
void CyNative_setWindowHandleFocus(const Cy_NativeArgs& args);
void CyNative_setWindowHandleStatus(const Cy_NativeArgs& args);
void CyNative_refreshDirtyRect(const Cy_NativeArgs& args);
void CyNative_showQuickviewMenu(const Cy_NativeArgs& args);
void CyNative_setSystemMenuResizable(const Cy_NativeArgs& args);
void CyNative_procSysCommand(const Cy_NativeArgs& args);
void CyNative_setWindowHandleLock(const Cy_NativeArgs& args);
void CyNative_setWindowHandleBorder(const Cy_NativeArgs& args);
void CyNative_setWindowHandleText(const Cy_NativeArgs& args);
void CyNative_setWindowHandleIcon(const Cy_NativeArgs& args);
void CyNative_showEditContextMenu(const Cy_NativeArgs& args);
void CyNative_checkWindowHandleActive(const Cy_NativeArgs& args);

// XML DOM (XmlDomNatives.cpp).
void CyNative_parseXMLDocument(const Cy_NativeArgs& args);
void CyNative_documentToXml(const Cy_NativeArgs& args);
void CyNative_getLastXmlError(const Cy_NativeArgs& args);
void CyNative_encodeXml(const Cy_NativeArgs& args);
void CyNative_decodeXml(const Cy_NativeArgs& args);
void CyNative_xmlGetNodeType(const Cy_NativeArgs& args);
void CyNative_xmlGetNodeName(const Cy_NativeArgs& args);
void CyNative_xmlGetNodeValue(const Cy_NativeArgs& args);
void CyNative_xmlSetNodeValue(const Cy_NativeArgs& args);
void CyNative_xmlGetChildNodes(const Cy_NativeArgs& args);
void CyNative_xmlGetFirstNode(const Cy_NativeArgs& args);
void CyNative_xmlGetLastChildNode(const Cy_NativeArgs& args);
void CyNative_xmlGetNextSiblingNode(const Cy_NativeArgs& args);
void CyNative_xmlGetPrevSiblingNode(const Cy_NativeArgs& args);
void CyNative_xmlGetParentNode(const Cy_NativeArgs& args);
void CyNative_xmlGetDocType(const Cy_NativeArgs& args);
void CyNative_xmlGetDocumentElement(const Cy_NativeArgs& args);
void CyNative_xmlGetDocumentURI(const Cy_NativeArgs& args);
void CyNative_xmlGetElementsByTagName(const Cy_NativeArgs& args);
void CyNative_xmlHasChildNodes(const Cy_NativeArgs& args);
void CyNative_xmlGetNamespaceURI(const Cy_NativeArgs& args);
void CyNative_xmlSetNamespaceURI(const Cy_NativeArgs& args);
void CyNative_xmlGetPrefix(const Cy_NativeArgs& args);
void CyNative_xmlSetPrefix(const Cy_NativeArgs& args);
void CyNative_xmlLookupNamespaceURI(const Cy_NativeArgs& args);
void CyNative_xmlLookupPrefix(const Cy_NativeArgs& args);
void CyNative_xmlAppendChild(const Cy_NativeArgs& args);
void CyNative_xmlCloneNode(const Cy_NativeArgs& args);
void CyNative_xmlInsertBefore(const Cy_NativeArgs& args);
void CyNative_xmlRemoveChild(const Cy_NativeArgs& args);
void CyNative_xmlReplaceChild(const Cy_NativeArgs& args);
void CyNative_xmlHasAttributes(const Cy_NativeArgs& args);
void CyNative_xmlGetAttributes(const Cy_NativeArgs& args);
void CyNative_xmlGetAttribute(const Cy_NativeArgs& args);
void CyNative_xmlHasAttribute(const Cy_NativeArgs& args);
void CyNative_xmlRemoveAttribute(const Cy_NativeArgs& args);
void CyNative_xmlRemoveAttributeNode(const Cy_NativeArgs& args);
void CyNative_xmlSetAttribute(const Cy_NativeArgs& args);
void CyNative_xmlSetAttributeNode(const Cy_NativeArgs& args);
void CyNative_xmlGetContentsLength(const Cy_NativeArgs& args);
void CyNative_xmlAppendContentsData(const Cy_NativeArgs& args);
void CyNative_xmlDeleteContentsData(const Cy_NativeArgs& args);
void CyNative_xmlInsertContentsData(const Cy_NativeArgs& args);
void CyNative_xmlReplaceContentsData(const Cy_NativeArgs& args);
void CyNative_xmlSplitContentsText(const Cy_NativeArgs& args);
void CyNative_xmlCreateAttribute(const Cy_NativeArgs& args);
void CyNative_xmlCreateCDATASection(const Cy_NativeArgs& args);
void CyNative_xmlCreateComment(const Cy_NativeArgs& args);
void CyNative_xmlCreateElement(const Cy_NativeArgs& args);
void CyNative_xmlCreateTextNode(const Cy_NativeArgs& args);

}  // namespace lumrt
