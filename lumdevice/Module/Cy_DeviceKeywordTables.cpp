// The device classes' keyword and unit tables.
#include "lumdevice/Core/Cy_DeviceKeywordTables.h"

Cy_EnumInfo g_Enum_AudioConfig(2, "Mono", 1, 0, "Stereo", 2, 0);
Cy_EnumInfo g_Enum_AudioFormat(5, "OGG", 1, 0, "NB", 2, 0, "WB", 3, 0, "MP3", 4, 0, "WAV", 5, 0);
Cy_EnumInfo g_Enum_EncodingType(2, "JPEG", 0, 0, "PNG", 1, 0);
Cy_EnumInfo g_Enum_GetType(2, "url", 0, 0, "imagedata", 1, 0);
Cy_EnumInfo g_Enum_GeoSourceType(2, "GPS", 1, 0, "WPS", 2, 0);
Cy_EnumInfo g_Enum_Availabletype(3, "NONE", 0, 0, "3G", 1, 0, "WIFI", 2, 0);
Cy_EnumInfo g_Enum_SmsType(3, "unknown", 0, 0, "send", 1, 0, "receive", 2, 0);

Cy_UnitInfo g_Unit_samplerate(1, "undefined", 8000.0, 96000.0, 0.0, 0);
Cy_UnitInfo g_Unit_Quality(1, "undefined", 0.0, 100.0, 0.0, 0);
// The map's two units carry no limits of their own.
Cy_UnitInfo g_Unit_Viemode(1, "undefined", 0.0, 0.0, 0.0, 0);
Cy_UnitInfo g_Unit_Zoomlevel(1, "undefined", 0.0, 0.0, 0.0, 0);

Cy_EnumInfo g_DeviceLiteDBOpenFlags(2, "openReadWriteCreate", 6, 0, "openReadWrite", 2, 0);
