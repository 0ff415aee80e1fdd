#pragma once
// TStatusBar: a strip of panels at the bottom of its parent (aligned alBottom unless told
// otherwise), over the system's status bar class. Panels is an owned collection of TStatusPanel
// (Text, Width, Alignment, Bevel, Style); each panel is as wide as its Width, the last one reaching
// to the right edge. SimplePanel shows SimpleText across the whole bar instead. A panel of style
// psOwnerDraw is drawn by OnDrawPanel on Canvas. SizeGrip shows the grip that sizes the form.

#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/WinControl.h"

#include <functional>
#include <memory>
#include <string>

namespace zp {

class TStatusBar;

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum TStatusPanelStyle { psText, psOwnerDraw };

class TStatusPanel : public TCollectionItem {
    ZP_CLASS(TStatusPanel, TCollectionItem)
public:
    explicit TStatusPanel(TCollection* collection);

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& value);
    int Width() const { return m_width; }
    void SetWidth(int value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    TStatusPanelBevel Bevel() const { return m_bevel; }
    void SetBevel(TStatusPanelBevel value);
    TStatusPanelStyle Style() const { return m_style; }
    void SetStyle(TStatusPanelStyle value);

    std::string DisplayName() const override { return m_text.empty() ? ClassName() : m_text; }
    static void DefineClassProperties(TPropertyTable<TStatusPanel>& p);

private:
    std::string m_text;
    int m_width = 50;
    TAlignment m_alignment = taLeftJustify;
    TStatusPanelBevel m_bevel = pbLowered;
    TStatusPanelStyle m_style = psText;
};

class TStatusPanels : public TCollection {
    ZP_CLASS(TStatusPanels, TCollection)
public:
    explicit TStatusPanels(TStatusBar* statusBar);
    TStatusPanel* Add() { return static_cast<TStatusPanel*>(TCollection::Add()); }
    TStatusPanel* Items(int index) const { return static_cast<TStatusPanel*>(TCollection::Items(index)); }

protected:
    void Update(TCollectionItem* item) override;

private:
    TStatusBar* m_statusBar;
};

using TDrawPanelEvent = std::function<void(TStatusBar* statusBar, TStatusPanel* panel, const TRect& rect)>;

class TStatusBar : public TWinControl {
    ZP_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent* owner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return m_panels.get(); }
    bool SimplePanel() const { return m_simplePanel; }
    void SetSimplePanel(bool value);
    const std::string& SimpleText() const { return m_simpleText; }
    void SetSimpleText(const std::string& value);
    bool SizeGrip() const { return m_sizeGrip; }
    void SetSizeGrip(bool value);
    // The canvas an owner-drawn panel is drawn on, valid during OnDrawPanel.
    TCanvas* Canvas() { return m_canvas.get(); }

    TDrawPanelEvent OnDrawPanel;

    // Sends the panels to the window (the collection calls it on every change).
    void UpdatePanels();

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<TStatusBar>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    virtual void DrawPanel(TStatusPanel* panel, const TRect& rect);

private:
    HWND WindowIfAny() const;

    std::unique_ptr<TStatusPanels> m_panels;
    std::unique_ptr<TCanvas> m_canvas;
    bool m_simplePanel = false;
    std::string m_simpleText;
    bool m_sizeGrip = true;
};

} // namespace zp
