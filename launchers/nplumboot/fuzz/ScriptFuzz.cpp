// Fuzzes what a page hands the launcher plug-in: the embed element's
// attributes, then property sets and gets and method calls on its script
// object with values of every variant type, through the plug-in's own
// entries and a browser as the tests play it; hunting for crashes,
// undefined behaviour and objects or memory the plug-in keeps. The
// commands that start programs, fetch or write files are left out.
//
// Input: attribute pairs up to a line feed ("name=value;..."), then records
// of [member, action, count, then per value: type, length, bytes].
#include "../tests/FakeBrowser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

// One run builds a page, makes a plug-in instance from the attribute line, asks it for its script
// object and turns the remaining bytes into calls on that object's class functions. The two
// function tables are filled once and serve later runs too, while the page, the instance and the
// values belong to a single run. Whatever was counted has to be given back before the end, because
// the run closes by checking the page's count of live objects and aborts the process when it is
// not zero.
extern "C" NPError NP_GetEntryPoints(NPPluginFuncs* functions);
extern "C" NPError NP_Initialize(NPNetscapeFuncs* browser);

namespace {

using namespace fake_browser;

// A record's first byte picks a name modulo the 20 entries, so byte 25 gives index 5, "key".
// Adding or moving names changes what saved inputs mean. "Launch" with a capital is not a method
// the plug-in knows, so it starts nothing.
const char* const kMembers[] = {"commthreadcount", "commthreadwaittime", "componentpath", "errorfile", "globalvalue",
                                "key",             "onlyone",            "splashimage",   "bjson",     "version",
                                "showiniterror",   "enginesetupkey",     "splashmessage", "error",     "usewininet",
                                "addWebInfo",      "isexistshortcut",    "getengineversion", "Launch", ""};

// Past the end Byte gives 0 instead of failing, so a record that is cut short still decodes; loops
// have to ask More to stop.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
};

// Takes the length and its bytes for each type, even void and null, so the next record starts at
// the right place. A string value points into texts, a deque because growing it at the end leaves
// earlier strings where they are.
NPVariant MakeValue(Reader& in, std::deque<std::string>& texts)
{
    NPVariant value {};
    const uint8_t type = in.Byte();
    const size_t length = in.Byte();
    std::string bytes;
    for (size_t i = 0; i < length; ++i)
        bytes += char(in.Byte());
    int64_t number = 0;
    // The eight added zeros give the copy enough to read when the payload is short or empty. On a
    // little-endian machine the bytes 05 01 become 261.
    std::memcpy(&number, (bytes + std::string(8, '\0')).data(), sizeof number);
    switch (type % 6) {
    case 0: value.type = NPVariantType_Void; break;
    case 1: value.type = NPVariantType_Null; break;
    case 2: value.type = NPVariantType_Bool; value.value.boolValue = number & 1; break;
    case 3: value.type = NPVariantType_Int32; value.value.intValue = int32_t(number); break;
    case 4: {
        double real = 0;
        // Copying the bits instead of converting the number lets the input reach infinities and
        // NaN.
        std::memcpy(&real, &number, sizeof real);
        value.type = NPVariantType_Double;
        value.value.doubleValue = real;
        break;
    }
    default: {
        const std::string& text = texts.emplace_back(bytes);
        value.type = NPVariantType_String;
        value.value.stringValue = {text.data(), uint32_t(text.size())};
        break;
    }
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NPNetscapeFuncs browser = BrowserTable();
    static NPPluginFuncs functions = [] {
        NPPluginFuncs table {};
        table.size = sizeof table;
        NP_Initialize(&browser);
        NP_GetEntryPoints(&table);
        return table;
    }();
    Page page;
    // Set before the first CreateObject, which counts an object only while there is a current
    // page.
    g_page = &page;
    page.window = static_cast<PageObject*>(CreateObject(nullptr, &g_pageClass));
    page.document = static_cast<PageObject*>(CreateObject(nullptr, &g_pageClass));
    page.window->document = page.document;
    page.document->texts["URL"] = "http://127.0.0.1:9/page/index.html";
    page.document->texts["cookie"] = "a=1";

    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t line = input.find('\n');
    std::vector<std::string> names, values;
    for (size_t start = 0; start < (line == std::string::npos ? input.size() : line);) {
        // A missing ';' gives npos, the largest value, so the minimum falls back to the end of the
        // line. "key=a;b" yields key with "a", then b with an empty value.
        const size_t end = std::min(input.find(';', start), line == std::string::npos ? input.size() : line);
        const std::string pair = input.substr(start, end - start);
        const size_t equals = pair.find('=');
        names.push_back(pair.substr(0, equals));
        values.push_back(equals == std::string::npos ? std::string() : pair.substr(equals + 1));
        start = end + 1;
        if (names.size() >= 32)
            break;
    }
    std::vector<char*> argn, argv;
    for (size_t i = 0; i < names.size(); ++i) {
        argn.push_back(names[i].data());
        argv.push_back(values[i].data());
    }
    NPP_t instance {nullptr, nullptr};
    char type[] = "application/lumetralauncher14-plugin";
    functions.newp(type, &instance, NP_EMBED, int16_t(argn.size()), argn.data(), argv.data(), nullptr);
    NPObject* object = nullptr;
    functions.getvalue(&instance, NPPVpluginScriptableNPObject, &object);

    // Without a line feed the reader starts at the end, so the input is attributes and no records.
    Reader in {data, size, line == std::string::npos ? size : line + 1};
    std::deque<std::string> texts;
    for (int calls = 0; object && in.More() && calls < 64; ++calls) {
        const NPIdentifier name = GetStringIdentifier(kMembers[in.Byte() % std::size(kMembers)]);
        const uint8_t action = in.Byte() % 3;
        const uint32_t count = in.Byte() % 5;
        std::vector<NPVariant> args;
        for (uint32_t i = 0; i < count; ++i)
            args.push_back(MakeValue(in, texts));
        NPVariant result {};
        // A set that came with no values has nothing to pass and falls through to invoke, as
        // action 2 does.
        if (action == 0 && count > 0)
            object->_class->setProperty(object, name, &args[0]);
        else if (action == 1)
            object->_class->getProperty(object, name, &result);
        else
            object->_class->invoke(object, name, args.data(), count, &result);
        ReleaseVariantValue(&result);
    }
    ReleaseObject(object);
    functions.destroy(&instance, nullptr);
    ReleaseObject(page.window);
    ReleaseObject(page.document);
    if (page.liveObjects != 0)
        std::abort();
    g_page = nullptr;
    return 0;
}
