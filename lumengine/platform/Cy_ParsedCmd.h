// The runtime's start-up settings: the command line parsed into one
// record, merged with the per-key profile and written back to it.
//
// Options are separate tokens, each followed by one value token, matched
// whole and without case. Values may be quoted (single or double quotes)
// and then hold blanks.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_ProfileXml;

class LUMRT_API Cy_ParsedCmd {
public:
    static constexpr int32_t kNoGeometry = -9999;

    Cy_ParsedCmd() = default;
    ~Cy_ParsedCmd() = default;

    // Always 1.
    int ParseCommandLineWithOption(const Cy_XString& commandLine);
    // The same reading of items already split (a program's arguments, whose
    // values keep their blanks and quotes as given); always 1.
    int ParseItems(const std::vector<Cy_XString>& items);
    // Whether the option (as ParseItems matches it) takes a path or an
    // address as its value.
    static bool TakesPath(const Cy_XString& option);
    // 1 when both key and bootstrap URL are set.
    int IsValid() const { return !m_key.IsEmpty() && !m_bootstrapUrl.IsEmpty() ? 1 : 0; }
    int IsRunTime() const { return m_ideWindow == 0 ? 1 : 0; }
    int GetMobileMode() const { return m_mobileMode; }
    // 0 when the component and cache folders exist afterwards, else -1.
    int UpdateSettingFromProfileXml(Cy_ProfileXml* profile);
    // 0, or -1 at the first attribute that cannot be set.
    int UpdateSettingToProfileXml(Cy_ProfileXml* profile);
    // Hands the global value over through a file in the cache folder; 1
    // when there was nothing to hand over or it was recorded, else 0.
    int WriteGlobalValue(Cy_ProfileXml& profile);

    // The record, in the order the hosts fill it.
    Cy_XString m_key;
    Cy_XString m_appDefUrl;
    Cy_XString m_bootstrapUrl;
    Cy_XString m_componentPath;
    Cy_XString m_componentJSPath;
    Cy_XString m_frameworkJSPath;
    Cy_XString m_pjPath;
    Cy_XString m_splashImage;
    int32_t m_left = kNoGeometry;
    int32_t m_top = kNoGeometry;
    int32_t m_width = kNoGeometry;
    int32_t m_height = kNoGeometry;
    int32_t m_commThreadCount = 0;
    int32_t m_commThreadWaitTime = -1;  // milliseconds
    int32_t m_onlyOne = -1;
    int32_t m_debuggerEnabled = 0;
    int32_t m_debuggerPort = -1;
    Cy_XString m_cachePath;
    Cy_XString m_errFile;
    intptr_t m_ideWindow = 0;  // a window handle: pointer-sized
    int32_t m_quickViewMode = 0;
    Cy_XString m_quickViewFormUrl;
    Cy_XString m_globalValueFile;
    Cy_XString m_loadingImage;
    int32_t m_runTime = 1;
    Cy_XString m_globalValue;
    int32_t m_showInitError = 1;
    int32_t m_mobileMode = 0;
    int32_t m_ct = 60;
    Cy_XString m_so;
    Cy_XString m_currentScreenId;
    Cy_XString m_splashMessage;
};

// The base library's readers as the command line and the profile use
// them: booleans "true"/"false" (any case) and numbers; numbers in decimal
// (radix 10) or as C writes them (radix 0: 0x hexadecimal, leading 0
// octal), cut to 32 bits at the ends of the range.
LUMRT_API int32_t CyCmdStrToBoolean(const Cy_XString& text);
LUMRT_API int64_t CyCmdStrToLong(const Cy_XString& text, int radix);

}  // namespace lumrt
