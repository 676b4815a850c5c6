// Three in-place sorts driven by a comparison callback. In every case conditon answering true
// means "the later element must move in front of the earlier one". BubbleSort and SelectSort
// pass the earlier element first and the later second; Insert passes the later element first
// and the earlier second. So with "first > second" the first two sort ascending, and Insert
// sorts ascending with "first < second".
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

class SortHelper {
public:
    // For each i, for each j from i (itself included) to the end: swap when conditon(a[i], a[j]).
    template <typename T, typename Condition>
    static void BubbleSort(std::span<T> arry, Condition conditon) {
        for (size_t i = 0; i < arry.size(); ++i) {
            for (size_t j = i; j < arry.size(); ++j) {
                if (conditon(arry[i], arry[j])) std::swap(arry[i], arry[j]);
            }
        }
    }
    template <typename T, typename Condition>
    static void BubbleSort(std::vector<T>& arry, Condition conditon) {
        BubbleSort(std::span<T>(arry), conditon);
    }

    // For each i: the last j after i for which conditon(a[s], a[j]) moved s there; swap i and s.
    template <typename T, typename Condition>
    static void SelectSort(std::span<T> arry, Condition conditon) {
        for (size_t i = 0; i < arry.size(); ++i) {
            size_t s = i;
            for (size_t j = i + 1; j < arry.size(); ++j) {
                if (conditon(arry[s], arry[j])) s = j;
            }
            std::swap(arry[i], arry[s]);
        }
    }
    template <typename T, typename Condition>
    static void SelectSort(std::vector<T>& arry, Condition conditon) {
        SelectSort(std::span<T>(arry), conditon);
    }

    // Insertion sort: each element moves down while conditon(it, the one before it).
    template <typename T, typename Condition>
    static void Insert(std::vector<T>& list, Condition conditon) {
        for (size_t i = 1; i < list.size(); ++i) {
            T a = std::move(list[i]);
            size_t b = i;
            while (b > 0 && conditon(a, list[b - 1])) {
                list[b] = std::move(list[b - 1]);
                --b;
            }
            list[b] = std::move(a);
        }
    }

    // An index outside the array is logged and nothing is exchanged.
    template <typename T>
    static void Swap(std::span<T> arry, size_t indexX, size_t indexY) {
        if (indexX >= arry.size() || indexY >= arry.size()) {
            platform::Log::Error("SortHelper.Swap: index outside the array");
            return;
        }
        std::swap(arry[indexX], arry[indexY]);
    }
    template <typename T>
    static void Swap(std::vector<T>& arry, size_t indexX, size_t indexY) {
        Swap(std::span<T>(arry), indexX, indexY);
    }
};
