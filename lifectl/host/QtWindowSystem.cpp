/*
 * Emulates window handles over Qt widgets. Each HWND is the address of an HWND__ that m_windows
 * owns, holding this system and the window procedure. m_widgets holds only control windows, the
 * only ones that take timers and redraws. m_timers keys each timer by window and id and drives a
 * QTimer from a TimerSchedule. Messages reach procedures through SendMessage.
 */
#include "QtWindowSystem.h"

#include "ControlWidget.h"
#include "DeviceContext.h"
#include "DialogBuilder.h"
#include "WindowApi.h"

#include <QMessageBox>

QtWindowSystem::~QtWindowSystem() = default;

HWND QtWindowSystem::AddWindow(IWindowProc* proc, QWidget* widget, bool owned)
{
    // The handle's heap address stays fixed while the map holds it.
    auto handle = std::make_unique<HWND__>(HWND__{this, proc});
    HWND hwnd = handle.get();
    m_windows.emplace(hwnd, Window{std::move(handle), widget, owned});
    return hwnd;
}

HWND QtWindowSystem::CreateChildWindow(IWindowProc* proc, const RECT& rect)
{
    // The entry comes first because the ControlWidget is made with the handle; its widget is
    // filled in just after.
    HWND hwnd = AddWindow(proc, nullptr, true);
    auto* widget = new ControlWidget(hwnd, rect.right - rect.left, rect.bottom - rect.top, &m_parent);
    m_windows.at(hwnd).widget = widget;
    widget->move(rect.left, rect.top);
    widget->show();
    m_widgets.emplace(hwnd, widget);
    return hwnd;
}

HWND QtWindowSystem::CreateDialogWindow(IWindowProc* proc, HWND parent, const DialogTemplate& dialog,
                                        const RECT& rect)
{
    // The parent must be a window of this system, such as an adopted page area; otherwise no
    // window is made.
    QWidget* parentWidget = WindowWidget(parent);
    if (parentWidget == nullptr)
        return nullptr;
    auto* widget = new QWidget(parentWidget);
    widget->setObjectName("PropertyPageWindow");
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    BuildDialogItems(*widget, dialog, nullptr);
    // Hidden until the page shows it; registered before WM_INITDIALOG so the handle already
    // resolves when the procedure runs.
    widget->hide();
    HWND hwnd = AddWindow(proc, widget, true);
    SendMessage(hwnd, WM_INITDIALOG, 0, 0);
    return hwnd;
}

HWND QtWindowSystem::AdoptWidget(QWidget& widget)
{
    return AddWindow(nullptr, &widget, false);
}

void QtWindowSystem::ShowWindow(HWND hwnd, bool show)
{
    if (QWidget* widget = WindowWidget(hwnd))
        widget->setVisible(show);
}

void QtWindowSystem::DestroyWindow(HWND hwnd)
{
    // The window's timers go first, so no later tick reaches it.
    std::erase_if(m_timers, [hwnd](const auto& timer) { return timer.first.first == hwnd; });
    const auto found = m_windows.find(hwnd);
    if (found == m_windows.end())
        return;
    if (found->second.owned && found->second.widget != nullptr)
        found->second.widget->deleteLater();
    m_widgets.erase(hwnd);
    m_windows.erase(found);
}

QWidget* QtWindowSystem::WindowWidget(HWND hwnd) const
{
    const auto found = m_windows.find(hwnd);
    // The QPointer reads null once the widget is deleted elsewhere.
    return found != m_windows.end() ? found->second.widget.data() : nullptr;
}

ControlWidget* QtWindowSystem::Widget(HWND hwnd) const
{
    const auto found = m_widgets.find(hwnd);
    return found != m_widgets.end() ? found->second : nullptr;
}

bool QtWindowSystem::SetTimer(HWND hwnd, UINT_PTR id, unsigned elapse)
{
    // Only control windows take timers.
    if (Widget(hwnd) == nullptr)
        return false;
    Timer timer{TimerSchedule(elapse, kShortestInterval, m_longestWait), std::make_unique<QTimer>()};
    timer.clock->setInterval(static_cast<int>(timer.schedule.NextWait()));
    QObject::connect(timer.clock.get(), &QTimer::timeout, [this, hwnd, id] { OnWaitEnded(hwnd, id); });
    timer.clock->start();
    // Setting the same id again replaces the earlier timer, destroying its QTimer.
    m_timers.insert_or_assign({hwnd, id}, std::move(timer));
    return true;
}

void QtWindowSystem::OnWaitEnded(HWND hwnd, UINT_PTR id)
{
    const auto found = m_timers.find({hwnd, id});
    if (found == m_timers.end())
        return;
    Timer& timer = found->second;
    // WaitEnded says whether the whole elapse has passed, or only one of the partial waits that
    // make it up.
    const bool due = timer.schedule.WaitEnded();
    const int next = static_cast<int>(timer.schedule.NextWait());
    if (timer.clock->interval() != next)
        timer.clock->setInterval(next);
    // The tick may set or kill this very timer, so nothing of it is used afterwards.
    if (due)
        SendMessage(hwnd, WM_TIMER, id, 0);
}

const QTimer* QtWindowSystem::TimerClock(HWND hwnd, UINT_PTR id) const
{
    const auto found = m_timers.find({hwnd, id});
    return found != m_timers.end() ? found->second.clock.get() : nullptr;
}

bool QtWindowSystem::KillTimer(HWND hwnd, UINT_PTR id)
{
    // Erasing destroys the QTimer, which stops it.
    return m_timers.erase({hwnd, id}) != 0;
}

bool QtWindowSystem::RedrawWindow(HWND hwnd, unsigned flags)
{
    ControlWidget* widget = Widget(hwnd);
    if (widget == nullptr)
        return false;
    // With RDW_UPDATENOW the page paints at once into a CDC over the widget's surface, then the
    // widget repaints; otherwise a paint is only scheduled.
    if (flags & RDW_UPDATENOW) {
        CDC dc(widget->Surface());
        SendMessage(hwnd, WM_PAINT, reinterpret_cast<WPARAM>(&dc), 0);
        widget->repaint();
    } else {
        widget->update();
    }
    return true;
}

int QtWindowSystem::MessageBox(HWND, const char* text, const char* caption, unsigned)
{
    // The owner and type are ignored and the answer is always IDOK.
    QMessageBox::information(&m_parent, QString::fromUtf8(caption), QString::fromUtf8(text));
    return IDOK;
}

INT_PTR QtWindowSystem::DoModal(HWND, const DialogTemplate& dialog)
{
    QDialog box(&m_parent);
    box.setObjectName("AboutDialog");
    box.setWindowTitle(QString::fromStdString(dialog.caption));
    box.setFixedSize(DialogSize(dialog));
    BuildDialogItems(box, dialog, &box);
    // The result is the id a button passed to done, or 0 when the dialog is closed another way.
    return box.exec();
}
