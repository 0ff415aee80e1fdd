#pragma once
// THeaderControl: a row of sections over the system's HEADER class. The sections
// (THeaderSections, each with Text, Width and Alignment) are kept by the control, pushed to the
// window while it exists, and a width the user drags is read back into its section.
// OnSectionClick fires when a section is clicked, OnSectionResize when the user has sized one.

#include "platform/stdctrls/StdTypes.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/WinControl.h"

#include <functional>
#include <memory>
#include <string>

namespace zp {

class THeaderControl;

class THeaderSection : public TCollectionItem {
    ZP_CLASS(THeaderSection, TCollectionItem)
public:
    explicit THeaderSection(TCollection* collection);
    const std::string& Text() const { return m_text; }
    void SetText(const std::string& value);
    int Width() const { return m_width; }
    void SetWidth(int value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);
    // The left edge in the header's client coordinates.
    int Left() const;
    int Right() const { return Left() + m_width; }
    std::string DisplayName() const override { return m_text; }
    static void DefineClassProperties(TPropertyTable<THeaderSection>& p);

private:
    friend class THeaderControl;
    std::string m_text;
    int m_width = 50;
    TAlignment m_alignment = taLeftJustify;
};

class THeaderSections : public TCollection {
    ZP_CLASS(THeaderSections, TCollection)
public:
    explicit THeaderSections(THeaderControl* header);
    THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
    THeaderSection* Items(int index) const { return static_cast<THeaderSection*>(TCollection::Items(index)); }

protected:
    void Update(TCollectionItem* item) override;
    void Notify(TCollectionItem* item, TCollectionNotification action) override;

private:
    friend class THeaderSection;
    THeaderControl* m_header;
    TCollectionItem* m_making = nullptr; // a section being made
};

using TSectionNotifyEvent = std::function<void(THeaderControl* control, THeaderSection* section)>;

class THeaderControl : public TWinControl {
    ZP_CLASS(THeaderControl, TWinControl)
public:
    explicit THeaderControl(TComponent* owner);
    ~THeaderControl() override;

    THeaderSections* Sections() { return m_sections.get(); }
    bool HotTrack() const { return m_hotTrack; }
    void SetHotTrack(bool value);

    TSectionNotifyEvent OnSectionClick;
    TSectionNotifyEvent OnSectionResize;

    void Loaded() override;
    static void DefineClassProperties(TPropertyTable<THeaderControl>& p);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    virtual void SectionClick(THeaderSection* section);
    virtual void SectionResize(THeaderSection* section);

private:
    friend class THeaderSections;
    // Pushes one section (index) or all (-1) to the window.
    void UpdateSections(int index);
    std::unique_ptr<THeaderSections> m_sections;
    bool m_hotTrack = false;
    bool m_syncing = false; // the window is being told of a change made here
};

} // namespace zp
