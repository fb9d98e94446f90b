// Hunts for crashes, hangs and wrong counts in the search over file bytes
// from outside: lines of any length, invalid UTF-8, markers anywhere. The
// input is searched as a form in a service folder, a script and a plain
// file, with and without case and whole words; every hit line the pane
// gets must name the file, and the closing count must equal the answer.
#include "FuzzScratch.h"

#include "lumide/find/FindSearch.h"

#include <cstdlib>
#include <string>

namespace {

class CountingPane : public lumide::find::FindOutput {
public:
    explicit CountingPane(std::string prefix) : m_prefix(std::move(prefix)) {}
    void AddLine(std::string_view line) override
    {
        if (line.rfind("Find ", 0) == 0) {
            if (line.rfind(m_prefix, 0) != 0)
                std::abort();
            ++hits;
        }
        last.assign(line);
    }
    int hits = 0;
    std::string last;

private:
    std::string m_prefix;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the text searched for; the rest is the file.
    static const char16_t* const kTexts[] = {u"foo", u"Script", u"]]>", u"caf\u00e9", u"<![CDATA[", u"a"};
    if (size == 0)
        return 0;
    const char16_t* text = kTexts[data[0] % std::size(kTexts)];
    for (const char* name : {"f.jfdl", "s.jjs", "t.txt"}) {
        const std::string path = lumide_fuzz::WriteInput(name, data + 1, size - 1);
        for (int flags = 0; flags < 4; ++flags) {
            CountingPane pane("Find " + path + "(");
            FindSearch search(pane, [](const std::string&) { return true; });
            const int hits = search.FindInFiles({path}, text, flags & 1, flags & 2);
            if (hits != pane.hits || pane.last != std::to_string(hits) + " occurrence(s) have been found.")
                std::abort();
        }
    }
    return 0;
}
