#pragma once
// What the skinned tool bar asks of the buttons placed on it (the engine's speed buttons and menu
// speed buttons implement it): the bar passes on its skin data, a description name matching the
// bar's, its flat look, its caption switch, and tells them when its image lists change.

#include <string>

namespace zp {

class TzpSkinData;

class TzpToolBarButton {
public:
    virtual ~TzpToolBarButton() = default;
    virtual void SetBarSkinData(TzpSkinData* value) = 0;
    virtual void SetBarSkinDataName(const std::string& name) = 0;
    virtual void SetBarFlat(bool value) = 0;
    virtual void SetBarShowCaption(bool value) = 0;
    virtual void BarImagesChanged() = 0;
    // A menu speed button takes other description names, by its track-button mode.
    virtual bool IsMenuButton() const { return false; }
    virtual bool TrackButtonMode() const { return false; }
};

} // namespace zp
