// ProxyPeer: writes a proxy's configuration into its folder, starts it and
// waits, within bounds, until its port accepts connections.
#include "tests/Cy_TestProxyPeers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace lumtest {

namespace {

void Replace(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

bool ProxyPeer::StartTinyproxy(const TinyproxyOptions& options, std::string& why)
{
    const std::string tinyproxy = FindProgram("tinyproxy");
    if (tinyproxy.empty()) {
        why = "tinyproxy is not installed";
        return false;
    }
    std::string config =
        "Port @PORT@\n"
        "Listen 127.0.0.1\n"
        "Timeout 30\n"
        "MaxClients 20\n"
        "Allow 127.0.0.1\n"
        "LogLevel Info\n"
        "LogFile \"@DIR@/proxy.log\"\n";
    if (!options.basicUser.empty())
        config += "BasicAuth " + options.basicUser + " " + options.basicPassword + "\n";
    return Start({tinyproxy, "-d", "-c", "@DIR@/proxy.conf"}, "proxy.conf", config, why);
}

bool ProxyPeer::StartSquidNtlm(const std::string& password, std::string& why)
{
    const std::string squid = FindProgram("squid");
    // The helper runs as squid's user, who may not reach an interpreter
    // under another user's home: the system's one comes first.
    const std::string python = access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : FindProgram("python3");
    if (squid.empty() || python.empty()) {
        why = "squid or python3 is not installed";
        return false;
    }
    // Squid started as root runs itself and its helpers as its own user,
    // which must read the helper and write the logs here.
    chmod(m_dir.Path().c_str(), 0777);
    const std::string helper = m_dir.File("ntlm_test_auth.py");
    std::error_code ec;
    std::filesystem::copy_file(std::string(LUMNET_PEER_DIR) + "/ntlm_test_auth.py", helper, ec);
    if (ec) {
        why = "cannot copy the NTLM helper: " + ec.message();
        return false;
    }
    chmod(helper.c_str(), 0755);
    const std::string config =
        "http_port 127.0.0.1:@PORT@\n"
        "pid_filename none\n"
        "cache_log @DIR@/cache.log\n"
        "access_log stdio:@DIR@/access.log\n"
        "cache deny all\n"
        "cache_mem 8 MB\n"
        "coredump_dir @DIR@\n"
        "shutdown_lifetime 0 seconds\n"
        "auth_param ntlm program " +
        python + " " + helper + " " + password +
        " @DIR@/proxy.log\n"
        "auth_param ntlm children 2\n"
        "auth_param ntlm keep_alive on\n"
        "acl authed proxy_auth REQUIRED\n"
        "http_access allow localhost authed\n"
        "http_access deny all\n";
    return Start({squid, "-N", "-f", "@DIR@/proxy.conf"}, "proxy.conf", config, why);
}

bool ProxyPeer::Start(const std::vector<std::string>& argv, const std::string& configName,
                      const std::string& config, std::string& why)
{
    if (m_dir.Path().empty()) {
        why = "cannot make a temporary folder";
        return false;
    }
    // A peer started as root may drop to its own user, which must still
    // write its logs here.
    chmod(m_dir.Path().c_str(), 0777);
    // The port may be taken between choosing and binding: a few tries.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = FreeLoopbackPort();
        std::string text = config;
        Replace(text, "@PORT@", std::to_string(port));
        Replace(text, "@DIR@", m_dir.Path());
        m_dir.Write(configName, text);
        std::vector<std::string> command = argv;
        for (std::string& argument : command)
            Replace(argument, "@DIR@", m_dir.Path());
        if (port > 0 && m_process.Start(command, m_dir.File("output.log")) && m_process.WaitForPort(port)) {
            m_port = port;
            return true;
        }
        m_process.Stop();
    }
    why = argv[0] + " did not start: " + m_dir.Read("output.log") + Log();
    return false;
}

std::string ProxyPeer::Log() const
{
    return m_dir.Read("proxy.log") + m_dir.Read("access.log") + m_dir.Read("cache.log");
}

}  // namespace lumtest
