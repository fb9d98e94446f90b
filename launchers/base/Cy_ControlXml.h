// Cy_ControlXml: the writer of the per-key profile lumetra.xml, which the
// runtime reads when it starts. One "settings" element of machine-wide
// values and one "key" element per application (attributes "id" and
// "jadl", the key and the bootstrap) under the root "lumetra":
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <lumetra>
//     <settings commthreadcount="4"/>
//     <key id="demo" jadl="http://h/start.json" splashmessage="default"/>
//   </lumetra>
//
// A write sets the launcher's attributes on its own key element and keeps
// every other element and attribute of the file (other keys, the runtime's
// own values). The file is read under the own-file checks and up to
// kMaxProfileBytes. A file that does not parse (or cannot be read as ours)
// is moved aside as lumetra.xml.bad, the one kept, and a new profile holds
// only this key; a file with another root is left alone and the write
// fails.
//
// WriteXmlFile writes what every launcher file looks like on disk: the
// byte-order mark, the UTF-8 text and one zero byte, through a new file
// renamed over the old one, so a reader sees the old file or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Cy_QJLauncherBase;
struct _xmlNode;

class Cy_ControlXml {
public:
    inline static constexpr size_t kMaxProfileBytes = 16u << 20;
    // UpdateProfileText's answer for bytes that do not parse.
    inline static constexpr int32_t kNotParsed = 2;

    explicit Cy_ControlXml(const Cy_QJLauncherBase& launcher) : m_launcher(launcher) {}

    // S_OK, E_FAIL (no document could be made, or another root) or 1 (the
    // file could not be written).
    int32_t CreateProfile(const std::string& path) const;
    int32_t UpdateProfile(const std::string& path) const;
    // The update of a profile's bytes, reading and writing no file: S_OK
    // with the new text, E_FAIL for another root, kNotParsed.
    int32_t UpdateProfileText(const std::string& bytes, std::string& text) const;

    // The first "key" element from firstChild on whose "id" and "jadl" are
    // the launcher's key and bootstrap, byte for byte; null when none.
    _xmlNode* FindKeyElement(_xmlNode* firstChild) const;
    void SetKeyAttributes(_xmlNode* keyElement, _xmlNode* settingsElement) const;

private:
    const Cy_QJLauncherBase& m_launcher;
};

// 0 written, 1 not (nothing changed). A folder that refuses the write is
// given one more try after a second.
int WriteXmlFile(const std::string& text, const std::string& path);
