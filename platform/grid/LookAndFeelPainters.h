#pragma once
// The grid suite's look-and-feel painters: everything a grid draws (headers, cells' check marks,
// buttons, scroll bars, borders) and every default colour it uses is asked of a painter, so a
// painter chosen by name changes the whole look.
//
//   TcxCustomLookAndFeelPainter     the base: every operation, in a plain flat look of its own
//   TcxStandardLookAndFeelPainter   raised three-dimensional buttons and headers ("Standard")
//   TcxUltraFlatLookAndFeelPainter  one-pixel frames and highlighted hot elements ("UltraFlat")
//
// Painters keep no state between calls; the registry (PaintersManager.h) owns them.
//
// Sections: 1. enumerations  2. identity and colours  3. sizes and flags  4. drawing.

#include "platform/stdctrls/StdTypes.h" // TAlignment, shared with the ordinary controls
#include "platform/vcl/Canvas.h"

#include <string>

namespace zp {

// ---- 1. enumerations ---------------------------------------------------------------------------

enum TcxButtonState { cxbsDefault, cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled };
enum TcxCheckBoxState { cbsUnchecked, cbsChecked, cbsGrayed };
// The editor buttons' kinds, in the order whose positions the painters rely on.
enum TcxEditBtnKind {
    cxbkCloseBtn,
    cxbkComboBtn,
    cxbkEditorBtn,
    cxbkEllipsisBtn,
    cxbkSpinUpBtn,
    cxbkSpinDownBtn,
    cxbkSpinLeftBtn,
    cxbkSpinRightBtn
};
// Scroll-bar parts as the grid numbers them: 1 and 2 the arrows (left or top first), 3 the thumb,
// 4 and 5 the page areas before and after it.
enum TcxScrollBarPart { sbpNone, sbpLineUp, sbpLineDown, sbpThumbnail, sbpPageUp, sbpPageDown };
enum TcxArrowDirection { adUp, adDown, adLeft, adRight };
enum TcxAlignmentVert { vaTop, vaBottom, vaCenter };
enum TcxLookAndFeelKind { lfFlat, lfStandard, lfUltraFlat, lfOffice11 };

// A set of borders as bits: left 1, top 2, right 4, bottom 8.
using TcxBorders = int;
constexpr TcxBorders cxbLeft = 1, cxbTop = 2, cxbRight = 4, cxbBottom = 8, cxbAll = 15;

// The suite's text flags (its canvas turns them into DT_* flags): alignments, single line or word
// wrap, end ellipsis, no clipping.
enum : int {
    cxAlignLeft = 1,
    cxAlignRight = 2,
    cxAlignHCenter = 4,
    cxAlignTop = 8,
    cxAlignBottom = 16,
    cxAlignVCenter = 32,
    cxSingleLine = 64,
    cxDontClip = 512,
    cxWordBreak = 1024,
    cxShowEndEllipsis = 2048,
};
// Draws text in r with the suite's flags in the canvas's font, font colour and brush.
void cxDrawText(TCanvas& canvas, const std::string& text, const TRect& r, int cxFlags);

class TcxCustomLookAndFeelPainter {
public:
    virtual ~TcxCustomLookAndFeelPainter() = default;

    // ---- 2. identity and colours ---------------------------------------------------------------
    virtual std::string LookAndFeelName() const { return "Flat"; }
    virtual int LookAndFeelStyle() const { return lfFlat; }

