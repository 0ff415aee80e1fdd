#pragma once
// xclip, another X client, for the clipboard tests: run beside our message loop, since it talks to
// us through the X server while it runs.

#include "X11TestSupport.h"

#include <string>

namespace zp::test {

bool HaveXclip();
// Makes xclip the owner of the CLIPBOARD selection with text (it stays in the background until
// another program takes the selection).
void XclipSet(const std::string& text);
// What `xclip -o -selection clipboard` prints, run while pump keeps our side answering.
std::string XclipGet(const std::function<bool(const std::function<bool()>&)>& pumpUntil);

} // namespace zp::test
