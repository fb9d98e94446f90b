// The device library's class table: 74 rows over 73 classes (the camera
// answers to "CameraUtil" and "Camera"), and the five exports over it.
// Status 4 on the first row and 17 on every other; groups 0 (objects
// scripts create), 2 (event infos), 6 (the map component) and 13 (objects
// the others hand out).
#include "lumdevice/Audio/Cy_AudioPlayer.h"
#include "lumdevice/Audio/Cy_AudioRecord.h"
#include "lumdevice/Camera/Cy_CameraUtil.h"
#include "lumdevice/Camera/Cy_ImagePicker.h"
#include "lumdevice/Contacts/Cy_Contact.h"
#include "lumdevice/Contacts/Cy_ContactAddress.h"
#include "lumdevice/Contacts/Cy_ContactField.h"
#include "lumdevice/Contacts/Cy_ContactIM.h"
#include "lumdevice/Contacts/Cy_ContactOrganization.h"
#include "lumdevice/Contacts/Cy_ContactPhoto.h"
#include "lumdevice/Contacts/Cy_ContactSet.h"
#include "lumdevice/EventInfo/Cy_AccelerationEventInfos.h"
#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"
#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"
#include "lumdevice/EventInfo/Cy_CameraEventInfos.h"
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"
#include "lumdevice/EventInfo/Cy_ExternalAPIEventInfos.h"
#include "lumdevice/EventInfo/Cy_GeolocationEventInfos.h"
#include "lumdevice/EventInfo/Cy_ImagePickerEventInfos.h"
#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"
#include "lumdevice/EventInfo/Cy_MapEventInfos.h"
#include "lumdevice/EventInfo/Cy_NetworkEventInfos.h"
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"
#include "lumdevice/EventInfo/Cy_SoundEventInfos.h"
#include "lumdevice/EventInfo/Cy_TyrseEventInfos.h"
#include "lumdevice/EventInfo/Cy_UltraLiteEventInfos.h"
#include "lumdevice/EventInfo/Cy_VibrationEventInfos.h"
#include "lumdevice/File/Cy_AsyncVFile.h"
#include "lumdevice/Geolocation/Cy_ExternalAPI.h"
#include "lumdevice/Geolocation/Cy_Geolocation.h"
#include "lumdevice/Http/Cy_AsyncHttpObject.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameter.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameters.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBStatement.h"
#include "lumdevice/Map/Cy_Map.h"
#include "lumdevice/Map/Cy_MapMarker.h"
#include "lumdevice/Map/Cy_MapPolygon.h"
#include "lumdevice/Map/Cy_MapPolyline.h"
#include "lumdevice/Messaging/Cy_PhoneUtil.h"
#include "lumdevice/Messaging/Cy_Sms.h"
#include "lumdevice/Messaging/Cy_SmsMessage.h"
#include "lumdevice/Output/Cy_Sound.h"
#include "lumdevice/Output/Cy_Vibration.h"
#include "lumdevice/Push/Cy_AsyncTyrse.h"
#include "lumdevice/EventInfo/Cy_AsyncTyrseCommandControl.h"
#include "lumdevice/Push/Cy_AsyncTyrseCommandControls.h"
#include "lumdevice/Sensor/Cy_Acceleration.h"
#include "lumdevice/Sensor/Cy_Network.h"

#include "lumbase/object/Cy_InnerClassTable.h"

#include <array>

