// The per-user profile lumetra.xml in the settings folder: one "key"
// element per application (attributes "id" and "jadl" name it; its other
// attributes are the application's settings, its children private profile
// values), one "settings" element of machine-wide values and one "common"
// element whose children are public profile values.
//
// Nothing keeps the file open between uses: a profile is loaded, used,
// saved and closed. Saves go through a new file renamed over the old one,
// so a crash mid-save leaves the previous profile whole.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/xml/Cy_XmlDoc.h"
#include "lumengine/xml/Cy_XmlNode.h"

namespace lumrt {

class LUMRT_API Cy_ProfileXml : public Cy_XmlDoc {
public:
    // The largest profile read; a bigger file is refused rather than read.
    static constexpr long kMaxProfileBytes = 16L << 20;

    Cy_ProfileXml() = default;
    ~Cy_ProfileXml() override = default;

    // Opens or creates the profile (settings folder + fileName) and selects
    // or appends the key element; 0 or -1.
    int Load(const Cy_XString& key, const Cy_XString& bootstrap, const Cy_XString& fileName);
    // The same on a profile at a full path.
    int LoadFile(const Cy_XString& key, const Cy_XString& bootstrap, const Cy_XString& path);
    // Parses a profile's bytes and selects or appends its elements as Load
    // does, reading and writing no file; 0 or -1.
    int LoadProfileBytes(const Cy_XString& key, const Cy_XString& bootstrap, const std::string& bytes);
    int Save();
    int Close();

    int GetPrivateSettingValue(const char16_t* name, Cy_XString& value) const;
    int SetPrivateSettingValue(const char16_t* name, const Cy_XString& value);
    int GetPublicSettingValue(const char16_t* name, Cy_XString& value) const;
    int SetPublicSettingValue(const char16_t* name, const Cy_XString& value);
    // Element paths split at "\" and "/" from the key element (private) or
    // the common element (public). Reading creates nothing.
    int GetPrivateProfileValue(const Cy_XString& path, Cy_XString& value) const;
    int SetPrivateProfileValue(const Cy_XString& path, const Cy_XString& value);
    int GetPublicProfileValue(const Cy_XString& path, Cy_XString& value) const;
    int SetPublicProfileValue(const Cy_XString& path, const Cy_XString& value);

    const Cy_XString& GetPath() const { return m_path; }
    Cy_XmlNode GetKeyNode() const { return m_key; }
    Cy_XmlNode GetSettingsNode() const { return m_settings; }
    Cy_XmlNode GetCommonNode() const { return m_common; }

private:
    int LoadPath(const Cy_XString& key, const Cy_XString& bootstrap);

    Cy_XString m_path;
    Cy_XmlNode m_key;
    Cy_XmlNode m_settings;
    Cy_XmlNode m_common;
};

}  // namespace lumrt
