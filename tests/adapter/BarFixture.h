#pragma once
// What the tests of the bar and up-down members share: an adapter that hooks one list, and the
// descriptions and pictures of the loaded sample skin.

#include "AdapterFixture.h"

#include "adapter/SkinLookup.h"

namespace zp::test {

class BarFixture : public AdapterFixture {
protected:
    // An adapter by class names with entry in list, loaded as the form reader would.
    TzpaMantler* MakeListAdapter(TzpaList list, const char* entry, TzpSkinData* skin)
    {
        auto* a = new TzpaMantler(form);
        a->SetAdapterType(zpaUseClasses);
        a->List(list)->Add(entry);
        a->SetSkinData(skin);
        a->Loaded();
        ProcessMessages();
        return a;
    }
    template<class T> T& Desc(const char* name)
    {
        auto* d = dynamic_cast<T*>(skinData->SkinControl(name));
        EXPECT_NE(d, nullptr) << name;
        return *d;
    }
    const Bitmap& Picture(const TzpDataSkinControl& d) { return *DescriptionPicture(*skinData, d); }
    // Every pixel of r in a equals the one in b.
    static bool Same(const Bitmap& a, const Bitmap& b, TRect r) { return Differences(a, b, r) == 0; }
};

} // namespace zp::test
