#pragma once
// An enumerator on the platform's pattern (Next, Skip, Reset, Clone) over a
// snapshot of items that each carry an interface: an interface pointer such as
// IConnectionPoint*, or a CONNECTDATA whose pUnk is the sink. The snapshot
// holds a reference to every item until its last enumerator goes, and each
// item Next hands out carries a reference of the caller's own. One source for
// both frameworks, compiled against each one's interface declarations.
#include "ComObject.h"

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

template <class Item> IUnknown* EnumItemInterface(const Item& item)
{
    if constexpr (std::is_pointer_v<Item>)
        return item;
    else
        return item.pUnk;
}

// The items an enumerator and its clones walk; they do not change once taken.
template <class Item> class CEnumSnapshot {
public:
    explicit CEnumSnapshot(std::vector<Item> items) : m_items(std::move(items))
    {
        for (const Item& item : m_items)
            EnumItemInterface(item)->AddRef();
    }
    ~CEnumSnapshot()
    {
        for (const Item& item : m_items)
            EnumItemInterface(item)->Release();
    }
    CEnumSnapshot(const CEnumSnapshot&) = delete;
    CEnumSnapshot& operator=(const CEnumSnapshot&) = delete;

    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

// Base is the enumerator interface (IEnumConnectionPoints, IEnumConnections),
// Item what its Next gives, BaseId the interface's id.
template <class Base, class Item, const IID& BaseId>
class CEnumOnSnapshot final : public ComObject<Base, BaseId> {
public:
    // Hands the caller a new enumerator, positioned at the first of the items
    // takeItems() gives; a failure to allocate reaches the caller as E_OUTOFMEMORY.
    template <class TakeItems> static HRESULT Create(TakeItems takeItems, Base** ppEnum)
    {
        if (ppEnum == nullptr)
            return E_POINTER;
        *ppEnum = nullptr;
        try {
            *ppEnum = new CEnumOnSnapshot(std::make_shared<const Snapshot>(takeItems()), 0);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    // Gives up to count items; the caller may leave out the fetched count only when asking for one.
    STDMETHODIMP Next(ULONG count, Item* items, ULONG* pFetched) override
    {
        if (pFetched != nullptr)
            *pFetched = 0;
        if ((items == nullptr && count > 0) || (pFetched == nullptr && count > 1))
            return E_POINTER;
        const std::vector<Item>& all = m_snapshot->Items();
        ULONG fetched = 0;
        for (; fetched < count && m_position < all.size(); ++fetched, ++m_position) {
            items[fetched] = all[m_position];
            EnumItemInterface(items[fetched])->AddRef();
        }
        if (pFetched != nullptr)
            *pFetched = fetched;
        return fetched == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        const std::size_t left = m_snapshot->Items().size() - m_position;
        m_position += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override
    {
        m_position = 0;
        return S_OK;
    }
    // The clone walks the same items from the same place, on a position of its own.
    STDMETHODIMP Clone(Base** ppEnum) override
    {
        if (ppEnum == nullptr)
            return E_POINTER;
        *ppEnum = new (std::nothrow) CEnumOnSnapshot(m_snapshot, m_position);
        return *ppEnum != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    using Snapshot = CEnumSnapshot<Item>;

    CEnumOnSnapshot(std::shared_ptr<const Snapshot> snapshot, std::size_t position)
        : m_snapshot(std::move(snapshot)), m_position(position)
    {
    }
    ~CEnumOnSnapshot() override = default;

    std::shared_ptr<const Snapshot> m_snapshot;
    std::size_t m_position;
};
