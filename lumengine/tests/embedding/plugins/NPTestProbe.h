// What the test plug-in saw of its host, and the answers the tests choose
// for it; the plug-in exports it as NPTest_Probe.
#pragma once

#include "platform/npapi/NPAPI.h"

#include <string>

struct NPTestProbe {
    int news = 0;
    int destroys = 0;
    int setWindows = 0;
    int nullWindows = 0;
    int writes = 0;
    int writeReadyZero = 0;  // tests set: NPP_WriteReady answers 0
    uint16_t streamType = NP_NORMAL;  // tests set: the type chosen
    std::string written;
    std::string fileName;
    std::string fileData;
    int16_t argc = 0;
    std::string args;  // "name=value;" pairs
    NPWindow lastWindow {};
    int paints = 0;
    int paintWidth = 0;
    int paintHeight = 0;
    void* paintDC = nullptr;
    NPNetscapeFuncs* browser = nullptr;
    NPP instance = nullptr;
    int32_t value = 7;
    uint16_t browserSize = 0;
    uint16_t browserVersion = 0;
};

using NPTestProbeFunc = NPTestProbe* (*)();
