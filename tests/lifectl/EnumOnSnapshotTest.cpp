// The enumerator both frameworks hand out for connection points and
// connections, walked step by step over three counted objects.
#include "EnumOnSnapshot.h"
#include "OleInterfaces.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// An object that counts its references and answers nothing but IUnknown.
class Counted final : public IUnknown {
public:
    // Clears ppv and refuses every interface, IUnknown too; the tests use these objects only for
    // their counts.
    HRESULT QueryInterface(REFIID, void** ppv) override
    {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    // Counting never frees: the three objects live in the fixture's array, and refs shows who
    // still holds them.
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    ULONG refs = 0;
};

using IEnumUnknowns = IEnumOf<IUnknown*>;
// The enumerator's own IID, given to the template; QueryInterface answers it as well as IUnknown.
constexpr IID kEnumIid = {0x22222222, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};
using Enumerator = CEnumOnSnapshot<IEnumUnknowns, IUnknown*, kEnumIid>;

class EnumOnSnapshot : public ::testing::Test {
protected:
    // A new enumerator over all three items in order; Create gets them from take, and the snapshot
    // then holds one reference on each.
    IEnumUnknowns* Make()
    {
        IEnumUnknowns* enumerator = nullptr;
        const auto take = [this] { return std::vector<IUnknown*>{&items[0], &items[1], &items[2]}; };
        EXPECT_EQ(Enumerator::Create(take, &enumerator), S_OK);
        return enumerator;
    }
    // Next of count items: the indexes of the objects given, each with a
    // reference of the caller's own, which is given back here.
    std::vector<int> Next(IEnumUnknowns* enumerator, ULONG count, HRESULT expected)
    {
        // Four slots, as many as the largest count the walks ask for.
        std::array<IUnknown*, 4> got{};
        // Set to 99 so that a Next that never writes the count fails the check below.
        ULONG fetched = 99;
        EXPECT_EQ(enumerator->Next(count, got.data(), &fetched), expected);
        std::vector<int> indexes;
        for (ULONG i = 0; i < fetched && i < got.size(); ++i) {
            // Each object's index comes from its place in items.
            indexes.push_back(static_cast<int>(static_cast<Counted*>(got[i]) - items.data()));
            EXPECT_GE(static_cast<Counted*>(got[i])->refs, 2u) << "the snapshot's and the caller's";
            got[i]->Release();
        }
        EXPECT_EQ(fetched, indexes.size());
        return indexes;
    }
    // True once the snapshot's and every caller's references are given back.
    bool AllLetGo() const
    {
        return items[0].refs == 0 && items[1].refs == 0 && items[2].refs == 0;
    }

