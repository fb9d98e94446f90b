// Messages, resources and configuration helpers of the design model: the
// IDE's messages and confirmations, worded here and shown by the installed
// prompter (TiPrompter.h), default data files and templates read out of
// resources, and settings read from its configuration XML.
//
// Texts of string ids come from the application's string table, which the
// prompter reads; without an application the boxes that need one show
// nothing and answer their "not shown" value. Templates are filled by the
// typed formatter: a placeholder without an argument prints nothing.
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <initializer_list>

class Cy_Buffer;
class Cy_XmlDoc;
class Cy_XmlNode;

using TiFormatArgs = std::initializer_list<Cy_FmtArg>;

int MsgBox(HWND owner, const CString& text, const char16_t* caption, UINT style);
int MsgBox(const CString& text, const char16_t* caption, UINT style);
void MsgBox(int stringId, TiFormatArgs args = {});
int ResourceMsgBox(const char16_t* caption, UINT style, int stringId, TiFormatArgs args = {});
int ConfirmMsgBox(UINT style, int stringId, TiFormatArgs args = {});
int ConfirmMsgBox(UINT style, const CString& format, TiFormatArgs args = {});
void MsgListBox(const CString& text, const Cy_XStrArray& list, const char16_t* caption, UINT style);
void MsgBox_MFC(int stringId, TiFormatArgs args = {});

int LoadResourceString(int id, CString& text);
int LoadResourceXml(int id, Cy_XmlDoc& document);
int LoadResourceXml(const char* path, int id, Cy_Buffer* buffer, int force);
int LoadJThemeTemplate(int id, const char* path);

void SET_CONFIG_ITEM_INT(Cy_XmlNode& element, const char* name, int32_t& value, int32_t defaultValue);
void SET_CONFIG_ITEM_STR(Cy_XmlNode& element, const char* name, Cy_XString& value, const char16_t* defaultValue);

bool EditStringValue(CString& value, const CString& title);
bool EditStringValue(const char* title, Cy_XString& value);
