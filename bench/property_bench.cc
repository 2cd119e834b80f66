// The saved property set at the size of the largest design file: writes that grow it key by
// key, and a restore from its JSON.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/data/property_bag.h"

namespace {

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  keys.reserve(count);
  for (int i = 0; i < count; ++i) keys.push_back("Property" + std::to_string(i));
  return keys;
}

void BM_PropertyBagWrites(benchmark::State& state) {
  const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    zel::ui::PropertyBag bag;
    for (size_t i = 0; i < keys.size(); ++i) bag.Write(keys[i], int64_t(i), int64_t{-1});
    benchmark::DoNotOptimize(bag.Contains(keys.back()));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PropertyBagWrites)->RangeMultiplier(10)->Range(1000, 200000)->Complexity();

void BM_PropertyBagFromJson(benchmark::State& state) {
  zel::ui::PropertyBag bag;
  for (const std::string& key : Keys(static_cast<int>(state.range(0)))) {
    bag.Write(key, true, false);
  }
  const std::string json = bag.ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(zel::ui::PropertyBag::FromJson(json));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PropertyBagFromJson)->RangeMultiplier(10)->Range(1000, 200000)->Complexity();

}  // namespace
