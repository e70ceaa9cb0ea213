/*
 * Checks how QtWindowSystem carries window-handle calls over to Qt objects. Each test builds the
 * system over a parent QWidget and makes a window through it with an IWindowProc that records what
 * it is sent. It then inspects the QTimer or QWidget the system hands out for that handle through
 * TimerClock or WindowWidget. Timers get a bounded interval and can tick through several shorter
 * waits, and a dialog window built from a template lives inside an adopted widget until it is
 * destroyed.
 */
#include "ControlWidget.h"
#include "QtWindowSystem.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window that notes, at each tick, how many waits of its clock the spy has heard.
struct TickCounter final : IWindowProc {
    LRESULT WindowProc(MSGID message, WPARAM, LPARAM) override
    {
        // Only WM_TIMER is counted; -1 marks a tick that came before a spy was attached.
        if (message == WM_TIMER)
            waitsBeforeTick.push_back(spy != nullptr ? spy->count() : -1);
        return 0;
    }
    QSignalSpy* spy = nullptr;
    std::vector<qsizetype> waitsBeforeTick;
};

TEST(QtWindowSystem, TimersRunNoFasterThanEveryTenMilliseconds)
{
    QWidget parent;
    QtWindowSystem windows(parent);
    TickCounter counter;
    HWND hwnd = windows.CreateChildWindow(&counter, RECT{0, 0, 32, 32});
    // Elapses under 10 ms rise to 10, and the unsigned maximum is held at 0x7FFFFFFF, the largest
    // value an int interval holds.
    const struct { unsigned elapse; int interval; } cases[] = {
        {0, 10}, {1, 10}, {9, 10}, {10, 10}, {250, 250}, {0x7FFFFFFF, 0x7FFFFFFF}, {4294967295u, 0x7FFFFFFF}};
    for (const auto& c : cases) {
        // The same id is set again on each pass, so resetting an id must replace its interval and
        // leave the clock running.
        ASSERT_TRUE(windows.SetTimer(hwnd, 1, c.elapse));
        const QTimer* clock = windows.TimerClock(hwnd, 1);
        ASSERT_NE(clock, nullptr);
        EXPECT_EQ(clock->interval(), c.interval) << c.elapse;
        EXPECT_TRUE(clock->isActive());
    }
    EXPECT_TRUE(windows.KillTimer(hwnd, 1));
    EXPECT_EQ(windows.TimerClock(hwnd, 1), nullptr);
}

TEST(QtWindowSystem, AnIntervalBeyondOneWaitTicksAfterAllItsWaits)
{
    QWidget parent;
    // The second argument caps one wait at 20 ms, which is what splits the 50 ms timer below.
    QtWindowSystem windows(parent, 20);
    TickCounter counter;
    HWND hwnd = windows.CreateChildWindow(&counter, RECT{0, 0, 32, 32});
    ASSERT_TRUE(windows.SetTimer(hwnd, 7, 50));
    QSignalSpy spy(windows.TimerClock(hwnd, 7), &QTimer::timeout);
    counter.spy = &spy;
    // Two ticks take six waits; by the second tick the spy has counted waits one to five, hence
    // {2, 5}.
    QTRY_COMPARE_WITH_TIMEOUT(counter.waitsBeforeTick.size(), std::size_t{2}, 10000);
    // Waits of 20, 20 and 10 ms make one interval; the window system hears each
    // wait before the spy does, so the first tick comes with two waits counted.
    EXPECT_EQ(counter.waitsBeforeTick, (std::vector<qsizetype>{2, 5}));
    windows.DestroyWindow(hwnd);
    EXPECT_EQ(windows.TimerClock(hwnd, 7), nullptr);
}

// A page's window: it notes the messages it is sent.
struct MessageLog final : IWindowProc {
    LRESULT WindowProc(MSGID message, WPARAM, LPARAM) override
    {
        messages.push_back(message);
        return 0;
    }
    std::vector<MSGID> messages;
};

TEST(QtWindowSystem, APagesDialogWindowLivesInTheFramesAreaUntilItIsDestroyed)
{
    QWidget area;
    QtWindowSystem windows(area);
    HWND areaWindow = windows.AdoptWidget(area);
    DialogTemplate page;
    page.popup = false;
    page.cx = 250;
    page.cy = 62;
    DialogItem note;
    note.text = "A note";
    page.items.push_back(note);
    MessageLog log;
    // The rectangle is left, top, right, bottom: {2, 3, 377, 104} becomes a widget at 2, 3 that is
    // 375 wide and 101 high.
    HWND hwnd = windows.CreateDialogWindow(&log, areaWindow, page, RECT{2, 3, 377, 104});
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(log.messages, std::vector<MSGID>{WM_INITDIALOG});
    QPointer<QWidget> widget = windows.WindowWidget(hwnd);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &area);
    EXPECT_EQ(widget->geometry(), QRect(2, 3, 375, 101));
    ASSERT_NE(widget->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(widget->findChild<QLabel*>()->text(), "A note");
    EXPECT_TRUE(widget->isHidden());
    windows.ShowWindow(hwnd, true);
    EXPECT_FALSE(widget->isHidden());
    windows.DestroyWindow(hwnd);
    EXPECT_EQ(windows.WindowWidget(hwnd), nullptr);
    // The widget may outlive DestroyWindow until events are handled, so this check polls.
    QTRY_VERIFY(widget.isNull());
    // Forgetting the adopted area leaves the widget to its owner.
    windows.DestroyWindow(areaWindow);
    EXPECT_EQ(windows.WindowWidget(areaWindow), nullptr);
    // With the area's handle gone, a dialog naming it as parent is refused with a null handle.
    EXPECT_EQ(windows.CreateDialogWindow(&log, areaWindow, page, RECT{0, 0, 10, 10}), nullptr);
}

} // namespace
