/*
 * Defines the three sample themes, each as a function that fills a Theme's palette and measures;
 * MakeTheme picks one by name, and SkinNames lists the same three names. Fields a function does
 * not set keep the Theme defaults, so fontHeight stays 13 in all three.
 */
#include "skins/generator/Theme.h"

#include <stdexcept>

namespace zp {

namespace {

// A short helper so each colour line in the tables below stays on one line.
Rgb H(uint32_t rgb) { return Rgb::Hex(rgb); }

// Dark graphite with an ember accent; the window floats on a soft shadow.
Theme Obsidian()
{
    // Obsidian is the Soft style, so ObjectAtlas adds its animated tray button and both glow
    // picture pairs for it alone.
    Theme t;
    t.name = "obsidian";
    t.title = "Obsidian";
    t.comments = "Dark graphite surfaces with an ember accent and a soft shadow around the window.";
    t.style = Style::Soft;
    t.face = H(0x2b2d31);
    t.faceText = H(0xe4e6eb);
    t.window = H(0x1e1f22);
    t.windowText = H(0xdcdde0);
    t.highlight = H(0xd9771f);
    t.highlightText = H(0xffffff);
    t.light = H(0x45484e);
    t.shadow = H(0x1a1b1e);
    t.darkShadow = H(0x0e0f10);
    t.border = H(0x111214);
    t.accent = H(0xf08a24);
    t.disabledText = H(0x6c6f75);
    t.btnTop = H(0x44474d);
    t.btnBottom = H(0x33353a);
    t.btnHotTop = H(0x55585f);
    t.btnHotBottom = H(0x3e4046);
    t.btnDownTop = H(0x232427);
    t.btnDownBottom = H(0x2e3034);
    t.btnText = H(0xeceef2);
    t.capTop = H(0x34363b);
    t.capBottom = H(0x25272a);
    t.capInTop = H(0x2c2e32);
    t.capInBottom = H(0x232427);
    t.capText = H(0xf3f4f6);
    t.capTextIn = H(0x9a9da3);
    t.frameLine = H(0x0b0b0c);
    t.frameBand = H(0x25272a);
    t.menuBg = H(0x26282c);
    t.menuText = H(0xe4e6eb);
    t.menuHot = H(0xd9771f);
    t.menuHotText = H(0xffffff);
    t.menuSide = H(0x202225);
    t.hintBg = H(0x1b1c1f);
    t.hintText = H(0xf0d9c0);
    t.radius = 3;
    t.fontName = "Tahoma";
    t.formWidth = 380;
    t.formHeight = 230;
    t.captionHeight = 32;
    t.borderWidth = 5;
    // A positive frameRadius asks for rounded, masked form corners.
    t.frameRadius = 8;
    // With 30 x 22 buttons, the six-frame tray strip is 180 pixels wide and the caption glow
    // picture is 46 x 38 with its margin of 8.
    t.capButtonW = 30;
    t.capButtonH = 22;
    t.capButtonGap = 1;
    return t;
}

// Frosted glass in ice blue: glossy gradients, round gems for caption buttons.
Theme Glacier()
{
    // Glacier is the Glass style, so its caption buttons are round gems: min(22, 21) / 2 - 1.5
    // gives a gem radius of 9.
    Theme t;
    t.name = "glacier";
    t.title = "Glacier";
    t.comments = "Light frosted glass with round caption gems and a translucent layered border.";
    t.style = Style::Glass;
    t.face = H(0xe9eff6);
    t.faceText = H(0x1d2b3a);
    t.window = H(0xffffff);
    t.windowText = H(0x18222d);
    t.highlight = H(0x3a8ee6);
    t.highlightText = H(0xffffff);
    t.light = H(0xffffff);
    t.shadow = H(0xa9bbcf);
    t.darkShadow = H(0x6d86a1);
    t.border = H(0x8ea7c2);
    t.accent = H(0x2f86e0);
    t.disabledText = H(0x9aa7b5);
    t.btnTop = H(0xffffff);
    t.btnBottom = H(0xd8e4f0);
    t.btnHotTop = H(0xeaf5ff);
    t.btnHotBottom = H(0xaed4f6);
    t.btnDownTop = H(0x9cc6ee);
    t.btnDownBottom = H(0xd2e7fa);
    t.btnText = H(0x15324f);
    t.capTop = H(0xdbe9f7);
    t.capBottom = H(0xb4cde6);
    t.capInTop = H(0xeef2f6);
    t.capInBottom = H(0xd9e1e9);
    t.capText = H(0x0f2438);
    t.capTextIn = H(0x5f6f80);
    t.frameLine = H(0x50708f);
    t.frameBand = H(0xc3d7ec);
    t.menuBg = H(0xfbfdff);
    t.menuText = H(0x1d2b3a);
    t.menuHot = H(0xcfe6fb);
    t.menuHotText = H(0x0c2d4f);
    t.menuSide = H(0xe6eef7);
    t.hintBg = H(0xf5faff);
    t.hintText = H(0x1d3550);
    t.radius = 4;
    t.fontName = "Tahoma";
    t.formWidth = 380;
    t.formHeight = 230;
    t.captionHeight = 30;
    t.borderWidth = 6;
    t.frameRadius = 10;
    t.capButtonW = 22;
    t.capButtonH = 21;
    t.capButtonGap = 2;
    return t;
}

// The flat classic desktop: grey faces, raised bevels and a navy caption.
Theme Classic()
{
    // Classic is the Bevel style: caption buttons get raised or sunken bevels, and the system menu
    // icon is 16 pixels instead of 18.
    Theme t;
    t.name = "classic";
    t.title = "Classic";
    t.comments = "Flat classic desktop: grey faces, raised and sunken bevels, navy caption.";
    t.style = Style::Bevel;
    t.face = H(0xd4d0c8);
    t.faceText = H(0x000000);
    t.window = H(0xffffff);
    t.windowText = H(0x000000);
    t.highlight = H(0x0a246a);
    t.highlightText = H(0xffffff);
    t.light = H(0xffffff);
    t.shadow = H(0x808080);
    t.darkShadow = H(0x404040);
    t.border = H(0x404040);
    t.accent = H(0x0a246a);
    t.disabledText = H(0x808080);
    t.btnTop = H(0xd4d0c8);
    t.btnBottom = H(0xd4d0c8);
    t.btnHotTop = H(0xe2dfd9);
    t.btnHotBottom = H(0xe2dfd9);
    t.btnDownTop = H(0xc8c4bc);
    t.btnDownBottom = H(0xc8c4bc);
    t.btnText = H(0x000000);
    t.capTop = H(0x1c3f94);
    t.capBottom = H(0x0a246a);
    t.capInTop = H(0x9a9a9a);
    t.capInBottom = H(0x808080);
    t.capText = H(0xffffff);
    t.capTextIn = H(0xffffff);
    t.frameLine = H(0x404040);
    t.frameBand = H(0xd4d0c8);
    t.menuBg = H(0xd4d0c8);
    t.menuText = H(0x000000);
    t.menuHot = H(0x0a246a);
    t.menuHotText = H(0xffffff);
    t.menuSide = H(0xd4d0c8);
    t.hintBg = H(0xffffe1);
    t.hintText = H(0x000000);
    // A zero radius gives square corners on controls.
    t.radius = 0;
    t.fontName = "Tahoma";
    t.formWidth = 360;
    t.formHeight = 220;
    t.captionHeight = 23;
    t.borderWidth = 4;
    t.frameRadius = 0;
    // Small 16 x 14 buttons to fit the 23-pixel caption band.
    t.capButtonW = 16;
    t.capButtonH = 14;
    t.capButtonGap = 2;
    return t;
}

} // namespace

const std::vector<std::string>& SkinNames()
{
    // Built once on first call; the names are the same three strings that MakeTheme accepts.
    static const std::vector<std::string> names {"obsidian", "glacier", "classic"};
    return names;
}

Theme MakeTheme(const std::string& name)
{
    if (name == "obsidian")
        return Obsidian();
    if (name == "glacier")
        return Glacier();
    if (name == "classic")
        return Classic();
    // Matching is exact and case-sensitive, so any other name, "Obsidian" included, throws.
    throw std::invalid_argument("unknown skin: " + name);
}

} // namespace zp
