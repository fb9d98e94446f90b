// The host face's errors: the engine's reports sorted into the kinds a host
// tells apart, and each worded in English for the user who reads it, from
// what the report was about (the arguments its catalogue text was filled
// with, the file and line of a script's). The catalogue's own text, in the
// catalogue's language, goes along for the record.
#include "PlatformLib/Host/Cy_HostState_p.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace lumhost {
namespace {

// The kinds of the catalogue's codes a host tells apart. Codes without the
// failure bit are warnings and notes.
ErrorKind KindOfCode(int32_t code)
{
    const uint32_t value = uint32_t(code);
    if (code == 0 || (value & 0xFF000000u) == 0x85000000u)
        return ErrorKind::ScriptError;
    if ((value & 0x80000000u) == 0)
        return ErrorKind::None;
    switch (value) {
    case 0x80010013u:  // no class of that name
    case 0x80010015u:  // no component information for the class
    case 0x8001001Eu:  // a placeholder class could not make its instance
    case 0x80010033u:  // a component module did not load
        return ErrorKind::MissingClass;
    case 0x80010006u:  // a malformed or unusable address
    case 0x80010016u:  // an address that names no file
    case 0x80010008u:  // refused: not the application's host nor a trusted one
    case 0x80010037u:  // an address without a protocol
        return ErrorKind::Refused;
    case uint32_t(kEssentialLoadFailed):  // noted by the host for the definition, its type definition, a form
    case 0x80010023u:                     // the definition has no Application element
    case 0x80010012u:                     // a form whose root is not FDL
    case 0x80010026u:                     // a document did not parse
        return ErrorKind::NotFound;
    case 0x8001001Bu:  // a load failed: which load decides (see the load observer), not the report
    case 0x8001002Cu:  // a load was stopped: the same
        return ErrorKind::None;
    default:
        // The HTTP statuses' codes, as for a failed load.
        return value >= 0x8001003Bu && value <= 0x8001004Eu ? ErrorKind::None : ErrorKind::Failed;
    }
}

// The text on one line: a parser's message may end its lines anywhere;
// every run of white space that holds a line break becomes one space, and
// the ends are trimmed.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t end = text.find_first_not_of(" \t\r\n", i);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > i) {
            const std::string run = text.substr(i, stop - i);
            if (run.find_first_of("\r\n") == std::string::npos)
                out += run;
            else if (!out.empty() && end != std::string::npos)
                out += ' ';
            i = stop;
            continue;
        }
        out += text[i++];
    }
    const size_t first = out.find_first_not_of(" \t");
    const size_t last = out.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
}

// "(why)" after a text, or nothing when there is no why.
std::string Aside(const std::string& why)
{
    return why.empty() ? std::string() : " (" + why + ")";
}

// The line for a code whose report names what failed in its arguments;
// empty when the report lacks them.
std::string Worded(const ReportedError& e, const std::string& definitionUrl)
{
    const auto arg = [&](size_t i) { return i < e.args.size() ? OneLine(e.args[i]) : std::string(); };
    const std::string first = arg(0);
    if (first.empty())
        return std::string();
    switch (uint32_t(e.code)) {
    case 0x80010033u:
        // The module first, then (for hosts) the class it was to provide.
        return arg(1).empty() ? "a class of module " + first + " (module not found)"
                              : arg(1) + " (module " + first + " not found)";
    case 0x80010013u: return first + " (no module provides the class)";
    case 0x80010015u: return first + " (the type definition gives no component for the class)";
    case 0x8001001Eu: return first + " (the class could not make its instance)";
    case 0x80010006u: return "the address " + first + " is malformed or cannot be used";
    case 0x80010008u:
        // A load that went out and came back empty names where it went.
        if (!arg(2).empty())
            return "the file " + first + " (" + arg(2) + ") is missing or could not be read";
        return "the address " + first + " is neither the application's host nor a trusted one";
    case 0x80010037u: return "the address " + first + " names no protocol";
    case 0x80010016u:
        return "the address " + first +
               " names no file (a relative address without a service prefix, or a .. above its root)";
    case 0x80010023u: return "the application definition " + definitionUrl + " has no " + first + " element";
    case 0x80010026u: {
        const std::string what = (first == definitionUrl ? "the application definition " : "the document ") + first;
        // A reader's limit is no fault of the text's form.
        if (arg(1).find("the reader's limit") != std::string::npos)
            return what + " is more than the XML reader takes" + Aside(arg(1));
        return what + " is not well-formed XML" + Aside(arg(1));
    }
    case 0x80010012u:
        if (arg(1).empty())
            return "the " + first + " element is missing";
        return "the form " + arg(1) + " is not a form definition (its root element is " + arg(2) + ", not " + first +
               ", line " + arg(3) + ")";
    case 0x80010018u: return "the " + first + " element could not be loaded" + Aside(arg(1));
    default: return std::string();
    }
}

}  // namespace

std::string StatusWhy(int status)
{
    const char* what = nullptr;
    switch (status) {
    case 408:  // the transport's own when a transfer ran past its time
    case 12002: what = "timed out"; break;
    case 12007: what = "the server's name did not resolve"; break;
    case 12029: what = "connection refused: the server did not answer"; break;
    case 12030: what = "the connection was aborted"; break;
    case 12031: what = "the connection was reset"; break;
    case 12042: what = "a redirect from https to http was refused"; break;
    case 12152: what = "the server's answer is not HTTP"; break;
    case 12156: what = "the redirect failed"; break;
    case 12037:
    case 12038:
    case 12045:
    case 12055:
    case 12057:
    case 12157:
    case 12170: what = "the secure connection failed (the server's certificate)"; break;
    default: break;
    }
    return "status " + std::to_string(status) + (what ? std::string(": ") + what : std::string());
}

std::string LoadEndWhy(const Application::State& state, int status)
{
    if (status == 0 && state.openLimitMs >= 0 && std::chrono::steady_clock::now() >= state.openDeadline) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", std::round(state.openLimitMs / 100.0) / 10);
        return std::string("no answer within ") + seconds + " s";
    }
    return StatusWhy(status);
}

Error WordError(const ReportedError& reported, const std::string& definitionUrl)
{
    ErrorKind kind = KindOfCode(reported.code);
    if (uint32_t(reported.code) == 0x80010008u && reported.args.size() > 2 && !reported.args[2].empty())
        kind = ErrorKind::NotFound;
    // Sent and failed: a load that did not come, not a refusal.
    if (uint32_t(reported.code) == 0x80010008u && reported.loadStatus >= 0 && !reported.args.empty())
        return {ErrorKind::NotFound,
                OneLine("the file " + reported.args[0] + " did not load (" + StatusWhy(reported.loadStatus) + ")"),
                OneLine(reported.text), reported.code};
    if (kind == ErrorKind::None)
        return {};
    if (reported.own)
        return {kind, OneLine(reported.text), std::string(), 0};
    std::string text = Worded(reported, definitionUrl);
    if (text.empty() && kind == ErrorKind::ScriptError) {
        // Where the script failed; its own words follow for the record.
        text = reported.file.empty() ? "in a script of the application" : reported.file;
        if (reported.line > 0)
            text += " line " + std::to_string(reported.line);
    }
    if (text.empty()) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", unsigned(reported.code));
        text = std::string("the engine reported error ") + code;
    }
    return {kind, OneLine(text), OneLine(reported.text), reported.code};
}

}  // namespace lumhost