    std::array<Counted, 3> items;
};

struct Step {
    enum Kind { Next, Skip, Reset } kind;
    ULONG count;
    HRESULT result;
    std::vector<int> given; // for Next
};

struct Walk {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(EnumOnSnapshot, WalksTheItemsInOrderAndSaysWhenFewerAreLeft)
{
    // Each walk starts on a new enumerator. In the second, Next of 0 is S_OK with nothing, Next of
    // 2 gives 0 and 1, Next of 2 with only 2 left gives it with S_FALSE, and Next of 0 at the end
    // is again S_OK. A Skip past the end gives S_FALSE and leaves the position at the end, where
    // Reset goes back to the first item.
    const std::vector<Walk> walks = {
        {"one by one to the end", {{Step::Next, 1, S_OK, {0}}, {Step::Next, 1, S_OK, {1}}, {Step::Next, 1, S_OK, {2}},
                                   {Step::Next, 1, S_FALSE, {}}}},
        {"none, then two, then two of one left",
         {{Step::Next, 0, S_OK, {}}, {Step::Next, 2, S_OK, {0, 1}}, {Step::Next, 2, S_FALSE, {2}},
          {Step::Next, 0, S_OK, {}}}},
        {"more than there are", {{Step::Next, 4, S_FALSE, {0, 1, 2}}}},
        {"skip within, then the rest", {{Step::Skip, 2, S_OK, {}}, {Step::Next, 2, S_FALSE, {2}}}},
        {"skip to the end exactly", {{Step::Skip, 3, S_OK, {}}, {Step::Next, 1, S_FALSE, {}}}},
        {"skip past the end", {{Step::Next, 1, S_OK, {0}}, {Step::Skip, 5, S_FALSE, {}}, {Step::Next, 1, S_FALSE, {}},
                               {Step::Skip, 1, S_FALSE, {}}}},
        {"reset after the end starts again",
         {{Step::Skip, 9, S_FALSE, {}}, {Step::Reset, 0, S_OK, {}}, {Step::Next, 2, S_OK, {0, 1}}}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        IEnumUnknowns* enumerator = Make();
        ASSERT_NE(enumerator, nullptr);
        for (const Step& step : walk.steps) {
            if (step.kind == Step::Next)
                EXPECT_EQ(Next(enumerator, step.count, step.result), step.given);
            else if (step.kind == Step::Skip)
                EXPECT_EQ(enumerator->Skip(step.count), step.result);
            else
                EXPECT_EQ(enumerator->Reset(), step.result);
        }
        // Every reference a Next gave out was released inside Next, so only the snapshot's
        // remains.
        EXPECT_EQ(items[0].refs, 1u) << "the snapshot holds each item once";
        // The enumerator's last release returns 0 and gives back the snapshot's reference on each
        // item.
        EXPECT_EQ(enumerator->Release(), 0u);
        EXPECT_TRUE(AllLetGo());
    }
}

TEST_F(EnumOnSnapshot, TheFetchedCountMayBeLeftOutForOneItemOnly)
{
    IEnumUnknowns* enumerator = Make();
    ASSERT_NE(enumerator, nullptr);
    std::array<IUnknown*, 2> got{};
    // With no place for the count, Next of more than one item is refused, and so is a null array;
    // neither wrote to got.
    EXPECT_EQ(enumerator->Next(2, got.data(), nullptr), E_POINTER);
    EXPECT_EQ(enumerator->Next(1, nullptr, nullptr), E_POINTER);
    EXPECT_EQ(got[0], nullptr);
    EXPECT_EQ(enumerator->Next(1, got.data(), nullptr), S_OK);
    EXPECT_EQ(got[0], &items[0]);
    got[0]->Release();
    EXPECT_EQ(Next(enumerator, 1, S_OK), std::vector<int>{1}) << "the refused calls moved nothing";
    enumerator->Release();
    EXPECT_TRUE(AllLetGo());
}

TEST_F(EnumOnSnapshot, ACloneKeepsAPositionOfItsOwn)
{
    IEnumUnknowns* enumerator = Make();
    ASSERT_NE(enumerator, nullptr);
    EXPECT_EQ(Next(enumerator, 1, S_OK), std::vector<int>{0});
    IEnumUnknowns* clone = nullptr;
    // The clone starts at the original's position, 1, and moves on its own from there.
    ASSERT_EQ(enumerator->Clone(&clone), S_OK);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(Next(clone, 1, S_OK), std::vector<int>{1}) << "it starts where the original stood";
    EXPECT_EQ(Next(enumerator, 2, S_OK), (std::vector<int>{1, 2}));
    EXPECT_EQ(Next(clone, 2, S_FALSE), std::vector<int>{2}) << "the original's walk did not move it";
    EXPECT_EQ(clone->Reset(), S_OK);
    EXPECT_EQ(Next(enumerator, 1, S_FALSE), std::vector<int>{}) << "nor did the clone's reset move the original";
    EXPECT_EQ(enumerator->Clone(nullptr), E_POINTER);

    EXPECT_EQ(enumerator->Release(), 0u);
    // Released first, the original leaves the items with the clone's own references.
    EXPECT_EQ(items[2].refs, 1u) << "the clone still holds the items";
    EXPECT_EQ(Next(clone, 3, S_OK), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(clone->Release(), 0u);
    EXPECT_TRUE(AllLetGo());
}

TEST_F(EnumOnSnapshot, AnswersItsOwnInterfaceAndIUnknown)
{
    // A null place for the enumerator is refused.
    EXPECT_EQ(Enumerator::Create([] { return std::vector<IUnknown*>{}; }, nullptr), E_POINTER);
    IEnumUnknowns* enumerator = Make();
    ASSERT_NE(enumerator, nullptr);
    for (const IID& iid : {kEnumIid, IID_IUnknown}) {
        void* same = nullptr;
        EXPECT_EQ(enumerator->QueryInterface(iid, &same), S_OK);
        EXPECT_EQ(same, enumerator);
        if (same != nullptr)
            enumerator->Release();
    }
    // Starts not null, so that the refusal is seen to clear it.
    void* other = &other;
    EXPECT_EQ(enumerator->QueryInterface(IID_IEnumConnections, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    // Make's reference plus this one make 2; the last Release then returns 0 and the snapshot's
    // references go back.
    EXPECT_EQ(enumerator->AddRef(), 2u);
    EXPECT_EQ(enumerator->Release(), 1u);
    EXPECT_EQ(enumerator->Release(), 0u);
    EXPECT_TRUE(AllLetGo());
}

} // namespace
