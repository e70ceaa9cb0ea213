/*
 * Keeps each window in a map keyed by its embedded handle, owned through a unique_ptr so the
 * handle's address stays fixed while the entry lives. A serial per window gives creation order.
 * Dialog windows start hidden and get WM_INITDIALOG once added. Painting happens only on an
 * immediate redraw. Timers fire only through FireTimers, and every timer call, message box and
 * modal dialog is logged for inspection.
 */
#include "HeadlessWindowSystem.h"

#include "DeviceContext.h"
#include "WindowApi.h"

#include <algorithm>

namespace {
constexpr COLORREF kBackground = RGB(255, 255, 255);

Raster SurfaceOf(const RECT& rect)
{
    return Raster(rect.right - rect.left, rect.bottom - rect.top, kBackground);
}
}

HeadlessWindowSystem::~HeadlessWindowSystem() = default;

HWND HeadlessWindowSystem::AddWindow(std::unique_ptr<Window> window)
{
    // Serials start at 1 and only grow, so Children can sort by them.
    window->serial = ++m_created;
    HWND hwnd = &window->handle;
    m_windows.emplace(hwnd, std::move(window));
    return hwnd;
}

HWND HeadlessWindowSystem::CreateChildWindow(IWindowProc* proc, const RECT& rect)
{
    return AddWindow(std::make_unique<Window>(HWND__{this, proc}, SurfaceOf(rect)));
}

HWND HeadlessWindowSystem::CreateDialogWindow(IWindowProc* proc, HWND parent, const DialogTemplate& dialog,
                                              const RECT& rect)
{
    // A dialog needs a live parent; otherwise none is made and null comes back.
    if (!IsWindow(parent))
        return nullptr;
    auto window = std::make_unique<Window>(HWND__{this, proc}, SurfaceOf(rect));
    window->parent = parent;
    window->visible = false;
    window->dialog = dialog;
    // Added first so the WM_INITDIALOG handler can already find the window.
    HWND hwnd = AddWindow(std::move(window));
    ::SendMessage(hwnd, WM_INITDIALOG, 0, 0);
    return hwnd;
}

void HeadlessWindowSystem::ShowWindow(HWND hwnd, bool show)
{
    if (IsWindow(hwnd))
        m_windows.at(hwnd)->visible = show;
}

std::vector<HWND> HeadlessWindowSystem::Children(HWND parent) const
{
    std::vector<std::pair<unsigned long, HWND>> found;
    // A null parent matches nothing, even windows without a parent.
    for (const auto& [hwnd, window] : m_windows)
        if (parent != nullptr && window->parent == parent)
            found.emplace_back(window->serial, hwnd);
    // Turns the map's address order into creation order, e.g. serials 3, 1 come out 1, 3.
    std::sort(found.begin(), found.end());
    std::vector<HWND> children;
    for (const auto& child : found)
        children.push_back(child.second);
    return children;
}

const DialogTemplate* HeadlessWindowSystem::DialogOf(HWND hwnd) const
{
    const auto found = m_windows.find(hwnd);
    return found != m_windows.end() && found->second->dialog ? &*found->second->dialog : nullptr;
}

void HeadlessWindowSystem::DestroyWindow(HWND hwnd)
{
    // Its timers go first, so FireTimers never sends to a destroyed window.
    std::erase_if(m_timers, [hwnd](const auto& timer) { return timer.first.first == hwnd; });
    m_windows.erase(hwnd);
}

bool HeadlessWindowSystem::SetTimer(HWND hwnd, UINT_PTR id, unsigned elapse)
{
    // Logged even for a dead window, so failed calls still show up.
    m_timerCalls.push_back({hwnd, id, elapse, true});
    if (!IsWindow(hwnd))
        return false;
    m_timers[{hwnd, id}] = elapse;
    return true;
}

bool HeadlessWindowSystem::KillTimer(HWND hwnd, UINT_PTR id)
{
    m_timerCalls.push_back({hwnd, id, 0, false});
    return m_timers.erase({hwnd, id}) != 0;
}

bool HeadlessWindowSystem::RedrawWindow(HWND hwnd, unsigned flags)
{
    if (!IsWindow(hwnd))
        return false;
    // Without RDW_UPDATENOW nothing is painted.
    if (flags & RDW_UPDATENOW) {
        CDC dc(Surface(hwnd));
        ++m_paints;
        ::SendMessage(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0);
    }
    return true;
}

int HeadlessWindowSystem::MessageBox(HWND /*owner*/, const char* text, const char* caption, unsigned /*type*/)
{
    m_messages.push_back({text != nullptr ? text : "", caption != nullptr ? caption : ""});
    return IDOK;
}

INT_PTR HeadlessWindowSystem::DoModal(HWND /*parent*/, const DialogTemplate& dialog)
{
    m_dialogs.push_back(dialog);
    // Runs before IDOK is answered, as if while the dialog is up.
    if (m_whileModal)
        m_whileModal();
    return IDOK;
}

int HeadlessWindowSystem::FireTimers()
{
    // Copied first: a tick may set or kill timers.
    std::vector<std::pair<HWND, UINT_PTR>> due;
    for (const auto& timer : m_timers)
        due.push_back(timer.first);
    int sent = 0;
    // A timer killed by an earlier tick this round is skipped; one set meanwhile waits for the
    // next call.
    for (const auto& [hwnd, id] : due)
        if (m_timers.count({hwnd, id}) != 0) {
            ::SendMessage(hwnd, WM_TIMER, id, 0);
            ++sent;
        }
    return sent;
}
