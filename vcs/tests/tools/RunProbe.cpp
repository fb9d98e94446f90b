// A program the run tests start. Its first argument says what it does:
//   interleave  writes "o1" to its output, "e1" to its error, "o2", "e2",
//               each with its own write, so the order they land in shows
//   across      4095 bytes of "a", then U+20AC (three bytes) across offset
//               4096, then "b"
//   late        "early", a pause of 250 ms, then "late" as its last act
//   prompt      "Password: " on its terminal, reads a line from it, then
//               prints the line's length and "rest"
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void Put(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote <= 0)
            return;
        done += size_t(wrote);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "interleave") {
        Put(1, "o1");
        Put(2, "e1");
        Put(1, "o2");
        Put(2, "e2");
        return 0;
    }
    if (mode == "across") {
        Put(1, std::string(4095, 'a') + "\xE2\x82\xAC" + "b");
        return 0;
    }
    if (mode == "late") {
        Put(1, "early");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        Put(1, "late");
        return 0;
    }
    if (mode == "prompt") {
        const int tty = ::open("/dev/tty", O_RDWR);
        if (tty < 0)
            return 2;
        Put(tty, "Password: ");
        std::string line;
        char c = 0;
        while (::read(tty, &c, 1) == 1 && c != '\n')
            line += c;
        Put(1, "got " + std::to_string(line.size()) + "\nrest\n");
        return line == "s3cret pass" ? 0 : 3;
    }
    return 1;
}
