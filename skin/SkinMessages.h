#pragma once
// The messages a skin data object sends to every form. WParam carries the sending TzpSkinData,
// LParam is 1000.

#include "platform/win/Messages.h"
#include "platform/win/Types.h"

namespace zp {

constexpr UINT WM_SKINDATA_BEFORECHANGE = WM_USER + 201; // 1225
constexpr UINT WM_SKINDATA_CHANGE = WM_USER + 202; // 1226
constexpr UINT WM_SKINDATA_AFTERCHANGE = WM_USER + 203; // 1227
constexpr UINT WM_SKINDATA_RESSTRINGS = WM_USER + 250; // 1274
constexpr UINT WM_SKINDATA_SKINNABLEFORM = WM_USER + 270; // 1294
constexpr UINT WM_SKINDATA_LAYEREDBORDERS = WM_USER + 403; // 1427
constexpr UINT WM_SKINDATA_AEROBLUR = WM_USER + 404; // 1428

constexpr LPARAM kSkinDataMessageLParam = 1000;

// A window carrying this property (SetProp, any non-null value) hears no skin data broadcast: the
// windows of a layered border are served through their form.
inline constexpr const char* kSkipSkinBroadcastProp = "ZephraSkipSkinBroadcast";

} // namespace zp
