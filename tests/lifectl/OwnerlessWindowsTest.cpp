// Where message boxes and dialogs without an owner window go: to the window
// system of the container whose object is being called, also when calls into
// objects of two containers nest on one thread.
#include "ControlFixture.h"

namespace {

TEST(Desktop, IsNamedForACallAndGivenBackWhenItReturns)
{
    HeadlessWindowSystem first;
    HeadlessWindowSystem second;
    EXPECT_EQ(GetDesktopWindowSystem(), nullptr);
    {
        DesktopScope outer(&first);
        MessageBoxA(nullptr, "one", "first", MB_OK);
        {
            DesktopScope inner(&second);
            MessageBoxA(nullptr, "two", "second", MB_OK);
            // A call into an object without a container names no desktop.
            DesktopScope none(nullptr);
            EXPECT_EQ(GetDesktopWindowSystem(), nullptr);
        }
        MessageBoxA(nullptr, "three", "first", MB_OK);
    }
    EXPECT_EQ(GetDesktopWindowSystem(), nullptr);
    ASSERT_EQ(first.Messages().size(), 2u);
    EXPECT_EQ(first.Messages()[1].text, "three");
    ASSERT_EQ(second.Messages().size(), 1u);
    EXPECT_EQ(second.Messages()[0].text, "two");
}

// A second container on the same thread, with a control of its own.
class TwoContainers : public ControlFixture {
protected:
    TwoContainers() : otherSite(otherWindows, RECT{0, 0, 320, 235})
    {
        other = new CGameOfLifeCtrl;
        EXPECT_EQ(other->SetClientSite(&otherSite), S_OK);
    }
    ~TwoContainers() override { other->Release(); }

    static HRESULT AboutBox(CGameOfLifeCtrl* control)
    {
        return control->Invoke(DISPID_ABOUTBOX, GUID_NULL, 0, DISPATCH_METHOD, nullptr, nullptr, nullptr, nullptr);
    }

    HeadlessWindowSystem otherWindows;
    HeadlessSite otherSite;
    CGameOfLifeCtrl* other = nullptr;
};

TEST_F(TwoContainers, EachAboutBoxReachesItsOwnControlsContainer)
{
    ASSERT_EQ(AboutBox(other), S_OK);
    EXPECT_EQ(otherWindows.Dialogs().size(), 1u);
    EXPECT_TRUE(windows.Dialogs().empty());
    // While the first container's box is up, the other control is called from
    // its modal loop: that box goes to the other container, and the first
    // control's call has its own container back afterwards.
    windows.WhileModal([this] {
        EXPECT_EQ(AboutBox(other), S_OK);
        MessageBoxA(nullptr, "back", "first", MB_OK);
    });
    ASSERT_EQ(AboutBox(control), S_OK);
    EXPECT_EQ(windows.Dialogs().size(), 1u);
    ASSERT_EQ(windows.Messages().size(), 1u);
    EXPECT_EQ(windows.Messages()[0].text, "back");
    EXPECT_TRUE(otherWindows.Messages().empty());
    EXPECT_EQ(otherWindows.Dialogs().size(), 2u);
    EXPECT_EQ(GetDesktopWindowSystem(), nullptr);
}

TEST_F(TwoContainers, AControlWithoutAContainerBorrowsNoOtherOnesWindowSystem)
{
    auto* alone = new CGameOfLifeCtrl;
    HRESULT nested = S_OK;
    windows.WhileModal([&] { nested = AboutBox(alone); });
    ASSERT_EQ(AboutBox(control), S_OK);
    EXPECT_EQ(nested, DISP_E_EXCEPTION);
    EXPECT_EQ(windows.Dialogs().size(), 1u);
    EXPECT_TRUE(otherWindows.Dialogs().empty());
    alone->Release();
}

} // namespace
