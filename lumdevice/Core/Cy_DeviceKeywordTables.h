// The keyword and unit tables of the device classes' properties, built
// while the library loads. The seven keyword tables and four unit tables
// below are exported under their names for the design tools; the local
// database's open flags are this library's own. They are declared here,
// below the device families whose member rows name them, and defined with
// the class table in Module/.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"

#define CY_DEVICE_EXPORT __attribute__((visibility("default")))
// The library exports every symbol by default; this keeps one inside it.
#define CY_DEVICE_LOCAL __attribute__((visibility("hidden")))

// AudioRecorder channelconfig: "Mono" 1, "Stereo" 2.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_AudioConfig;
// AudioRecorder audioformat: "OGG" 1, "NB" 2, "WB" 3, "MP3" 4, "WAV" 5.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_AudioFormat;
// Camera encodingtype: "JPEG" 0, "PNG" 1.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_EncodingType;
// Camera gettype: "url" 0, "imagedata" 1.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_GetType;
// Geolocation sourcetype: "GPS" 1, "WPS" 2.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_GeoSourceType;
// Network availabletype: "NONE" 0, "3G" 1, "WIFI" 2.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_Availabletype;
// SmsMessage type: "unknown" 0, "send" 1, "receive" 2.
extern CY_DEVICE_EXPORT Cy_EnumInfo g_Enum_SmsType;

// One unit each, "undefined": AudioRecorder samplerate (8000 to 96000),
// Camera imagequality (0 to 100), Map viewmode and Map zoomlevel.
extern CY_DEVICE_EXPORT Cy_UnitInfo g_Unit_samplerate;
extern CY_DEVICE_EXPORT Cy_UnitInfo g_Unit_Quality;
extern CY_DEVICE_EXPORT Cy_UnitInfo g_Unit_Viemode;
extern CY_DEVICE_EXPORT Cy_UnitInfo g_Unit_Zoomlevel;

// LiteDBConnection openflag: "openReadWriteCreate" 6, "openReadWrite" 2;
// not exported (the library's own classes use it).
extern CY_DEVICE_LOCAL Cy_EnumInfo g_DeviceLiteDBOpenFlags;
