/*
 * Sorts int vectors in place, ascending, by three independent routines, while the self-test
 * exercises the selection one. Selection and Bubble exchange elements through the bounds-checked
 * Swap. Quick moves values through a hole instead.
 */
#include "screens/debug/SortHelper.h"

#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace Common {

void SortHelper::TestQuick() {
    std::vector<int> numbers{65, 58, 95, 10, 57, 62, 13, 106, 78, 23, 85};
    Selection(numbers);
    for (int n : numbers)
        platform::Log::Info(std::to_string(n));
}

void SortHelper::Selection(std::vector<int>& arr) {
    for (std::size_t i = 0; i < arr.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < arr.size(); ++j) {
            if (arr[j] < arr[smallest])
                smallest = j;
        }
        Swap(arr, i, smallest);
    }
}

void SortHelper::Bubble(std::vector<int>& arr) {
    for (std::size_t i = 0; i < arr.size(); ++i) {
        for (std::size_t j = i + 1; j < arr.size(); ++j) {
            if (arr[j] < arr[i])
                Swap(arr, i, j);
        }
    }
}

void SortHelper::Quick(std::vector<int>& arr, int left, int right) {
    // The loop ends on an empty or single-element range, and bounds outside the array leave it
    // untouched.
    while (left < right && left >= 0 && right < static_cast<int>(arr.size())) {
        // The saved pivot turns the left slot into a hole that may be overwritten. For 3, 1, 2 the
        // 2 fills slot 0, i runs to slot 2, and 3 lands there: 2, 1, 3.
        const int pivot = arr[static_cast<std::size_t>(left)];
        int i = left;
        int j = right;
        while (i < j) {
            while (i < j && arr[static_cast<std::size_t>(j)] >= pivot)
                --j;
            arr[static_cast<std::size_t>(i)] = arr[static_cast<std::size_t>(j)];
            while (i < j && arr[static_cast<std::size_t>(i)] <= pivot)
                ++i;
            arr[static_cast<std::size_t>(j)] = arr[static_cast<std::size_t>(i)];
        }
        // Here i equals j, the pivot's final place, so both remaining parts exclude it.
        arr[static_cast<std::size_t>(i)] = pivot;
        Quick(arr, left, i - 1);
        left = i + 1;
    }
}

void SortHelper::Swap(std::vector<int>& arr, std::size_t i, std::size_t j) {
    if (i >= arr.size() || j >= arr.size())
        return;
    std::swap(arr[i], arr[j]);
}

}  // namespace Common
