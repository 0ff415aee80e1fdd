#pragma once
// TCoolBar with its bands (TCoolBand items of the Bands collection), over the REBAR window class.
// Each band may hold a windowed control (its Control, a child of the cool bar) that the class
// places inside the band. With AutoSize the cool bar's height follows its rows.

#include "platform/vcl/Collection.h"
#include "platform/vcl/WinControl.h"

namespace zp {

class TCoolBar;
class TCoolBands;

class TCoolBand : public TCollectionItem {
    ZP_CLASS(TCoolBand, TCollectionItem)
public:
    explicit TCoolBand(TCollection* collection);
    ~TCoolBand() override;

    TWinControl* Control() const { return m_control; }
    void SetControl(TWinControl* control);
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    // The band's width, its header included; the width it has while the bar exists.
    int Width() const;
    void SetWidth(int value);
    int MinHeight() const { return m_minHeight; }
    void SetMinHeight(int value);
    int MinWidth() const { return m_minWidth; }
    void SetMinWidth(int value);
    // The band starts a new row.
    bool Break() const { return m_break; }
    void SetBreak(bool value);
    bool FixedSize() const { return m_fixedSize; }
    void SetFixedSize(bool value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    std::string DisplayName() const override { return m_text.empty() ? ClassName() : m_text; }

    static void DefineClassProperties(TPropertyTable<TCoolBand>& p);

private:
    friend class TCoolBar;
    TCoolBar* Bar() const;

    TWinControl* m_control = nullptr;
    std::string m_text;
    int m_width = 100;
    int m_minHeight = 25;
    int m_minWidth = 0;
    bool m_break = true;
    bool m_fixedSize = false;
    bool m_visible = true;
};

class TCoolBands : public TCollection {
    ZP_CLASS(TCoolBands, TCollection)
public:
    explicit TCoolBands(TCoolBar* bar);
    TCoolBand* Items(int index) const { return static_cast<TCoolBand*>(TCollection::Items(index)); }
    TCoolBand* Add() { return static_cast<TCoolBand*>(TCollection::Add()); }
    TCoolBar* Bar() const { return m_bar; }

protected:
    void Update(TCollectionItem* item) override;

private:
    TCoolBar* m_bar;
};

class TCoolBar : public TWinControl {
    ZP_CLASS(TCoolBar, TWinControl)
public:
    explicit TCoolBar(TComponent* owner);
    ~TCoolBar() override;

    TCoolBands* Bands() const { return m_bands.get(); }
    // The bands show their Text.
    bool ShowText() const { return m_showText; }
    void SetShowText(bool value);
    // No band can be sized by its gripper.
    bool FixedSize() const { return m_fixedSize; }
    void SetFixedSize(bool value);
    // The bar's height follows the height of its rows.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool value);
    bool BandBorderStyle() const { return m_bandBorders; }
    void SetBandBorderStyle(bool value);

    static void DefineClassProperties(TPropertyTable<TCoolBar>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

private:
    friend class TCoolBand;
    friend class TCoolBands;
    // Gives the window every band anew.
    void UpdateBands();
    void StyleChanged();
    void FollowHeight();

    std::unique_ptr<TCoolBands> m_bands;
    bool m_showText = true;
    bool m_fixedSize = false;
    bool m_autoSize = false;
    bool m_bandBorders = true;
    bool m_updating = false;
};

} // namespace zp
