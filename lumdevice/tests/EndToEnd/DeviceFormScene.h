// The scene of the end-to-end tests: a form holding one object of every
// device class a form may declare, and an onload script written from
// tables. The script attaches handlers that log each firing (object,
// event, the info's properties) and calls the requests, noting each
// request's answer; the tests read both logs back as text.
//
//   const std::string script = device_test::SceneScript(kListeners, kRequests);
//   app.Build(device_test::kSceneObjects, script, "onload=\"main_onload\"");
//   app.Call("events");   // "vibrator.onplay\nvibrator.onstop\n"
#pragma once

#include "tests/Support/DeviceApplication.h"

#include <cctype>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace device_test {

// One object of each class a form declares, under the ids the tables use.
// The service objects (file, database, HTTP, push) are not here: they
// have worker threads and roads of their own.
inline constexpr const char* kSceneObjects =
    "<Camera id=\"camera\"/>"
    "<Vibrator id=\"vibrator\"/>"
    "<Sound id=\"sound\"/>"
    "<Sms id=\"sms\"/>"
    "<PhoneUtil id=\"phone\"/>"
    "<AudioPlayer id=\"player\"/>"
    "<Geolocation id=\"geo\"/>"
    "<Acceleration id=\"accel\"/>"
    "<Network id=\"network\"/>"
    "<AudioRecorder id=\"recorder\"/>"
    "<ContactSet id=\"contacts\"/>"
    "<ImagePicker id=\"picker\"/>"
    "<ExternalAPI id=\"extapi\"/>";

// A handler the onload script attaches: the object's id, the event, and
// the script expressions over the info e (and the sender obj) that the
// log line records, each as " <expression>=<value>"; a field written
// "label:expression" records " <label>=<value>". answer, when given, is
// what the handler returns (a check event stops on false).
struct SceneListener {
    const char* id;
    const char* event;
    std::vector<const char*> fields;
    const char* answer = nullptr;
};

// A request the onload script makes, as a script expression; its answer
// is noted as "<expression>=<answer>", or "<expression>=thrown" when the
// call raised a script error (a wrong argument count, a non-zero code).
// The answers the test expects on a desktop and under "-MM" go with it;
// null for a call that ends the script.
struct SceneRequest {
    const char* expression;
    const char* desktop;
    const char* mobile;
};

// The label and the expression of a field.
inline std::pair<std::string, std::string> FieldParts(const std::string& field)
{
    size_t at = 0;
    while (at < field.size() && (std::isalnum(static_cast<unsigned char>(field[at])) || field[at] == '_'))
        ++at;
    if (at > 0 && at < field.size() && field[at] == ':')
        return {field.substr(0, at), field.substr(at + 1)};
    return {field, field};
}

// Escapes text for a script string in double quotes.
inline std::string ScriptString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The form's script: one handler per listener, main_onload attaching
// them and making the requests in order, events() and requestAnswers() reading
// the logs back. Each log line ends in a line feed.
inline std::string SceneScript(std::span<const SceneListener> listeners, std::span<const SceneRequest> requests)
{
    std::string script = "var log = \"\";\nvar answers = \"\";\n";
    std::string attach;
    for (size_t i = 0; i < listeners.size(); ++i) {
        const SceneListener& listener = listeners[i];
        const std::string handler = "on_" + std::to_string(i);
        const std::string label = std::string(listener.id) + "." + listener.event;
        script += "function " + handler + "(obj, e) {\n  var line = " + ScriptString(label) + ";\n";
        // A firing from another object than the one listened to shows.
        script += "  if (obj !== " + std::string(listener.id) + ") line += \" (sender \" + obj + \")\";\n";
        for (const char* field : listener.fields) {
            const auto [label, expression] = FieldParts(field);
            script += "  line += " + ScriptString(" " + label + "=") + " + (" + expression + ");\n";
        }
        script += "  log += line + \"\\n\";\n";
        if (listener.answer)
            script += "  return " + std::string(listener.answer) + ";\n";
        script += "}\n";
        attach += "  " + std::string(listener.id) + ".addEventHandler(" + ScriptString(listener.event) + ", " +
                  handler + ", this);\n";
    }
    script += "function main_onload(obj, e) {\n" + attach;
    for (const SceneRequest& request : requests)
        script += "  answers += " + ScriptString(std::string(request.expression) + "=") +
                  " + (function() { try { return \"\" + (" + request.expression +
                  "); } catch (x) { return \"thrown\"; } })() + \"\\n\";\n";
    script += "}\nfunction events() { return log; }\nfunction requestAnswers() { return answers; }\n";
    return script;
}

// The answers the requests should note, on a desktop or under "-MM".
inline std::string ExpectedAnswers(std::span<const SceneRequest> requests, bool mobile)
{
    std::string text;
    for (const SceneRequest& request : requests)
        if (const char* answer = mobile ? request.mobile : request.desktop)
            text += std::string(request.expression) + "=" + answer + "\n";
    return text;
}

// Lines joined, each ended by a line feed (how the logs read).
inline std::string Lines(std::span<const char* const> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\n";
    return text;
}

// The number of lines of a log.
inline size_t LineCount(const std::string& log)
{
    size_t count = 0;
    for (const char c : log)
        count += c == '\n';
    return count;
}

}  // namespace device_test
