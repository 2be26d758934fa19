// How `CoinManager` and `RewardManager` read their tables: rows that share a key add to one
// product.
#pragma once

#include "Classes/depends/component/data/CSVParse.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <string>
#include <vector>

template <class Product>
class ProductTable {
public:
    using Products = std::vector<engine::Ref<Product>>;
    using KeyOf = const std::string& (Product::*)() const;

    ProductTable(const char* keyColumn, KeyOf keyOf) : keyColumn_(keyColumn), keyOf_(keyOf) {}

    // Calls `addRow(product, table, row)` for each row that has a key.
    template <class AddRow>
    void load(const std::string& path, AddRow addRow) {
        if (!products_.empty()) {
            engine::logInfo("old reward information will be cleared.");
            products_.clear();
        }
        const CSVParse* table = CSVParse::create(path);
        if (table == nullptr) {
            engine::logWarning("csv file has some problems.");
            return;
        }
        for (unsigned row = 1; row < table->getRows(); ++row) {
            if (const std::string key = table->getDatas(row, keyColumn_); !key.empty()) {
                addRow(findOrAdd(key), *table, row);
            }
        }
    }

    Product* find(const std::string& key) const {
        const auto found = std::ranges::find(products_, key, keyOf_);
        return found == products_.end() ? nullptr : found->get();
    }

    // In the order of their first rows.
    const Products& all() const { return products_; }

private:
    Product& findOrAdd(const std::string& key) {
        Product* product = find(key);
        return product != nullptr ? *product : *products_.emplace_back(Product::create(key));
    }

    const char* keyColumn_;
    KeyOf keyOf_;
    Products products_;
};
