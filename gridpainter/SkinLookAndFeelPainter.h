/*
 * Declares a painter that subclasses TcxStandardLookAndFeelPainter. Its overrides fall into three
 * groups: default and state colours, fixed sizes and flags, and drawing requests that take a
 * canvas and a rectangle. Every method is const and the class declares no data members, so each
 * answer depends only on the arguments and on the skin looked up during the call. The scroll-bar
 * work sits in the private DrawSkinScrollBarPart, which DrawScrollBarPart calls only when a skin
 * is present. DrawSkinMark reports through its result whether the skin drew anything.
 */
#pragma once
// TcxzpaLookAndFeelPainter: the grid suite's painter "ZPFSkin", answered from the skin of
// PainterSkinData — buttons and headers composed from the skin's button descriptions, check and
// radio marks cut from its check-box and radio-box pictures, scroll bars from its scroll-bar
// descriptions, default colours from its colour set. Without a skin each request falls back to
// the standard painter's answer or to a flat look in system colours. It keeps no state: a skin
// change shows at the grid's next paint.

#include "platform/grid/LookAndFeelPainters.h"

namespace zp {

// Only referred to by reference in the private helper signatures, so a forward declaration is
// enough here.
class TzpSkinData;

// With no fields, a single instance can be shared by every caller, and nothing needs resetting
// between paints.
class TcxzpaLookAndFeelPainter : public TcxStandardLookAndFeelPainter {
public:
    // The same name the registration in zpaDevExSkin.h uses, so the two must be kept equal.
    std::string LookAndFeelName() const override { return "ZPFSkin"; }
    int LookAndFeelStyle() const override { return 5; }

    // --- colours ---
    TColor DefaultContentColor() const override;
    TColor DefaultContentTextColor() const override;
    TColor DefaultEditorBackgroundColor() const override;
    TColor DefaultEditorBackgroundColorEx(bool disabled) const override;
    TColor DefaultEditorTextColor() const override;
    TColor DefaultEditorTextColorEx(bool disabled) const override;
    TColor DefaultFilterBoxColor() const override;
    TColor DefaultFilterBoxTextColor() const override;
    TColor DefaultFooterColor() const override;
    TColor DefaultFooterTextColor() const override;
    TColor DefaultGridLineColor() const override;
    TColor DefaultGroupByBoxColor() const override;
    TColor DefaultGroupByBoxTextColor() const override;
    TColor DefaultGroupColor() const override;
    TColor DefaultGroupTextColor() const override;
    TColor DefaultHeaderBackgroundColor() const override;
    TColor DefaultHeaderBackgroundTextColor() const override;
    TColor DefaultHeaderColor() const override;
    TColor DefaultHeaderTextColor() const override;
    TColor DefaultInactiveColor() const override;
    TColor DefaultInactiveTextColor() const override;
    TColor DefaultSizeGripAreaColor() const override;
    TColor DefaultDateNavigatorHeaderColor() const override;
    TColor DefaultDateNavigatorSelectionColor() const override;
    TColor DefaultDateNavigatorSelectionTextColor() const override;
    TColor DefaultSchedulerBorderColor() const override;
    TColor DefaultSelectionColor() const override;
    TColor DefaultSelectionTextColor() const override;
    TColor DefaultTabColor() const override;
    TColor DefaultTabTextColor() const override;
    TColor DefaultTabsBackgroundColor() const override;
    TColor FooterSeparatorColor() const override;
    // State-dependent colours. These are what callers see when no explicit colour is passed to the
    // drawing methods below.
    TColor ButtonColor(TcxButtonState state) const override;
    TColor ButtonSymbolColor(TcxButtonState state, TColor defaultColor = clDefault) const override;
    TColor RadioButtonBodyColor(TcxButtonState state) const override;
    // Added by this painter, used by its own drawing.
    TColor FrameColor(TcxButtonState state) const;
    // Not overrides, so only this class's own drawing can reach them.
    TColor TabLightColor() const;
    TColor TabDarkColor() const;
    TColor Highlight() const;

