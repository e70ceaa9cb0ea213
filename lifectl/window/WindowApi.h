#pragma once
// The window services under the platform's names, routed to the window system
// that serves the window.
//
// Where a message box or dialog without an owner window goes: the platform shows
// it on the desktop. Here every container brings its own window system, so each
// framework object names its container's window system as the desktop for the
// length of every call into it (DesktopScope): a control the window system its
// site gave it, a property page the one of its frame's window. A call into an
// object without a container names none. Without a desktop an owner-less
// message box is written to stderr and an owner-less dialog is refused.
#include "WindowSystem.h"

using TIMERPROC = void (*)(HWND, unsigned, UINT_PTR, unsigned);

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, unsigned elapse, TIMERPROC proc);
bool KillTimer(HWND hwnd, UINT_PTR id);
bool RedrawWindow(HWND hwnd, const RECT* update, const void* region, unsigned flags);
int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned type);
LRESULT SendMessage(HWND hwnd, MSGID message, WPARAM wParam, LPARAM lParam);
// The window system that owner-less message boxes and dialogs reach now, or null.
IWindowSystem* GetDesktopWindowSystem();

// Names the desktop for the length of one call into a framework object and
// gives the caller's desktop back when the call returns.
class DesktopScope {
public:
    explicit DesktopScope(IWindowSystem* desktop);
    ~DesktopScope();
    DesktopScope(const DesktopScope&) = delete;
    DesktopScope& operator=(const DesktopScope&) = delete;

private:
    IWindowSystem* m_previous;
};
