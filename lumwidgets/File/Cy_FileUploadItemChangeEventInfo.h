// Cy_FileUploadItemChangeEventInfo: the script class
// "FileUploadItemChangeEventInfo", declared with the item event info it
// extends (Cy_FileUploadItemEventInfo.h).
#pragma once

#include "lumwidgets/File/Cy_FileUploadItemEventInfo.h"
