#pragma once
// Internal: the state an MDI client keeps in its window and the operations the client's
// procedure and the children's default procedure share (MdiClientClass.cpp, MdiDefProcs.cpp).

#include "platform/comctl/MdiClient.h"

#include <vector>

namespace zp::mdi {

struct ClientState {
    MdiWindowMenu* windowMenu = nullptr;
    HANDLE frameMenu = nullptr;
    UINT firstChildId = 0xFF00;
    std::vector<HWND> children; // in creation order; child i has the id firstChildId + i
    HWND active = nullptr;
    HWND maximized = nullptr; // the maximized child, which the next active child replaces
    bool destroying = false;
    bool arranging = false; // scroll bars being recomputed (their show changes the client size)
};

ClientState* StateOf(HWND client);
// The client of an MDI child, or null when hwnd is not one.
HWND ClientOf(HWND child);

void AdoptChild(HWND client, HWND child);
void ChildGone(HWND client, HWND child);
void ActivateChild(HWND client, HWND child);
void MaximizeChild(HWND client, HWND child);
void RestoreChild(HWND client, HWND child);
void MinimizeChild(HWND client, HWND child);
// Puts a minimized child on the first free place of the icon row.
void PlaceIcon(HWND client, HWND child);
void UpdateScrollBars(HWND client);
void RefreshWindowMenu(HWND client);
// The window rectangle that makes a maximized child cover the client (the caption stays inside,
// see MdiDefProcs.cpp).
TRect MaximizedRect(HWND client, HWND child);

} // namespace zp::mdi