    virtual TColor DefaultContentColor() const { return clWindow; }
    virtual TColor DefaultContentTextColor() const { return clWindowText; }
    virtual TColor DefaultEditorBackgroundColor() const { return clWindow; }
    virtual TColor DefaultEditorBackgroundColorEx(bool disabled) const
    {
        return disabled ? clBtnFace : clWindow;
    }
    virtual TColor DefaultEditorTextColor() const { return clWindowText; }
    virtual TColor DefaultEditorTextColorEx(bool disabled) const
    {
        return disabled ? clGrayText : clWindowText;
    }
    virtual TColor DefaultFilterBoxColor() const { return clBtnShadow; }
    virtual TColor DefaultFilterBoxTextColor() const { return clBtnHighlight; }
    virtual TColor DefaultFooterColor() const { return clBtnFace; }
    virtual TColor DefaultFooterTextColor() const { return clBtnText; }
    virtual TColor DefaultGridLineColor() const { return clBtnFace; }
    virtual TColor DefaultGroupByBoxColor() const { return clBtnShadow; }
    virtual TColor DefaultGroupByBoxTextColor() const { return clBtnFace; }
    virtual TColor DefaultGroupColor() const { return clBtnFace; }
    virtual TColor DefaultGroupTextColor() const { return clBtnText; }
    virtual TColor DefaultHeaderBackgroundColor() const { return clBtnShadow; }
    virtual TColor DefaultHeaderBackgroundTextColor() const { return clBtnHighlight; }
    virtual TColor DefaultHeaderColor() const { return clBtnFace; }
    virtual TColor DefaultHeaderTextColor() const { return clBtnText; }
    virtual TColor DefaultInactiveColor() const { return clBtnShadow; }
    virtual TColor DefaultInactiveTextColor() const { return clBtnHighlight; }
    virtual TColor DefaultSizeGripAreaColor() const { return clBtnFace; }
    virtual TColor DefaultDateNavigatorHeaderColor() const { return clBtnFace; }
    virtual TColor DefaultDateNavigatorSelectionColor() const { return clHighlight; }
    virtual TColor DefaultDateNavigatorSelectionTextColor() const { return clHighlightText; }
    virtual TColor DefaultSchedulerBorderColor() const { return SystemColor(COLOR_WINDOWFRAME); }
    virtual TColor DefaultSelectionColor() const { return clHighlight; }
    virtual TColor DefaultSelectionTextColor() const { return clHighlightText; }
    virtual TColor DefaultTabColor() const { return clBtnFace; }
    virtual TColor DefaultTabTextColor() const { return clBtnText; }
    virtual TColor DefaultTabsBackgroundColor() const { return clBtnFace; }
    virtual TColor FooterSeparatorColor() const { return clBtnShadow; }
    virtual TColor ButtonColor(TcxButtonState state) const;
    virtual TColor ButtonSymbolColor(TcxButtonState state, TColor defaultColor = clBtnText) const;
    virtual TColor RadioButtonBodyColor(TcxButtonState state) const;
    // The base's colours of hot and pressed buttons and of check-box bodies.
    virtual TColor HotButtonColor() const;
    virtual TColor PressedButtonColor() const;
    virtual TColor CheckColor(TcxButtonState state) const;

    // ---- 3. sizes and flags --------------------------------------------------------------------
    virtual int BorderSize() const { return 1; }
    virtual int ButtonBorderSize(TcxButtonState state) const { return state == cxbsDefault ? 2 : 1; }
    virtual TRect ButtonFocusRect(const TRect& r) const;
    virtual TcxButtonState ButtonSymbolState(TcxButtonState state) const { return state; }
    virtual int ButtonTextOffset() const { return 1; }
    virtual int ButtonTextShift() const { return 1; }
    virtual int ExpandButtonSize() const { return 9; }
    virtual bool IsButtonHotTrack() const { return false; }
    virtual int HeaderBorderSize() const { return 1; }
    virtual TSize SortingMarkSize() const { return {8, 7}; }
    virtual int FooterSeparatorSize() const { return 1; }
    virtual int FooterSize() const { return 16; }
    virtual int FooterBorderSize() const { return 1; }
    virtual int FooterCellBorderSize() const { return 1; }
    virtual int FooterCellOffset() const { return 1; }
    virtual TSize FilterCloseButtonSize() const { return {12, 11}; }
    virtual int TabBorderSize() const { return 1; }
    virtual TSize CheckButtonSize() const { return {13, 13}; }
    virtual TSize RadioButtonSize() const { return {12, 12}; }
    // The borders a header cell draws, given which of its sides touch a neighbour (bits as above).
    virtual TcxBorders HeaderBorders(TcxBorders neighbors) const;

