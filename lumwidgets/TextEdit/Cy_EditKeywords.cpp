// The shared keyword tables of the edit components, built by their static
// constructors while the library loads, in the order below (the container
// bases' tables come before them), and only read afterwards.
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"

Cy_EnumInfo g_Enum_EditType(2, "normal", 0, 0, "image", 1, 0);
Cy_EnumInfo g_Enum_CaretType(1, "normal", 0, 0);
Cy_StyledEnumInfo g_Enum_TextAreaWordWrapType(5, "none", 16, 0, "word", 32, 0, "english", 64, 0, "both", 128, 0,
                                              "char", 256, 0);
Cy_StyledEnumInfo g_Enum_ImeModeType(9, "none", 0, 0, "alpha", 2, 0, "alpha,full", 3, 0, "hangul", 4, 0, "hangul,full",
                                     5, 0, "katakana", 6, 0, "katakana,full", 7, 0, "hiragana", 8, 0, "direct", 9, 0);
Cy_StyledEnumInfo g_Enum_UseImeType(4, "global", 0, 0, "local", 1, 0, "local,keep", 2, 0, "none", 3, 0);
Cy_StyledEnumInfo g_Enum_InputModeType(3, "normal", 0, 0, "upper", 1, 0, "lower", 2, 0);
Cy_EnumInfo g_Enum_InputFilterType(8, "none", 0, 0, "dot", 16, 0, "comma", 32, 0, "sign", 64, 0, "symbol", 256, 0,
                                   "digit", 512, 0, "alpha", 1024, 0, "space", 2048, 0);
Cy_EnumInfo g_Enum_InputType(12, "normal", 0, 0, "number", 4096, 0, "english", 8192, 0, "full", 32768, 0, "half",
                             16384, 0, "dot", 16, 0, "comma", 32, 0, "sign", 64, 0, "symbol", 256, 0, "digit", 512, 0,
                             "alpha", 1024, 0, "space", 2048, 0);
Cy_StyledEnumInfo g_Enum_LengthUnit(3, "utf16", 0, 0, "utf8", 1, 0, "ascii", 2, 0);
Cy_StyledEnumInfo g_Enum_MaskEditType(2, "number", 0, 0, "string", 1, 0);
Cy_StyledEnumInfo g_Enum_TrimType(4, "none", 0, 0, "left", 1, 0, "right", 2, 0, "both", 3, 0);
Cy_StyledEnumInfo g_Enum_ClipModeType(2, "includespace", 0, 0, "excludespace", 1, 0);
Cy_StyledEnumInfo g_Enum_UpdateBindingValue(2, "default", 0, 0, "nosetvalue", 1, 0);
Cy_StyledEnumInfo g_Enum_LimitByMask(4, "none", 0, 0, "integer", 1, 0, "decimal", 2, 0, "both", 3, 0);
Cy_StyledEnumInfo g_Enum_UndoType(2, "word", 1, 0, "char", 0, 0);
Cy_UnitInfo g_Unit_CharSize(1, " ", 0.0, 100.0, 0.0, 0);
