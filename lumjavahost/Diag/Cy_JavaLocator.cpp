// The Java runtime's location (Cy_JavaLocator.h).
#include "lumjavahost/Diag/Cy_JavaLocator.h"

#include "lumjavahost/Diag/RegValue.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The JDK JAVA_HOME names, else the system's default one.
std::string JdkHome()
{
    const char* named = std::getenv("JAVA_HOME");
    if (named && *named) {
        std::string home = named;
        while (home.size() > 1 && home.back() == '/')
            home.pop_back();
        return home;
    }
    return LUMJAVAHOST_DEFAULT_JDK;
}

// JAVA_VERSION="17.0.15" of the JDK's release file; empty without one.
std::string ReleaseVersion(const std::string& home)
{
    std::ifstream release(home + "/release");
    std::string line;
    while (std::getline(release, line)) {
        static const std::string key = "JAVA_VERSION=";
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// A value of the open key as text; empty when missing or not a text.
Cy_XString ReadText(CQDRegKey& key, const char* name, int& found)
{
    Cy_Variant value;
    found = ReadRegValue(key, name, value) && value.GetTag() == CY_VT_STRING ? 1 : 0;
    return found ? value.ToString() : Cy_XString("");
}

}  // namespace

int Cy_JavaLocator::GetCurrentVersion(Cy_XString& version)
{
    version = "";
    CQDRegKey key;
    if (key.Open(plat::HKEY_LOCAL_MACHINE, kRegistryKey, plat::KEY_READ)) {
        int found = 0;
        version = ReadText(key, "CurrentVersion", found);
        return found;
    }
    const std::string text = ReleaseVersion(JdkHome());
    version = Cy_XString(text.c_str(), static_cast<int>(text.size()));
    return text.empty() ? 0 : 1;
}

Cy_XString Cy_JavaLocator::CurrentVersion()
{
    Cy_XString version;
    GetCurrentVersion(version);
    return version;
}

int Cy_JavaLocator::Locate(const Cy_XString& version, Cy_XString& home, Cy_XString& runtimeLibrary)
{
    home = "";
    runtimeLibrary = "";
    CQDRegKey key;
    if (key.Open(plat::HKEY_LOCAL_MACHINE, kRegistryKey, plat::KEY_READ)) {
        Cy_XString subKey(kRegistryKey);
        subKey += "\\";
        subKey += version;
        if (!key.Open(plat::HKEY_LOCAL_MACHINE, subKey, plat::KEY_READ))
            return 0;
        int found = 0;
        home = ReadText(key, "JavaHome", found);
        runtimeLibrary = ReadText(key, "RuntimeLib", found);
        return 1;
    }
    const std::string jdk = JdkHome();
    if (ReleaseVersion(jdk) != version.GetString())
        return 0;
    home = Cy_XString(jdk.c_str(), static_cast<int>(jdk.size()));
    runtimeLibrary = home;
    runtimeLibrary += "/lib/server/libjvm.so";
    return 1;
}

Cy_XString Cy_JavaLocator::BridgePath(const Cy_XString& home)
{
    Cy_XString path(home);
    path += "/lib/libjawt.so";
    return path;
}
