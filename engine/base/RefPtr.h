// An owning pointer to a reference-counted object: holding one is one reference, so no
// owner pairs retain() and release() by hand.
#pragma once

#include <cstddef>
#include <utility>

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a new reference on object (the caller keeps its own).
    RefPtr(T* object) : _object(object) { retainObject(); }
    RefPtr(const RefPtr& other) : _object(other._object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : _object(other.get()) {
        retainObject();
    }
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset(nullptr);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object == _object) {
            return;
        }
        T* old = _object;
        _object = object;
        retainObject();
        if (old) {
            old->release();
        }
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    operator T*() const { return _object; }

private:
    void retainObject() {
        if (_object) {
            _object->retain();
        }
    }
    void releaseObject() {
        if (_object) {
            std::exchange(_object, nullptr)->release();
        }
    }

    T* _object = nullptr;
};

} // namespace engine
