// The keyword tables the edit components share (Edit, MaskEdit, TextArea,
// and the edit parts of Combo and Calendar), and the unit table of the
// tab indent. The library exports them; the grid library imports six of
// them. The codes are those the edit context's property getters answer.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

// Word-wrap kinds of a TextArea; the text components name the same codes.
enum : uint32_t {
    CY_WORDWRAP_NONE = 16,
    CY_WORDWRAP_WORD = 32,
    CY_WORDWRAP_ENGLISH = 64,
    CY_WORDWRAP_BOTH = 128,
    CY_WORDWRAP_CHAR = 256,
};

// Length units of maxlength.
enum : uint32_t { CY_LENGTHUNIT_UTF16 = 0, CY_LENGTHUNIT_UTF8 = 1, CY_LENGTHUNIT_ASCII = 2 };

// The two kinds of mask a MaskEdit edits with.
enum : uint32_t { CY_MASKEDIT_NUMBER = 0, CY_MASKEDIT_STRING = 1 };

extern Cy_EnumInfo g_Enum_EditType;
extern Cy_EnumInfo g_Enum_CaretType;
extern Cy_StyledEnumInfo g_Enum_TextAreaWordWrapType;
extern Cy_StyledEnumInfo g_Enum_ImeModeType;
extern Cy_StyledEnumInfo g_Enum_UseImeType;
extern Cy_StyledEnumInfo g_Enum_InputModeType;
extern Cy_EnumInfo g_Enum_InputFilterType;
extern Cy_EnumInfo g_Enum_InputType;
extern Cy_StyledEnumInfo g_Enum_LengthUnit;
extern Cy_StyledEnumInfo g_Enum_MaskEditType;
extern Cy_StyledEnumInfo g_Enum_TrimType;
extern Cy_StyledEnumInfo g_Enum_ClipModeType;
extern Cy_StyledEnumInfo g_Enum_UpdateBindingValue;
extern Cy_StyledEnumInfo g_Enum_LimitByMask;
extern Cy_StyledEnumInfo g_Enum_UndoType;
// One unit, the blank: tabindentsize counts characters.
extern Cy_UnitInfo g_Unit_CharSize;
