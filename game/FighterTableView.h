#pragma once
// What the profile asks of the fighter table: which ids exist and how each fighter is priced.
// Whoever loads the table sets the current view.

#include <memory>
#include <optional>
#include <vector>

class FighterTableView {
public:
    struct Entry {
        int id = 0;
        int unlockPrice = 0;
        int priceType = 0;  // the CurrencyType number
    };
    static constexpr int kPriceGold = 0;
    static constexpr int kPriceRealMoney = 4;
    static constexpr int kPriceEventBuyPack = 7;

    virtual ~FighterTableView() = default;
    // The first record with that id.
    virtual std::optional<Entry> Find(int id) const = 0;
    // Every record, in table order.
    virtual std::vector<Entry> Entries() const = 0;

    // Null until a table is set.
    static const FighterTableView* Current() { return current_.get(); }
    static void SetCurrent(std::shared_ptr<const FighterTableView> table) { current_ = std::move(table); }

private:
    static inline std::shared_ptr<const FighterTableView> current_;
};

// A view over a copied list of records.
class FighterTableList : public FighterTableView {
public:
    explicit FighterTableList(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    std::optional<Entry> Find(int id) const override {
        for (const Entry& e : entries_)
            if (e.id == id) return e;
        return std::nullopt;
    }
    std::vector<Entry> Entries() const override { return entries_; }

private:
    std::vector<Entry> entries_;
};
