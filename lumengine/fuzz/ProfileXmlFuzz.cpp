// Hunts for crashes, leaks and lost profiles in the profile's load, merge
// and write-back: the first part of each input is a profile, the second a
// command line and a profile value path. Whatever the input, a profile
// that loaded must save into bytes that load again with the same key
// element; nothing is written to disk per input.
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_ProfileXml.h"

#include "fuzz/FuzzText_p.h"

#include <libxml/parser.h>

#include <cstdlib>
#include <string>

namespace {

void Quiet(void*, const char*, ...) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The merge asks for the default folders once; keep them out of home.
    setenv("XDG_DATA_HOME", "/tmp/lumengine-fuzz-profile", 1);
    xmlSetGenericErrorFunc(nullptr, Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    const fuzz::TwoParts parts = fuzz::Split(data, size);
    const std::string line = parts.second.substr(0, parts.second.find('\n'));
    const std::string path = parts.second.find('\n') == std::string::npos ? std::string("a/b")
                                                                          : parts.second.substr(parts.second.find('\n') + 1);
    Cy_ParsedCmd cmd;
    cmd.ParseCommandLineWithOption(fuzz::Utf8Text(line));
    Cy_ProfileXml profile;
    if (profile.LoadProfileBytes(cmd.m_key, cmd.m_bootstrapUrl, parts.first) != 0)
        return 0;
    (void)cmd.UpdateSettingFromProfileXml(&profile);
    (void)cmd.UpdateSettingToProfileXml(&profile);
    (void)profile.SetPrivateProfileValue(fuzz::Utf8Text(path), fuzz::Utf8Text(line));
    (void)profile.SetPrivateSettingValue(fuzz::Utf8Text(path).GetString(), fuzz::Utf8Text(line));
    Cy_XString value;
    (void)profile.GetPrivateProfileValue(fuzz::Utf8Text(path), value);
    Cy_XmlNode(profile.GetRootNode()).SetName("lumetra");
    std::string saved;
    if (!profile.SaveXML(saved, "utf-8", 1))
        std::abort();
    Cy_ProfileXml again;
    if (again.LoadProfileBytes(cmd.m_key, cmd.m_bootstrapUrl, saved) != 0)
        std::abort();
    const char* id = again.GetKeyNode().GetAttrStr("id");
    const char* before = profile.GetKeyNode().GetAttrStr("id");
    if (!id || !before || std::string(id) != before)
        std::abort();
    return 0;
}