    // ---- 4. drawing ----------------------------------------------------------------------------
    virtual void DrawBorder(TCanvas& canvas, const TRect& r) const;
    virtual void DrawStateFrame(TCanvas& canvas, const TRect& r, int width, TcxButtonState state) const;
    virtual void DrawButton(TCanvas& canvas, const TRect& r, const std::string& caption, TcxButtonState state,
        TColor color = clDefault, TColor textColor = clDefault) const;
    virtual void DrawButtonBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const;
    virtual void DrawExpandButton(
        TCanvas& canvas, const TRect& r, bool expanded, TColor color = clDefault) const;
    virtual void DrawSmallExpandButton(
        TCanvas& canvas, const TRect& r, bool expanded, TColor color = clDefault) const;
    // A header cell: its face for the state, then the text in textArea.
    virtual void DrawHeader(TCanvas& canvas, const TRect& bounds, const TRect& textArea, TcxBorders neighbors,
        TcxBorders borders, TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
        bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor,
        TColor bkColor) const;
    // The header with its border drawn inside the cell.
    virtual void DrawHeaderEx(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
        TcxBorders neighbors, TcxBorders borders, TcxButtonState state, TAlignment alignH,
        TcxAlignmentVert alignV, bool multiLine, bool showEndEllipsis, const std::string& text,
        const TFont& font, TColor textColor, TColor bkColor) const;
    virtual void DrawHeaderBorder(
        TCanvas& canvas, const TRect& r, TcxBorders neighbors, TcxBorders borders) const;
    // The extra mark of a pressed header (the base inverts a frame inside the cell).
    virtual void DrawHeaderPressed(TCanvas& canvas, const TRect& r) const;
    virtual void DrawHeaderControlSectionBorder(
        TCanvas& canvas, const TRect& r, TcxBorders borders, TcxButtonState state) const;
    // A filled area with text (header sections, footers): the fill, then the text step.
    virtual void DrawHeaderControlSectionContent(TCanvas& canvas, const TRect& bounds, const TRect& textArea,
        TcxButtonState state, TAlignment alignH, TcxAlignmentVert alignV, bool multiLine,
        bool showEndEllipsis, const std::string& text, const TFont& font, TColor textColor,
        TColor bkColor) const;
    virtual void DrawSortingMark(TCanvas& canvas, const TRect& r, bool ascending) const;
    virtual void DrawTwoColorFrame(TCanvas& canvas, const TRect& r, TColor topLeft, TColor bottomRight) const;
    virtual void DrawFooterBorder(TCanvas& canvas, const TRect& r) const;
    virtual void DrawFooterCellBorder(TCanvas& canvas, const TRect& r) const;
    virtual void DrawFilterCloseButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const;
    virtual void DrawArrowButton(
        TCanvas& canvas, const TRect& r, TcxButtonState state, TcxArrowDirection direction) const;
    virtual void DrawTabBorder(TCanvas& canvas, const TRect& r, int side, int position) const;
    virtual void DrawTabsRoot(TCanvas& canvas, const TRect& r, TcxBorders borders) const;
    virtual void DrawScrollBarPart(
        TCanvas& canvas, bool horizontal, const TRect& r, TcxScrollBarPart part, TcxButtonState state) const;
    // A button without caption in the base's own colours (pressed look for hot and pressed).
    virtual void DrawPlainButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const;
    virtual void DrawSchedulerSplitterBorder(
        TCanvas& canvas, const TRect& r, TColor viewColor, bool horizontal) const;
    virtual void DrawEditorButton(
        TCanvas& canvas, const TRect& r, TcxEditBtnKind kind, TcxButtonState state) const;
    virtual void DrawCheckBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const;
    virtual void DrawCheck(TCanvas& canvas, const TRect& r, TcxButtonState state, bool checked) const;
    virtual void DrawCheckButton(
        TCanvas& canvas, const TRect& r, TcxButtonState state, TcxCheckBoxState check) const;
    virtual void DrawRadioButton(TCanvas& canvas, int x, int y, TcxButtonState state, bool checked) const;

    // ---- helpers the painters share ------------------------------------------------------------
    // The arrow, cross and check figures in a colour, centred in r.
    virtual void DrawButtonArrow(
        TCanvas& canvas, const TRect& r, TColor color, TcxArrowDirection direction) const;
    virtual void DrawButtonCross(TCanvas& canvas, const TRect& r, TColor color, TcxButtonState state) const;
    virtual void DrawExpandButtonCross(TCanvas& canvas, const TRect& r, bool expanded, TColor color) const;
    // The text step of headers and filled areas: text in textArea with the DT_* flags.
    void DrawContentText(TCanvas& canvas, const TRect& textArea, TAlignment alignH, TcxAlignmentVert alignV,
        bool multiLine, bool showEndEllipsis, const std::string& text, const TFont& font,
        TColor textColor) const;
    // The page areas' checkered brush, drawn as a 50 % pattern of face and highlight.
    void FillScrollBarPage(TCanvas& canvas, const TRect& r, bool pressed) const;
};

class TcxStandardLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
public:
    std::string LookAndFeelName() const override { return "Standard"; }
    int LookAndFeelStyle() const override { return lfStandard; }
    TColor DefaultGridLineColor() const override { return clBtnShadow; }
    int ButtonBorderSize(TcxButtonState state) const override { return state == cxbsDefault ? 3 : 2; }
    int HeaderBorderSize() const override { return 2; }
    void DrawButtonBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
    void DrawHeaderBorder(
        TCanvas& canvas, const TRect& r, TcxBorders neighbors, TcxBorders borders) const override;
    void DrawPlainButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
};

class TcxUltraFlatLookAndFeelPainter : public TcxCustomLookAndFeelPainter {
public:
    std::string LookAndFeelName() const override { return "UltraFlat"; }
    int LookAndFeelStyle() const override { return lfUltraFlat; }
    bool IsButtonHotTrack() const override { return true; }
    TColor HotButtonColor() const override;
    TColor PressedButtonColor() const override;
    void DrawButtonBorder(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
    void DrawPlainButton(TCanvas& canvas, const TRect& r, TcxButtonState state) const override;
};

} // namespace zp
