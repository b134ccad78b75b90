// Weak handles: parents own children; everyone else holds a Weak<T> that goes dead when the object dies.
#pragma once
#include <memory>

namespace mibble::engine {

// Base for objects that hand out weak handles. The token dies with the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() = default;

    std::weak_ptr<void> Token() const { return _token; }

private:
    std::shared_ptr<char> _token = std::make_shared<char>();
};

template <typename T> class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object)
    {
        if (object)
            _token = object->Token();
    }
    Weak(T& object) : Weak(&object) {}
    template <typename U> Weak(const Weak<U>& other) : _object(other.Get()), _token(other.TokenOf()) {}

    T* Get() const { return _token.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { *this = Weak(); }
    std::weak_ptr<void> TokenOf() const { return _token; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _token;
};

} // namespace mibble::engine
