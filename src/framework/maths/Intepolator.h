// Smooth paths through a list of nodes: a uniform Catmull-Rom spline through every node,
// produced lazily, point by point, as its consumer takes them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "framework/maths/Vector3Obj.h"

class Intepolator {
public:
    template <typename T>
    using ToVector3 = std::function<glm::vec3(const T&)>;
    template <typename T>
    using ToVector3Obj = std::function<Vector3Obj(const T&)>;
    using Function = std::function<float(float a, float b, float c, float d)>;

    // The points of a path; see NewCatmullRom.
    template <typename T>
    class Sequence;

    static glm::vec3 Identity(const glm::vec3& v) { return v; }
    static Vector3Obj IdentityObj(const Vector3Obj& v) { return v; }
    // The world position of a scene object; the origin for a missing one.
    static glm::vec3 TransformDotPosition(const engine::Transform* t);

    // The path through `nodes`: the first node, then `slices` + 1 points per segment, the
    // last of which is the segment's end node. With `loop` the path closes and never ends.
    // The nodes are read (and converted) as the points are taken, so the list must outlive
    // the sequence and must not change while it is being taken.
    template <typename T>
    static Sequence<T> NewCatmullRom(const std::vector<T>& nodes,
                                     std::type_identity_t<ToVector3<T>> toVector3, int slices,
                                     bool loop);
    static Sequence<glm::vec3> NewCatmullRom(const std::vector<glm::vec3>& points, int slices,
                                             bool loop);
    // A temporary list would be gone before the points are taken.
    template <typename T>
    static void NewCatmullRom(const std::vector<T>&& nodes, std::type_identity_t<ToVector3<T>>, int,
                              bool) = delete;
    static void NewCatmullRom(const std::vector<glm::vec3>&& points, int, bool) = delete;

    // The point at elapsedTime / duration of the segment from `start` to `end`.
    static glm::vec3 CatmullRom(const glm::vec3& previous, const glm::vec3& start,
                                const glm::vec3& end, const glm::vec3& next, float elapsedTime,
                                float duration);
};

template <typename T>
class Intepolator::Sequence : public std::ranges::view_interface<Sequence<T>> {
public:
    class Iterator;

    Sequence(const std::vector<T>& nodes, ToVector3<T> toVector3, int slices, bool loop)
        : _nodes(&nodes),
          _toVector3(std::move(toVector3)),
          // Negative slices would give segments without points, and a loop that never yields.
          _stepCount(static_cast<long long>(std::max(slices, 0)) + 1),
          _loop(loop) {}

    // Every enumeration starts again from the first node.
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<T>* _nodes;
    ToVector3<T> _toVector3;
    long long _stepCount;
    bool _loop;
};

template <typename T>
class Intepolator::Sequence<T>::Iterator {
public:
    using value_type = glm::vec3;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(const Sequence& sequence)
        : _sequence(&sequence),
          _count(sequence._nodes->size()),
          _done(_count < 2 || !sequence._toVector3) {}

    glm::vec3 operator*() const;
    Iterator& operator++();
    void operator++(int) { ++*this; }
    // Also ends when the node list changed size underneath, rather than reading past it.
    bool operator==(std::default_sentinel_t) const {
        return _done || _sequence->_nodes->size() != _count;
    }

private:
    glm::vec3 Node(std::size_t index) const {
        return _sequence->_toVector3((*_sequence->_nodes)[index]);
    }

    const Sequence* _sequence = nullptr;
    std::size_t _count = 0;  // nodes when the enumeration began
    bool _done = true;
    bool _atFirstNode = true;
    std::size_t _current = 0;  // segment from node _current to the next one
    long long _step = 1;       // point of that segment, 1 to the step count
};

template <typename T>
glm::vec3 Intepolator::Sequence<T>::Iterator::operator*() const {
    if (_atFirstNode) {
        return Node(0);
    }
    const bool loop = _sequence->_loop;
    const std::size_t last = _count - 1;
    std::size_t previous = _current == 0 ? (loop ? last : 0) : _current - 1;
    std::size_t end = _current == last ? (loop ? 0 : _current) : _current + 1;
    std::size_t next = end == last ? (loop ? 0 : end) : end + 1;
    return CatmullRom(Node(previous), Node(_current), Node(end), Node(next),
                      static_cast<float>(_step), static_cast<float>(_sequence->_stepCount));
}

template <typename T>
typename Intepolator::Sequence<T>::Iterator& Intepolator::Sequence<T>::Iterator::operator++() {
    if (_atFirstNode) {
        _atFirstNode = false;
        return *this;
    }
    if (++_step <= _sequence->_stepCount) {
        return *this;
    }
    _step = 1;
    ++_current;
    const std::size_t last = _count - 1;
    if (_sequence->_loop && _current > last) {
        _current = 0;
    }
    _done = !_sequence->_loop && _current >= last;
    return *this;
}

template <typename T>
Intepolator::Sequence<T> Intepolator::NewCatmullRom(const std::vector<T>& nodes,
                                                    std::type_identity_t<ToVector3<T>> toVector3,
                                                    int slices, bool loop) {
    return Sequence<T>(nodes, std::move(toVector3), slices, loop);
}
