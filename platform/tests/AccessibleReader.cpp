// The buses and the reader of the accessibility tests (see
// AccessibleReader.h). Every wait is bounded: the bus call by its time-out,
// the reader by its deadline, after which it is killed.
#include "AccessibleReader.h"

#include "platform/window/WinUser.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace atk_reader {

namespace {

int g_daemon = 0;
std::string g_python;

// Runs argv to its end and answers what it printed; empty when it could not
// be run or failed.
std::string RunQuietly(const std::vector<const char*>& argv)
{
    std::vector<gchar*> args;
    for (const char* arg : argv)
        args.push_back(const_cast<gchar*>(arg));
    args.push_back(nullptr);
    gchar* out = nullptr;
    gint status = 0;
    const bool ran = g_spawn_sync(nullptr, args.data(), nullptr,
                                  GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDERR_TO_DEV_NULL), nullptr, nullptr,
                                  &out, nullptr, &status, nullptr);
    std::string text = ran && out && g_spawn_check_wait_status(status, nullptr) ? out : "";
    g_free(out);
    return text;
}

// A python with pyatspi: the system's first (a user's own python often
// lacks the binding).
std::string FindPython()
{
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (RunQuietly({python, "-c", "import pyatspi; print(1)"}) == "1\n")
            return python;
    return {};
}

// org.a11y.Bus starts the accessibility bus on the first request.
std::string AccessibilityBus(const std::string& session)
{
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        session.c_str(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT
                             | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!connection)
        return {};
    GVariant* reply =
        g_dbus_connection_call_sync(connection, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    nullptr, G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, 10000, nullptr, nullptr);
    std::string address;
    if (reply) {
        const gchar* text = nullptr;
        g_variant_get(reply, "(&s)", &text);
        address = text ? text : "";
        g_variant_unref(reply);
    }
    g_object_unref(connection);
    return address;
}

// Serves the window's thread for about ms milliseconds.
void Serve(HWND hwnd, int ms)
{
    SetTimer(hwnd, 7, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < ms / 10 && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
        DispatchMessageW(&msg);
    KillTimer(hwnd, 7);
}

}  // namespace

std::string StartSession()
{
    if (g_daemon > 0)
        return {};
    if (!std::getenv("DISPLAY"))
        return "no display";
    if (access("/usr/libexec/at-spi-bus-launcher", X_OK) != 0 || access("/usr/libexec/at-spi2-registryd", X_OK) != 0)
        return "no at-spi2-core (at-spi-bus-launcher, at-spi2-registryd)";
    g_python = FindPython();
    if (g_python.empty())
        return "no python3 with pyatspi (python3-pyatspi)";
    const std::string daemon =
        RunQuietly({"dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"});
    const size_t split = daemon.find('\n');
    if (split == std::string::npos)
        return "no dbus-daemon";
    const std::string address = daemon.substr(0, split);
    g_daemon = std::atoi(daemon.c_str() + split + 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    // Named outright, so a stale bus another session left on the display
    // is not taken.
    const std::string bus = AccessibilityBus(address);
    if (bus.empty()) {
        EndSession();
        return "the accessibility bus did not start";
    }
    setenv("AT_SPI_BUS_ADDRESS", bus.c_str(), 1);
    unsetenv("NO_AT_BRIDGE");
    setenv("LUM_WINDOW_BACKEND", "gtk", 1);
    return {};
}

void EndSession()
{
    // The accessibility bus and its registry go with the session bus.
    if (g_daemon > 0)
        kill(g_daemon, SIGTERM);
    g_daemon = 0;
}

ReaderRun RunReader(HWND hwnd, const std::vector<std::string>& args, const std::function<void()>& whileListening)
{
    ReaderRun run;
    const std::string pid = std::to_string(getpid());
    std::vector<const gchar*> argv{g_python.c_str(), LUM_ATK_SCRIPT, pid.c_str()};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    GPid child = 0;
    gint out = -1;
    if (!g_spawn_async_with_pipes(nullptr, const_cast<gchar**>(argv.data()), nullptr,
                                  GSpawnFlags(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_SEARCH_PATH), nullptr, nullptr,
                                  &child, nullptr, &out, nullptr, nullptr)) {
        run.printed = "the reader could not start";
        return run;
    }
    fcntl(out, F_SETFL, fcntl(out, F_GETFL) | O_NONBLOCK);
    // The reader's calls are served while the thread waits for messages.
    const gint64 deadline = g_get_monotonic_time() + 40 * G_USEC_PER_SEC;
    while (!run.finished && g_get_monotonic_time() < deadline) {
        Serve(hwnd, 100);
        char chunk[4096];
        ssize_t got;
        while ((got = read(out, chunk, sizeof chunk)) > 0)
            run.printed.append(chunk, size_t(got));
        run.finished = got == 0;
        if (run.printed.find("listening\n") != std::string::npos)
            whileListening();
    }
    if (!run.finished)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    g_spawn_close_pid(child);
    close(out);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace atk_reader
