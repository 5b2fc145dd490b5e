// An owning pointer to a reference-counted object: holding one is one reference, so no
// owner pairs retain() and release() by hand.
//
//   RefPtr<Node> kept(Node::create());            // shares an object someone else owns
//   auto scores = RefPtr<Scores>::adopt(new Scores()); // takes over the creator's reference
//   auto probe = makeRef<ProbeAction>(args...);    // the same in one step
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

    // Takes over one reference the caller already holds (a new object's first one, say)
    // without retaining, so the object goes when the last RefPtr lets go of it.
    static RefPtr adopt(T* object) {
        RefPtr adopted;
        adopted._object = object;
        return adopted;
    }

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

// A new T built from args, held by the returned pointer alone (it is not autoreleased).
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
