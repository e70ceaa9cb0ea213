// The property page in a property frame: Activate makes its dialog from
// template 100 as a child of the frame's window, Deactivate destroys it, and
// the messages of that window go through the page's message map first and then
// to the framework's default handling.
#include "ControlFixture.h"
#include "WatchedPages.h"

#include <vector>

namespace {

// The frame's own window; the frame handles nothing itself here.
struct FrameWindow final : IWindowProc {
    LRESULT WindowProc(MSGID, WPARAM, LPARAM) override { return 0; }
};

// The frame lives on a window system of its own, apart from the control's.
class PropertyPage : public ControlFixture {
protected:
    PropertyPage() { frame = frameWindows.CreateChildWindow(&frameProc, RECT{0, 0, 400, 120}); }

    HWND PageWindow() const
    {
        const std::vector<HWND> children = frameWindows.Children(frame);
        return children.size() == 1 ? children[0] : nullptr;
    }

    static constexpr RECT kPageRect{4, 4, 379, 105};
    HeadlessWindowSystem frameWindows;
    FrameWindow frameProc;
    HWND frame = nullptr;
    PageRecord record;
};

TEST_F(PropertyPage, ActivateMakesTheDialogInTheFramesWindowAndDeactivateDestroysIt)
{
    auto* page = new CGameOfLifePropPage;
    EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);
    EXPECT_EQ(page->Activate(nullptr, kPageRect, true), E_INVALIDARG);
    ASSERT_EQ(page->Activate(frame, kPageRect, true), S_OK);
    HWND window = PageWindow();
    ASSERT_NE(window, nullptr);
    const DialogTemplate* dialog = frameWindows.DialogOf(window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->popup);
    EXPECT_EQ(dialog->cx, 250);
    ASSERT_EQ(dialog->items.size(), 1u);
    EXPECT_NE(dialog->items[0].text.find("GameOfLife Control"), std::string::npos);
    EXPECT_EQ(frameWindows.Surface(window).Width(), 375);
    EXPECT_TRUE(windows.Children(frame).empty());

    EXPECT_FALSE(frameWindows.IsWindowVisible(window));
    EXPECT_EQ(page->Show(SW_SHOW), S_OK);
    EXPECT_TRUE(frameWindows.IsWindowVisible(window));
    EXPECT_EQ(page->Show(SW_HIDE), S_OK);
    EXPECT_FALSE(frameWindows.IsWindowVisible(window));
    EXPECT_EQ(page->Activate(frame, kPageRect, true), E_UNEXPECTED);

    EXPECT_EQ(page->Deactivate(), S_OK);
    EXPECT_FALSE(frameWindows.IsWindow(window));
    EXPECT_TRUE(frameWindows.Children(frame).empty());
    EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);

    // Activated again, and released while active: the window goes with the page.
    ASSERT_EQ(page->Activate(frame, kPageRect, true), S_OK);
    window = PageWindow();
    EXPECT_TRUE(frameWindows.IsWindow(window));
    page->Release();
    EXPECT_FALSE(frameWindows.IsWindow(window));
}

TEST_F(PropertyPage, TheLifePagesEmptyMapLeavesEveryMessageToTheFramework)
{
    auto* page = new WatchedLifePage(record);
    ASSERT_EQ(page->Activate(frame, kPageRect, true), S_OK);
    // The dialog is loaded through the exchange when it is made.
    EXPECT_EQ(record.defaults, std::vector<UINT>{WM_INITDIALOG});
    EXPECT_EQ(record.exchanges, std::vector<bool>{false});
    HWND window = PageWindow();
    EXPECT_EQ(SendMessage(window, WM_COMMAND, 1, 0), 0);
    EXPECT_EQ(SendMessage(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4)), 0);
    EXPECT_EQ(SendMessage(window, WM_TIMER, 1, 0), 0);
    EXPECT_EQ(SendMessage(window, WM_INITDIALOG, 0, 0), 1);
    EXPECT_EQ(record.defaults,
              (std::vector<UINT>{WM_INITDIALOG, WM_COMMAND, WM_LBUTTONDOWN, WM_TIMER, WM_INITDIALOG}));
    EXPECT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(record.exchanges, (std::vector<bool>{false, false, true}));
    page->Release();
}

TEST_F(PropertyPage, AnEntryOfThePagesMapReceivesItsMessageBeforeTheFramework)
{
    auto* page = new CommandPage(record);
    page->whileHandling = [] { MessageBoxA(nullptr, "command", "page", MB_OK); };
    ASSERT_EQ(page->Activate(frame, kPageRect, false), S_OK);
    HWND window = PageWindow();
    EXPECT_EQ(SendMessage(window, WM_COMMAND, 42, 0), 0);
    EXPECT_EQ(page->commands, std::vector<WPARAM>{42});
    EXPECT_EQ(SendMessage(window, WM_LBUTTONDOWN, 0, 0), 0);
    EXPECT_EQ(record.defaults, (std::vector<UINT>{WM_INITDIALOG, WM_LBUTTONDOWN}));
    // The handler's owner-less message box is shown by the frame's window system.
    ASSERT_EQ(frameWindows.Messages().size(), 1u);
    EXPECT_EQ(frameWindows.Messages()[0].text, "command");
    EXPECT_TRUE(windows.Messages().empty());
    page->Release();
    EXPECT_FALSE(frameWindows.IsWindow(window));
}

} // namespace
