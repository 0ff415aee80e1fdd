#pragma once
// The visual idea of one sample skin: its palette, its shape language and the measures of its
// form frame. The drawing code and the description writer read only this and the atlas.

#include <string>
#include <vector>

#include "skins/generator/Painter.h"

namespace zp {

enum class Style {
    Soft, // dark surfaces, soft gradients, a warm accent and a shadow around the window
    Glass, // light glass: glossy gradients, rounded shapes, a cool blue accent
    Bevel, // flat classic: grey faces with raised and sunken bevels, navy accents
};

struct Theme {
    std::string name; // file stem: "obsidian"
    std::string title; // "[VERSION]" "skinname"
    std::string comments; // "[VERSION]" "skincomments"
    Style style = Style::Soft;

    // Standard colours ("[SKINCOLORS]") and the faces of controls.
    Rgb face, faceText, window, windowText, highlight, highlightText;
    Rgb light, shadow, darkShadow, border, accent, disabledText;
    // Push buttons: top and bottom of the normal, hot and pressed gradients.
    Rgb btnTop, btnBottom, btnHotTop, btnHotBottom, btnDownTop, btnDownBottom, btnText;
    // Form caption: background gradient when active and inactive, text colours.
    Rgb capTop, capBottom, capInTop, capInBottom, capText, capTextIn;
    // The window frame's outline and its side bands.
    Rgb frameLine, frameBand;
    // Menus and hints.
    Rgb menuBg, menuText, menuHot, menuHotText, menuSide, hintBg, hintText;

    double radius = 3; // corner radius of controls
    std::string fontName = "Tahoma";
    int fontHeight = 13;

    // Form picture measures.
    int formWidth = 360, formHeight = 220;
    int captionHeight = 30; // the top band: caption and top border
    int borderWidth = 5; // left, right and bottom frame width
    int frameRadius = 0; // rounded, masked corners when positive
    int capButtonW = 28, capButtonH = 20, capButtonGap = 1;
};

// The three sample skins, by name.
const std::vector<std::string>& SkinNames();
Theme MakeTheme(const std::string& name);

} // namespace zp
