#pragma once
// Registering the skinned popups: the classes for form resources, the automation tree's keys of
// open popups, and the factory every skinned form makes its popup engine with. Registration is
// counted; the last UnregisterSkinMenus puts back the factory that was there before.

namespace zp {

void RegisterSkinMenus();
void UnregisterSkinMenus();

// Registers on construction and unregisters on destruction (a program's or a test's scope).
class TzpSkinMenusRegistration {
public:
    TzpSkinMenusRegistration() { RegisterSkinMenus(); }
    ~TzpSkinMenusRegistration() { UnregisterSkinMenus(); }
    TzpSkinMenusRegistration(const TzpSkinMenusRegistration&) = delete;
    TzpSkinMenusRegistration& operator=(const TzpSkinMenusRegistration&) = delete;
};

} // namespace zp
