// A weighted random choice.
#pragma once

#include <vector>

class Weight {
public:
    // An index, each as likely as its weight; -1 when the weights add up to nothing.
    static int GetWeightIndex(const std::vector<int>& weights);
};
