// The script the editor's benchmarks load: about 5 MB of script text over
// more than 100,000 lines, the same bytes on every run and for every side
// (the peer loads them from the file lumcodeedit_bench_script writes). It
// mixes what a lexer meets in a real file: functions with keywords,
// numbers, strings of both quotes, regular expressions, line and block
// comments (some over several lines), doc comments and a non-ASCII text
// now and then. The keystroke the benchmarks type lands at the start of
// kBenchEditLine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace codeedit_bench {

inline constexpr int32_t kBenchEditLine = 50000;
inline constexpr size_t kBenchScriptBytes = 5u << 20;

inline std::string MakeBenchScript(size_t bytes = kBenchScriptBytes)
{
    std::string script;
    script.reserve(bytes + 4096);
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int block = 0; script.size() < bytes; ++block) {
        const std::string n = std::to_string(block);
        script += "/**\n * Handler " + n + ": keeps the form's fields in step.\n */\n";
        script += "function onChange" + n + "(obj, e)\n{\n";
        script += "    var total" + n + " = " + std::to_string(next()) + " + 0x" + std::to_string(next() % 4096) +
                  " * 1.5e3;\n";
        script += "    if (obj.value == \"field" + n + "\" || e.key == 'k') {\n";
        script += "        this.ds1.setColumn(" + std::to_string(next() % 100) + ", \"name\", total" + n +
                  "); // keep the row\n";
        script += "    } else {\n";
        script += "        var re = /^[a-z]+" + std::to_string(next() % 10) + "$/i;\n";
        script += "        trace(re.test(obj.text) ? \"\xEC\x98\xA4\xEB\xA5\x98\" : 'ok');\n";
        script += "    }\n";
        if (next() % 4 == 0)
            script += "    /* disabled:\n    obj.redraw();\n    */\n";
        script += "    return total" + n + ";\n}\n\n";
    }
    return script;
}

} // namespace codeedit_bench
