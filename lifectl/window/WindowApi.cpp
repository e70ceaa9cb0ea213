#include "WindowApi.h"

#include <cstdio>

namespace {
// Calls into framework objects nest on one thread (a modal loop runs other
// objects' calls), so the desktop belongs to the thread and each call restores its caller's.
thread_local IWindowSystem* t_desktop = nullptr;
}

DesktopScope::DesktopScope(IWindowSystem* desktop) : m_previous(t_desktop)
{
    t_desktop = desktop;
}

DesktopScope::~DesktopScope()
{
    t_desktop = m_previous;
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, unsigned elapse, TIMERPROC /*proc*/)
{
    if (hwnd == nullptr || hwnd->system == nullptr)
        return 0;
    return hwnd->system->SetTimer(hwnd, id, elapse) ? id : 0;
}

bool KillTimer(HWND hwnd, UINT_PTR id)
{
    return hwnd != nullptr && hwnd->system != nullptr && hwnd->system->KillTimer(hwnd, id);
}

bool RedrawWindow(HWND hwnd, const RECT* /*update*/, const void* /*region*/, unsigned flags)
{
    return hwnd != nullptr && hwnd->system != nullptr && hwnd->system->RedrawWindow(hwnd, flags);
}

IWindowSystem* GetDesktopWindowSystem()
{
    return t_desktop;
}

int MessageBoxA(HWND owner, const char* text, const char* caption, unsigned type)
{
    IWindowSystem* system = owner != nullptr ? owner->system : t_desktop;
    if (system == nullptr) {
        // No window system to show it: the message still reaches the person running us.
        std::fprintf(stderr, "%s: %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
        return IDOK;
    }
    return system->MessageBox(owner, text, caption, type);
}

LRESULT SendMessage(HWND hwnd, MSGID message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == nullptr || hwnd->proc == nullptr)
        return 0;
    return hwnd->proc->WindowProc(message, wParam, lParam);
}