    // --- sizes and flags ---
    int BorderSize() const override { return 1; }
    // A default button gets a 2-pixel border and every other state gets 1: cxbsDefault gives 2,
    // and cxbsHot or cxbsPressed give 1.
    int ButtonBorderSize(TcxButtonState state) const override { return state == cxbsDefault ? 2 : 1; }
    TRect ButtonFocusRect(const TRect& r) const override;
    // The argument is ignored, so symbols are always looked up in the normal state whatever the
    // button's state.
    TcxButtonState ButtonSymbolState(TcxButtonState) const override { return cxbsNormal; }
    int ButtonTextOffset() const override { return 2; }
    int ButtonTextShift() const override { return 0; }
    int ExpandButtonSize() const override { return 11; }
    // Because hot tracking is reported, callers pass cxbsHot, which the skinned scroll bar maps to
    // the description's active rectangles.
    bool IsButtonHotTrack() const override { return true; }
    int HeaderBorderSize() const override { return 1; }
    // Fixed at 7 wide by 8 high, independent of the skin.
    TSize SortingMarkSize() const override { return {7, 8}; }
    int FooterSize() const override { return 12; }
    int FooterBorderSize() const override { return 1; }
    int FooterCellBorderSize() const override { return 1; }
    int FooterCellOffset() const override { return 2; }
    // These sizes are computed outside the header, unlike the inline constants around them.
    TSize FilterCloseButtonSize() const override;
    int TabBorderSize() const override { return 1; }
    TSize CheckButtonSize() const override;
    TSize RadioButtonSize() const override;
    // Takes the neighbouring borders and returns the borders a header should draw.
    TcxBorders HeaderBorders(TcxBorders neighbors) const override;

    // --- drawing ---
    void DrawBorder(TCanvas& canvas, const TRect& r) const override;
    void DrawStateFrame(TCanvas& canvas, const TRect& r, int width, TcxButtonState state) const override;
    void DrawButton(TCanvas& canvas, const TRect& r, const std::string& caption, TcxButtonState state,
        TColor color = clDefault, TColor textColor = clDefault) const override;
    void DrawButtonBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
    void DrawExpandButton(
        TCanvas& canvas, const TRect& r, bool expanded, TColor color = clDefault) const override;
    void DrawSmallExpandButton(
        TCanvas& canvas, const TRect& r, bool expanded, TColor color = clDefault) const override;
    void DrawHeader(TCanvas& canvas, const TRect& bounds, const TRect& textArea, TcxBorders neighbors,
        TcxBorders borders, TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
        bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor,
        TColor bkColor) const override;
    void DrawHeaderEx(TCanvas& canvas, const TRect& bounds, const TRect& textArea, TcxBorders neighbors,
        TcxBorders borders, TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
        bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor,
        TColor bkColor) const override;
    void DrawHeaderBorder(
        TCanvas& canvas, const TRect& r, TcxBorders neighbors, TcxBorders borders) const override;
    void DrawHeaderPressed(TCanvas& canvas, const TRect& r) const override;
    void DrawHeaderControlSectionBorder(
        TCanvas& canvas, const TRect& r, TcxBorders borders, TcxButtonState state) const override;
    void DrawHeaderControlSectionContent(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
        TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
        bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor,
        TColor bkColor) const override;
    void DrawTwoColorFrame(
        TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight) const override;
    void DrawFooterBorder(TCanvas& canvas, const TRect& r) const override;
    void DrawFooterCellBorder(TCanvas& canvas, const TRect& r) const override;
    void DrawFilterCloseButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
    void DrawArrowButton(
        TCanvas& canvas, const TRect& r, TcxButtonState state, TcxArrowDirection direction) const override;
    void DrawTabBorder(TCanvas& canvas, const TRect& r, int side, int position) const override;
    void DrawTabsRoot(TCanvas& canvas, const TRect& r, TcxBorders borders) const override;
    // Returns at once for an empty rectangle or a disabled thumb. Otherwise it draws plain buttons
    // without a skin and composes from the skin's scroll-bar description with one.
    void DrawScrollBarPart(TCanvas& canvas, bool horizontal, const TRect& r, TcxScrollBarPart part,
        TcxButtonState state) const override;
    void DrawPlainButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
    void DrawSchedulerSplitterBorder(
        TCanvas& canvas, const TRect& r, TColor viewColor, bool horizontal) const override;
    void DrawEditorButton(
        TCanvas& canvas, const TRect& r, TcxEditBtnKind kind, TcxButtonState state) const override;
    void DrawCheckBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
    void DrawCheck(TCanvas& canvas, const TRect& r, TcxButtonState state, bool checked) const override;
    void DrawCheckButton(
        TCanvas& canvas, const TRect& r, TcxButtonState state, TcxCheckBoxState check) const override;
    void DrawRadioButton(TCanvas& canvas, int x, int y, TcxButtonState state, bool checked) const override;

private:
    // Draws nothing when the skin has no description for the orientation or the description has no
    // picture. Otherwise it builds the part off-screen at r's size and puts it on the canvas at
    // r's top-left.
    void DrawSkinScrollBarPart(const TzpSkinData& skin, TCanvas& canvas, bool horizontal, const TRect& r,
        TcxScrollBarPart part, TcxButtonState state) const;
    // Algorithm of the marks: false when nothing was drawn from the skin.
    bool DrawSkinMark(TCanvas& canvas, const char* description, const TRect& r, TcxButtonState state,
        TcxCheckBoxState check) const;
};

} // namespace zp
