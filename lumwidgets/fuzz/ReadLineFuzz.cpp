// Fuzzes the virtual file's readLine over random file contents and
// delimiters, hunting for reads past its buffers, hangs and leaks, and for
// lines that lose, repeat or reorder bytes. The first byte picks the
// delimiter and a charset; the rest is the file, written once per input
// into a documents folder on a memory file system. Every input reads n + 2
// lines of a file of n bytes (past its end too). It aborts when, under
// UTF-8 with the delimiter ";" and no mark, the first k + 1 lines (k the
// delimiters in the file) joined by ";" are not the file's text, or the
// call after them gives more than the empty text.
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"

#include "FuzzLaws.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using lum_fuzz_laws::Check;

struct Choice {
    const char* delimiter;  // null: the default
    const char* charset;    // null: none
};

constexpr Choice kChoices[] = {
    {nullptr, nullptr}, {"\n", nullptr}, {";", nullptr}, {"ab", nullptr},
    {"\xED\x95\x9C", nullptr}, {nullptr, "euc-kr"}, {"\n", "utf-8"}, {";", "utf-8"},
};

// The folder outlives every static, so the clean-up at exit can still name
// it.
const std::string& Folder()
{
    static const std::string* const folder = [] {
        std::string path = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
        path += "/lumreadline." + std::to_string(getpid());
        (void)mkdir(path.c_str(), 0700);
        setenv("XDG_DOCUMENTS_DIR", path.c_str(), 1);
        return new std::string(path);
    }();
    static const int cleanUp = std::atexit([] {
        (void)unlink((*folder + "/f.txt").c_str());
        (void)rmdir(folder->c_str());
    });
    (void)cleanUp;
    return *folder;
}

std::string Call(Cy_VirtualFile& file, const Choice& choice)
{
    Cy_Variant args[2];
    int argc = 0;
    if (choice.delimiter || choice.charset)
        args[argc++] = Cy_Variant(Cy_XString(choice.delimiter ? choice.delimiter : "\r\n"));
    if (choice.charset)
        args[argc++] = Cy_Variant(Cy_XString(choice.charset));
    Cy_Variant result;
    (void)file.CallMethod(Cy_XString("readLine"), args, argc, result);
    const Cy_XString text = result.ToString();
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const Choice& choice = kChoices[data[0] % (sizeof kChoices / sizeof kChoices[0])];
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    std::ofstream(Folder() + "/f.txt", std::ios::binary | std::ios::trunc) << content;

    Cy_ObjectPtrT<Cy_VirtualFile> file = new Cy_VirtualFile;
    Cy_Variant open[2] = {Cy_Variant(Cy_XString("f.txt")), Cy_Variant(int32_t(Cy_VirtualFile::kOpenRead))};
    Cy_Variant opened;
    (void)file->CallMethod(Cy_XString("open"), open, 2, opened);
    Check(opened.ToBoolean() == 1);

    const bool marked = content.rfind("\xEF\xBB\xBF", 0) == 0 || content.rfind("\xFF\xFE", 0) == 0;
    const bool joinable = choice.delimiter && std::string(choice.delimiter) == ";" && !marked &&
                          CyGetLocaleCP() == 65001;
    if (joinable) {
        const size_t pieces = size_t(std::count(content.begin(), content.end(), ';')) + 1;
        std::string joined;
        for (size_t i = 0; i < pieces; ++i)
            joined += (i ? ";" : "") + Call(*file, choice);
        std::string engine(content.size() * 3 / 2 + 1, '\0');
        engine.resize(size_t(CyUtf8ToXChars(engine.data(), content.data(), int(content.size()))));
        Check(joined == engine);
        Check(Call(*file, choice).empty());
    } else {
        for (size_t i = 0; i < content.size() + 2; ++i)
            (void)Call(*file, choice);
    }
    return 0;
}
