// Cy_ParsedCmd: the runtime's command line turned into settings, completed
// from the per-user profile "lumetra.xml" and from defaults, and the
// profile's reader and writer.
//
// A launcher starts the runtime with options and keeps the profile; both
// are outside interfaces. Settings are filled in this order, each step only
// where the earlier ones left a gap (left and top excepted, which the
// profile's key element always replaces):
//   1. the command line (ParseCommandLineWithOption);
//   2. the profile: the "key" element of this application, then the shared
//      "settings" element (LoadSettingXML);
//   3. the defaults and the engine's folders (SetDefaultSetting).
//
// The profile file lives in the application data folder under
// lumetra\lumetra\14\. Every change to it is made under an advisory lock
// on a lock file beside it and lands by renaming a complete temporary file
// (mode 0600) over it, so a reader never sees half a profile; a profile
// that does not parse is moved aside to "lumetra.xml.bad" and never written
// over.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_XmlNode;

class Cy_ParsedCmd {
public:
    Cy_ParsedCmd();
    ~Cy_ParsedCmd();
    Cy_ParsedCmd(const Cy_ParsedCmd&) = delete;
    Cy_ParsedCmd& operator=(const Cy_ParsedCmd&) = delete;

    // Parses the line, completes it from the profile, applies the defaults
    // and hands the component folder to the process's search path; always
    // 1. An empty line changes nothing.
    int32_t ParseCommandLineWithOption(const Cy_XString& commandLine);
    // Completes the settings from the profile. 0; -1 when the profile was
    // missing (a new one is written), unreadable, not XML, or when writing
    // the key element of a new application failed.
    [[nodiscard]] int32_t LoadSettingXML();
    // The value of one attribute of this application's key element (empty
    // when the element lacks it); 0, or -1 when there is no such element or
    // no readable profile.
    int32_t LoadSettingXMLValue(const char* attribute, Cy_XString& out) const;
    // Fills what is still unset with defaults and creates the component,
    // cache and per-key cache folders; -1 when a folder could not be made.
    int32_t SetDefaultSetting();
    // 1 when both the key and the application definition URL are set.
    int32_t IsValid() const;
    // 1 unless a log-viewer window handle was given.
    int32_t IsRunTime() const;
    // The profile this object would write: a "settings" element and this
    // application's "key" element. 0, or -1 when the document could not be
    // made.
    [[nodiscard]] int32_t WriteSettingXMLToBuffer(Cy_XString& out) const;
    // Writes that profile to path as UTF-8 (temporary file, then rename);
    // 0, or -1 when not every byte reached the file.
    [[nodiscard]] int32_t WriteSettingXML(const Cy_XString& path) const;
    // The splitter of ParseCommandLineWithOption. A non-empty source starts
    // a new line. Quotes (" and ', one shared toggle) group blanks and are
    // dropped; an unquoted blank ends the token. 1 when a token ended at a
    // blank or a non-empty one ended at the end of the line, else 0.
    int32_t NextToken(const Cy_XString& source, Cy_XString& token);

    // The profile's path: the application data folder and
    // lumetra\lumetra\14\lumetra.xml.
    static Cy_XString GetSettingXMLPath();

    const Cy_XString& GetKey() const { return m_key; }
    const Cy_XString& GetJADL() const { return m_jadl; }
    const Cy_XString& GetComponentPath() const { return m_componentPath; }
    const Cy_XString& GetSplashImage() const { return m_splashImage; }
    int32_t GetLeft() const { return m_left; }
    int32_t GetTop() const { return m_top; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    const Cy_XString& GetDValue() const { return m_dValue; }
    int32_t GetCommThreadCount() const { return m_commThreadCount; }
    // Milliseconds; -1 unset.
    int32_t GetCommThreadWaitTime() const { return m_commThreadWaitTime; }
    // -1 unset, 0 or 1.
    int32_t GetOnlyOne() const { return m_onlyOne; }
    void SetOnlyOne(int32_t onlyOne) { m_onlyOne = onlyOne; }
    const Cy_XString& GetCacheDir() const { return m_cacheDir; }
    const Cy_XString& GetErrFile() const { return m_errFile; }
    int32_t GetLogviewerHandle() const { return m_logviewerHandle; }
    int32_t GetQuickViewMode() const { return m_quickViewMode; }
    const Cy_XString& GetGlobalValue() const { return m_globalValue; }
    const Cy_XString& GetLoadingImage() const { return m_loadingImage; }
    // 1 before parsing; after it 1 with a log-viewer window handle, else -1.
    int32_t GetRuntimeFlag() const { return m_runtimeFlag; }
    const Cy_XString& GetVValue() const { return m_vValue; }
    int32_t GetShowInitError() const { return m_showInitError; }
    int32_t GetCTValue() const { return m_ctValue; }
    int32_t GetUseWinInet() const { return m_useWinInet; }
    const Cy_XString& GetSOValue() const { return m_soValue; }
    const Cy_XString& GetSCRValue() const { return m_scrValue; }
    const Cy_XString& GetSplashMessage() const { return m_splashMessage; }
    // The number of kept tokens halved (program path included); 0 before
    // parsing.
    int32_t GetOptionCount() const { return m_optionCount; }

    // The process-wide mobile-device flag that -MM sets.
    static int32_t IsMobileDevice();
    static void SetMobileDevice(int32_t flag);

private:
    // One option pair; unknown options are ignored.
    void ApplyOption(const Cy_XString& option, const Cy_XString& value);
    // The attributes of the matching key element, or (settingsOnly) those
    // of the shared settings element that it may carry.
    void ApplyProfileAttributes(const Cy_XmlNode& node, bool settingsOnly);

    Cy_XString m_key;
    Cy_XString m_jadl;
    Cy_XString m_componentPath;
    Cy_XString m_splashImage;
    int32_t m_left = -9999;
    int32_t m_top = -9999;
    int32_t m_width = -9999;
    int32_t m_height = -9999;
    Cy_XString m_dValue;
    int32_t m_commThreadCount = 0;
    int32_t m_commThreadWaitTime = -1;
    int32_t m_onlyOne = -1;
    Cy_XString m_cacheDir;
    Cy_XString m_errFile;
    int32_t m_logviewerHandle = 0;
    int32_t m_quickViewMode = 0;
    Cy_XString m_globalValue;
    Cy_XString m_line;
    Cy_XString m_loadingImage;
    int32_t m_runtimeFlag = 1;
    Cy_XString m_vValue;
    int32_t m_showInitError = 1;
    int32_t m_ctValue = 60;
    int32_t m_useWinInet = 1;
    Cy_XString m_soValue;
    Cy_XString m_scrValue;
    Cy_XString m_splashMessage;
    int32_t m_splitPosition = 0;
    int32_t m_optionCount = 0;
};
