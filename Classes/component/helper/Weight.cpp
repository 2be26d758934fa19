#include "Classes/component/helper/Weight.h"

#include "engine/base/Random.h"

#include <numeric>

int Weight::GetWeightIndex(const std::vector<int>& weights) {
    const long total = std::accumulate(weights.begin(), weights.end(), 0L);
    if (total <= 0) {
        return -1;
    }
    long draw = engine::rng().next() % total;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        draw -= weights[index];
        if (draw < 0) {
            return static_cast<int>(index);
        }
    }
    return -1;
}