namespace {

constexpr std::array kDeviceClassRows = {
    CY_INNER_CLASS_ROW("CameraUtil", Cy_CameraUtil, 4, 0),
    CY_INNER_CLASS_ROW("Camera", Cy_CameraUtil, 17, 0),
    CY_INNER_CLASS_ROW("CameraEventInfo", Cy_CameraEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("CameraErrorEventInfo", Cy_CameraErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("CameraCaptureEventInfo", Cy_CameraCaptureEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Vibrator", Cy_Vibration, 17, 0),
    CY_INNER_CLASS_ROW("VibratorEventInfo", Cy_VibrationEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("VibratorErrorEventInfo", Cy_VibrationErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Sound", Cy_Sound, 17, 0),
    CY_INNER_CLASS_ROW("SoundEventInfo", Cy_SoundEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("SoundErrorEventInfo", Cy_SoundErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Sms", Cy_Sms, 17, 0),
    CY_INNER_CLASS_ROW("SmsEventInfo", Cy_SmsEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("SmsErrorEventInfo", Cy_SmsErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("SmsMessageListEventInfo", Cy_SmsMessageListEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("SmsMessage", Cy_SmsMessage, 17, 13),
    CY_INNER_CLASS_ROW("PhoneUtil", Cy_PhoneUtil, 17, 0),
    CY_INNER_CLASS_ROW("AudioPlayer", Cy_AudioPlayer, 17, 0),
    CY_INNER_CLASS_ROW("AudioEventInfo", Cy_AudioEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AudioErrorEventInfo", Cy_AudioErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Geolocation", Cy_Geolocation, 17, 0),
    CY_INNER_CLASS_ROW("GeolocationEventInfo", Cy_GeolocationEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("GeolocationErrorEventInfo", Cy_GeolocationErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Acceleration", Cy_Acceleration, 17, 0),
    CY_INNER_CLASS_ROW("AccelerationEventInfo", Cy_AccelerationEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AccelerationErrorEventInfo", Cy_AccelerationErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Network", Cy_Network, 17, 0),
    CY_INNER_CLASS_ROW("NetworkEventInfo", Cy_NetworkEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("NetworkErrorEventInfo", Cy_NetworkErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AudioRecorder", Cy_AudioRecord, 17, 0),
    CY_INNER_CLASS_ROW("ContactSet", Cy_ContactSet, 17, 0),
    CY_INNER_CLASS_ROW("ContactSetEventInfo", Cy_ContactSetEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("ContactSetErrorEventInfo", Cy_ContactSetErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Contact", Cy_Contact, 17, 13),
    CY_INNER_CLASS_ROW("ContactField", Cy_ContactField, 17, 13),
    CY_INNER_CLASS_ROW("ContactAddress", Cy_ContactAddress, 17, 13),
    CY_INNER_CLASS_ROW("ContactOrganization", Cy_ContactOrganization, 17, 13),
    CY_INNER_CLASS_ROW("ContactPhoto", Cy_ContactPhoto, 17, 13),
    CY_INNER_CLASS_ROW("ContactIM", Cy_ContactIM, 17, 13),
    CY_INNER_CLASS_ROW("ImagePicker", Cy_ImagePicker, 17, 0),
    CY_INNER_CLASS_ROW("ImagePickerEventInfo", Cy_ImagePickerEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("ImagePickerErrorEventInfo", Cy_ImagePickerErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncVFile", Cy_AsyncVFile, 17, 0),
    CY_INNER_CLASS_ROW("AsyncVFileEventInfo", Cy_AsyncVFileEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncVFileErrorEventInfo", Cy_AsyncVFileErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("LiteDBConnection", Cy_AsyncLiteDBConnection, 17, 0),
    CY_INNER_CLASS_ROW("LiteDBStatement", Cy_AsyncLiteDBStatement, 17, 0),
    CY_INNER_CLASS_ROW("AsyncLiteDBParameters", Cy_AsyncLiteDBParameters, 17, 13),
    CY_INNER_CLASS_ROW("LiteDBParameter", Cy_AsyncLiteDBParameter, 17, 13),
    CY_INNER_CLASS_ROW("LiteDBEventInfo", Cy_AsyncLiteDBEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("LiteDBErrorEventInfo", Cy_AsyncLiteDBErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("ExternalAPI", Cy_ExternalAPI, 17, 0),
    CY_INNER_CLASS_ROW("ExternalAPIEventInfo", Cy_ExternalAPIEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("ExternalAPIErrorEventInfo", Cy_ExternalAPIErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Map", Cy_Map, 17, 6),
    CY_INNER_CLASS_ROW("MapMarker", Cy_MapMarker, 17, 13),
    CY_INNER_CLASS_ROW("MapPolyline", Cy_MapPolyline, 17, 13),
    CY_INNER_CLASS_ROW("MapPolygon", Cy_MapPolygon, 17, 13),
    CY_INNER_CLASS_ROW("MapEventInfo", Cy_MapEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("MapChangeEventInfo", Cy_MapChangeEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("MapErrorEventInfo", Cy_MapErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("MapClickEventInfo", Cy_MapClickEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("MapDragEventInfo", Cy_MapDragEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncHttpObject", Cy_AsyncHttpObject, 17, 0),
    CY_INNER_CLASS_ROW("AsyncHttpObjectEventInfo", Cy_AsyncHttpObjectEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncHttpObjectErrorEventInfo", Cy_AsyncHttpObjectErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncUltraLiteEventInfo", Cy_AsyncUltraLiteEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncUltraLiteSyncEventInfo", Cy_AsyncUltraLiteSyncEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("AsyncUltraLiteErrorEventInfo", Cy_AsyncUltraLiteErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("Tyrse", Cy_AsyncTyrse, 17, 0),
    CY_INNER_CLASS_ROW("TyrseEventInfo", Cy_AsyncTyrseEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("TyrseErrorEventInfo", Cy_AsyncTyrseErrorEventInfo, 17, 2),
    CY_INNER_CLASS_ROW("TyrseCommandControl", Cy_AsyncTyrseCommandControl, 17, 13),
    CY_INNER_CLASS_ROW("TyrseCommandControls", Cy_AsyncTyrseCommandControls, 17, 13),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kDeviceClassRows)
