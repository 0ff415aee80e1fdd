#pragma once
// The start-up the demonstration programs share: the options every one of them takes, and the run
// of a main form on the X display when one answers and on the headless screen otherwise
// (ZEPHRA_BACKEND=x11|headless forces either).
//
// Headless the run lets start-up finish (the fade-in runs on the screen's manual clock), saves the
// screen as PNG and ends. On X it runs until the form is closed or the given seconds have passed;
// with a screenshot file it saves what the X server shows once the form has been drawn.
// ZEPHRA_UI_DUMP=FILE keeps the automation tree (docs/automation.md) in FILE.

#include "platform/vcl/Forms.h"

#include <functional>
#include <string>

namespace zp {

struct StartOptions {
    std::string screenshot;
    bool windowOnly = false; // the screenshot holds the program's windows only
    int seconds = 0;
    int skin = 0; // item of the skin list to start with
};

// Takes argv[i] (and its value, advancing i) when it is one of the shared options:
// --screenshot FILE, --window, --seconds N, --skin N.
bool ParseStartOption(int& i, int argc, char** argv, StartOptions& options);

// Initialises the application, makes the main form with createForm, runs the message loop and
// frees the forms. defaultScreenshot is the file a headless run writes without --screenshot.
int RunMainForm(const StartOptions& options, const std::string& defaultScreenshot,
    const std::function<TForm*()>& createForm);

} // namespace zp
