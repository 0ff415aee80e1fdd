#pragma once
// A headless screen with a shown form, the sample skins, and a stand-in member that tests put in
// the registry's slots of members that do not exist yet.

#include "adapter/zpaAdapter.h"
#include "platform/backends/headless/HeadlessScreen.h"
#include "platform/stdctrls/StdCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Timer.h"
#include "platform/win/MessageQueue.h"
#include "skin/zpSkinData.h"

#include <gtest/gtest.h>

#include <string>

namespace zp::test {

// Paints nothing and counts what it is told.
class StubSubclass : public TzpaSubclass {
public:
    static const TzpaSubclassClass& Class() { return SubclassClassFor<StubSubclass>("StubSubclass"); }
    const TzpaSubclassClass& ClassRef() const override { return Class(); }
    void Paint(TCanvas&) override { }
    void Init() override { ++inits; }
    void ChangeSkinData() override { ++skinChanges; }
    int inits = 0;
    int skinChanges = 0;
};

// Puts a class in a member's slot for the lifetime of the object.
class MemberSlot {
public:
    MemberSlot(TzpaMember member, const TzpaSubclassClass* cls)
        : m_member(member)
        , m_old(RegisterSubclass(member, cls))
    {
    }
    ~MemberSlot() { RegisterSubclass(m_member, m_old); }
    MemberSlot(const MemberSlot&) = delete;
    MemberSlot& operator=(const MemberSlot&) = delete;

private:
    TzpaMember m_member;
    const TzpaSubclassClass* m_old;
};

// A container that owns what is placed on it, as a frame does.
class TFrame : public TWinControl {
    ZP_CLASS(TFrame, TWinControl)
public:
    explicit TFrame(TComponent* owner)
        : TWinControl(owner)
    {
    }
};

class AdapterFixture : public ::testing::Test {
protected:
    AdapterFixture()
    {
        form = Application->CreateForm<TForm>();
        form->SetBounds(100, 100, 420, 320);
        form->Show();
        ProcessMessages();
    }
    ~AdapterFixture() override { Application->Reset(); }

    TzpSkinData* Skin(const std::string& name)
    {
        if (!skinData)
            skinData = new TzpSkinData(form);
        auto stored = std::make_unique<TzpCompressedStoredSkin>(nullptr);
        stored->LoadFromCompressedFile(std::string(ZP_SKINS_DIR) + "/" + name + ".skn");
        skinData->LoadFromStoredSkin(*stored);
        return skinData;
    }

    template<class T> T* Make(TRect bounds, TWinControl* parent = nullptr, TComponent* owner = nullptr)
    {
        auto* c = new T(owner ? owner : form);
        c->SetParent(parent ? parent : form);
        c->SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
        ProcessMessages();
        return c;
    }

    // An adapter by class names with the given button list, loaded as the form reader would.
    TzpaMantler* MakeAdapter(std::initializer_list<const char*> buttons, TzpSkinData* skin = nullptr)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        for (const char* b : buttons)
            a->ButtonSubclass()->Add(b);
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }

    static TzpaSubclass* SubclassOf(TzpaMantler* a, TControl* c) { return a->Manager()->FindSubclass(c); }

    TPoint Centre(TControl* c) const { return c->ClientToScreen({c->Width() / 2, c->Height() / 2}); }
    // What the control shows on the screen, as a bitmap of its size.
    Bitmap Shot(TControl* c)
    {
        ProcessMessages();
        const Bitmap all = screen.Capture();
        Bitmap out(c->Width(), c->Height(), PixelFormat::Bgr24);
        const TPoint o = c->ClientToScreen({0, 0});
        for (int y = 0; y < c->Height(); ++y)
            for (int x = 0; x < c->Width(); ++x)
                out.SetPixel(x, y, all.GetPixel(o.x + x, o.y + y));
        return out;
    }
    static int Differences(const Bitmap& a, const Bitmap& b, TRect r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y))
                    ++n;
        return n;
    }

    headless::HeadlessScreen screen;
    TForm* form = nullptr;
    TzpSkinData* skinData = nullptr;
};

} // namespace zp::test
