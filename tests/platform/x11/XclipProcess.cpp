/*
 * Drives the xclip command for the clipboard tests. XclipSet passes the text through a temporary
 * file that is removed afterwards. XclipGet runs xclip on its own thread while the caller's pump
 * keeps our message loop answering xclip's selection request.
 */
#include "XclipProcess.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace zp::test {

bool HaveXclip() { return std::system("command -v xclip >/dev/null 2>&1") == 0; }

void XclipSet(const std::string& text)
{
    // Through a file: the text may be large and hold any byte.
    char path[] = "/tmp/zp_xclip_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
    close(fd);
    const std::string cmd = std::string("xclip -selection clipboard -i ") + path + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    unlink(path);
}

std::string XclipGet(const std::function<bool(const std::function<bool()>&)>& pumpUntil)
{
    std::atomic<bool> done = false;
    std::string out;
    std::thread reader([&] {
        if (FILE* p = popen("xclip -o -selection clipboard 2>/dev/null", "r")) {
            char buf[65536];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, p)) > 0)
                out.append(buf, n);
            pclose(p);
        }
        // Set even when popen fails, so the pump stops at once; if the pump times out instead,
        // join still waits for xclip to end.
        done = true;
    });
    pumpUntil([&] { return done.load(); });
    reader.join();
    return out;
}

} // namespace zp::test
