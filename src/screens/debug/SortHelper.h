// Small ascending sorts of int arrays, with a self-test that logs its result. Developer
// scaffolding of the debug build; not the comparison-driven sorter of src/core.
#pragma once

#include <cstddef>
#include <vector>

namespace Common {

class SortHelper {
public:
    // Sorts 65, 58, 95, 10, 57, 62, 13, 106, 78, 23, 85 with Selection and logs each number of
    // the result on its own line, in order.
    static void TestQuick();
    // For each position, the smallest value from there on (the first of equals) is swapped in.
    static void Selection(std::vector<int>& arr);
    // For each i, every later element smaller than arr[i] is swapped with it at once.
    static void Bubble(std::vector<int>& arr);
    // Quicksort of [left, right] with the left element as pivot, filling the hole alternately from
    // the right and from the left; the left part recursively, the right part in the loop.
    static void Quick(std::vector<int>& arr, int left, int right);
    static void Swap(std::vector<int>& arr, std::size_t i, std::size_t j);
};

}  // namespace Common
