// A stand-in for the runtime program in the launch tests: it keeps what a
// launch hands the runtime and nothing more. Into the folder named by
// LUM_FAKE_LUMETRA_RECORD it copies its own /proc/self/cmdline, the profile
// (XDG_DATA_HOME/lumetra/14/lumetra.xml) and the global-value file the
// profile's key element names (the key is the argument after -K), and then
// writes "done", so a test waits for that file and never for a clock.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    const std::string partial = path + ".part";
    std::ofstream(partial, std::ios::binary) << bytes;
    std::rename(partial.c_str(), path.c_str());
}

// The globalvalue attribute of the key element whose id is key; the
// launcher writes id first and no quote inside a value the tests give.
std::string GlobalValueFile(const std::string& profile, const std::string& key)
{
    const std::string opening = "<key id=\"" + key + "\"";
    for (size_t at = profile.find(opening); at != std::string::npos; at = profile.find(opening, at + 1)) {
        const size_t end = profile.find('>', at);
        const size_t found = profile.find(" globalvalue=\"", at);
        if (found == std::string::npos || found > end)
            continue;
        const size_t start = found + std::strlen(" globalvalue=\"");
        return profile.substr(start, profile.find('"', start) - start);
    }
    return std::string();
}

}  // namespace

int main(int argc, char** argv)
{
    const char* record = std::getenv("LUM_FAKE_LUMETRA_RECORD");
    const char* data = std::getenv("XDG_DATA_HOME");
    if (!record || !data)
        return 2;
    const std::string folder = std::string(record) + "/";
    std::string key;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-K") == 0)
            key = argv[i + 1];
    const std::string settings = std::string(data) + "/lumetra/14/";
    const std::string profile = ReadAll(settings + "lumetra.xml");
    WriteAll(folder + "cmdline", ReadAll("/proc/self/cmdline"));
    WriteAll(folder + "profile", profile);
    const std::string name = GlobalValueFile(profile, key);
    if (!name.empty())
        WriteAll(folder + "globalvalue", ReadAll(settings + "Cache/" + name));
    WriteAll(folder + "done", "");
    return 0;
}
