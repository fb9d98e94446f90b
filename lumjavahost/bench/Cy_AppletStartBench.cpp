// What starting an applet through the host costs over the java launcher
// starting the same applet class: both start a virtual machine, so each
// round is a fresh process.
//
//   host    this program again with "--child": a control over a bare
//           component prepares the runtime (stub archives, locator,
//           libjvm, the virtual machine), loads applets.Clock from the
//           test classes with its stub and frame, embeds and starts it;
//           the process ends once the frame is showing
//   java    the JDK's java with the same options the host gives its
//           machine where they matter (-Xrs, the module limit, the JNI
//           and class logging) running
//           applets.ShowMain: the Clock applet in an undecorated frame of
//           the same size, started and shown, then the process ends
//
// Rounds alternate between the sides after one untimed round of each.
// Checked every round: the child ends with 0 (frame shown). Printed: min
// and median milliseconds from spawn to exit and the difference of the
// medians. Needs an X display and the compiled test applets (those of the
// test build, named by LUMJAVAHOST_TEST_CLASSES).
//
//   lumjavahost_cy_appletstartbench [rounds]
#include "Cy_BenchKit.h"

#include "../tests/Support/AppletVM.h"

#include "lumjavahost/Control/Cy_AppletLife.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

int RunChild()
{
    applet_test::AppletVM vm;
    if (!vm.Start("applets.Clock.class").empty())
        return 2;
    JNIEnv* env = vm.Env();
    jobject url = Cy_AppletLife::NewUrl(env, vm.control->m_strCodeBaseUrl);
    jobject loader = vm.control->ObtainClassLoader(env, url);
    Cy_AppletRefs refs;
    if (!loader || Cy_AppletLife::LoadAppletClass(env, loader, Cy_XString("applets.Clock"), 1, 0, refs) != 1)
        return 3;
    Cy_AppletPlacement placement;
    placement.width = 120;
    placement.height = 80;
    if (Cy_AppletLife::AttachAppletFrame(env, vm.control->m_strCodeBaseUrl, nullptr, 1, placement, refs) != 1 ||
        Cy_AppletLife::StartApplet(env, refs) != 1)
        return 4;
    jmethodID showing = env->GetMethodID(env->GetObjectClass(refs.frame), "isShowing", "()Z");
    while (env->CallBooleanMethod(refs.frame, showing) != JNI_TRUE)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The machine is not torn down: the launcher's side ends with exit too.
    std::_Exit(0);
}

double Spawn(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int status = -1;
    const double ms = cy_bench::Millis([&] {
        pid_t child = 0;
        if (posix_spawn(&child, args[0], nullptr, nullptr, args.data(), environ) != 0)
            cy_bench::Fail("spawn");
        if (waitpid(child, &status, 0) != child)
            cy_bench::Fail("wait");
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        cy_bench::Fail(argv[0].c_str(), WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--child")
        return RunChild();
    if (!std::getenv("DISPLAY")) {
        std::printf("no display: nothing measured\n");
        return 0;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        cy_bench::Fail("own path");
    const std::vector<std::string> host = {self, "--child"};
    // The host's machine logs JNI and class loading (-verbose); the
    // launcher gets the same, or the difference would be the logging's.
    const std::vector<std::string> java = {"/usr/lib/jvm/default-java/bin/java",
                                           "-Xrs",
                                           "--limit-modules=java.se",
                                           "-verbose:jni",
                                           "-verbose:class",
                                           "-cp",
                                           applet_test::AppletVM::Classes(),
                                           "applets.ShowMain"};
    (void)Spawn(host);
    (void)Spawn(java);
    cy_bench::Samples ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours.values.push_back(Spawn(host));
            theirs.values.push_back(Spawn(java));
        } else {
            theirs.values.push_back(Spawn(java));
            ours.values.push_back(Spawn(host));
        }
    }
    std::printf("start to shown, %d rounds each (ms)\n", rounds);
    std::printf("  host   min %8.1f  median %8.1f\n", ours.Min(), ours.Median());
    std::printf("  java   min %8.1f  median %8.1f\n", theirs.Min(), theirs.Median());
    std::printf("  host adds %.1f ms at the median\n", ours.Median() - theirs.Median());
    return 0;
}
