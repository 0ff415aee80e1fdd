#pragma once
// One engine control on the headless screen with a package's skin, put into states and shot:
// what zpskin control writes and what the preview sheet shows for the controls' descriptions.

#include "platform/gdi/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace zp {
class TzpCompressedStoredSkin;
} // namespace zp

namespace zpskin {

struct ControlShot {
    std::string cls; // button, checkbox, radiobox, listbox, hscrollbar, vscrollbar, label
    std::string name; // description; empty: the class's own
    int width = 0, height = 0; // 0: the description's own size
    std::vector<std::string> states; // normal, hot, pressed, focused, disabled, checked, grayed
    std::string caption;
    int items = -1; // list box lines; -1: a few
    int position = -1; // scroll bar position; -1: the middle
};

// The classes and states it knows, for messages.
const std::vector<std::string>& ControlClasses();
const std::vector<std::string>& ControlStateNames();
// The description name a class uses unless told otherwise.
std::string DefaultDescriptionName(const std::string& cls);

class ControlStage {
public:
    // A screen and a form with the package's skin; raises on a damaged package.
    explicit ControlStage(const std::string& package);
    ~ControlStage();
    // Raises EConvertError for an unknown class or state and EInvalidOperation for a description
    // the skin lacks.
    zp::Bitmap Shoot(const ControlShot& shot);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace zpskin
