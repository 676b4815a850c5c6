// Small numbers for component classes, so that finding a node's component by type costs a few
// loads instead of a dynamic_cast (and the type-name comparison behind it) per component.
//
// A class gets its number the first time it is named: as a component's own class when it is
// added to a node, or as the type a caller looks for. Whether a component of one class is also
// a T depends on the two classes alone, so it is learned from one dynamic_cast the first time
// the pair meets and kept. Nothing has to be registered for this: every class works, the ones
// node templates name and the ones only code adds. Facts about classes are not state, so the
// test reset keeps them. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace platform {

class ComponentTypes {
public:
    using Id = uint32_t;

    static Id IdOf(const std::type_info& type);
    template <typename T>
    static Id IdOf() {
        static const Id id = IdOf(typeid(T));
        return id;
    }

    // 1 when a component whose own class is `own` is a `wanted`, 0 when it is not, -1 when the
    // pair has not met yet.
    static int Relation(Id own, Id wanted) {
        return wanted < _stride ? _table[static_cast<std::size_t>(own) * _stride + wanted] : -1;
    }
    static void Learn(Id own, Id wanted, bool isA);

private:
    static void Grow(std::size_t count);

    // A square table, _stride x _stride, of Relation values; rows by own class.
    static inline std::vector<int8_t> _table;
    static inline std::size_t _stride = 0;
};

}  // namespace platform
